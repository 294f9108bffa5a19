#include "platform/text/LineBreak.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

namespace anvil {

namespace {

// Closing brackets and quotes, stops and commas, small kana, iteration and prolonged-sound
// marks, in code point order.
constexpr char32_t kNoLineStart[] = {
    U'!',      U')',      U',',      U'.',      U':',      U';',      U'?',      U']',
    U'}',      U'\u2019', U'\u201D', U'\u2025', U'\u2026', U'\u3001', U'\u3002', U'\u3005',
    U'\u3009', U'\u300B', U'\u300D', U'\u300F', U'\u3011', U'\u3015', U'\u3017', U'\u3019',
    U'\u301C', U'\u301F', U'\u303B', U'\u3041', U'\u3043', U'\u3045', U'\u3047', U'\u3049',
    U'\u3063', U'\u3083', U'\u3085', U'\u3087', U'\u308E', U'\u3095', U'\u3096', U'\u309B',
    U'\u309C', U'\u309D', U'\u309E', U'\u30A0', U'\u30A1', U'\u30A3', U'\u30A5', U'\u30A7',
    U'\u30A9', U'\u30C3', U'\u30E3', U'\u30E5', U'\u30E7', U'\u30EE', U'\u30F5', U'\u30F6',
    U'\u30FB', U'\u30FC', U'\u30FD', U'\u30FE', U'\uFF01', U'\uFF09', U'\uFF0C', U'\uFF0E',
    U'\uFF1A', U'\uFF1B', U'\uFF1F', U'\uFF3D', U'\uFF5E'};

// Opening brackets and quotes.
constexpr char32_t kNoLineEnd[] = {U'(',      U'[',      U'{',      U'\u2018', U'\u201C',
                                   U'\u3008', U'\u300A', U'\u300C', U'\u300E', U'\u3010',
                                   U'\u3014', U'\u3016', U'\u3018', U'\u301D', U'\uFF08',
                                   U'\uFF3B', U'\uFF5B', U'\uFF5F', U'\uFF62'};

template <std::size_t N>
bool Listed(const char32_t (&list)[N], char32_t c) {
  return std::find(std::begin(list), std::end(list), c) != std::end(list);
}

}  // namespace

bool LineBreak::BreaksAnywhere(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

bool LineBreak::NeverStartsLine(char32_t c) {
  // Small katakana for Ainu sounds, and half-width closers, small kana and marks.
  if ((c >= 0x31F0 && c <= 0x31FF) || c == 0xFF61 || c == 0xFF63 || c == 0xFF64 ||
      (c >= 0xFF67 && c <= 0xFF70) || c == 0xFF9E || c == 0xFF9F) {
    return true;
  }
  return Listed(kNoLineStart, c);
}

bool LineBreak::NeverEndsLine(char32_t c) { return Listed(kNoLineEnd, c); }

bool LineBreak::IsLetter(char32_t c) {
  // Latin (with its accented letters) and Cyrillic.
  return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') ||
         (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7) || (c >= 0x400 && c <= 0x4FF);
}

bool LineBreak::IsKatakana(char32_t c) {
  return (c >= 0x30A1 && c <= 0x30FA) || c == 0x30FC || (c >= 0x31F0 && c <= 0x31FF) ||
         (c >= 0xFF66 && c <= 0xFF9F);
}

bool LineBreak::AllowedBetween(char32_t before, char32_t after) {
  if (NeverStartsLine(after) || NeverEndsLine(before)) return false;
  // A hyphenated compound ("Kobalt-Schlagkopf") may break after its hyphen; a minus sign
  // before a number stays with it.
  if (before == U'-') return IsLetter(after);
  if (IsKatakana(before) && IsKatakana(after)) return false;
  return BreaksAnywhere(before) || BreaksAnywhere(after);
}

}  // namespace anvil
