#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/GameConstants.h"
#include "core/save/PlayerData.h"
#include "platform/PlatformServices.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/SingleInstance.h"
#include "platform/services/SavedGameHandle.h"
#include "platform/storage/Status.h"

namespace anvil {

struct MA_Item;

// The save controller: owns the one live player record and moves it between memory and the
// saved-game slot "MY_SAVE_GAME". It lives in the persistent scene, so it outlives every scene
// load. At start-up it opens the slot (asking again until it opens), migrates an old local
// copy once, reads the record and hands over to the game manager's restore. It writes the
// record back whenever the game manager saves, and offers the record-level inventory
// operations the grids and the item operations use.
//
// Two guards keep progress from being lost: stored bytes that do not read as a record are
// kept aside under a dated name before anything else happens (the player is told where), and
// nothing is written to the slot before a load has completed, so a failed read can never be
// followed by the untouched fresh record overwriting the stored one.
class DataController : public Component, public SingleInstance<DataController> {
 public:
  std::string saveName = "MY_SAVE_GAME";
  std::optional<SavedGameHandle> mySavedGame;
  PlayerData playerData;
  bool testMode = false;

  // Set by whoever builds the persistent scene.
  PlatformServices services;
  float readRetrySeconds = 2.0f;  // wait before a failed read is tried again

  // Persistence.
  void LoadGame();
  void SaveGame();
  void OpenSavedGame();
  void ReadSavedGame(const SavedGameHandle& handle);
  void WriteSavedGame(const SavedGameHandle& handle, std::vector<std::uint8_t> bytes);
  void SaveLocal();
  bool LoadLocal();  // false when there is no readable local copy
  bool FetchGameData(std::span<const std::uint8_t> bytes);
  void DeleteSavecGame();
  void FetchSavedGames();
  void ShowSavedGameUI();
  bool isInitialized() const;
  void LoadSaveFile();

  // Whether a load has completed, so the live record is the player's own.
  bool recordLoaded() const { return recordLoaded_; }

  // Record-level inventory operations (the record's `item` list only).
  void AddItem(const MA_Item& item, int amount, int grade, int enchant, int slotNum = kAnySlot);
  void SetSlotPosition(int itemID, int slotNum);
  void SetEnchant(const MA_Item& item, int grade, int enchant);
  void DeleteItem(int ID, int amount, int grade = kAnyGrade, bool deleteAll = false);
  // Removes the one entry of a single piece: its ID, grade and enchantment; false when the
  // record holds no such piece.
  bool DeletePiece(int ID, int grade, int enchant);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Routine OpenAndLoad();
  Routine OpenAndSave();
  Routine RetryRead();
  void OnRead(const Status& status, std::span<const std::uint8_t> bytes);
  void TellUnreadable(const std::string& keptName);
  void StartRestore();

  bool recordLoaded_ = false;
  bool saveWaitingForLoad_ = false;
  bool retryingRead_ = false;
};

}  // namespace anvil
