#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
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
// Guards keep progress from being lost: stored bytes that do not read as a record are kept
// aside under a dated name before anything else happens (the player is told where; when the
// move fails it is tried again and nothing is written meanwhile); nothing is written to the
// slot before a load has completed, so a failed read can never be followed by the untouched
// fresh record overwriting the stored one; an old local copy replaces the slot's record only
// after that record is kept aside, and leaves the preferences only once the slot reads back as
// what was written; a failed save is said once and tried again at the next save.
//
// While the load cannot complete, loadTrouble() says why; the game scene's notice shows it
// and holds play until the load completes.
class DataController : public Component, public SingleInstance<DataController> {
 public:
  // Why the saved game has not been loaded yet, while the game keeps trying.
  enum class LoadTrouble {
    kNone,
    kCannotOpen,       // the slot does not open
    kCannotRead,       // the slot opens but its bytes cannot be read
    kCannotKeepAside,  // its bytes are no record and cannot be moved out of the way
  };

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

  // Whether a load has completed, so the live record is the player's own, and while it has
  // not, what keeps it from completing (kNone while a load simply runs).
  bool recordLoaded() const { return recordLoaded_; }
  LoadTrouble loadTrouble() const { return recordLoaded_ ? LoadTrouble::kNone : loadTrouble_; }

  // Record-level inventory operations (the record's `item` list only).
  void AddItem(const MA_Item& item, int amount, int grade, int enchant, int slotNum = kAnySlot);
  void SetSlotPosition(int itemID, int slotNum);
  void SetEnchant(const MA_Item& item, int grade, int enchant);
  void DeleteItem(int ID, int amount, int grade = kAnyGrade, bool deleteAll = false);
  // Removes the one entry of a single piece: its ID, grade and enchantment; false when the
  // record holds no such piece.
  bool DeletePiece(int ID, int grade, int enchant);
  // Raises the enchantment of that one piece (its ID, grade and present enchantment) to
  // `newEnchant`; false when the record holds no such piece.
  bool EnchantPiece(int ID, int grade, int enchant, int newEnchant);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  // The record entry of one piece with that grade and enchantment, or the end of the list.
  std::vector<ItemList>::iterator FindPiece(int ID, int grade, int enchant);
  Routine OpenAndLoad();
  Routine OpenAndSave();
  // Asks for the saved game every `retry` seconds until it is open, then calls `then`.
  Routine OpenThen(float retry, void (DataController::*then)());
  Routine RetryRead();
  void OnRead(const Status& status, std::span<const std::uint8_t> bytes);
  std::optional<PlayerData> ReadLocalCopy() const;
  void KeepSlotAside(std::string_view reason, std::function<void(const std::string&)> onKept);
  void MoveLocalCopyIn(PlayerData localCopy);
  void DropLocalCopyOnceStored(std::vector<std::uint8_t> committed);
  void TellUnreadable(const std::string& keptPath);
  void TellSaveFailed(const std::string& reason);
  void StartRestore();

  bool recordLoaded_ = false;
  LoadTrouble loadTrouble_ = LoadTrouble::kNone;
  bool saveWaitingForLoad_ = false;
  bool saveLocalWaitingForLoad_ = false;
  bool retryingRead_ = false;
  bool localCopyPending_ = false;  // moved into the slot, not yet read back from it
  bool saveFailureTold_ = false;   // since the last save that went through
};

}  // namespace anvil
