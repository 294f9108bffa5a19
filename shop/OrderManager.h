#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/MoneyDisplay.h"
#include "items/catalogue/ItemQuality.h"
#include "platform/math/Color.h"
#include "platform/routines/Routine.h"
#include "platform/routines/RoutineHandle.h"
#include "platform/scene/Component.h"
#include "platform/tween/SequenceHandle.h"
#include "shop/Currency.h"
#include "shop/OrderTally.h"

namespace anvil {

class Button;
class FadingGroup;
class GameManager;
class GameObject;
class Image;
class ItemSlotManager;
class LevelManager;
class MaterialInfoManager;
class Slider;
class Text;
class UIWindow;
struct MA_Item;
struct MA_ItemList;

// The orders at the shop's two counters, left and right: a buyer who reaches a free counter is
// given an order chosen by the smith's level, reputation and skills; the player opens it with
// the counter's customer button, may haggle, accepts or refuses it, and completes it with a
// piece from the inventory for money, experience and reputation. Each counter has a patience
// bar that starts when the order is first opened, restarts when it is accepted, makes the
// buyer angry near its end and sends the buyer away when it runs out. A freed counter gets its
// next buyer after a random delay. Seated on the game manager; the street's buyer trigger
// hands it each buyer, the workstation reads its mark-up and its material panel.
class OrderManager : public Component {
 public:
  // Scene settings.
  float customerMinInterval = 20.0f;  // seconds
  float customerMaxInterval = 40.0f;
  int rewardPercent = 30;  // mark-up of an order's price over the item's sell value
  int negoFailedRepuValue = 3;
  int selectTimerValue = 90;  // seconds of patience while an order is shown, not accepted
  int timerVlaue = 300;       // seconds of patience after acceptance; the bar's maximum
  int AngryTimePrecent = 25;
  Color timer_MaxColor = Color::White();
  Color timer_MinColor = Color::White();
  std::vector<int> reward_BonusItemIdList;

  // Set in the scene: the hub and the level manager (the hub's when unset).
  GameManager* gameManager = nullptr;
  LevelManager* levelManager = nullptr;
  MaterialInfoManager* materialInfo = nullptr;

  // Set in the scene: the order window.
  UIWindow* window_Order = nullptr;
  ItemSlotManager* order_ItemSlot = nullptr;
  Text* order_ItemName = nullptr;
  Text* order_Dialog = nullptr;
  std::array<GameObject*, 3> material_Object{};
  std::array<Text*, 3> material_Name{};
  std::array<Text*, 3> material_Have{};
  std::array<Text*, 3> material_Need{};
  MoneyDisplay::CoinTexts reward;
  ItemSlotManager* reward_BonusItemSlot = nullptr;

  // Set in the scene: the completion window and the haggling window.
  UIWindow* window_Complete = nullptr;
  ItemSlotManager* complete_ItemSlot = nullptr;
  Text* complete_Grade = nullptr;
  Text* complete_Enchant = nullptr;
  Text* complete_RewardBonus = nullptr;
  Text* complete_State = nullptr;
  GameObject* completeButton = nullptr;
  UIWindow* window_Negotiation = nullptr;
  GameObject* contents = nullptr;
  MoneyDisplay::CoinTexts negotiation;
  std::array<Button*, 2> nego_Buttons{};  // ask 3 %, ask 5 %
  GameObject* dialog = nullptr;
  Text* dialogText = nullptr;

  // Set in the scene: the reward pop-up.
  GameObject* rewardPanel = nullptr;
  FadingGroup* reward_Canvas = nullptr;
  std::array<Text*, 3> rewardPrice{};  // gold, silver, bronze
  ItemSlotManager* rewardItemSlot = nullptr;
  float rewardPanelOffsetX = 120.0f;  // beside the counter paid, left or right of the middle
  float rewardPanelRiseY = -50.0f;    // where the pop-up rises to

  // Set in the scene: the order signs above the counters and the patience displays (index 0
  // left, 1 right).
  std::array<GameObject*, 2> orderSign_Object{};
  std::array<ItemSlotManager*, 2> orderSign_Slot{};
  GameObject* timer_1Item = nullptr;
  GameObject* timer_2Item = nullptr;
  ItemSlotManager* timer_1Slot = nullptr;
  ItemSlotManager* timer_2Slot = nullptr;
  Slider* timer_1Slider = nullptr;
  Slider* timer_2Slider = nullptr;
  Image* timer_1SliderImage = nullptr;
  Image* timer_2SliderImage = nullptr;

  // The catalogue's armour and weapon lists, taken at start-up.
  MA_ItemList* _ArmorList = nullptr;
  MA_ItemList* _WeaponList = nullptr;

