#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/TextRun.h"

namespace anvil {

// Splits a text with colour tags into coloured runs: "<color=#rrggbb>" or "<color=#rrggbbaa>"
// opens a colour (tags nest), "</color>" closes the innermost one. A tag that is malformed, has
// a bad colour, or has no partner (an opening tag never closed, a closing tag never opened) is
// shown as plain text; nothing in a text can make parsing fail. Adjacent runs of the same
// colour are joined and empty runs are dropped. Used by Text, TooltipBox and the front end.
class RichTextParser {
 public:
  // Parsing.
  static std::vector<TextRun> Parse(std::string_view text);
  // The text as it is shown: the runs' texts joined, without the tags that were understood.
  static std::string PlainText(std::string_view text);
};

}  // namespace anvil
