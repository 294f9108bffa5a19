/*
 * Scans from one '<' to the next with a stack of open colours, whose top colours the text in
 * between. A tag left unclosed colours everything to the end.
 */
#include "app/RichTextMarkup.h"

namespace anvil {

namespace {

constexpr std::string_view kOpen = "<color=";
constexpr std::string_view kClose = "</color>";

std::optional<Color> ParseColorValue(std::string_view value) {
  // The size test keeps a lone quote from passing as a pair.
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front()) {
    value = value.substr(1, value.size() - 2);
  }
  return Color::FromHex(value);
}

void AppendText(std::vector<RichTextMarkup::Run>& runs, std::string_view text,
                const std::optional<Color>& color) {
  if (text.empty()) return;
  // Merging equal colours makes "a < b" one run, though it arrives in three pieces.
  if (!runs.empty() && runs.back().color == color) {
    runs.back().text.append(text);
  } else {
    runs.push_back({std::string(text), color});
  }
}

}  // namespace

std::vector<RichTextMarkup::Run> RichTextMarkup::Parse(std::string_view markup) {
  std::vector<Run> runs;
  std::vector<Color> stack;
  std::size_t i = 0;
  while (i < markup.size()) {
    const std::size_t tag = markup.find('<', i);
    const std::optional<Color> current =
        stack.empty() ? std::nullopt : std::optional<Color>(stack.back());
    if (tag == std::string_view::npos) {
      AppendText(runs, markup.substr(i), current);
      break;
    }
    AppendText(runs, markup.substr(i, tag - i), current);
    const std::string_view rest = markup.substr(tag);
    // With no colour open, a closing tag falls through and stays as text.
    if (rest.starts_with(kClose) && !stack.empty()) {
      stack.pop_back();
      i = tag + kClose.size();
      continue;
    }
    const std::size_t end = rest.find('>');
    if (rest.starts_with(kOpen) && end != std::string_view::npos) {
      if (auto color = ParseColorValue(rest.substr(kOpen.size(), end - kOpen.size()))) {
        stack.push_back(*color);
        // `end` counts from `tag`: for "<color=#ff8000>" at 0 it is 14, and scanning resumes at
        // 15.
        i = tag + end + 1;
        continue;
      }
    }
    // Only the '<' is taken as text, so a valid tag further on is still found.
    AppendText(runs, "<", current);
    i = tag + 1;
  }
  return runs;
}

}  // namespace anvil
