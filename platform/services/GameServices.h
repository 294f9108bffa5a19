#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/SavedGameHandle.h"
#include "platform/storage/Status.h"

namespace anvil {

// Sign-in, saved-game slots, leaderboards and achievements. The save controller keeps the
// player record in the slot "MY_SAVE_GAME"; the level and reputation go to leaderboards and
// the making screen unlocks achievements. Every answer arrives through the callback, later,
// on the game's thread; a callback may be empty when the caller does not care. A failed
// operation gives an error status (its text is for the log).
class GameServices {
 public:
  using StatusCallback = std::function<void(const Status&)>;
  using OpenCallback = std::function<void(const Status&, const SavedGameHandle&)>;
  using ReadCallback = std::function<void(const Status&, const SavedGameBytes&)>;
  using ListCallback = std::function<void(const Status&, const std::vector<SavedGameHandle>&)>;
  using KeepAsideCallback = std::function<void(const Status&, const std::string& keptName)>;

  virtual ~GameServices() = default;

  // Signing in.
  virtual bool IsAuthenticated() const = 0;
  virtual void Authenticate(StatusCallback done) = 0;

  // Saved games. Opening resolves conflicting versions automatically. The completion always
  // carries a handle with the slot's name; it is open only when the status is ok.
  virtual void OpenSavedGame(std::string_view name, OpenCallback done) = 0;
  // A slot that was never written reads as no bytes.
  virtual void ReadSavedGame(const SavedGameHandle& slot, ReadCallback done) = 0;
  virtual void CommitSavedGame(const SavedGameHandle& slot, SavedGameBytes bytes,
                               StatusCallback done) = 0;
  // Deleting empties the slot; it stays open and the next commit fills it again.
  virtual void DeleteSavedGame(const SavedGameHandle& slot, StatusCallback done) = 0;
  // Moves stored bytes that could not be read as a record out of the slot, so they are never
  // overwritten; the slot then reads as new. Answers with where the bytes are kept: the full path
  // of the kept copy where the slots are files.
  virtual void KeepSavedGameAside(const SavedGameHandle& slot, std::string_view reason,
                                  KeepAsideCallback done) = 0;
  virtual void FetchAllSavedGames(ListCallback done) = 0;
  // The picker answers with the chosen slot, or an error when the player cancels.
  virtual void ShowSavedGamePicker(const SavedGamePickerRequest& request, OpenCallback done) = 0;

  // Leaderboards and achievements, by their identifiers.
  virtual void ReportScore(std::string_view leaderboard, std::int64_t score,
                           StatusCallback done) = 0;
  virtual void UnlockAchievement(std::string_view achievement, StatusCallback done) = 0;
  virtual void ShowAchievements() = 0;
  virtual void ShowLeaderboards() = 0;
};

}  // namespace anvil
