#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>

#include "OffscreenFixture.h"
#include "app/RendererKind.h"
#include "app/Window.h"

namespace anvil {
namespace {

TEST(RendererKindTest, SoftwareOpenGlDriversAreToldFromHardwareOnes) {
  struct Case {
    const char* glDriver;
    bool software;
  };
  for (const Case& c : {Case{"llvmpipe (LLVM 15.0.6, 256 bits)", true}, Case{"softpipe", true},
                        Case{"Software Rasterizer", true}, Case{"Mesa swrast", true},
                        Case{"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
                        Case{"AMD Radeon RX 6600 (radeonsi, navi23)", false}, Case{"", false}}) {
    SCOPED_TRACE(c.glDriver);
    EXPECT_EQ(RendererKind::IsSoftwareGlDriver(c.glDriver), c.software);
    const RendererKind kind{.name = "opengl", .glDriver = c.glDriver, .software = false};
    EXPECT_EQ(kind.softwareGl(), c.software);
  }
}

class RendererKindWindowTest : public testing::OffscreenFixture {
 protected:
  void TearDown() override { SDL_SetHint(SDL_HINT_RENDER_DRIVER, ""); }

  std::unique_ptr<Window> OpenWindowed() {
    auto opened = Window::Open({.width = 320, .height = 180, .headless = false});
    EXPECT_TRUE(opened.ok()) << opened.error();
    return opened.ok() ? std::move(opened).value() : nullptr;
  }
};

// Without a display SDL offers an OpenGL renderer on a processor-drawn driver where Mesa has
// one; the window must not keep it unless the player named it. The window opens in a child
// process that ends without the exit hooks, since the OpenGL driver does not free all it takes.
TEST_F(RendererKindWindowTest, AWindowNeverKeepsASoftwareOpenGlDriverItWasNotAskedFor) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        const auto windowed = OpenWindowed();
        if (!windowed) _exit(2);
        const RendererKind& kind = windowed->rendererKind();
        const bool readBack = kind.name == RendererKind::Of(windowed->sdlRenderer()).name &&
                              windowed->software() == (kind.name == "software");
        std::fprintf(stderr, "kept %s\n", kind.Describe().c_str());
        _exit(!kind.softwareGl() && readBack ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "kept ");
}

TEST_F(RendererKindWindowTest, ANamedRendererIsKeptAndReadBack) {
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  const auto windowed = OpenWindowed();
  ASSERT_NE(windowed, nullptr);
  EXPECT_EQ(windowed->rendererKind().name, "software");
  EXPECT_TRUE(windowed->software());
}

}  // namespace
}  // namespace anvil
