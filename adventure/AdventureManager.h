#pragma once

#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/scene/Component.h"

namespace anvil {

class Button;
class GameManager;
class Image;
class ItemSlotManager;
class UIWindow;
struct MA_ItemList;

// The expeditions: from the smith level `adventureLimitLevel` on, hired mercenaries can be sent
// against a monster of the world map. This part holds what opens the feature: the level at which
// it opens and the HUD's expedition button, greyed and not clickable below it, the mercenary list
// of the catalogue, and the hire rows each level unlocks (a mercenary is hireable once its level
// is below the smith's level + `howManyByLevelPlus`). Seated on the game manager, which calls its
// set-up in the restore; the level manager opens the button at the level-up that reaches the
// limit, announces the mercenaries a level brings, and asks it to show the rows after every
// level-up; the item database reads `howManyByLevelPlus` through the game manager.
class AdventureManager : public Component {
 public:
  // The tint of the expedition button while expeditions are closed, and once they are open.
  static constexpr Color kClosedTint{0.5f, 0.5f, 0.5f, 1.0f};
  static constexpr Color kOpenTint{0.87f, 0.87f, 0.87f, 1.0f};

  // Scene settings.
  int adventureLimitLevel = 1;  // the smith level at which expeditions open
  int howManyByLevelPlus = 0;   // hireable when a mercenary's level < smith level + this

  // The catalogue's mercenaries, taken when the manager is created.
  MA_ItemList* _MercenaryList = nullptr;

  // Set in the scene: the game manager (the live one when unset), the expedition button on the
  // HUD and its picture, the world map it opens, and the hire rows, one per entry of
  // `_MercenaryList` in list order (none until the hire list is part of the scene).
  GameManager* gameManager = nullptr;
  Button* adventureButton = nullptr;
  Image* adventureButtonImage = nullptr;
  UIWindow* worldMapWindow = nullptr;
  std::vector<ItemSlotManager*> slots;

  // Set-up, in the restore and when the level reaches the limit: the button greyed while the
  // smith is below the limit, then the rows the level unlocks.
  void InitSetting();
  // Shows every hidden hire row whose mercenary the smith's level makes hireable; never hides a
  // row. Called at the end of the set-up and after every level-up.
  void GetMercenaries();
  // The expedition button: clickable and in its open tint, or greyed and not clickable.
  void SetButtonOpen(bool open);
  bool ButtonOpen() const;
  // The expedition button's click: the world map, when the scene has one.
  void OpenMap();

  // What the expedition button says when pointed at, in the player's language: its name, or
  // the level at which expeditions open.
  std::string ButtonHint() const;

  // Whether a mercenary of that level is hireable by a smith of that level.
  bool Hireable(int mercenaryLevel, int smithLevel) const;

 protected:
  void Awake() override;

 private:
  GameManager* Manager() const;
  int SmithLevel() const;
};

}  // namespace anvil
