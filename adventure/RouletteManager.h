#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/tween/SequenceHandle.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/events/PointerClickHandler.h"

namespace anvil {

class Button;
class Dagger;
class GameManager;
class GameObject;
class Image;
class ItemSlotManager;
class Random;
class Text;
class TriggerVolume;
class UIWindow;
struct MA_Item;
struct MA_ItemList;

// The treasure roulette in its corner of the shop: the player pays with money or a rune, the
// round shield with its four chest zones starts to turn, and a tap on the shield throws the
// dagger at the tapped point. Once the dagger sticks, the shield stops, turns back to face the
// player and comes closer; a dagger in a chest zone wins that chest (one to four random
// materials), anywhere else nothing. The won chest is opened and its goods taken into the
// inventory through the game manager's item operations, then the game resets. The payment is
// saved at once and the goods once taken; a game paid for and not yet settled is kept in the
// preferences, so a restart gives back the throw, or the chest already won. One per game scene,
// built by the roulette's builder, whose buttons call its handlers; it sits on the station's
// throw area, whose clicks it takes as the taps at the shield.
class RouletteManager : public Component, public PointerClickHandler {
 public:
  // The pay types of StartRoulette: money, or anything else for a rune.
  static constexpr const char* kPayMoney = "money";
  static constexpr const char* kPayRune = "rune";
  // Materials in this range of identifiers never come out of a chest.
  static constexpr int kFirstExcludedID = 308;
  static constexpr int kLastExcludedID = 353;
  // The preference that keeps a game paid for and not settled: "paid", or "chest:" and the
  // grade and the won identifiers ("chest:2:21,41,13").
  static constexpr const char* kPendingKey = "RoulettePending";

  // Settings, set in the scene: the prices, the spin, the chance of a Rare candidate, and the
  // timing and look of the start coin, the dagger and the shield.
  int moneyPrice = 10000;
  int runePrice = 1;
  float endSpinSpeed = 10.0f;  // seconds per turn step of the shield
  float spinRot = 180.0f;      // the shield's turn step, degrees clockwise
  float rareItemPercent = 0.1f;
  float spinButtonRot = 1080.0f;  // the start coin's turn about its upright axis per step
  float buttonSpinSeconds = 0.2f;
  int buttonSpins = 6;
  float buttonRise = 24.0f;  // pixels the coin rises and comes back, twice
  float buttonRiseSeconds = 0.5f;
  float readyDelay = 0.5f;
  float daggerStartRot = 0.0f;  // the dagger's resting angle on its table
  float daggerTurnSeconds = 0.5f;
  float daggerFlightDelay = 0.3f;
  float daggerFlightSeconds = 0.3f;
  float resetSeconds = 1.0f;

  // Set in the scene.
  GameManager* gameManager = nullptr;
  Dagger* dagger = nullptr;
  GameObject* roullete_Shield = nullptr;
  GameObject* roullete_Dagger = nullptr;
  TriggerVolume* shieldFace = nullptr;     // the shield's face, which the taps and the dagger hit
  std::vector<GameObject*> movingButtons;  // the camera's arrows and home button
  GameObject* startButton = nullptr;       // the start coin in the room
  GameObject* payButtons = nullptr;        // the two pay buttons
  GameObject* paidThrowButton = nullptr;   // shown instead while a paid throw waits
  UIWindow* resultPanel = nullptr;
  GameObject* result_Chest = nullptr;     // the closed chest, to open
  GameObject* result_Contents = nullptr;  // the miss text or the goods
  GameObject* result_FailedText = nullptr;
  GameObject* confirmButton = nullptr;
  Text* confirmLabel = nullptr;
  Image* chest = nullptr;                     // the closed chest's picture
  Image* openChest = nullptr;                 // the opened chest's picture, over the goods
  std::array<std::string, 4> chestImage;      // closed chests by grade
  std::array<std::string, 4> openChestImage;  // opened chests by grade
  GameObject* slotsParent = nullptr;
  std::vector<ItemSlotManager*> slots;  // the four goods of a chest
  Text* hintText = nullptr;             // what to do now, in one line
  int station = -1;                     // the roulette's camera station

