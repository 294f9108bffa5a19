#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/services/GameServices.h"
#include "platform/services/HeldCalls.h"

namespace anvil {

// Game services for tests, all in memory and scriptable: slots that will not open (ever, or
// for the first N attempts), reads, commits and moves aside that fail, a scripted picker choice,
// and every answer held back on request (Calls().Hold()). It starts signed in. Scores, achievements
// and the screens shown are recorded.
class FakeGameServices final : public GameServices {
 public:
  FakeGameServices() = default;

  // GameServices.
  bool IsAuthenticated() const override { return signedIn_; }
  void Authenticate(StatusCallback done) override;
  void OpenSavedGame(std::string_view name, OpenCallback done) override;
  void ReadSavedGame(const SavedGameHandle& slot, ReadCallback done) override;
  void CommitSavedGame(const SavedGameHandle& slot, SavedGameBytes bytes,
                       StatusCallback done) override;
  void DeleteSavedGame(const SavedGameHandle& slot, StatusCallback done) override;
  void KeepSavedGameAside(const SavedGameHandle& slot, std::string_view reason,
                          KeepAsideCallback done) override;
  void FetchAllSavedGames(ListCallback done) override;
  void ShowSavedGamePicker(const SavedGamePickerRequest& request, OpenCallback done) override;
  void ReportScore(std::string_view leaderboard, std::int64_t score, StatusCallback done) override;
  void UnlockAchievement(std::string_view achievement, StatusCallback done) override;
  void ShowAchievements() override { ++achievementScreens_; }
  void ShowLeaderboards() override { ++leaderboardScreens_; }

  // Scripting.
  HeldCalls& Calls() { return calls_; }
  void SetAuthenticated(bool signedIn) { signedIn_ = signedIn; }
  // The next `attempts` opens fail with `error` (a handle that is not open); -1: every open.
  void FailOpens(int attempts, std::string error = "the slot could not be opened");
  void FailReads(std::optional<std::string> error) { readError_ = std::move(error); }
  void FailCommits(std::optional<std::string> error) { commitError_ = std::move(error); }
  void FailKeepAside(std::optional<std::string> error) { keepAsideError_ = std::move(error); }
  // The picker's answer: a slot name, or nothing for a cancelled picker.
  void SetPickerChoice(std::optional<std::string> slot) { pickerChoice_ = std::move(slot); }
  // Stored bytes, as if a previous session had written them.
  void SetSlotBytes(const std::string& slot, SavedGameBytes bytes) {
    slots_[slot] = std::move(bytes);
  }

  // What happened.
  std::optional<SavedGameBytes> SlotBytes(const std::string& slot) const;
  const std::map<std::string, SavedGameBytes>& KeptAside() const { return keptAside_; }
  int OpenAttempts() const { return openAttempts_; }
  int Commits() const { return commits_; }
  const std::vector<std::pair<std::string, std::int64_t>>& ReportedScores() const {
    return scores_;
  }
  const std::vector<std::string>& UnlockedAchievements() const { return achievements_; }
  const std::vector<SavedGamePickerRequest>& PickerRequests() const { return pickerRequests_; }
  int AchievementScreens() const { return achievementScreens_; }
  int LeaderboardScreens() const { return leaderboardScreens_; }

 private:
  Status CheckOpen(const SavedGameHandle& slot) const;

  HeldCalls calls_;
  bool signedIn_ = true;
  int failingOpens_ = 0;
  std::string openError_;
  std::optional<std::string> readError_;
  std::optional<std::string> commitError_;
  std::optional<std::string> keepAsideError_;
  std::optional<std::string> pickerChoice_;
  std::map<std::string, SavedGameBytes> slots_;
  std::map<std::string, SavedGameBytes> keptAside_;
  std::vector<std::string> openSlots_;
  int openAttempts_ = 0;
  int commits_ = 0;
  std::vector<std::pair<std::string, std::int64_t>> scores_;
  std::vector<std::string> achievements_;
  std::vector<SavedGamePickerRequest> pickerRequests_;
  int achievementScreens_ = 0;
  int leaderboardScreens_ = 0;
};

}  // namespace anvil
