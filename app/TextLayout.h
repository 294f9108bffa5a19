#pragma once

#include <SDL_ttf.h>

#include <string>
#include <string_view>
#include <vector>

#include "app/FontLibrary.h"
#include "app/TextStyle.h"

namespace anvil {

// Lays a text with colour tags out in lines: picks the font of every character from the
// fallback chain, measures, and wraps to the style's width where each script allows a break
// (at spaces; between Chinese characters and kana as LineBreak says, so no closing mark or
// small kana begins a line and a katakana word stays whole unless it is longer than the line;
// Korean breaks at spaces); a newline always breaks. The text renderer draws the result into
// one texture.
class TextLayout {
 public:
  // A piece of one line drawn with one face in one colour.
  struct Segment {
    std::string text;
    TTF_Font* font = nullptr;
    SDL_Color color{255, 255, 255, 255};
    int x = 0;
    int width = 0;
  };
  struct Line {
    std::vector<Segment> segments;
    int width = 0;
    int ascent = 0;
    int height = 0;
    int y = 0;
  };

  TextLayout(FontLibrary& fonts, std::string_view markup, const TextStyle& style);

  const std::vector<Line>& lines() const { return lines_; }
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  struct Glyph {
    char32_t codepoint;
    std::size_t face;
    SDL_Color color;
  };
  struct Word {
    std::vector<Glyph> glyphs;
    int width = 0;
    bool endsWithSpace = false;
    bool newlineAfter = false;
  };

  std::vector<Glyph> Shape(std::string_view markup) const;
  std::vector<Word> SplitWords(const std::vector<Glyph>& glyphs) const;
  // Words too wide for a line that may break between their characters, broken there.
  std::vector<Word> SplitOversized(std::vector<Word> words) const;
  void Measure(Word& word) const;
  void Fill(const std::vector<Word>& words);
  void AddWord(Line& line, const Word& word) const;
  void CloseLine(Line line);
  void Align();

  FontLibrary& fonts_;
  TextStyle style_;
  std::vector<Line> lines_;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace anvil
