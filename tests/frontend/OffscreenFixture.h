#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "app/Renderer.h"
#include "app/SdlSession.h"
#include "app/Window.h"

namespace anvil::testing {

// An offscreen window with the software renderer, as a headless run has it: the base of the
// front-end tests that draw and read pixels back.
class OffscreenFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    auto started = SdlSession::Start({.headless = true, .audio = false});
    ASSERT_TRUE(started.ok()) << started.error();
    session = started.value();
    OpenWindow(1280, 720);
  }

  void OpenWindow(int width, int height) {
    renderer.reset();
    window.reset();
    auto opened = Window::Open({.width = width, .height = height, .headless = true});
    ASSERT_TRUE(opened.ok()) << opened.error();
    window = std::move(opened).value();
    renderer = std::make_unique<Renderer>(
        window->sdlRenderer(),
        window->software() ? Renderer::Target::kWindowSurface : Renderer::Target::kBackBuffer);
  }

  // The colour of one output pixel of the last drawn frame, as 0xRRGGBB.
  static unsigned PixelAt(const SDL_Surface& frame, int x, int y) {
    const auto* row = static_cast<const Uint8*>(frame.pixels) + y * frame.pitch;
    const Uint8* p = row + x * 4;
    return (unsigned{p[0]} << 16) | (unsigned{p[1]} << 8) | unsigned{p[2]};
  }

  std::shared_ptr<SdlSession> session;
  std::unique_ptr<Window> window;
  std::unique_ptr<Renderer> renderer;
};

}  // namespace anvil::testing
