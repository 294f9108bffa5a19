/*
 * Turns marked-up text into positioned lines, all while the object is constructed. The text
 * becomes glyphs with a face and a colour, the glyphs are grouped into words that stay together,
 * and the words are measured and packed into lines. Measuring runs the same code that places words
 * on a line, so both follow the same font rules. Closing a line fixes its vertical place and grows
 * the block's size, so alignment can run only after the last line is closed.
 */
#include "app/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Rounding.h"
#include "platform/text/LineBreak.h"
#include "platform/text/Utf8.h"
#include "platform/ui/RichTextParser.h"

namespace anvil {

namespace {

Uint8 Channel(float value) {
  return static_cast<Uint8>(RoundToInt(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

SDL_Color ToSdl(const Color& color) {
  return {Channel(color.r), Channel(color.g), Channel(color.b), 255};
}

bool SameLook(const SDL_Color& a, const SDL_Color& b) {
  return a.r == b.r && a.g == b.g && a.b == b.b;
}

}  // namespace

TextLayout::TextLayout(FontLibrary& fonts, std::string_view markup, const TextStyle& style)
    : fonts_(fonts), style_(style) {
  std::vector<Word> words = SplitWords(Shape(markup));
  for (Word& word : words) Measure(word);
  // Needs the widths measured above, both to find oversized words and to pack the lines;
  // SplitOversized measures the pieces it makes itself.
  Fill(SplitOversized(std::move(words)));
  Align();
}

std::vector<TextLayout::Glyph> TextLayout::Shape(std::string_view markup) const {
  std::vector<Glyph> glyphs;
  const std::vector<TextRun> runs =
      style_.richText ? RichTextParser::Parse(markup)
                      : std::vector<TextRun>{TextRun{std::string(markup), std::nullopt}};
  for (const auto& run : runs) {
    const SDL_Color color = ToSdl(run.color.value_or(style_.color));
    for (char32_t c : Utf8::Decode(run.text)) {
      if (c == '\r') continue;
      if (c == '\t') c = ' ';
      // A newline is never drawn, as SplitWords turns it into a flag, so face 0 merely fills the
      // field.
      const std::size_t face = c == '\n' ? 0 : fonts_.FaceFor(style_.weight, c, style_.pixelSize);
      glyphs.push_back({c, face, color});
    }
  }
  return glyphs;
}

std::vector<TextLayout::Word> TextLayout::SplitWords(const std::vector<Glyph>& glyphs) const {
  // Starting with one empty word keeps back() valid and gives an empty text one line; likewise
  // "a\n" ends in an empty word and takes two lines.
  std::vector<Word> words(1);
  for (const Glyph& glyph : glyphs) {
    Word& current = words.back();
    if (glyph.codepoint == '\n') {
      current.newlineAfter = true;
      words.emplace_back();
      continue;
    }
    const bool space = glyph.codepoint == ' ';
    // Spaces stay with the word before them, so "a b" becomes "a " and "b".
    const bool breaks =
        !current.glyphs.empty() && !space &&
        (current.endsWithSpace ||
         LineBreak::AllowedBetween(current.glyphs.back().codepoint, glyph.codepoint));
    if (breaks) words.emplace_back();
    // Uses back() again rather than current, which emplace_back may have left dangling.
    words.back().glyphs.push_back(glyph);
    words.back().endsWithSpace = space;
  }
  return words;
}

std::vector<TextLayout::Word> TextLayout::SplitOversized(std::vector<Word> words) const {
  if (style_.wrapWidth <= 0) return words;
  std::vector<Word> fitted;
  for (Word& word : words) {
    const bool ideographic =
        std::all_of(word.glyphs.begin(), word.glyphs.end(),
                    [](const Glyph& g) { return LineBreak::BreaksAnywhere(g.codepoint); });
    if (word.width <= style_.wrapWidth || word.glyphs.size() < 2 || !ideographic) {
      fitted.push_back(std::move(word));
      continue;
    }
    // A loanword longer than the line: broken between its characters after all, though still
    // never before a small kana or the prolonged-sound mark.
    std::vector<Word> pieces;
    for (const Glyph& glyph : word.glyphs) {
      if (pieces.empty() || !LineBreak::NeverStartsLine(glyph.codepoint)) pieces.emplace_back();
      pieces.back().glyphs.push_back(glyph);
    }
    // Only the last piece ends where the word ended; a newline flag on the others would break the
    // line after each of them.
    pieces.back().endsWithSpace = word.endsWithSpace;
    pieces.back().newlineAfter = word.newlineAfter;
    for (Word& piece : pieces) {
      Measure(piece);
      fitted.push_back(std::move(piece));
    }
  }
  return fitted;
}

void TextLayout::Measure(Word& word) const {
  Line scratch;
  AddWord(scratch, word);
  word.width = scratch.width;
}

void TextLayout::AddWord(Line& line, const Word& word) const {
  for (const Glyph& glyph : word.glyphs) {
    TTF_Font* font = fonts_.Open(style_.weight, glyph.face, style_.pixelSize);
    if (!font) continue;
    if (line.segments.empty() || line.segments.back().font != font ||
        !SameLook(line.segments.back().color, glyph.color)) {
      line.segments.push_back({"", font, glyph.color, line.width, 0});
    }
    Utf8::Append(line.segments.back().text, glyph.codepoint);
    Segment& segment = line.segments.back();
    int width = 0;
    // The whole segment is measured again so that kerning between its glyphs counts, which a sum
    // of single widths would miss.
    TTF_SizeUTF8(font, segment.text.c_str(), &width, nullptr);
    line.width = segment.x + width;
    segment.width = width;
    line.ascent = std::max(line.ascent, TTF_FontAscent(font));
    line.height = std::max(line.height, TTF_FontLineSkip(font));
  }
}

void TextLayout::Fill(const std::vector<Word>& words) {
  Line line;
  for (const Word& word : words) {
    // With a wrap width of 100, a line at 80 and a word of 30, the word moves down. A word on an
    // empty line stays there however wide it is, or an empty line would be closed before it.
    const bool overflows = style_.wrapWidth > 0 && !line.segments.empty() &&
                           line.width + word.width > style_.wrapWidth &&
                           !(word.endsWithSpace && word.glyphs.size() == 1);
    if (overflows) {
      CloseLine(std::move(line));
      line = Line{};
    }
    AddWord(line, word);
    if (word.newlineAfter) {
      CloseLine(std::move(line));
      line = Line{};
    }
  }
  CloseLine(std::move(line));
}

void TextLayout::CloseLine(Line line) {
  // Zero height means no glyph was placed, so the empty line takes its height from face 0, or from
  // the pixel size when there is no font.
  if (line.height == 0) {
    TTF_Font* font = fonts_.Open(style_.weight, 0, style_.pixelSize);
    line.height = font ? TTF_FontLineSkip(font) : style_.pixelSize;
    line.ascent = font ? TTF_FontAscent(font) : style_.pixelSize;
  }
  // Trailing spaces take no room at the end of a line.
  while (!line.segments.empty() && !line.segments.back().text.empty() &&
         line.segments.back().text.back() == ' ') {
    Segment& last = line.segments.back();
    last.text.pop_back();
    int width = 0;
    if (!last.text.empty()) TTF_SizeUTF8(last.font, last.text.c_str(), &width, nullptr);
    last.width = width;
    line.width = last.x + width;
    // Dropping an emptied segment lets the loop go on to spaces at the end of the one before,
    // which may have another colour.
    if (last.text.empty()) line.segments.pop_back();
  }
  line.y = height_;
  height_ += RoundToInt(static_cast<float>(line.height) * style_.lineSpacing);
  width_ = std::max(width_, line.width);
  lines_.push_back(std::move(line));
}

void TextLayout::Align() {
  for (Line& line : lines_) {
    // Room is counted from the widest line, not from the wrap width: in a block 100 wide, a line
    // of 60 shifts by 20 when centred and by 40 when right-aligned.
    const int room = width_ - line.width;
    const int shift = style_.align == TextStyle::Align::Center  ? room / 2
                      : style_.align == TextStyle::Align::Right ? room
                                                                : 0;
    for (Segment& segment : line.segments) segment.x += shift;
  }
}

}  // namespace anvil
