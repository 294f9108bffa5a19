/*
 * Checks how text becomes textures: fonts are found on the machine, a layout splits text into
 * lines and coloured segments per font face, and the renderer rasterizes the result and reuses it.
 * The fixture builds the renderer from the offscreen window and the discovered fonts. Layout tests
 * need only the fonts and look at lines, widths and positions, while renderer tests compare
 * texture pointers and the hit and miss counters. Two tests at the end look for fonts in folders
 * that have none and check the error.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OffscreenFixture.h"
#include "app/FontLibrary.h"
#include "app/TextLayout.h"
#include "app/TextRenderer.h"
#include "platform/text/Utf8.h"
#include "support/TempDirectory.h"

namespace anvil {
namespace {

class TextRendererTest : public testing::OffscreenFixture {
 protected:
  void SetUp() override {
    // The base class must go first: the window whose renderer is used below comes from it.
    OffscreenFixture::SetUp();
    auto discovered = FontLibrary::Discover();
    ASSERT_TRUE(discovered.ok()) << discovered.error();
    fonts = std::move(discovered).value();
    text = std::make_unique<TextRenderer>(window->sdlRenderer(), *fonts);
  }

  // `text` is built on `fonts` and is declared after it, so it is destroyed first. Keep this
  // order.
  std::unique_ptr<FontLibrary> fonts;
  std::unique_ptr<TextRenderer> text;
};

TEST_F(TextRendererTest, SameTextIsRasterizedOnceAndAnyChangeOfLookIsANewBlock) {
  const TextStyle style{.pixelSize = 20};
  // `first` is a reference that is read again after later Render calls, so a cached block must
  // stay in place while others are added.
  const auto& first = text->Render("Gold 12", style);
  const auto& again = text->Render("Gold 12", style);
  EXPECT_EQ(first.texture, again.texture);
  EXPECT_EQ(text->misses(), 1u);
  EXPECT_EQ(text->hits(), 1u);

  TextStyle bigger = style;
  bigger.pixelSize = 30;
  TextStyle red = style;
  red.color = {1.0f, 0.0f, 0.0f, 1.0f};
  TextStyle faded = style;
  faded.color.a = 0.25f;  // alpha is applied when drawn, not rasterized
  EXPECT_NE(text->Render("Gold 13", style).texture, first.texture);
  EXPECT_NE(text->Render("Gold 12", bigger).texture, first.texture);
  EXPECT_NE(text->Render("Gold 12", red).texture, first.texture);
  EXPECT_EQ(text->Render("Gold 12", faded).texture, first.texture);
  // The first block is one miss; the changed text, size and colour add three more. The faded text
  // is a hit, which leaves the count at 4.
  EXPECT_EQ(text->misses(), 4u);
}

TEST_F(TextRendererTest, EveryLanguageDrawsWithRealGlyphsFromTheFallbackChain) {
  const TextStyle style{.pixelSize = 24};
  struct Case {
    const char* text;
    std::size_t face;  // chain position of the first letter
  };
  // Face 0 covers Latin and Cyrillic, while Hangul, kanji and kana fall through to face 1. Only
  // the first letter's face is looked up, so each sample keeps to one script.
  for (const Case& c : {Case{"Forge", 0}, Case{"Кузница", 0}, Case{"대장간", 1}, Case{"鍛冶屋", 1},
                        Case{"かじや", 1}}) {
    SCOPED_TRACE(c.text);
    const auto codepoints = Utf8::Decode(c.text);
    EXPECT_EQ(fonts->FaceFor(FontLibrary::Weight::Regular, codepoints.front(), 24), c.face);
    const auto& block = text->Render(c.text, style);
    ASSERT_NE(block.texture, nullptr);
    EXPECT_GT(block.width, 24);
    EXPECT_GT(block.height, 20);
  }
}

TEST_F(TextRendererTest, MixedScriptsSplitIntoSegmentsOfTheirFaces) {
  const TextLayout layout(*fonts, "Lv 3 대장간 <color=#ff0000>Кузня</color>", {.pixelSize = 20});
  ASSERT_EQ(layout.lines().size(), 1u);
  const auto& segments = layout.lines()[0].segments;
  // A new segment starts where the face or the colour changes, and the tags themselves leave no
  // text. The space after the Korean word stands alone: it is not drawn with the Korean face, and
  // the word after it is red.
  ASSERT_EQ(segments.size(), 4u);
  EXPECT_EQ(segments[0].text, "Lv 3 ");
  EXPECT_EQ(segments[1].text, "대장간");
  EXPECT_NE(segments[1].font, segments[0].font);
  EXPECT_EQ(segments[2].text, " ");
  EXPECT_EQ(segments[3].text, "Кузня");
  EXPECT_EQ(segments[3].color.r, 255);
  EXPECT_EQ(segments[3].color.g, 0);
  // Segments follow each other left to right.
  for (std::size_t i = 1; i < segments.size(); ++i) {
    EXPECT_EQ(segments[i].x, segments[i - 1].x + segments[i - 1].width);
  }
}

TEST_F(TextRendererTest, WrapsAtSpacesAndBetweenChineseCharactersAndBreaksAtNewlines) {
  const TextStyle narrow{.pixelSize = 20, .wrapWidth = 120};
  const TextLayout latin(*fonts, "iron sword of the old king", narrow);
  EXPECT_GT(latin.lines().size(), 1u);
  for (const auto& line : latin.lines()) EXPECT_LE(line.width, 120);

  const TextLayout japanese(*fonts, "鍛冶屋の鉄の剣と鍛冶屋の盾", narrow);
  EXPECT_GT(japanese.lines().size(), 1u);
  for (const auto& line : japanese.lines()) EXPECT_LE(line.width, 120);

  // Korean keeps its words whole and breaks between them.
  const TextLayout korean(*fonts, "강철 검을 만들었습니다", narrow);
  ASSERT_GT(korean.lines().size(), 1u);
  // The space at the break must be dropped. As the mixed-script test shows, a space beside Korean
  // is a segment of its own, so one left over would be the last segment here.
  EXPECT_EQ(korean.lines()[0].segments.back().text.find(' '), std::string::npos);

  const TextLayout broken(*fonts, "one\ntwo\n\nfour", {.pixelSize = 20});
  // The two newlines in a row keep an empty line between them: "one", "two", "", "four".
  EXPECT_EQ(broken.lines().size(), 4u);

  // A single word wider than the wrap width stays whole on its own line.
  const TextLayout longWord(*fonts, "a Supercalifragilistic b", {.pixelSize = 20, .wrapWidth = 60});
  // The lines are "a", the long word and "b". Only the middle one may go over the 60 pixels.
  ASSERT_EQ(longWord.lines().size(), 3u);
  EXPECT_GT(longWord.lines()[1].width, 60);
}

// Japanese breaks by its own rules: no lone kana or closing mark starts a line, a katakana word
// stays whole while it fits a line, and one longer than the line still breaks to fit.
TEST_F(TextRendererTest, JapaneseLinesNeverStartWithAClosingMarkAndKeepKatakanaWordsWhole) {
  // A line can consist of several segments, so their texts are joined to get back what is written
  // on it.
  const auto linesOf = [](const TextLayout& layout) {
    std::vector<std::string> lines;
    for (const auto& line : layout.lines()) {
      std::string written;
      for (const auto& segment : line.segments) written += segment.text;
      lines.push_back(written);
    }
    return lines;
  };
  const TextLayout title(*fonts, "+3 ミスリルのルーンブレード",
                         {.pixelSize = 20, .wrapWidth = 230});
  const std::vector<std::string> titleLines = linesOf(title);
  ASSERT_EQ(titleLines.size(), 2u);
  // The break comes after the hiragana の, where the second katakana word starts, and not inside
  // that word, although some of its letters would still fit on the first line.
  EXPECT_EQ(titleLines[1], "ルーンブレード");

  // Several widths move the breaks to different places in the sentence, so the forbidden line
  // starts are tried at more than one spot.
  for (const int width : {60, 80, 100, 140}) {
    SCOPED_TRACE(width);
    const TextLayout sentence(*fonts,
                              "ルーンブレードを捨てますか？捨てたアイテムは元に戻せません。",
                              {.pixelSize = 20, .wrapWidth = width});
    for (const std::string& line : linesOf(sentence)) {
      // Searching backwards from position 0 can only match at the start, so a result of 0 means
      // that the line begins with the mark.
      EXPECT_NE(line.rfind("？", 0), 0u) << line;
      EXPECT_NE(line.rfind("。", 0), 0u) << line;
      EXPECT_NE(line.rfind("ー", 0), 0u) << line;
    }
  }
  const TextLayout longWord(*fonts, "アダマンタイトグレートソード",
                            {.pixelSize = 20, .wrapWidth = 100});
  // Unlike the long Latin word, which overflows its line, a long katakana word is broken so that
  // each line stays within the width.
  EXPECT_GT(longWord.lines().size(), 1u);
  for (const auto& line : longWord.lines()) EXPECT_LE(line.width, 100);
}

TEST_F(TextRendererTest, CentredLinesShareTheBlockMiddle) {
  const TextLayout layout(*fonts, "a\nmuch longer line",
                          {.pixelSize = 20, .align = TextStyle::Align::Center});
  ASSERT_EQ(layout.lines().size(), 2u);
  const auto& shortLine = layout.lines()[0];
  const int middle = shortLine.segments[0].x + shortLine.width / 2;
  // Halving whole numbers can lose half a pixel on each side, hence the tolerance of 1.
  EXPECT_NEAR(middle, layout.width() / 2, 1);
}

TEST_F(TextRendererTest, JapaneseTextsUseTheJapaneseFaceOfTheCollection) {
  // The face is looked up anew on each call, because changing the language can reopen the fonts
  // and an index kept from before would be out of date.
  const auto cjkIndex = [this] { return fonts->Face(FontLibrary::Weight::Regular, 1).index; };
  EXPECT_EQ(cjkIndex(), 1);  // Korean shapes by default
  EXPECT_TRUE(fonts->SetLanguage("ja"));
  EXPECT_EQ(cjkIndex(), 0);
  EXPECT_EQ(fonts->Face(FontLibrary::Weight::Bold, 1).index, 0);
  // SetLanguage returns whether the faces changed, not whether the language is known. A caller can
  // use it to decide if text already drawn is stale.
  EXPECT_FALSE(fonts->SetLanguage("ja"));  // no change
  EXPECT_TRUE(fonts->SetLanguage("ko"));
  EXPECT_FALSE(fonts->SetLanguage("en"));  // English keeps the Korean face for stray CJK
  EXPECT_EQ(cjkIndex(), 1);
  // The faces still draw after being reopened.
  EXPECT_NE(text->Render("直線", {.pixelSize = 24}).texture, nullptr);
}

TEST_F(TextRendererTest, EmptyTextHasNoTextureButDoesNotFail) {
  // Callers must expect a null texture for empty text, so it has to be checked before drawing.
  const auto& block = text->Render("", {.pixelSize = 20});
  EXPECT_EQ(block.texture, nullptr);
  EXPECT_EQ(block.width, 0);
}

TEST(FontLibraryDiscovery, NoFontsIsAClearErrorNamingWhatWasLookedFor) {
  const testing::TempDirectory empty;
  const auto discovered = FontLibrary::Discover(empty.Path());
  ASSERT_FALSE(discovered.ok());
  // The message must give the problem, a file name that was looked for and the folder searched, so
  // that a user can put a font in the right place.
  EXPECT_NE(discovered.error().find("no font found"), std::string::npos);
  EXPECT_NE(discovered.error().find("DejaVuSans.ttf"), std::string::npos);
  EXPECT_NE(discovered.error().find(empty.Path().string()), std::string::npos);
}

TEST(FontLibraryDiscovery, MissingFolderIsTheSameClearError) {
  // A folder that does not exist must end in an error result and not in an exception from walking
  // the directory.
  const auto discovered = FontLibrary::Discover("/nonexistent/fonts");
  ASSERT_FALSE(discovered.ok());
  EXPECT_NE(discovered.error().find("/nonexistent/fonts"), std::string::npos);
}

}  // namespace
}  // namespace anvil
