#pragma once

#include "app/FontLibrary.h"
#include "platform/math/Color.h"

namespace anvil {

// How a text block is set: its size in output pixels, weight, the colour of runs without a
// colour tag, the width it wraps at (0: never), how its lines line up and whether colour tags
// are read. Filled by the text
// drawers, read by the text layout and the text cache.
struct TextStyle {
  enum class Align { Left, Center, Right };

  int pixelSize = 16;
  FontLibrary::Weight weight = FontLibrary::Weight::Regular;
  Color color = Color::White();
  int wrapWidth = 0;
  Align align = Align::Left;
  float lineSpacing = 1.0f;
  bool richText = true;  // colour tags split the text into runs
};

}  // namespace anvil
