#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "platform/engine/Engine.h"

namespace anvil::motion_test {

// A real engine with one loaded scene, built by the test.
class MotionFixture : public ::testing::Test {
 protected:
  Scene& Build(const std::function<void(Scene&)>& build = [](Scene&) {}) {
    engine.RegisterScene("Motion", build);
    engine.LoadSceneNow("Motion");
    return *engine.activeScene();
  }

  Scene& scene() { return *engine.activeScene(); }
  TweenManager& tweens() { return engine.Tweens(); }

  Engine engine;
};

}  // namespace anvil::motion_test
