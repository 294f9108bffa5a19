#pragma once

#include <string>

#include "platform/math/Color.h"

namespace anvil {

// How the lines of one named style look in a tooltip box: "ItemTitle", "ItemAttribute",
// "ItemStat", "ItemDescription" and the fallback "Default". Colour tags inside a line override
// `color` for their stretch.
struct TooltipStyle {
  int fontSize = 16;
  Color color = Color::White();
  bool bold = false;
};

}  // namespace anvil