  // State of the game.
  Vector3 daggerOriginPos;
  std::vector<int> rewardList;  // candidate identifiers of the chest being filled
  bool isReady = false;         // a throw is possible
  int resultAmount = 0;         // goods of the won chest, 0 for none
  int resultGrade = -1;         // the won chest's grade, -1 for none
  bool isPlaying() const { return playing_; }
  bool paidThrowWaiting() const { return paidThrowWaiting_; }

  // Button handlers: the pay buttons (and the paid throw after a restart), the won chest, the
  // confirm button; and the camera's way to the roulette.
  void StartRoulette(const std::string& payType);
  void StartPaidThrow();
  void OpenChest();
  void GetItems();
  void MoveCameraToRoulette();

  // The steps of a game, in their order.
  void StartGame();
  void Result(int grade);
  void GetResultItems(int grade);
  void AssignResultItem(ItemSlotManager& itemSlot);
  void Initialize();

  // What the dagger reports: it has stuck in the shield, the shield has stopped and faces the
  // player (`leanLeft` where the dagger sits right of the centre), and the chest zone it sits
  // in once the shield has stopped.
  void DaggerHit(bool leanLeft);
  void ChestFound(int grade);

  // The restore: a game paid for before the restart waits again (the throw, or the won chest).
  void InitSetting();
  // The player arrives at the roulette, and leaves it.
  void ArriveAtRoulette();
  void LeaveRoulette();

  // The rules. The chest candidates of a grade from the material list (Uncommon materials,
  // and for grades 2 and 3 each Rare one with chance `rarePercent`, one roll each), never an
  // identifier of the excluded range; the goods a chest of that grade holds.
  static std::vector<int> Candidates(const MA_ItemList& materials, int grade, float rarePercent,
                                     Random& random);
  static int GoodsOf(int grade) { return grade + 1; }
  // The pending game's preference text, and what it says (nullopt for a text it cannot read).
  struct Pending {
    int grade = -1;          // -1: a paid throw, no chest yet
    std::vector<int> goods;  // the won identifiers
  };
  static std::string PendingText(const Pending& pending);
  static std::optional<Pending> ReadPending(const std::string& text);

  // Pointer clicks on the throw area: the taps at the shield, taken by the next physics step.
  void OnPointerClick(PointerEventData& eventData) override;

  // The sounds and hint lines.
  static constexpr const char* kPaySound = "Bling";
  static constexpr const char* kThrowSound = "WHOOSH_Bright_Snap_mono";
  static constexpr const char* kWinSound = "PUZZLE_Success_Brass_Fanfare_Bright_Wet_stereo";
  static constexpr const char* kMissSound =
      "PUZZLE_Success_Xylophone_2_Two_Note_Decline_Low_Dry_stereo";
  static constexpr const char* kOpenSound = "Treasure";
  static constexpr const char* kHintPay = "Roulette_HintPay";
  static constexpr const char* kHintPaidThrow = "Roulette_HintPaidThrow";
  static constexpr const char* kHintSpin = "Roulette_HintSpin";
  static constexpr const char* kHintThrow = "Roulette_HintThrow";
  static constexpr const char* kHintWait = "Roulette_HintWait";
  static constexpr const char* kTake = "Roulette_Take";
  static constexpr const char* kOk = "UI_Common_Ok";

 protected:
  void FixedUpdate(float fixedDeltaTime) override;

 private:
  GameManager* Game() const;
  void PlaySound(const char* sound) const;
  void SetHint(const char* key);
  void HideHint();
  void ShowMovingButtons(bool shown);
  void ShowIdle();
  void ShowPayButtons();
  void StartSpin();
  void AnimateStartButton();
  void Throw(Vector2 target);
  void ShowSlots(int count);
  void ShowWonChest(int grade);
  void StorePending(const Pending& pending);
  void ClearPending();
  void SetCoinTurn(float degrees);
  MA_Item* Material(int id) const;

  std::optional<Vector2> pendingTap_;     // a tap's world point, until the next physics step
  bool playing_ = false;                  // paid, until the reset
  bool paidThrowWaiting_ = false;         // a throw paid for before a restart
  std::optional<Pending> restoredChest_;  // a chest won before a restart, shown on arrival
  float coinTurn_ = 0.0f;
  Vector3 coinRest_;
  TweenHandle spin_;
  SequenceHandle sequence_;
};

}  // namespace anvil
