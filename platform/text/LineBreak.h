#pragma once

namespace anvil {

// Where a line of text may break, by the rules of each script the game writes. Latin,
// Cyrillic and Korean break at spaces only. Chinese characters and Japanese kana break between
// any two characters, except that closing punctuation, small kana, iteration marks and the
// prolonged-sound mark never begin a line, opening brackets and quotes never end one, and a run
// of katakana (a loanword such as an item's name) stays whole. Used by the front end's text
// layout; spaces are its own business.
class LineBreak {
 public:
  // Whether a line may break between two neighbouring characters, neither of them a space.
  static bool AllowedBetween(char32_t before, char32_t after);

  // The character classes the rules are made of.
  static bool BreaksAnywhere(char32_t c);  // ideographs, kana and full-width forms
  static bool IsLetter(char32_t c);        // a Latin or Cyrillic letter
  static bool NeverStartsLine(char32_t c);
  static bool NeverEndsLine(char32_t c);
  static bool IsKatakana(char32_t c);
};

}  // namespace anvil
