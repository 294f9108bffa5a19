/*
 * Keeps skill levels and unspent points in the player record and mirrors them on the skill slots.
 * Restoring clamps the record, recounts the points and rebuilds the locks; spending and resetting
 * then change record and slots together. Whether a skill is open is held only in its icon's
 * colour, so locked icons have to be dimmed before SkillOpen whitens those whose condition is met.
 * The reset takes two steps, with forRuneUse carrying the request from the panel to the confirm
 * button.
 */
#include "progression/SkillManager.h"

#include <algorithm>
#include <cstdint>

#include "core/DataController.h"
#include "core/GameManager.h"
#include "platform/audio/AudioManager.h"
#include "platform/localization/Localization.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/SkillSlot.h"

namespace anvil {

namespace {

// The tree: a locked skill opens when any of the skills named beside it is at its limit,
// looked at in this order.
struct Opening {
  int skill;
  std::array<int, 2> byAny;  // -1: none
};
constexpr std::array<Opening, 7> kTree = {{{3, {0, 1}},
                                           {4, {2, -1}},
                                           {5, {6, -1}},
                                           {6, {3, -1}},
                                           {7, {4, -1}},
                                           {8, {6, -1}},
                                           {9, {7, -1}}}};
constexpr int kFirstLocked = 3;
constexpr float kBlinkStep = 0.5f;

void SetShown(GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

// Points into the data controller itself, so a write through the result changes the live record.
// Null when there is no controller, which callers have to check.
PlayerData* SkillManager::Record() const {
  const GameManager* game = Manager();
  DataController* saves =
      game && game->dataController ? game->dataController : DataController::Instance();
  return saves ? &saves->playerData : nullptr;
}

GameManager* SkillManager::Manager() const {
  return gameManager ? gameManager : GameManager::Instance();
}

// A number without a slot has limit 0. The entries of skillSlots are dereferenced unchecked here
// and elsewhere, so the list must hold no null.
int SkillManager::LimitOf(int skill) const {
  if (skill < 0 || static_cast<std::size_t>(skill) >= skillSlots.size()) return 0;
  return skillSlots[static_cast<std::size_t>(skill)]->limitSkillPoint;
}

// A record with fewer entries than skills reads as level 0 for the missing ones, so reading needs
// no resize first.
int SkillManager::Level(int skill) const {
  const PlayerData* record = Record();
  if (!record || skill < 0 || static_cast<std::size_t>(skill) >= record->skillSet.size()) return 0;
  return record->skillSet[static_cast<std::size_t>(skill)];
}

bool SkillManager::AtLimit(int skill) const {
  return skill >= 0 && static_cast<std::size_t>(skill) < skillSlots.size() &&
         Level(skill) == LimitOf(skill);
}

// Compares the icon's colour with exact white, so tinting an open skill's icon any other colour
// would lock it. A slot without an icon is never open.
bool SkillManager::IsOpen(int skill) const {
  if (skill < 0 || static_cast<std::size_t>(skill) >= skillSlots.size()) return false;
  const Image* icon = skillSlots[static_cast<std::size_t>(skill)]->icon;
  return icon && icon->color == Color::White();
}

// ---- restore ------------------------------------------------------------------------------

void SkillManager::RestoreSkills() {
  PlayerData* record = Record();
  if (!record) return;
  // A record is outside input: ten skills, none below 0 nor above its limit.
  record->skillSet.resize(kSkills, 0);
  usedSkillPoint = 0;
  // Summed in 64 bits, because ten int levels can add up to more than an int holds.
  std::int64_t used = 0;
  for (int k = 0; k < kSkills; ++k) {
    int& level = record->skillSet[static_cast<std::size_t>(k)];
    // The inner max keeps the upper bound from falling below 0, since std::clamp requires low <=
    // high. A skill without a slot has limit 0 and so loses its level, which then does not count
    // as spent.
    level = std::clamp(level, 0, std::max(0, LimitOf(k)));
    if (static_cast<std::size_t>(k) < skillSlots.size()) {
      skillSlots[static_cast<std::size_t>(k)]->ShowLevel(level);
    }
    used += level;
  }
  usedSkillPoint = static_cast<int>(used);
  // Recomputed from the level instead of trusting the stored count. With skillpointLevel 1, a
  // level 5 smith who has spent 2 points gets 5 - 1 - 2 = 2; a negative result becomes 0.
  const std::int64_t points =
      static_cast<std::int64_t>(std::max(1, record->level)) - std::max(1, skillpointLevel) - used;
  record->skillPoint = static_cast<int>(std::max<std::int64_t>(0, points));
  ShowPoints();
  // From here the order matters: buttons off, tree locked, then opened from the clamped levels.
  // SkillOpen skips icons that are already white, so without the locking an earlier record's open
  // skills would stay open.
  HideAllButtons();
  for (int k = kFirstLocked; k < kSkills; ++k) Lock(k);
  SkillOpen();
  SetFrame();
  if (record->skillPoint > 0) {
    PutonButton();
    SetShown(exclamationMark, true);
  }
}

void SkillManager::ShowPoints() const {
  const PlayerData* record = Record();
  if (skillPointText && record) skillPointText->SetText(std::to_string(record->skillPoint));
}

void SkillManager::HideAllButtons() const {
  for (SkillSlot* slot : skillSlots) slot->ShowButton(false);
}

void SkillManager::Lock(int skill) const {
  if (static_cast<std::size_t>(skill) >= skillSlots.size()) return;
  if (Image* icon = skillSlots[static_cast<std::size_t>(skill)]->icon) icon->color = deactivedColor;
}

// ---- points -------------------------------------------------------------------------------

void SkillManager::GetSkillPoint() {
  PlayerData* record = Record();
  if (!record) return;
  if (record->skillPoint < INT32_MAX) ++record->skillPoint;
  ShowPoints();
  PutonButton();
  SetShown(innerExclamationMark, true);
  BlinkExclamationMark();
}

// Only switches buttons on. Hiding them is left to the callers, so a skill that reaches its limit
// needs its button hidden separately.
void SkillManager::PutonButton() {
  const PlayerData* record = Record();
  if (!record || record->skillPoint <= 0) return;
  for (int k = 0; k < static_cast<int>(skillSlots.size()); ++k) {
    if (IsOpen(k) && Level(k) < LimitOf(k))
      skillSlots[static_cast<std::size_t>(k)]->ShowButton(true);
  }
}

// Refuses silently unless the skill is open, below its limit and a point is left, so a stray call
// changes nothing.
void SkillManager::SkillLevelUp(int skillNum) {
  PlayerData* record = Record();
  if (!record || skillNum < 0 || skillNum >= kSkills ||
      static_cast<std::size_t>(skillNum) >= skillSlots.size() || !IsOpen(skillNum) ||
      Level(skillNum) >= LimitOf(skillNum) || record->skillPoint <= 0) {
    return;
  }
  // Level() accepts a short record but the increment below indexes it directly, so the missing
  // entries are added first.
  record->skillSet.resize(kSkills, 0);
  SkillSlot& slot = *skillSlots[static_cast<std::size_t>(skillNum)];
  slot.ShowLevel(++record->skillSet[static_cast<std::size_t>(skillNum)]);
  --record->skillPoint;
  ShowPoints();
  // Runs after the level has risen and the point is gone: the new level may open a skill, and that
  // skill's button should appear only if a point remains.
  SkillOpen();
  if (AtLimit(skillNum)) {
    slot.ShowButton(false);
    slot.ShowFrame(true);
  }
  if (record->skillPoint == 0) {
    SetShown(exclamationMark, false);
    SetShown(innerExclamationMark, false);
    HideAllButtons();
  }
  if (const GameManager* game = Manager(); game && game->services.audio) {
    game->services.audio->Play("Tribal Win 2");
  }
}

void SkillManager::SkillOpen() {
  const PlayerData* record = Record();
  const bool points = record && record->skillPoint > 0;
  // One pass is enough in any table order, because a condition looks at recorded levels and not at
  // whether another entry was just opened. Skill 5, for example, is tested before skill 6 but
  // depends only on 6 being at its limit.
  for (const Opening& opening : kTree) {
    if (static_cast<std::size_t>(opening.skill) >= skillSlots.size() || IsOpen(opening.skill)) {
      continue;
    }
    const bool opens = std::any_of(opening.byAny.begin(), opening.byAny.end(),
                                   [this](int by) { return by >= 0 && AtLimit(by); });
    if (!opens) continue;
    SkillSlot& slot = *skillSlots[static_cast<std::size_t>(opening.skill)];
    if (slot.icon) slot.icon->color = Color::White();
    if (points && Level(opening.skill) < LimitOf(opening.skill)) slot.ShowButton(true);
  }
}

void SkillManager::SetFrame() {
  for (int k = 0; k < static_cast<int>(skillSlots.size()); ++k) {
    skillSlots[static_cast<std::size_t>(k)]->ShowFrame(AtLimit(k));
  }
  const PlayerData* record = Record();
  if (!record || record->skillPoint <= 0) {
    SetShown(innerExclamationMark, false);
    return;
  }
  SetShown(exclamationMark, true);
  SetShown(innerExclamationMark, true);
}

void SkillManager::BlinkExclamationMark() { StartRoutine(Blink()); }

// Two rounds of 0.5 on and 0.5 off take 2 seconds in all, after which the mark is switched on
// again.
Routine SkillManager::Blink() {
  for (int i = 0; i < 2; ++i) {
    SetShown(exclamationMark, true);
    co_await Wait(kBlinkStep);
    SetShown(exclamationMark, false);
    co_await Wait(kBlinkStep);
  }
  SetShown(exclamationMark, true);
}

// ---- reset --------------------------------------------------------------------------------

void SkillManager::ResetSkill_OpenPanel() {
  SetShown(usingRune_Panel, true);
  if (usingRune_infoText) usingRune_infoText->SetTextKey("UI_Skill_ResetQuestion");
  if (usingRune_AmountText) usingRune_AmountText->SetText(std::to_string(skillResetPrice));
  forRuneUse = true;
}

void SkillManager::ResetSkill_Do() {
  if (!forRuneUse) return;
  // Cleared before the checks, so each opening of the panel allows one attempt, even one that
  // fails for lack of runes.
  forRuneUse = false;
  SetShown(usingRune_Panel, false);
  PlayerData* record = Record();
  GameManager* game = Manager();
  if (!record || !game) return;
  if (record->runes < skillResetPrice) {
    game->Notification(Noti::Deficient_Runes);
    return;
  }
  record->runes -= skillResetPrice;
  game->SyncRuneAmount();
  record->skillSet.assign(kSkills, 0);
  // Every level above the first gives back one point: level 5 returns 4, level 1 none.
  record->skillPoint = std::max(1, record->level) - 1;
  ShowPoints();
  for (SkillSlot* slot : skillSlots) {
    slot->ShowLevel(0);
    slot->ShowFrame(false);
    slot->ShowButton(false);
  }
  // Levels are 0 again but the icons are still white, so the tree is dimmed before PutonButton,
  // which would otherwise offer skills whose condition no longer holds.
  for (int k = kFirstLocked; k < kSkills; ++k) Lock(k);
  PutonButton();
  game->Save();
  if (game->services.audio) game->services.audio->Play("MAGIC_SPELL_Bending_Synth_Climb_stereo");
}

void SkillManager::ResetSkill_Cancel() {
  forRuneUse = false;
  SetShown(usingRune_Panel, false);
}

}  // namespace anvil
