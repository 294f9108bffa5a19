#pragma once

#include <array>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameConstants.h"
#include "core/MoneyDisplay.h"
#include "core/Noti.h"
#include "platform/PlatformServices.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/SingleInstance.h"

namespace anvil {

class AdUnit;
class AdventureManager;
class Assign;
class CustomerManager;
class DataController;
class EventDialogManager;
class GameObject;
class Inventory;
class ItemDatabase;
class ItemSlotManager;
class LevelManager;
class MaterialInfoManager;
class OrderManager;
class QuestManager;
class RouletteManager;
class SkillManager;
class Text;
class TutorialManager;
class UIWindow;
class VendorManager;
class Workstation;
struct MA_Item;

// The hub of the game scene: the one component that holds a typed pointer to every feature
// manager and the shared HUD widgets, so features reach each other through
// GameManager::Instance() (null while no game scene is loaded). It starts the load, runs the
// restore that rebuilds the scene from the loaded record (InitSetting, the one ordered list of
// restore steps), moves the camera between the stations, pauses and resumes, saves and asks
// before quitting. The item, stock and money operations every feature calls are kept here
// under their own names and forward to the inventory and the money display.
class GameManager : public Component, public SingleInstance<GameManager> {
 public:
  // Scene settings and state.
  bool testMode = false;
  int adsInterval = 20;
  float birdSoundInterval = 30.0f;
  bool isOnTutorial = false;
  bool customer_LeftOn = false;
  bool customer_RightOn = false;
  int positionNum = 0;

  // Set in the scene: the services, the save controller and the feature managers. A manager
  // that is not part of the scene is null; the restore skips its step.
  PlatformServices services;
  DataController* dataController = nullptr;
  ItemDatabase* itemDatabase = nullptr;  // the item database's instance when unset
  Inventory* inventory = nullptr;
  VendorManager* vendorManager = nullptr;
  LevelManager* levelManager = nullptr;
  SkillManager* skillManager = nullptr;
  OrderManager* orderManager = nullptr;
  CustomerManager* customerManager = nullptr;
  MaterialInfoManager* materialInfo = nullptr;
  Workstation* workstation = nullptr;
  QuestManager* questManager = nullptr;
  AdventureManager* adventureManager = nullptr;
  EventDialogManager* eventDialogManager = nullptr;
  TutorialManager* tutorialManager = nullptr;
  RouletteManager* rouletteManager = nullptr;

  // Set in the scene: the camera and its stations (index 0 is Home, the counters).
  GameObject* mainCamera = nullptr;
  std::vector<GameObject*> cameraPosition;
  float cameraMovingTime = 0.6f;
  // Set in the scene: the shared HUD widgets.
  std::array<GameObject*, 2> customerButton{};
  UIWindow* window_Inventory = nullptr;
  UIWindow* window_Shop = nullptr;
  UIWindow* window_Options = nullptr;
  std::string paused = "Paused";  // audio snapshots
  std::string unpaused = "Unpaused";
  GameObject* playAudio = nullptr;
  GameObject* toolTip = nullptr;
  MoneyDisplay money;
  Text* runeText = nullptr;  // the HUD's rune counter
  UIWindow* noti_window = nullptr;
  Text* noti_Text = nullptr;

  // Start-up and restore.
  void InitSetting();
  void Load();

  // Saving.
  void Save();
  void SaveSlotPosition();

  // Camera stations (button handlers), and the camera's move to a station, calling
  // `onArrived` (when given) once it is there.
  void HomeButton();
  void LeftButton();
  void RightButton();
  void MoveCameraTo(int station, std::function<void()> onArrived);

  // Game time.
  void Game_Pause();
  void Game_Resume();
  bool IsPaused() const;

  // Quitting: saves, then asks the player; false when the question could not be shown (one is
  // open already, or the scene has no dialogs). Whether the quit question is open.
  bool ApplicationQuit();
  bool QuitQuestionOpen() const;

