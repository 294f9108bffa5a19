#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>

#include "app/FrontEnd.h"
#include "app/GameRun.h"
#include "app/ScriptParser.h"
#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "support/TempDirectory.h"

namespace anvil::testing {

// A whole headless front end (offscreen window, software renderer, no sound) around a scene
// the test builds, driven frame by frame or by a play script through the real input path.
class FrontEndFixture : public ::testing::Test {
 protected:
  void SetUp() override { Start(1280, 720); }

  void Start(int width, int height) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    front.reset();
    auto started = FrontEnd::Start({.headless = true,
                                    .audio = false,
                                    .width = width,
                                    .height = height,
                                    .contentDir = content.Path(),
                                    .pictureCacheDir = std::nullopt});
    ASSERT_TRUE(started.ok()) << started.error();
    front = std::move(started).value();
    front->Attach(engine);
  }

  // Builds and loads the scene; every scene gets an EventSystem and a canvas.
  void Build(const std::function<void(Scene&, GameObject& canvas)>& build) {
    engine.RegisterScene("Test", [build](Scene& scene) {
      scene.CreateObject("EventSystem")->AddComponent<EventSystem>();
      GameObject* canvas = scene.CreateObject("Canvas");
      canvas->AddComponent<Canvas>();
      build(scene, *canvas);
    });
    engine.LoadSceneNow("Test");
  }

  static GameObject* MakeBox(GameObject& parent, const char* name, Rect rect, Color color) {
    GameObject* object = parent.CreateChild(name);
    object->transform.pivot = {0.0f, 0.0f};
    object->transform.localPosition = {rect.x, rect.y, 0.0f};
    object->transform.size = {rect.width, rect.height};
    object->AddComponent<Image>()->color = color;
    return object;
  }

  // A button that counts its clicks.
  static Button* MakeButton(GameObject& parent, const char* name, Rect rect, int& clicks) {
    GameObject* object = MakeBox(parent, name, rect, {0.2f, 0.4f, 0.9f, 1.0f});
    Button* button = object->AddComponent<Button>();
    button->onClick.AddListener([&clicks] { ++clicks; });
    return button;
  }

  // Runs a script's text through the frame loop; returns the loop's exit code.
  int RunScript(const std::string& text, std::optional<int> frames = std::nullopt) {
    auto script = ScriptParser::ParseText(text, "test.script");
    EXPECT_TRUE(script.ok()) << script.error();
    GameRun::Plan plan;
    plan.headless = true;
    plan.frames = frames;
    plan.script = script.ok() ? std::move(script).value() : std::vector<ScriptCommand>{};
    plan.scriptName = "test.script";
    return GameRun::Run(*front, plan);
  }

  TempDirectory content;
  Engine engine;
  std::unique_ptr<FrontEnd> front;  // goes before the engine it drives
};

}  // namespace anvil::testing
