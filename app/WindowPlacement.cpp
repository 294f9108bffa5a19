/*
 * Stores a window placement as one line of five words and reads it back. Save writes what Format
 * gives, and Load passes the stored text through Parse, which accepts it whole or not at all. A
 * change to the word order has to be made in both Format and Parse.
 */
#include "app/WindowPlacement.h"

#include <spdlog/spdlog.h>

#include <charconv>
#include <vector>

#include "platform/prefs/PreferenceStore.h"

namespace anvil {

namespace {

// Splits at each single space, so two spaces in a row give an empty word, which spoils the count
// in Parse. The words point into `text` and must not outlive it.
std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find(' ', start);
    const std::size_t stop = end == std::string_view::npos ? text.size() : end;
    words.push_back(text.substr(start, stop - start));
    start = stop + 1;
  }
  return words;
}

std::optional<int> Whole(std::string_view word, int lowest, int highest) {
  int value = 0;
  const char* end = word.data() + word.size();
  const auto [ptr, error] = std::from_chars(word.data(), end, value);
  // The number has to fill the word: "12px" stops early and is refused, as is a value too large
  // for an int.
  if (word.empty() || error != std::errc() || ptr != end || value < lowest || value > highest) {
    return std::nullopt;
  }
  return value;
}

}  // namespace

std::optional<WindowPlacement> WindowPlacement::Parse(std::string_view text) {
  const std::vector<std::string_view> words = Words(text);
  if (words.size() != 5) return std::nullopt;
  const auto width = Whole(words[0], kMinSide, kMaxSide);
  const auto height = Whole(words[1], kMinSide, kMaxSide);
  const auto fullscreen = Whole(words[4], 0, 1);
  if (!width || !height || !fullscreen) return std::nullopt;
  WindowPlacement placement{.width = *width, .height = *height, .fullscreen = *fullscreen == 1};
  // "1280 720 - - 1" is centred and fullscreen; a single "-" fails as a number below, so half a
  // position is refused.
  const bool centred = words[2] == "-" && words[3] == "-";
  if (!centred) {
    placement.x = Whole(words[2], -kMaxOffset, kMaxOffset);
    placement.y = Whole(words[3], -kMaxOffset, kMaxOffset);
    if (!placement.x || !placement.y) return std::nullopt;
  }
  return placement;
}

std::string WindowPlacement::Format() const {
  // With just one of x and y set, both are written as "-", since Parse takes no half position.
  const bool placed = x && y;
  return std::to_string(width) + " " + std::to_string(height) + " " +
         (placed ? std::to_string(*x) : "-") + " " + (placed ? std::to_string(*y) : "-") + " " +
         (fullscreen ? "1" : "0");
}

std::optional<WindowPlacement> WindowPlacement::Load(const PreferenceStore& preferences) {
  // A missing key is normal on a first run and gives no warning.
  if (!preferences.HasKey(kPreference)) return std::nullopt;
  const std::string stored = preferences.GetString(kPreference);
  auto placement = Parse(stored);
  if (!placement) {
    spdlog::warn("the stored window placement '{}' does not read; the window opens as new", stored);
  }
  return placement;
}

void WindowPlacement::Save(PreferenceStore& preferences) const {
  preferences.SetString(kPreference, Format());
}

}  // namespace anvil