  // Items, stock and money: the inventory's operations under the names every feature uses.
  void AddItem(MA_Item* item, int amount, int grade = 0, bool userData = true, int enchant = 0,
               int slotPosition = kAnySlot);
  void RemoveItem(MA_Item* item, int amount, bool userData = true, int grade = kAnyGrade);
  bool CheckStock(const MA_Item* item) const;
  int CheckStockAmount(const MA_Item* item) const;
  bool CheckInventoryEmpty() const;
  bool CheckInventoryEmptyByAmount(int amount) const;
  void SyncCurrencies();
  void SyncRuneAmount();
  ItemSlotManager* GetGrade(const MA_Item* item) const;
  void Noti_ConfirmDeleteItem(ItemSlotManager* slot);
  void DeleteItem();
  // The inventory grids 1 to 3 (nothing for another number), and whether a grid's tab can be
  // used: the first grid always, the others while their tab is interactable.
  Assign* Grid(int grid) const;
  bool GridTabUsable(int grid) const;

  // Ads and the game services' screens. Any ad on screen pauses the game until it closes;
  // a coin toss picks the ad network or the video service for each ad asked for.
  void ShowInterstitialAd();
  void ShowRewardAd();
  void ShowAchievement();
  void ShowLeaderboard();
  std::shared_ptr<AdUnit> interstitial;
  std::shared_ptr<AdUnit> pictureAd;
  std::shared_ptr<AdUnit> rewardedAd;
  std::string adUnitId = "interstitial";  // the ads' unit identifiers (settings of the network)
  std::string pictureAdUnitId = "picture";
  std::string rewardedAdUnitId = "rewarded";
  std::string placementId;  // the video placement in use
  bool videoWaitPending() const { return videoWaitPending_; }

  // The vendor's list shows its names in the current language again.
  void RefreshVendorNames();

  // Quests: whether a quest is achieved, and the one way a feature reports one as achieved (it
  // does nothing for a quest achieved already, or while the scene has no quests).
  bool QuestAchieved(int quest) const;
  void AchieveQuest(int quest);

  // Special visitors: the visitor whose list names `level` comes, once per entry naming it
  // (the lists are looked at in the order dwarf, woman, sorcerer, goblin, and only the first
  // naming the level counts); nothing while the scene has no visitors. Run at start-up and
  // after a level-up.
  void StartLevelVisitors(int level);

  // Whether skill k is at its limit: what every rarity gate asks (false without skills).
  bool SkillAtLimit(int skill) const;

  // Levels above the smith's own at which mercenaries are announced and hireable (0 while
  // the scene has no expeditions).
  int HowManyByLevelPlus() const;

  // The shared HUD: the item tooltip and the notification box.
  void HideTooltip();
  void Notification(Noti noti);

  // Pure rules of the restore, shared with the tests.
  static int ReputationQuest(int reputation);  // 0 for none
  static int LevelFrame(int level);            // 0 for none

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void Update(float deltaTime) override;
  void OnDestroy() override;

 private:
  // Whether a restore step's manager (or hook) is there; when it is not, says once that the
  // step is skipped.
  template <class Step>
  bool Present(const Step& step, std::string_view what) {
    if (step) return true;
    NoteSkipped(what);
    return false;
  }
  void NoteSkipped(std::string_view what);
  ItemDatabase* Database() const;

  void SetUpAds();
  void RequestRating();
  Routine WaitForVideo(std::string placement, bool everyFrame);

  void RestoreSkills();
  void RestoreLevelFrame();
  void RestoreQuests();
  void RestoreVisitors();
  void TutorialCameraMoved(bool left);
  void ShowWaitingCustomers();
  void HideCustomerButtons();
  Routine BirdSong();

  std::set<std::string, std::less<>> skippedNoted_;
  bool videoAdsStarted_ = false;
  bool videoWaitPending_ = false;
  // Cleared when the manager goes, so a video that ends later finds it gone.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace anvil
