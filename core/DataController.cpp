#include "core/DataController.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "core/GameManager.h"
#include "core/save/PlayerDataSerializer.h"
#include "items/catalogue/MA_Item.h"
#include "platform/engine/Engine.h"
#include "platform/localization/Localization.h"
#include "platform/math/ClampedInt.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/scene/GameObject.h"
#include "platform/services/GameServices.h"
#include "platform/services/NativeDialogs.h"

namespace anvil {

namespace {

constexpr float kOpenRetryForLoad = 0.3f;
constexpr float kOpenRetryForSave = 0.4f;
constexpr const char* kLocalCopyKey = "SaveLocal";

}  // namespace

void DataController::Awake() {
  if (!ClaimInstance(*this)) return;
}

void DataController::OnDestroy() { Release(*this); }

// ---- loading ------------------------------------------------------------------------------

void DataController::LoadGame() {
  // The slot is opened first and read whole before anything is decided: an old local copy
  // is only moved in once the slot's own record can be kept safe.
  if (!mySavedGame || !mySavedGame->isOpen) {
    StartRoutine(OpenAndLoad());
    return;
  }
  ReadSavedGame(*mySavedGame);
}

Routine DataController::OpenAndLoad() {
  return OpenThen(kOpenRetryForLoad, &DataController::LoadGame);
}

Routine DataController::OpenThen(float retry, void (DataController::*then)()) {
  // Without a handle, until the services hand one over; with one, until it is open.
  if (!mySavedGame) {
    while (!mySavedGame) {
      OpenSavedGame();
      co_await Wait(retry);
    }
  } else {
    while (!mySavedGame->isOpen) {
      OpenSavedGame();
      co_await Wait(retry);
    }
  }
  (this->*then)();
}

void DataController::OpenSavedGame() {
  if (!services.gameServices) return;
  services.gameServices->OpenSavedGame(
      saveName, [this](const Status& status, const SavedGameHandle& handle) {
        if (!status) {
          spdlog::warn("opening the saved game failed: {}", status.message());
          if (!recordLoaded_) loadTrouble_ = LoadTrouble::kCannotOpen;
        } else if (loadTrouble_ == LoadTrouble::kCannotOpen) {
          loadTrouble_ = LoadTrouble::kNone;
        }
        mySavedGame = handle;
      });
}

void DataController::ReadSavedGame(const SavedGameHandle& handle) {
  if (!handle.isOpen || !services.gameServices) return;
  services.gameServices->ReadSavedGame(
      handle, [this](const Status& status, const SavedGameBytes& bytes) { OnRead(status, bytes); });
}

void DataController::OnRead(const Status& status, std::span<const std::uint8_t> bytes) {
  if (!status) {
    // The stored record is still there; it is read again later, and nothing is written
    // over it meanwhile.
    spdlog::warn("reading the saved game failed, trying again: {}", status.message());
    loadTrouble_ = LoadTrouble::kCannotRead;
    if (!retryingRead_) StartRoutine(RetryRead());
    return;
  }
  // An old local copy is moved in once. One that cannot be read stays where it is, and the
  // slot is read instead, so neither copy is lost.
  if (std::optional<PlayerData> localCopy = ReadLocalCopy()) {
    if (bytes.empty()) {
      MoveLocalCopyIn(std::move(*localCopy));
      return;
    }
    KeepSlotAside("replaced by the local copy", [this, localCopy](const std::string& keptPath) {
      spdlog::warn("the saved game in the slot was kept as {} before the local copy replaced it",
                   keptPath);
      MoveLocalCopyIn(*localCopy);
    });
    return;
  }
  if (bytes.empty() || FetchGameData(bytes)) {
    loadTrouble_ = LoadTrouble::kNone;
    StartRestore();
    return;
  }
  // Bytes that do not read as a record are moved out of the slot before anything can be
  // written there; the game goes on with a fresh record once they are safe.
  KeepSlotAside("unreadable", [this](const std::string& keptPath) {
    spdlog::warn("the unreadable saved game was kept as {}", keptPath);
    TellUnreadable(keptPath);
    playerData = PlayerData();
    StartRestore();
  });
}

// Moves the slot's bytes aside, then goes on; a move that fails is logged, shown by the
// notice and tried again with a fresh read, and nothing is written over the bytes meanwhile.
void DataController::KeepSlotAside(std::string_view reason,
                                   std::function<void(const std::string&)> onKept) {
  services.gameServices->KeepSavedGameAside(
      *mySavedGame, reason,
      [this, onKept = std::move(onKept)](const Status& kept, const std::string& keptPath) {
        if (!kept) {
          spdlog::error("the saved game could not be kept aside, trying again: {}", kept.message());
          loadTrouble_ = LoadTrouble::kCannotKeepAside;
          if (!retryingRead_) StartRoutine(RetryRead());
          return;
        }
        loadTrouble_ = LoadTrouble::kNone;
        onKept(keptPath);
      });
}

// The local copy becomes the live record and is saved to the slot; it leaves the preferences
// only when the slot reads back as what was written.
void DataController::MoveLocalCopyIn(PlayerData localCopy) {
  spdlog::info("moving the local copy of the saved game into the slot");
  playerData = std::move(localCopy);
  localCopyPending_ = true;
  saveWaitingForLoad_ = true;
  StartRestore();
}

void DataController::DropLocalCopyOnceStored(std::vector<std::uint8_t> committed) {
  if (!mySavedGame || !services.gameServices) return;
  services.gameServices->ReadSavedGame(
      *mySavedGame,
      [this, committed = std::move(committed)](const Status& status, const SavedGameBytes& bytes) {
        if (!localCopyPending_) return;
        if (!status || bytes != committed) {
          spdlog::warn(
              "the slot does not read back as the save just written; the local copy "
              "is kept until a later save does");
          return;
        }
        localCopyPending_ = false;
        if (services.preferences) services.preferences->DeleteKey(kLocalCopyKey);
        spdlog::info("the local copy of the saved game is in the slot and left the preferences");
      });
}

Routine DataController::RetryRead() {
  retryingRead_ = true;
  co_await Wait(readRetrySeconds);
  retryingRead_ = false;
  LoadGame();
}

bool DataController::FetchGameData(std::span<const std::uint8_t> bytes) {
  Result<PlayerData> read = PlayerDataSerializer::Deserialize(bytes);
  if (!read.ok()) {
    spdlog::error("the saved game could not be read: {} (at byte {})", read.error(),
                  read.status().offset());
    return false;
  }
  playerData = std::move(read).value();
  return true;
}

void DataController::TellUnreadable(const std::string& keptPath) {
  if (!services.dialogs || !services.localization) return;
  const Localization& texts = *services.localization;
  services.dialogs->ShowTwoButtonDialog(
      TwoButtonDialog{
          texts.Translate("UI_SaveUnreadable_Title"),
          Localization::Fill(texts.Translate("UI_SaveUnreadable_Message"), "{path}", keptPath),
          texts.Translate("UI_Common_Ok"), texts.Translate("UI_Common_Close")},
      {});
}

// Said once until a save goes through again: every save event fails the same way until the
// disk is mended, and one message is enough. A toast, so that it never takes the place of a
// question the game asks at the same moment (the quit question follows a save).
void DataController::TellSaveFailed(const std::string& reason) {
  if (saveFailureTold_) return;
  saveFailureTold_ = true;
  if (!services.dialogs || !services.localization) return;
  services.dialogs->ShowToast(
      Localization::Fill(services.localization->Translate("UI_SaveFailed_Message"), "{reason}",
                         reason),
      ToastLength::Long);
}

void DataController::StartRestore() {
  recordLoaded_ = true;
  loadTrouble_ = LoadTrouble::kNone;
  if (GameManager* game = GameManager::Instance()) game->InitSetting();
  if (saveWaitingForLoad_) {
    saveWaitingForLoad_ = false;
    SaveGame();
  }
  if (saveLocalWaitingForLoad_) {
    saveLocalWaitingForLoad_ = false;
    SaveLocal();
  }
}

// ---- saving -------------------------------------------------------------------------------

void DataController::SaveGame() {
  if (!recordLoaded_) {
    // The live record is not the player's yet: writing it could replace real progress.
    spdlog::info("save postponed until the saved game has been read");
    saveWaitingForLoad_ = true;
    return;
  }
  if (!mySavedGame || !mySavedGame->isOpen) {
    StartRoutine(OpenAndSave());
    return;
  }
  Result<std::vector<std::uint8_t>> bytes = PlayerDataSerializer::StoredForm(playerData);
  if (!bytes.ok()) {
    // Written, it would be moved aside as unreadable at the next start.
    spdlog::error("the saved game was not written: {}", bytes.error());
    TellSaveFailed(bytes.error());
    return;
  }
  WriteSavedGame(*mySavedGame, std::move(bytes).value());
}

Routine DataController::OpenAndSave() {
  return OpenThen(kOpenRetryForSave, &DataController::SaveGame);
}

void DataController::WriteSavedGame(const SavedGameHandle& handle,
                                    std::vector<std::uint8_t> bytes) {
  if (!handle.isOpen || !services.gameServices) return;
  std::vector<std::uint8_t> committed = localCopyPending_ ? bytes : std::vector<std::uint8_t>{};
  services.gameServices->CommitSavedGame(
      handle, std::move(bytes), [this, committed = std::move(committed)](const Status& status) {
        if (!status) {
          // The slot keeps its previous save; the next save event writes the record again.
          spdlog::error("writing the saved game failed: {}", status.message());
          TellSaveFailed(status.message());
          return;
        }
        saveFailureTold_ = false;
        if (localCopyPending_ && !committed.empty()) DropLocalCopyOnceStored(committed);
      });
}

void DataController::SaveLocal() {
  if (!services.preferences) return;
  if (!recordLoaded_) {
    spdlog::info("local save postponed until the saved game has been read");
    saveLocalWaitingForLoad_ = true;
    return;
  }
  Result<std::string> local = PlayerDataSerializer::StoredLocalForm(playerData);
  if (!local.ok()) {
    spdlog::error("the local copy was not written: {}", local.error());
    TellSaveFailed(local.error());
    return;
  }
  services.preferences->SetString(kLocalCopyKey, std::move(local).value());
  if (services.dialogs) services.dialogs->ShowToast("저장 완료", ToastLength::Short);
}

bool DataController::LoadLocal() {
  std::optional<PlayerData> read = ReadLocalCopy();
  if (!read) return false;
  playerData = std::move(*read);
  return true;
}

std::optional<PlayerData> DataController::ReadLocalCopy() const {
  if (!services.preferences || !services.preferences->HasKey(kLocalCopyKey)) return std::nullopt;
  Result<PlayerData> read =
      PlayerDataSerializer::FromLocalForm(services.preferences->GetString(kLocalCopyKey));
  if (!read.ok()) {
    spdlog::error("the local copy of the saved game could not be read: {} (at byte {})",
                  read.error(), read.status().offset());
    return std::nullopt;
  }
  return std::move(read).value();
}

void DataController::DeleteSavecGame() {
  if (services.gameServices && mySavedGame)
    services.gameServices->DeleteSavedGame(*mySavedGame, {});
  playerData = PlayerData();
  SaveGame();
}

void DataController::FetchSavedGames() {
  if (!services.gameServices) return;
  services.gameServices->FetchAllSavedGames(
      [](const Status& status, const std::vector<SavedGameHandle>& games) {
        if (!status) {
          spdlog::info("Fetching saved games failed with error {}", status.message());
        } else {
          spdlog::info("Fetched saved games successfully! Got {} saved games.", games.size());
        }
      });
}

void DataController::ShowSavedGameUI() {
  if (!services.gameServices) return;
  services.gameServices->ShowSavedGamePicker(
      SavedGamePickerRequest{"Select Saved Game", 5, true, true},
      [this](const Status& status, const SavedGameHandle& selected) {
        if (!status) {
          spdlog::info("{}", status.message());
          return;
        }
        spdlog::info("You selected saved game: {}", selected.name);
        engine().Tweens().KillAll();
        engine().LoadScene("Intro");
      });
}

bool DataController::isInitialized() const {
  return services.gameServices && services.gameServices->IsAuthenticated();
}

void DataController::LoadSaveFile() { StartRoutine(OpenAndSave()); }

// ---- record-level inventory ---------------------------------------------------------------

void DataController::AddItem(const MA_Item& item, int amount, int grade, int enchant, int slotNum) {
  if (item.sort == "Material") {
    bool matched = false;
    for (ItemList& entry : playerData.item) {
      if (entry.itemID == item.ID) {
        entry.itemAmount = ClampedAdd(entry.itemAmount, amount);
        matched = true;
      }
    }
    if (matched) return;
  }
  playerData.item.emplace_back(item.ID, amount, grade, enchant, slotNum);
}

void DataController::SetSlotPosition(int itemID, int slotNum) {
  auto& entries = playerData.item;
  const auto found = std::find_if(entries.begin(), entries.end(),
                                  [itemID](const ItemList& e) { return e.itemID == itemID; });
  if (found == entries.end()) return;
  found->slotPosition = slotNum;
  std::rotate(found, found + 1, entries.end());
}

void DataController::SetEnchant(const MA_Item& item, int grade, int enchant) {
  for (ItemList& entry : playerData.item) {
    if (entry.itemID == item.ID && entry.itemGrade == grade) {
      entry.itemEnchant = enchant;
      return;
    }
  }
}

void DataController::DeleteItem(int ID, int amount, int grade, bool deleteAll) {
  auto& entries = playerData.item;
  for (std::size_t i = 0; i < entries.size() && amount != 0;) {
    ItemList& entry = entries[i];
    if (entry.itemID != ID || (grade != kAnyGrade && entry.itemGrade != grade)) {
      ++i;
      continue;
    }
    if (deleteAll) {
      entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i));
    } else if (entry.itemAmount == 1) {
      entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i));
      --amount;
    } else if (amount < entry.itemAmount) {
      entry.itemAmount -= amount;
      amount = 0;
    } else {
      amount -= entry.itemAmount;
      entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
}

std::vector<ItemList>::iterator DataController::FindPiece(int ID, int grade, int enchant) {
  auto& entries = playerData.item;
  return std::find_if(entries.begin(), entries.end(), [&](const ItemList& entry) {
    return entry.itemID == ID && entry.itemGrade == grade && entry.itemEnchant == enchant;
  });
}

bool DataController::DeletePiece(int ID, int grade, int enchant) {
  auto& entries = playerData.item;
  const auto piece = FindPiece(ID, grade, enchant);
  if (piece == entries.end()) return false;
  if (piece->itemAmount > 1) {
    --piece->itemAmount;
  } else {
    entries.erase(piece);
  }
  return true;
}

bool DataController::EnchantPiece(int ID, int grade, int enchant, int newEnchant) {
  auto& entries = playerData.item;
  const auto piece = FindPiece(ID, grade, enchant);
  if (piece == entries.end()) return false;
  if (piece->itemAmount > 1) {
    // One of several alike pieces kept in one entry: that one gets an entry of its own.
    --piece->itemAmount;
    const int slotPosition = piece->slotPosition;
    entries.emplace_back(ID, 1, grade, newEnchant, slotPosition);
  } else {
    piece->itemEnchant = newEnchant;
  }
  return true;
}

}  // namespace anvil
