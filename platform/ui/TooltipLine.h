#pragma once

#include <string>

namespace anvil {

// One line of a tooltip box, as the box lists it for the front end and for tests: a title, a
// line of text, a line of two columns (left- and right-aligned), or an empty spacer. The texts
// may carry colour tags; `style` names the TooltipStyle the line is drawn in.
struct TooltipLine {
  enum class Kind { Title, Text, Columns, Spacer };

  Kind kind = Kind::Text;
  std::string text;   // the line, or the left column
  std::string right;  // the right column of a two-column line
  std::string style;

  bool operator==(const TooltipLine&) const = default;
};

}  // namespace anvil
