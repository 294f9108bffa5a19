#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "platform/localization/Localization.h"
#include "platform/ui/Text.h"

namespace anvil {
namespace {

class LanguageSwitchTest : public testing::SceneFixture {
 protected:
  // The texts must outlive the scene that shows them: the scene goes first.
  void TearDown() override {
    engine.RegisterScene("Empty", [](Scene&) {});
    engine.LoadSceneNow("Empty");
  }

  // Pixels of the label's rectangle that are not the black background.
  int LitPixels(const SDL_Surface& frame) const {
    int lit = 0;
    for (int y = 100; y < 160; ++y) {
      for (int x = 100; x < 700; ++x)
        lit += LogicalPixel(frame, static_cast<float>(x), static_cast<float>(y)) != 0;
    }
    return lit;
  }

  Localization localization;
};

TEST_F(LanguageSwitchTest, ChangingTheLanguageChangesTheDrawnTextAtOnce) {
  localization.SetTable("en", {{"Shop_Title", "Smithy"}});
  localization.SetTable("ko", {{"Shop_Title", "대장간 대장간 대장간"}});
  localization.SetTable("ja", {{"Shop_Title", "鍛冶屋"}});
  Text* label = nullptr;
  Build([&](Scene& built) {
    GameObject* object = MakeCanvas(built)->CreateChild("Title");
    object->transform.pivot = {0.0f, 0.0f};
    object->transform.localPosition = {100, 100, 0};
    object->transform.size = {600, 60};
    label = object->AddComponent<Text>();
    label->localization = &localization;
    label->fontSize = 40;
    label->SetTextKey("Shop_Title");
  });
  const int english = LitPixels(*DrawFrame());
  ASSERT_GT(english, 100);
  localization.SetLanguage("ko");
  const SurfacePtr korean = DrawFrame();
  EXPECT_EQ(label->text(), "대장간 대장간 대장간");
  EXPECT_GT(LitPixels(*korean), english * 2);  // three wide words against one short one
  localization.SetLanguage("ja");
  const int japanese = LitPixels(*DrawFrame());
  EXPECT_GT(japanese, 100);
  EXPECT_LT(japanese, LitPixels(*korean));
}

}  // namespace
}  // namespace anvil
