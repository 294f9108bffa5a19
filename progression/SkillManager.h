#pragma once

#include <array>
#include <vector>

#include "platform/math/Color.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"

namespace anvil {

class GameManager;
class GameObject;
class SkillSlot;
class Text;
struct PlayerData;

// The smith's ten skills: the unspent points earned at level-ups, each skill's level in the
// skill window, the tree along which skills open, the reminder marks while points wait, and
// the reset of every skill for runes. The levels live in the player record; which skills are
// open is worked out again from them. Seated on the game manager, which restores it first and
// through which other features learn whether a skill is at its limit.
class SkillManager : public Component {
 public:
  static constexpr int kSkills = 10;

  // Scene settings.
  int skillpointLevel = 1;  // a point at every level-up whose new level is a multiple of it
  float blowPoint = 0.02f;
  int hammerPoint = 5;
  float negotiationPoint = 0.05f;
  int skillResetPrice = 30;
  Color deactivedColor{0.35f, 0.35f, 0.35f, 1.0f};

  // Set in the scene.
  GameManager* gameManager = nullptr;          // the live game manager when unset
  std::vector<SkillSlot*> skillSlots;          // row k is skill k
  GameObject* exclamationMark = nullptr;       // on the HUD's skill button
  GameObject* innerExclamationMark = nullptr;  // inside the window
  Text* skillPointText = nullptr;
  GameObject* usingRune_Panel = nullptr;
  Text* usingRune_infoText = nullptr;
  Text* usingRune_AmountText = nullptr;

  // State.
  int usedSkillPoint = 0;
  bool forRuneUse = false;

  // Restore: mends the record's skills, counts the spent points, gives the rest, opens the
  // tree and shows the frames and marks.
  void RestoreSkills();

  // Points and spending.
  void GetSkillPoint();
  void SkillLevelUp(int skillNum);
  void PutonButton();
  void SkillOpen();
  void SetFrame();
  void BlinkExclamationMark();

  // The reset window's open, confirm and cancel buttons.
  void ResetSkill_OpenPanel();
  void ResetSkill_Do();
  void ResetSkill_Cancel();

  // Skill k's most level, and whether the record has it there (false outside 0..9).
  int LimitOf(int skill) const;
  bool AtLimit(int skill) const;
  bool IsOpen(int skill) const;

 private:
  PlayerData* Record() const;
  GameManager* Manager() const;
  int Level(int skill) const;
  void ShowPoints() const;
  void HideAllButtons() const;
  void Lock(int skill) const;
  Routine Blink();
};

}  // namespace anvil
