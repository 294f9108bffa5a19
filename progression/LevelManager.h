#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"

namespace anvil {

class AdventureManager;
class Canvas;
class GameManager;
class GameObject;
class Image;
class ItemSlotManager;
class Slider;
class Text;
struct PlayerData;

// The smith's level, experience and reputation. Every reward and penalty of the shop goes
// through its two grants (GetExp, GetReputation); it keeps the HUD's level badge, experience
// bar and reputation bar up to date, shows the level-up notice with the recipes the new level
// opens, reports the leaderboards and the reputation quests, and sends a special visitor
// after a level-up. The level that opens expeditions opens the HUD's expedition button, and the
// notice announces the mercenaries a level brings. The values live in the player record; the
// bars only show them. Seated on the game manager, which calls it in the restore
// (ShowLevelFrame, LoadLevelInfo).
class LevelManager : public Component {
 public:
  static constexpr int kRarities = 6;
  static constexpr int kFrames = 11;

  // Scene settings.
  std::array<int, kRarities> riseExpPoints{};         // per rarity of a filled order
  std::array<int, kRarities> riseReputationPoints{};  // per rarity of a filled order
  int dropReputationMin = 1;
  int dropReputationMax = 5;
  int maxReputation = 7000;
  float noti_duration = 2.0f;  // seconds the level-up notice stays up
  float barSeconds = 1.0f;     // how long a bar takes to reach a new value
  float eventQuestDelay = 15.0f;
  Color goodColor = Color::White();  // the reputation fill at the bar's maximum
  Color bedColor = Color::White();   // and at 0
  std::vector<std::string> frames;   // level frame pictures; entry n from level 10*n on

  // Set in the scene: the HUD's badge and bars, and the level-up notice.
  GameManager* gameManager = nullptr;  // the live game manager when unset
  Canvas* menuCanvas = nullptr;        // drawn in front while the notice is up
  int menuSortOrder = 0;               // its order otherwise
  int notiSortOrder = 0;               // and while the notice is up
  Text* levelText = nullptr;
  Text* noti_levelText = nullptr;
  Slider* expSlider = nullptr;
  Slider* reputationSlider = nullptr;
  Text* ui_exp = nullptr;
  Text* ui_repu = nullptr;
  Image* levelFrame = nullptr;
  Image* reputationFillImage = nullptr;
  GameObject* noti_level = nullptr;
  GameObject* noti_Available = nullptr;
  GameObject* available_Item = nullptr;
  GameObject* available_Mercenary = nullptr;
  std::vector<ItemSlotManager*> available_Items;
  std::vector<ItemSlotManager*> available_mercenary;

  // The record's values (a level below 1 reads as 1, reputation inside its bounds).
  float Exp() const;
  void SetExp(float value) const;
  int Level() const;
  int Reputation() const;
  void SetReputation(int value) const;

  // Restore: the level frame of the stored level, then the bars and texts.
  void ShowLevelFrame();
  void LoadLevelInfo();

  // Grants: experience (a level-up when the level's requirement is met, at most one level a
  // grant, the surplus carried over) and reputation (kept inside 0..maxReputation).
  void GetExp(int amount);
  void GetReputation(int amount);

  // The special visitor of the current level, if one comes and none is busy already.
  void EventQuest();

  // Pure rules, shared with the HUD helpers and the tests.
  static std::int64_t ExpToLevelUp(int level);  // 70 * level + 30
  static std::string PercentText(float exp, float maximum);
  static Color Blend(const Color& from, const Color& to, float fraction);  // fraction clamped
  static int ReputationQuest(int reputation);                              // 0 for none

 protected:
  void OnDisable() override;

 private:
  PlayerData* Record() const;
  GameManager* Manager() const;
  AdventureManager* Adventure() const;
  Routine Noti_LevelUp();
  Routine DelayedEventQuest();
  void ShowExp(bool animate);
  void ShowReputation(int value, bool animate);
  void AnimateBar(Slider* bar, float value, bool animate);
  bool ShowAvailableRecipes();
  bool ShowAvailableMercenaries();
  void ClearAvailable();
  void SetMenuOrder(int order) const;
};

}  // namespace anvil
