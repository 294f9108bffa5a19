#pragma once

#include "app/TextStyle.h"
#include "app/drawers/DrawerFor.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextAnchor.h"

namespace anvil {

// Draws the canvas texts: the text's runs in its size, weight and colour, wrapped at its
// rectangle's width when it wraps, placed in the rectangle by its anchor. Texts are rasterized
// at the output's pixel size so they stay sharp at any window size. The tooltip drawer places
// its lines with the same helpers.
class TextDrawer : public DrawerFor<Text> {
 public:
  // Where a block of `size` (logical) sits inside `rect` for an anchor.
  static Rect Place(const Rect& rect, Vector2 size, TextAnchor anchor);
  static TextStyle::Align HorizontalAlign(TextAnchor anchor);

 protected:
  void Draw(const Text& text, DrawContext& context) override;
};

}  // namespace anvil
