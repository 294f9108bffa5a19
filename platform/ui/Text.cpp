#include "platform/ui/Text.h"

#include <utility>

#include "platform/ui/RichTextParser.h"

namespace anvil {

Text::Text() { raycastTarget = false; }

void Text::SetText(std::string text) { text_ = std::move(text); }

std::vector<TextRun> Text::Runs() const {
  if (!richText) {
    if (text_.empty()) return {};
    return {TextRun{text_, std::nullopt}};
  }
  return RichTextParser::Parse(text_);
}

std::string Text::PlainText() const {
  return richText ? RichTextParser::PlainText(text_) : text_;
}

}  // namespace anvil
