/*
 * Turns grants of experience and reputation into changes of the player record, then brings bars,
 * texts, leaderboards and quests into line with it. The getters bound what they read from the
 * record, and the bars only follow it. A grant that meets the level's requirement starts a routine
 * that raises the level, shows a notice, and then a second one if there are new recipes or
 * mercenaries. That routine can also start a delayed one that may bring a visitor. The experience
 * bar's range has to be set before its value is shown, because both the bar's target and the
 * percentage use the maximum.
 */
#include "progression/LevelManager.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "adventure/AdventureManager.h"
#include "core/DataController.h"
#include "core/GameManager.h"
#include "items/ItemDatabase.h"
#include "items/ItemSlotManager.h"
#include "items/catalogue/MA_ItemList.h"
#include "platform/audio/AudioManager.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/scene/GameObject.h"
#include "platform/services/GameServices.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/StackLayout.h"
#include "platform/ui/Text.h"
#include "progression/SkillManager.h"
#include "progression/TutorialManager.h"

namespace anvil {

namespace {

constexpr int kLastFramedLevel = 100;

void SetShown(GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

void SetText(Text* text, const std::string& value) {
  if (text && text->text() != value) text->SetText(value);
}

}  // namespace

// ---- the record's values ----------------------------------------------------------------

PlayerData* LevelManager::Record() const {
  const GameManager* game = Manager();
  // The game manager's own data controller comes first, the global instance second; with neither,
  // the getters fall back to level 1 and zeros, and the setters do nothing.
  DataController* saves =
      game && game->dataController ? game->dataController : DataController::Instance();
  return saves ? &saves->playerData : nullptr;
}

GameManager* LevelManager::Manager() const {
  return gameManager ? gameManager : GameManager::Instance();
}

AdventureManager* LevelManager::Adventure() const {
  const GameManager* game = Manager();
  return game ? game->adventureManager : nullptr;
}

float LevelManager::Exp() const {
  const PlayerData* record = Record();
  // A NaN or infinite value in the record reads as 0, so it cannot spread into the sums, the bar
  // or the text.
  if (!record || !std::isfinite(record->exp)) return 0.0f;
  return std::max(0.0f, record->exp);
}

void LevelManager::SetExp(float value) const {
  if (PlayerData* record = Record()) record->exp = value;
}

int LevelManager::Level() const {
  const PlayerData* record = Record();
  return record ? std::max(1, record->level) : 1;
}

int LevelManager::Reputation() const {
  const PlayerData* record = Record();
  return record ? std::clamp(record->reputation, 0, std::max(0, maxReputation)) : 0;
}

void LevelManager::SetReputation(int value) const {
  if (PlayerData* record = Record()) record->reputation = value;
}

// ---- pure rules ---------------------------------------------------------------------------

std::int64_t LevelManager::ExpToLevelUp(int level) {
  // Widened before multiplying, so that a level near the int limit does not overflow. Level 1
  // needs 100, level 2 needs 170.
  return 70 * static_cast<std::int64_t>(level) + 30;
}

std::string LevelManager::PercentText(float exp, float maximum) {
  // A maximum of zero or less, or a value that is not finite, gives 0.0%. Near the end the text is
  // held back: 169.95 of 170 is 99.97%, which one decimal would round to 100.0%, so it reads
  // 99.0%. A value past the maximum is not capped: 255 of 170 reads 150.0%.
  const float ratio = maximum > 0.0f && std::isfinite(exp) ? exp / maximum : 0.0f;
  // An unfinished level never reads 100.0%.
  if (ratio > 0.99f && ratio < 1.0f) return "99.0%";
  char text[32];
  std::snprintf(text, sizeof text, "%.1f%%", static_cast<double>(ratio * 100.0f));
  return text;
}

Color LevelManager::Blend(const Color& from, const Color& to, float fraction) {
  // Clamping a NaN would return the NaN, so it is sorted out first and counts as 0, which gives
  // `from`.
  const float t = std::isfinite(fraction) ? std::clamp(fraction, 0.0f, 1.0f) : 0.0f;
  return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
          from.a + (to.a - from.a) * t};
}

int LevelManager::ReputationQuest(int reputation) {
  return GameManager::ReputationQuest(reputation);
}

// ---- restore ------------------------------------------------------------------------------

void LevelManager::ShowLevelFrame() {
  const int frame = GameManager::LevelFrame(Level());
  // A negative frame turns into a huge number in the cast, so the size test stops it too.
  if (frame == 0 || !levelFrame || static_cast<std::size_t>(frame) >= frames.size()) return;
  levelFrame->sprite = frames[static_cast<std::size_t>(frame)];
}

void LevelManager::LoadLevelInfo() {
  // The range goes first: the bar's target is cut to the maximum and the percentage is divided by
  // it, so an old range would show the stored experience wrongly.
  if (expSlider) expSlider->SetRange(0.0f, static_cast<float>(ExpToLevelUp(Level())));
  ShowExp(true);
  ShowReputation(Reputation(), true);
  SetText(levelText, std::to_string(Level()));
  if (AdventureManager* adventure = Adventure();
      adventure && Level() >= adventure->adventureLimitLevel) {
    adventure->SetButtonOpen(true);
  }
  // The leaderboards learn where the smith stands as soon as the game is loaded, not only at
  // the next level-up or grant; each board keeps its best.
  GameManager* game = Manager();
  if (game && game->services.gameServices) {
    game->services.gameServices->ReportScore("Blacksmith_Level", Level(), {});
    game->services.gameServices->ReportScore("Reputation", Reputation(), {});
  }
}

// ---- experience ---------------------------------------------------------------------------

void LevelManager::GetExp(int amount) {
  PlayerData* record = Record();
  if (!record) return;
  // Decided from the record, never from the bar, which trails it while it moves.
  const double gathered = static_cast<double>(Exp()) + std::max(0, amount);
  // Read before the routine below raises the level. At level 1 with 90 gathered, a grant of 30
  // makes 120 against 100, and level 2 starts with 20. A grant of 400 makes 490 and leaves 390,
  // above the 170 of level 2, so the next grant raises the level again, even a grant of 0.
  const double needed = static_cast<double>(ExpToLevelUp(Level()));
  if (gathered >= needed && record->level < std::numeric_limits<std::int32_t>::max()) {
    // At most one level a grant; what is left over stays in the new level.
    StartRoutine(Noti_LevelUp());
    // What follows counts on the routine having raised the level before its first wait, since the
    // new range is taken from Level().
    SetExp(static_cast<float>(gathered - needed));
    if (expSlider) {
      engine().Tweens().KillTweensOf(expSlider);
      expSlider->SetRange(0.0f, static_cast<float>(ExpToLevelUp(Level())));
    }
    ShowExp(false);
    // The hire rows of the new level show.
    if (AdventureManager* adventure = Adventure()) adventure->GetMercenaries();
    return;
  }
  SetExp(static_cast<float>(gathered));
  ShowExp(true);
}

void LevelManager::ShowExp(bool animate) {
  AnimateBar(expSlider, Exp(), animate);
  const float maximum =
      expSlider ? expSlider->maxValue() : static_cast<float>(ExpToLevelUp(Level()));
  SetText(ui_exp, PercentText(Exp(), maximum));
}

void LevelManager::AnimateBar(Slider* bar, float value, bool animate) {
  if (!bar) return;
  TweenManager& tweens = engine().Tweens();
  // An earlier tween on the same bar would keep writing its own values over the new ones. The
  // target set at the end of this method ties a tween to its bar for this call.
  tweens.KillTweensOf(bar);
  if (!animate || barSeconds <= 0.0f) {
    bar->SetValueWithoutNotify(value);
    return;
  }
  // The target is cut to the bar's maximum, so experience of 300 on a bar of 170 fills it and
  // stops there.
  tweens
      .To([bar] { return bar->value(); }, [bar](float shown) { bar->SetValueWithoutNotify(shown); },
          std::min(value, bar->maxValue()), barSeconds)
      .SetTarget(bar);
}

// ---- reputation ---------------------------------------------------------------------------

void LevelManager::GetReputation(int amount) {
  // Summed in 64 bits, so a huge amount cannot overflow before the clamp. With a maximum of 7000,
  // 6990 plus 50 stays at 7000, and a penalty of 5 on 3 gives 0.
  const std::int64_t wanted = static_cast<std::int64_t>(Reputation()) + amount;
  const int value =
      static_cast<int>(std::clamp<std::int64_t>(wanted, 0, std::max(0, maxReputation)));
  SetReputation(value);
  ShowReputation(value, true);
  GameManager* game = Manager();
  if (game && game->services.gameServices) {
    game->services.gameServices->ReportScore("Reputation", value, {});
  }
  // Only the tier holding the new value is looked at.
  const int quest = ReputationQuest(value);
  if (quest == 0 || !game) return;
  game->AchieveQuest(quest);
}

void LevelManager::ShowReputation(int value, bool animate) {
  AnimateBar(reputationSlider, static_cast<float>(value), animate);
  if (reputationFillImage) {
    // Without a bar or a maximum the fraction is 0 and the fill takes bedColor. The colour changes
    // at once, while the bar may still be moving; 3500 of 7000 lies halfway between the two
    // colours.
    const float maximum = reputationSlider ? reputationSlider->maxValue() : 0.0f;
    const float fraction = maximum > 0.0f ? static_cast<float>(value) / maximum : 0.0f;
    reputationFillImage->color = Blend(bedColor, goodColor, fraction);
  }
  SetText(ui_repu, std::to_string(value));
}

// ---- the level-up -------------------------------------------------------------------------

Routine LevelManager::Noti_LevelUp() {
  PlayerData* record = Record();
  if (!record) co_return;
  record->level = std::max(1, record->level) + 1;
  const int level = record->level;
  GameManager* game = Manager();
  if (game && game->services.audio) game->services.audio->Play("Tribal Win 1");
  // The level that opens expeditions opens them once; higher levels find them open.
  if (AdventureManager* adventure = Adventure();
      adventure && level == adventure->adventureLimitLevel) {
    adventure->SetButtonOpen(true);
    adventure->InitSetting();
  }
  // A skillpointLevel of 5 gives a point at levels 5, 10 and 15. The max keeps a setting of 0 from
  // dividing by zero; every level then gives a point.
  if (SkillManager* skills = game ? game->skillManager : nullptr;
      skills && level % std::max(1, skills->skillpointLevel) == 0) {
    skills->GetSkillPoint();
  }
  // Without preferences the request flag counts as not set. EventQuest looks at it again after the
  // delay, because a request may be accepted in between.
  const PreferenceStore* prefs = game ? game->services.preferences : nullptr;
  if (!prefs || !prefs->GetBool("Request", false)) StartRoutine(DelayedEventQuest());
  if (game && game->services.gameServices) {
    game->services.gameServices->ReportScore("Blacksmith_Level", level, {});
  }
  if (level % 10 == 0 && level <= kLastFramedLevel) ShowLevelFrame();
  SetText(levelText, std::to_string(level));
  SetText(noti_levelText, std::to_string(level));
  SetShown(noti_level, true);
  SetMenuOrder(notiSortOrder);
  co_await Wait(noti_duration);

  SetShown(noti_level, false);
  SetShown(available_Item, false);
  SetShown(available_Mercenary, false);
  // Both are called before the test, so that recipes found do not keep the mercenaries from being
  // shown.
  const bool recipes = ShowAvailableRecipes();
  const bool mercenaries = ShowAvailableMercenaries();
  if (recipes || mercenaries) {
    if (auto* layout = noti_Available ? noti_Available->GetComponent<StackLayout>() : nullptr) {
      layout->Arrange();
    }
    co_await Wait(noti_duration + 1.0f);
    ClearAvailable();
  }
  // The forge tutorial follows the notice of level 2.
  if (GameManager* manager = Manager(); manager && manager->tutorialManager) {
    // No level is tested here: the call is made after every notice that runs to its end.
    manager->tutorialManager->StartForgeTutorial();
  }
  SetMenuOrder(menuSortOrder);
}

bool LevelManager::ShowAvailableRecipes() {
  ItemDatabase* database = ItemDatabase::Instance();
  if (!database) return false;
  // Both lists are matched before anything is shown, so a level without new pieces leaves the
  // panel and the slots as they were.
  const bool armour = database->_ArmorList && database->MatchLevelItem(*database->_ArmorList);
  const bool weapons = database->_WeaponList && database->MatchLevelItem(*database->_WeaponList);
  if (!armour && !weapons) return false;
  // Armour and weapons are announced alike: the slots are emptied first, armour fills them
  // from the front and weapons follow.
  SetShown(noti_Available, true);
  SetShown(available_Item, true);
  for (ItemSlotManager* slot : available_Items) {
    slot->Unassign();
    slot->gameObject().SetActive(false);
  }
  if (armour) database->SetSlotMatchLevel(available_Items, *database->_ArmorList);
  if (weapons) database->SetSlotMatchLevel(available_Items, *database->_WeaponList);
  return true;
}

bool LevelManager::ShowAvailableMercenaries() {
  ItemDatabase* database = ItemDatabase::Instance();
  AdventureManager* adventure = Adventure();
  if (!database || !adventure || !adventure->_MercenaryList) return false;
  // From the level that opens expeditions on, the mercenaries whose level is the new level +
  // `howManyByLevelPlus` are announced: they join the hire list at the next level.
  if (Level() < adventure->adventureLimitLevel ||
      !database->MatchLevelItem(*adventure->_MercenaryList, true)) {
    return false;
  }
  SetShown(noti_Available, true);
  SetShown(available_Mercenary, true);
  for (ItemSlotManager* slot : available_mercenary) {
    slot->Unassign();
    slot->gameObject().SetActive(false);
  }
  database->SetSlotMatchLevel(available_mercenary, *adventure->_MercenaryList, true);
  return true;
}

// Only the panels are hidden here; the slot objects are switched off when the next notice empties
// them.
void LevelManager::ClearAvailable() {
  for (ItemSlotManager* slot : available_Items) slot->Unassign();
  for (ItemSlotManager* slot : available_mercenary) slot->Unassign();
  SetShown(available_Item, false);
  SetShown(available_Mercenary, false);
  SetShown(noti_Available, false);
}

void LevelManager::SetMenuOrder(int order) const {
  if (menuCanvas) menuCanvas->sortOrder = order;
}

void LevelManager::OnDisable() {
  // A notice cut short leaves nothing in front.
  SetShown(noti_level, false);
  SetMenuOrder(menuSortOrder);
}

// ---- special visitors ---------------------------------------------------------------------

Routine LevelManager::DelayedEventQuest() {
  // With the default times the level-up notice is over after 5 seconds at most, well before this
  // wait of 15 ends.
  co_await Wait(eventQuestDelay);
  EventQuest();
}

void LevelManager::EventQuest() {
  GameManager* game = Manager();
  if (!game) return;
  // A request accepted while this waited, or a conversation already under way, stays.
  if (const PreferenceStore* prefs = game->services.preferences;
      prefs && (prefs->GetBool("Request", false) || prefs->GetBool("EventDialog", false))) {
    return;
  }
  game->StartLevelVisitors(Level());
}

}  // namespace anvil
