#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/scene/Component.h"
#include "platform/ui/TooltipLine.h"
#include "platform/ui/TooltipStyle.h"

namespace anvil {

// The UI kit's tooltip box: a panel of lines that explains the thing under the player's
// finger (an item's name, kind, stats, grade, quality). The game clears it, adds a title,
// spacers, lines and two-column lines in named styles, sets a width, anchors it beside the
// rectangle of the slot it explains and shows it; the box then lays itself out beside that
// rectangle (to its right, or to its left where the right side has no room), kept inside the
// screen, and brings its object to the front. It is drawn by the front end from its lines,
// styles and rectangle; it never takes the pointer. Used by the game's item slot, skill slots
// and the game manager (which hides it whenever a window hides).
class TooltipBox : public Component {
 public:
  static constexpr float kItemTooltipWidth = 280.0f;
  static constexpr std::string_view kTitleStyle = "ItemTitle";
  static constexpr std::string_view kDefaultStyle = "Default";

  TooltipBox();

  float width = kItemTooltipWidth;
  float padding = 12.0f;  // inside the border
  float spacerHeight = 8.0f;
  float gap = 6.0f;  // between the anchor rectangle and the box
  std::string backgroundSprite;
  // A solid panel, so nothing under the box shows through its words, and a border around it.
  Color backgroundColor = {0.09f, 0.07f, 0.06f, 1.0f};
  Color borderColor = {0.66f, 0.45f, 0.11f, 1.0f};
  float borderWidth = 2.0f;

  // Styles by name; lines in an unknown style are drawn in the default style.
  std::map<std::string, TooltipStyle, std::less<>> styles;
  const TooltipStyle& StyleOf(std::string_view name) const;

  // Content, in the order it is added.
  void Clear();
  void SetTitle(std::string title, std::string style = std::string(kTitleStyle));
  void AddSpacer();
  void AddLine(std::string text, std::string style = std::string(kDefaultStyle));
  void AddColumnLine(std::string left, std::string right,
                     std::string style = std::string(kDefaultStyle));
  const std::vector<TooltipLine>& lines() const { return lines_; }

  // Placement and visibility.
  void AnchorTo(const Rect& target);
  void Show();
  void Hide();
  bool IsShown() const;
  // The box on screen as last laid out by Show.
  Rect BoxRect() const;
  // The laid-out height of the current lines at the current width.
  float ContentHeight() const;

 private:
  float LineHeight(const TooltipLine& line) const;
  Rect Layout() const;

  std::vector<TooltipLine> lines_;
  Rect anchor_;
  TooltipStyle builtInStyle_;  // used when the default style has been removed
};

}  // namespace anvil
