/*
 * Splits text with colour tags into runs of one colour each. Tokenize cuts it into text and tag
 * tokens, MatchTags marks the tags that have a partner, and Parse walks the tokens with a stack of
 * colours. A tag that is malformed or has no partner stays in the output as written. Tokens are
 * views into the caller's text, while the runs hold copies.
 */
#include "platform/ui/RichTextParser.h"

#include <optional>

namespace anvil {

namespace {

constexpr std::string_view kOpenPrefix = "<color=";
constexpr std::string_view kClose = "</color>";

struct Token {
  enum class Kind { Text, Open, Close };
  Kind kind = Kind::Text;
  std::string_view source;  // the characters of the token as written
  Color color;              // for an opening tag
  bool matched = false;     // a tag with a partner; unmatched tags become text
};

// An opening colour tag at the start of `rest`: "<color=#" + 6 or 8 hex digits + ">".
std::optional<Token> ReadOpenTag(std::string_view rest) {
  if (!rest.starts_with(kOpenPrefix)) return std::nullopt;
  const std::size_t end = rest.find('>');
  if (end == std::string_view::npos) return std::nullopt;
  const std::string_view value = rest.substr(kOpenPrefix.size(), end - kOpenPrefix.size());
  // Only hex values count, so a tag with a colour name such as red stays text.
  if (!value.starts_with('#')) return std::nullopt;
  const std::optional<Color> color = Color::FromHex(value);
  if (!color) return std::nullopt;
  return Token{Token::Kind::Open, rest.substr(0, end + 1), *color, false};
}

std::vector<Token> Tokenize(std::string_view text) {
  std::vector<Token> tokens;
  // Start of the text not yet put into a token; flushText emits from here up to the next tag.
  std::size_t textStart = 0;
  std::size_t i = 0;
  const auto flushText = [&](std::size_t upTo) {
    if (upTo > textStart) {
      tokens.push_back({Token::Kind::Text, text.substr(textStart, upTo - textStart), {}, false});
    }
  };
  while (i < text.size()) {
    if (text[i] != '<') {
      ++i;
      continue;
    }
    const std::string_view rest = text.substr(i);
    std::optional<Token> tag;
    if (rest.starts_with(kClose)) {
      tag = Token{Token::Kind::Close, rest.substr(0, kClose.size()), {}, false};
    } else {
      tag = ReadOpenTag(rest);
    }
    if (!tag) {
      // Not a tag: only this one character is passed over, so a real tag beginning right after it
      // is still found.
      ++i;
      continue;
    }
    flushText(i);
    i += tag->source.size();
    textStart = i;
    tokens.push_back(*tag);
  }
  flushText(text.size());
  return tokens;
}

// Pairs every closing tag with the innermost open one before it.
void MatchTags(std::vector<Token>& tokens) {
  // Indexes of the opening tags still without a partner, innermost last. For open A, open B,
  // close, the close pairs with B, and A stays unmatched and is shown as text.
  std::vector<std::size_t> open;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    if (tokens[i].kind == Token::Kind::Open) {
      open.push_back(i);
    } else if (tokens[i].kind == Token::Kind::Close && !open.empty()) {
      tokens[open.back()].matched = true;
      tokens[i].matched = true;
      open.pop_back();
    }
  }
}

void Append(std::vector<TextRun>& runs, std::string_view text, const std::optional<Color>& color) {
  if (text.empty()) return;
  // Joining equal neighbours keeps an unmatched tag in one run with the text around it.
  if (!runs.empty() && runs.back().color == color) {
    runs.back().text.append(text);
    return;
  }
  runs.push_back({std::string(text), color});
}

}  // namespace

std::vector<TextRun> RichTextParser::Parse(std::string_view text) {
  std::vector<Token> tokens = Tokenize(text);
  MatchTags(tokens);
  std::vector<TextRun> runs;
  std::vector<Color> colors;
  for (const Token& token : tokens) {
    const std::optional<Color> current =
        colors.empty() ? std::nullopt : std::optional<Color>(colors.back());
    if (token.kind == Token::Kind::Text || !token.matched) {
      Append(runs, token.source, current);
    } else if (token.kind == Token::Kind::Open) {
      colors.push_back(token.color);
    } else {
      // The stack cannot be empty here: a matched closing tag has a matched opening one before it,
      // which pushed its colour.
      colors.pop_back();
    }
  }
  return runs;
}

std::string RichTextParser::PlainText(std::string_view text) {
  std::string plain;
  for (const TextRun& run : Parse(text)) plain += run.text;
  return plain;
}

}  // namespace anvil
