#pragma once

#include <optional>
#include <string>

#include "platform/math/Color.h"

namespace anvil {

// A stretch of a text drawn in one colour: the text of a Text widget or a tooltip line split
// at its colour tags. A run without a colour is drawn in the widget's own colour.
struct TextRun {
  std::string text;
  std::optional<Color> color;

  bool operator==(const TextRun&) const = default;
};

}  // namespace anvil
