#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/Noti.h"
#include "core/RestoreHooks.h"
#include "platform/PlatformServices.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/SingleInstance.h"

namespace anvil {

class Assign;
class DataController;
class GameObject;
class ItemSlotManager;
class Text;
class Toggle;
class UIWindow;
class VendorManager;
struct MA_Item;

// The one component of the game scene that ties the shop together: it starts the load, runs
// the restore that rebuilds the scene from the loaded record, moves the camera between the
// stations, pauses and resumes, saves, asks before quitting, and offers every feature the
// item, stock and money operations that keep the inventory grids, the record and the held
// list in step. Features reach each other through GameManager::Instance() (null while no game
// scene is loaded).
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

  // Set in the scene.
  PlatformServices services;
  DataController* dataController = nullptr;
  VendorManager* vendorManager = nullptr;
  GameObject* mainCamera = nullptr;
  std::vector<GameObject*> cameraPosition;  // index 0 is Home, the counters
  float cameraMovingTime = 0.6f;
  std::array<GameObject*, 2> customerButton{};
  Assign* slot_1Assign = nullptr;
  Assign* slot_2Assign = nullptr;
  Assign* slot_3Assign = nullptr;
  std::array<Toggle*, 2> slotToggle{};  // tabs of grids 2 and 3
  UIWindow* window_Inventory = nullptr;
  UIWindow* window_Shop = nullptr;
  std::string paused = "Paused";      // audio snapshots
  std::string unpaused = "Unpaused";
  GameObject* playAudio = nullptr;
  GameObject* toolTip = nullptr;
  // The money texts of the inventory, the vendor and the third display.
  Text* inventory_Gold = nullptr;
  Text* inventory_Silver = nullptr;
  Text* inventory_Bronze = nullptr;
  Text* vendor_Gold = nullptr;
  Text* vendor_Silver = nullptr;
  Text* vendor_Bronze = nullptr;
  Text* pub_Gold = nullptr;
  Text* pub_Silver = nullptr;
  Text* pub_Bronze = nullptr;
  int gold = 0;
  int silver = 0;
  int bronze = 0;
  UIWindow* noti_window = nullptr;
  Text* noti_Text = nullptr;
  GameObject* noti_Delete = nullptr;
  ItemSlotManager* delete_itemSlot = nullptr;
  MA_Item* rune = nullptr;
  // What the restore asks of features that are not part of the shop yet.
  RestoreHooks restoreHooks;

  // Start-up and restore.
  void InitSetting();
  void Load();

  // Saving.
  void Save();
  void SaveSlotPosition();

  // Camera stations (button handlers).
  void HomeButton();
  void LeftButton();
  void RightButton();

  // Game time.
  void Game_Pause();
  void Game_Resume();
  bool IsPaused() const;

  // Quitting: saves, then asks the player.
  void ApplicationQuit();

  // Items, stock and money.
  void AddItem(MA_Item* item, int amount, int grade = 0, bool userData = true, int enchant = 0,
               int slotPosition = 999);
  void RemoveItem(MA_Item* item, int amount, bool userData = true, int grade = 999);
  bool CheckStock(const MA_Item* item) const;
  int CheckStockAmount(const MA_Item* item) const;
  bool CheckInventoryEmpty() const;
  bool CheckInventoryEmptyByAmount(int amount) const;
  void SyncCurrencies();
  void SyncRuneAmount();
  ItemSlotManager* GetGrade(const MA_Item* item) const;
  void Noti_ConfirmDeleteItem(ItemSlotManager* slot);
  void DeleteItem();
  void HideTooltip();
  void Notification(Noti noti);

  // The inventory grids 1 to 3 (nothing for another number), and whether a grid's tab can be
  // used: the first grid always, the others while their tab is interactable.
  Assign* Grid(int grid) const;
  bool GridTabUsable(int grid) const;

  // Pure rules of the restore, shared with the tests.
  static int ReputationQuest(int reputation);  // 0 for none
  static int LevelFrame(int level);            // 0 for none

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void FixedUpdate(float fixedDeltaTime) override;
  void OnDestroy() override;

 private:
  void MoveCameraTo(int station, std::function<void()> onArrived);
  void ShowWaitingCustomers();
  void HideCustomerButtons();
  void RestoreSkills();
  void RestoreQuests();
  void RestoreVisitors();
  bool GridUnlocked(int grid) const;
  Routine BirdSong();

};

}  // namespace anvil
