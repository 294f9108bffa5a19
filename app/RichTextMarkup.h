#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Color.h"

namespace anvil {

// Splits a text with colour tags ("Sword <color=#ff8000>+3</color>") into runs of one colour
// each. Tags nest; a run outside every tag has no colour of its own and takes the widget's.
// An unknown or malformed tag is kept as plain text so nothing the player should read is lost.
// Used by the text renderer for texts and the tooltip's lines.
class RichTextMarkup {
 public:
  struct Run {
    std::string text;
    std::optional<Color> color;
  };

  static std::vector<Run> Parse(std::string_view markup);
};

}  // namespace anvil
