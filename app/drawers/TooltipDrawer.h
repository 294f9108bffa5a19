#pragma once

#include "app/drawers/DrawerFor.h"
#include "platform/ui/TooltipBox.h"

namespace anvil {

// Draws the item tooltip: its panel (picture, or a solid colour in a border) at the box's
// rectangle, then its lines
// top to bottom inside the padding — the title, text lines wrapped at the inner width, two-column
// lines with the left text at the left edge and the right text at the right edge, and spacers —
// each in the font size, weight and colour of its named style, with colour tags inside a line
// taking over for their stretch. Where the real text needs more room than the box was laid out
// with, the panel grows downward (and moves up to stay on the screen) so nothing is cut.
class TooltipDrawer : public DrawerFor<TooltipBox> {
 public:
  // The height the lines take when drawn, in logical pixels.
  static float MeasuredContentHeight(const TooltipBox& box, DrawContext& context);

 protected:
  void Draw(const TooltipBox& box, DrawContext& context) override;

 private:
  static float DrawLine(const TooltipBox& box, const TooltipLine& line, float top, float alpha,
                        DrawContext& context, bool draw);
  static void DrawBorder(const TooltipBox& box, const Rect& panel, float alpha,
                         DrawContext& context);
};

}  // namespace anvil