  // Each counter's order. The buyer at the counter is set by the street's buyer trigger.
  GameObject* customer_Left = nullptr;
  GameObject* customer_Right = nullptr;
  MA_Item* item_1 = nullptr;
  MA_Item* item_2 = nullptr;
  MA_Item* item_bonus_1 = nullptr;
  MA_Item* item_bonus_2 = nullptr;
  int dialogNum_1 = 0;
  int dialogNum_2 = 0;
  bool customer_Left_on = false;  // the counter the player deals with; at most one of the two
  bool customer_Right_on = false;
  bool customer_Left_onWork = false;  // accepted
  bool customer_Right_onWork = false;
  bool customer_Left_onComplete = false;  // the piece was in stock when last looked at
  bool customer_Right_onComplete = false;
  bool customer_Left_onRoyal = false;
  bool customer_Right_onRoyal = false;
  bool timer_1Work = false;  // patience has started for this buyer
  bool timer_2Work = false;
  bool timer_1Stop = false;  // a timeout is being dealt with
  bool timer_2Stop = false;
  bool timer_1Complete = false;  // the buyer is gone
  bool timer_2Complete = false;
  bool nego_Left_3percentFailed = false;
  bool nego_Left_5percentFailed = false;
  bool nego_Left_Success = false;
  bool nego_Right_3percentFailed = false;
  bool nego_Right_5percentFailed = false;
  bool nego_Right_Success = false;
  int negotiation_Result_Left = 0;  // haggled percent: 0, 3 or 5
  int negotiation_Result_Right = 0;

  // How this session's orders ended.
  OrderTally tally;

  // Shared state.
  std::vector<MA_Item*> orderItemByUserLevel;
  Currency currency;
  int bonus_Grade = 0;
  int bonus_Enchant = 0;
  float chance = 0.0f;
  float nego_chance = 0.0f;
  float interval = 0.0f;
  SequenceHandle SpawnCustomer;  // the start-up arrivals
  SequenceHandle Reward;         // the reward pop-up

  // Orders: the buyer who just claimed a counter ("Left" or "Right") gets its order; the
  // candidates of a list for the smith as the record stands (none when nothing fits).
  void GetOrderItem(std::string_view whickWay);
  MA_Item* PickUpOrderItemByUSERLEVER(MA_ItemList* list);

  // The customer buttons and the order window.
  void LeftCustomer();
  void RighttCustomer();
  void LoadOrderInfo(MA_Item* item);
  void AcceptButton();
  void RefuseButton(int minusValue = 0);

  // Patience. `way` false is the left counter, true the right.
  void OrderTimer(bool way, bool inOrder = true);
  void SetTimer(Slider* slider, bool inOrder = true);
  void StopTimer(bool way);

  // Completion and rewards.
  void CompleteWindow(MA_Item* item, int orderNum);
  void CompleteButton();
  void CompleteLeftOrder();
  void CompleteRightOrder();
  void GetExpAndRepuByQuality(const MA_Item* item);
  void AppearRewardPrice(const MA_Item* item, int reward, bool way);

  // Haggling: opening the window over the order shown, the window's prices and buttons, a
  // request for 3 or 5 % more, and its reply's OK.
  void NegotiationButton();
  void UpdateReward();
  void Negotiation(int percent);
  void ConfirmButton();

  // Which counter the order, completion and haggling windows show: 0 left, 1 right, -1 none.
  int ShownSide() const { return shownSide_; }
  // The item ordered at a counter (0 left, 1 right), or none.
  MA_Item* OrderedItem(int side) const;

  // Pure rules of the orders, shared with the workstation and the tests. Every product is
  // worked in single-precision floats and floored.
  static Currency TransCurrency(int value);
  static int OrderPrice(int sellValue, int rewardPercent);  // the offered price
  static int Payment(int base, int bonusPercent);           // base plus its bonus percent
  static int GradeBonus(int grade);
  static std::string GradeLetter(int grade);
  static int GetEnchantBonus(int enchantValue);
  // Whether an order of this rarity may be drawn at this reputation; `skillAtLimit` answers
  // whether skill k is at its limit.
  static bool QualityAdmitted(ItemQuality quality, int reputation, int maxReputation,
                              const std::function<bool(int)>& skillAtLimit);

 protected:
  void Start() override;
  void Update(float deltaTime) override;

 private:
  // One counter's fields, so the rules are written once for both sides.
  struct Counter {
    int side;
    GameObject*& customer;
    MA_Item*& item;
    MA_Item*& bonus;
    int& dialogNum;
    bool& on;
    bool& onWork;
    bool& onComplete;
    bool& onRoyal;
    bool& timerWork;
    bool& timerStop;
    bool& timerComplete;
    bool& nego3Failed;
    bool& nego5Failed;
    bool& negoSuccess;
    int& negotiationResult;
    GameObject* timerItem;
    ItemSlotManager* timerSlot;
    Slider* slider;
    Image* sliderImage;
  };
  Counter Side(int side);
  bool Occupied(int side) const;
  void SetOccupied(int side, bool occupied) const;
  int SelectedSide() const;

  GameManager* Game() const;
  LevelManager* Levels() const;
  float RandomRange(float min, float max) const;
  int RandomRange(int min, int max) const;
  void PlaySound(const char* group) const;
  std::string Translate(const std::string& key) const;

  void OpenOrder(int side);
  void SendAway(Counter& counter, const char* trigger);
  void FreeCounter(Counter& counter);
  void CloseWindowsOf(int side);
  void HidePanelOf(int side) const;
  void CompleteOrder(int side);
  void ShowNotReady(int side);
  int PaymentOf(const MA_Item& item, int side) const;
  void ScheduleRespawn(int side);
  Routine TimeKeeper(int side);
  Routine SpawnBuyerAfterDelay(int side);

  int shownSide_ = -1;
  std::array<RoutineHandle, 2> watchers_{};
  std::array<RoutineHandle, 2> respawns_{};
};

}  // namespace anvil
