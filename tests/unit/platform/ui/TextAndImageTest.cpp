/*
 * Checks how a text turns a key into shown words, how rich text splits into runs, and which part
 * of its rectangle a filled image covers. Labels on the canvas translate through the fixture's
 * localization, loaded here with an English and a German table. A text set by key follows language
 * changes; one set directly does not.
 */
#include <gtest/gtest.h>

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/unit/platform/ui/UiTestScene.h"

namespace anvil {
namespace {

class TextTest : public testing::UiTestScene {
 protected:
  TextTest() {
    localization.SetTable("en", {{"Grade", "Grade"}, {"Quality", "Quality"}});
    localization.SetTable("de", {{"Grade", "Stufe"}, {"Quality", "Qualität"}});
  }

  Text& AddText(const std::string& name, GameObject* parent = nullptr) {
    return *Place(name, {0, 0, 200, 30}, parent).AddComponent<Text>();
  }
};

TEST_F(TextTest, AKeyShowsItsTranslationAndFollowsTheLanguage) {
  Text& label = AddText("GradeLabel");
  // The key and the English word are the same, so only the switch to German proves that a lookup
  // happens.
  label.SetTextKey("Grade");
  EXPECT_EQ(label.text(), "Grade");

  ASSERT_TRUE(localization.SetLanguage("de"));
  EXPECT_EQ(label.text(), "Stufe");

  // A fixed text forgets the key and no longer follows.
  label.SetText("12");
  ASSERT_TRUE(localization.SetLanguage("en"));
  EXPECT_EQ(label.text(), "12");
  EXPECT_TRUE(label.textKey().empty());
}

TEST_F(TextTest, AHiddenTextCatchesUpWithALanguageChangeWhenShownAgain) {
  GameObject& window = Place("Window", {0, 0, 300, 300});
  Text& label = AddText("QualityLabel", &window);
  label.SetTextKey("Quality");
  window.SetActive(false);
  ASSERT_TRUE(localization.SetLanguage("de"));
  // While hidden, the label keeps its old words; activating the parent window is what brings it up
  // to date.
  EXPECT_EQ(label.text(), "Quality");
  window.SetActive(true);
  EXPECT_EQ(label.text(), "Qualität");
}

TEST_F(TextTest, ATextOfItsOwnLocalizationOrNoneAtAll) {
  Localization other;
  other.SetTable("en", {{"Grade", "Rank"}});
  Text& own = AddText("Own");
  // Set before the key, so the first lookup already goes through `other`, whose "en" table applies
  // without a SetLanguage call.
  own.localization = &other;
  own.SetTextKey("Grade");
  EXPECT_EQ(own.text(), "Rank");
  own.SetText("");  // leaves `other` before it goes away

  // Outside any canvas, with nothing to translate through, the key itself shows.
  GameObject* loose = scene->CreateObject("Loose");
  auto* text = loose->AddComponent<Text>();
  text->SetTextKey("Grade");
  EXPECT_EQ(text->text(), "Grade");
  text->SetTextKey("Missing_Key");
  EXPECT_EQ(text->text(), "Missing_Key");
}

TEST_F(TextTest, RunsFollowTheRichTextSwitch) {
  Text& label = AddText("Title");
  label.SetText("<color=#ff0000>Hot</color> iron");
  ASSERT_EQ(label.Runs().size(), 2u);
  EXPECT_EQ(label.PlainText(), "Hot iron");
  // The switch takes effect without setting the text again: the same string gave two runs, "Hot"
  // and " iron", and now gives one uncoloured run with the tags left in.
  label.richText = false;
  EXPECT_EQ(label.Runs(),
            (std::vector<TextRun>{{"<color=#ff0000>Hot</color> iron", std::nullopt}}));
  EXPECT_EQ(label.PlainText(), "<color=#ff0000>Hot</color> iron");
}

struct FillCase {
  const char* name;
  Image::FillMethod method;
  Image::FillOrigin origin;
  float amount;
  Rect expected;
};

using ImageTest = testing::UiTestScene;

TEST_F(ImageTest, AFilledBarCoversItsShareFromItsOrigin) {
  // The bar spans x 100 to 300 and y 50 to 70. A quarter from the right is 50 pixels wide and
  // starts at 300 - 50 = 250; half upward is 10 pixels high and starts at 70 - 10 = 60. Amounts
  // are held between 0 and 1, and the radial case reports the whole rectangle even at 0.3.
  const FillCase cases[] = {
      {"from the left",
       Image::FillMethod::Horizontal,
       Image::FillOrigin::Left,
       0.25f,
       {100, 50, 50, 20}},
      {"from the right",
       Image::FillMethod::Horizontal,
       Image::FillOrigin::Right,
       0.25f,
       {250, 50, 50, 20}},
      {"upward", Image::FillMethod::Vertical, Image::FillOrigin::Bottom, 0.5f, {100, 60, 200, 10}},
      {"downward", Image::FillMethod::Vertical, Image::FillOrigin::Top, 0.5f, {100, 50, 200, 10}},
      {"above one is full",
       Image::FillMethod::Horizontal,
       Image::FillOrigin::Left,
       3.0f,
       {100, 50, 200, 20}},
      {"below zero is empty",
       Image::FillMethod::Horizontal,
       Image::FillOrigin::Left,
       -1.0f,
       {100, 50, 0, 20}},
      {"radial covers the rectangle",
       Image::FillMethod::Radial360,
       Image::FillOrigin::Top,
       0.3f,
       {100, 50, 200, 20}},
  };
  Image& bar = PlaceImage("Bar", {100, 50, 200, 20});
  bar.type = Image::Type::Filled;
  for (const FillCase& c : cases) {
    SCOPED_TRACE(c.name);
    // One bar serves all cases, so each pass sets method, origin and amount anew.
    bar.fillMethod = c.method;
    bar.fillOrigin = c.origin;
    bar.SetFillAmount(c.amount);
    EXPECT_EQ(bar.FilledRect(), c.expected);
  }
}

}  // namespace
}  // namespace anvil
