#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/localization/Localization.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

namespace anvil {
namespace {

// A text given its key while the scene is built, inside a window hidden before the scene
// loads, must not outlive its scene as a listener of language changes.
TEST(TextLifetimeTest, TextsOfAnUnloadedSceneNoLongerFollowTheLanguage) {
  Localization localization;
  localization.SetTable("en", {{"UI_Title", "Inventory"}});
  localization.SetTable("de", {{"UI_Title", "Inventar"}});
  localization.SetLanguage("en");
  Engine engine;
  engine.RegisterScene("Shop", [&localization](Scene& scene) {
    GameObject* canvas = scene.CreateObject("Canvas");
    canvas->AddComponent<Canvas>()->localization = &localization;
    GameObject* window = scene.CreateObject("Window", canvas);
    window->CreateChild("Title")->AddComponent<Text>()->SetTextKey("UI_Title");
    window->SetActive(false);
  });
  engine.RegisterScene("Empty", [](Scene&) {});
  engine.LoadSceneNow("Shop");
  engine.LoadSceneNow("Empty");
  EXPECT_EQ(localization.LanguageChanged().ListenerCount(), 0u);
  localization.SetLanguage("de");  // would reach a destroyed text
}

TEST(TextLifetimeTest, AHiddenTextCatchesUpWhenShown) {
  Localization localization;
  localization.SetTable("en", {{"UI_Title", "Inventory"}});
  localization.SetTable("de", {{"UI_Title", "Inventar"}});
  localization.SetLanguage("en");
  Engine engine;
  Text* title = nullptr;
  GameObject* window = nullptr;
  engine.RegisterScene("Shop", [&](Scene& scene) {
    GameObject* canvas = scene.CreateObject("Canvas");
    canvas->AddComponent<Canvas>()->localization = &localization;
    window = scene.CreateObject("Window", canvas);
    title = window->CreateChild("Title")->AddComponent<Text>();
    title->SetTextKey("UI_Title");
    window->SetActive(false);
  });
  engine.LoadSceneNow("Shop");
  localization.SetLanguage("de");
  window->SetActive(true);
  EXPECT_EQ(title->text(), "Inventar");
  localization.SetLanguage("en");
  EXPECT_EQ(title->text(), "Inventory") << "a live text follows the language";
}

}  // namespace
}  // namespace anvil
