#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/localization/Localization.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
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

// While the scene loads, a component woken before a text may give it a key and then a
// component woken after it may hide the text's panel before the text itself goes live.
TEST(TextLifetimeTest, ATextGivenAKeyWhileItsSceneLoadsAndHiddenAtOnceHoldsNoListener) {
  Localization localization;
  localization.SetTable("en", {{"UI_Hint", "Start the wheel"}});
  localization.SetTable("de", {{"UI_Hint", "Starte das Rad"}});
  localization.SetLanguage("en");
  Engine engine;
  struct KeyGiver : Component {
    Text* text = nullptr;
    void Awake() override { text->SetTextKey("UI_Hint"); }
  };
  struct PanelHider : Component {
    GameObject* panel = nullptr;
    void Awake() override { panel->SetActive(false); }
  };
  engine.RegisterScene("Shop", [&localization](Scene& scene) {
    auto* giver = scene.CreateObject("Giver")->AddComponent<KeyGiver>();
    GameObject* canvas = scene.CreateObject("Canvas");
    canvas->AddComponent<Canvas>()->localization = &localization;
    auto* hider = canvas->AddComponent<PanelHider>();
    GameObject* panel = scene.CreateObject("Panel", canvas);
    giver->text = panel->CreateChild("Hint")->AddComponent<Text>();
    hider->panel = panel;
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
