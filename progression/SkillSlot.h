#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/ui/events/PointerEnterHandler.h"
#include "platform/ui/events/PointerExitHandler.h"

namespace anvil {

class Button;
class GameObject;
class Image;
class Localization;
class Text;
class TooltipBox;

// One row of the skill window: the skill's icon (white when open, dimmed while locked), its
// current level and its most, the "+" button that spends a point and the frame that marks a
// mastered skill. Pointing at the icon shows the skill's explanation. Made by the skill
// window's builder; the skill manager drives it.
class SkillSlot : public Component, public PointerEnterHandler, public PointerExitHandler {
 public:
  // Scene settings and references.
  int skillNum = 0;
  int limitSkillPoint = 1;  // the skill's most level
  Image* icon = nullptr;
  GameObject* slotFrame = nullptr;
  Text* userPointText = nullptr;
  Text* limitPointText = nullptr;
  Button* button = nullptr;
  TooltipBox* tooltipBox = nullptr;  // the game manager's tooltip when unset
  Localization* localization = nullptr;

  // The skill's title and explanation keys, by skill number (empty outside 0..9).
  static std::string TitleKey(int skillNum);
  static std::string ExplanationKey(int skillNum);

  // The tooltip of skill `n` anchored to this row: its title, a spacer and its explanation;
  // empty for a number outside 0..9. Hidden again by ShowExplanation(false) on pointer exit.
  void ShowExplanation(int n);
  void HideExplanation();

  // Pointer events from the EventSystem: the explanation while the pointer is on the row.
  void OnPointerEnter(PointerEventData& eventData) override;
  void OnPointerExit(PointerEventData& eventData) override;

  // What the row shows.
  void ShowLevel(int level);
  void ShowButton(bool shown);
  bool ButtonShown() const;
  void ShowFrame(bool shown);
  bool FrameShown() const;

 protected:
  void Awake() override;

 private:
  TooltipBox* Tooltip() const;
  std::string Translate(const std::string& key) const;
};

}  // namespace anvil
