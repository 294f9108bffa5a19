#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "platform/services/FakeGameServices.h"

namespace anvil {

// The game services of an autoplay run: the in-memory saved-game slots of the scriptable fake,
// with leaderboards that keep only each board's best score, so hundreds of game hours of
// reputation reports cost no memory (the fake keeps every report for the tests that read them).
class SimGameServices final : public GameServices {
 public:
  // Signing in and the saved games: the fake's.
  bool IsAuthenticated() const override { return slots.IsAuthenticated(); }
  void Authenticate(StatusCallback done) override { slots.Authenticate(std::move(done)); }
  void OpenSavedGame(std::string_view name, OpenCallback done) override {
    slots.OpenSavedGame(name, std::move(done));
  }
  void ReadSavedGame(const SavedGameHandle& slot, ReadCallback done) override {
    slots.ReadSavedGame(slot, std::move(done));
  }
  void CommitSavedGame(const SavedGameHandle& slot, SavedGameBytes bytes,
                       StatusCallback done) override {
    slots.CommitSavedGame(slot, std::move(bytes), std::move(done));
  }
  void DeleteSavedGame(const SavedGameHandle& slot, StatusCallback done) override {
    slots.DeleteSavedGame(slot, std::move(done));
  }
  void KeepSavedGameAside(const SavedGameHandle& slot, std::string_view reason,
                          KeepAsideCallback done) override {
    slots.KeepSavedGameAside(slot, reason, std::move(done));
  }
  void FetchAllSavedGames(ListCallback done) override { slots.FetchAllSavedGames(std::move(done)); }
  void ShowSavedGamePicker(const SavedGamePickerRequest& request, OpenCallback done) override {
    slots.ShowSavedGamePicker(request, std::move(done));
  }

  // Leaderboards and achievements: the best score per board, the achievements once each.
  void ReportScore(std::string_view leaderboard, std::int64_t score, StatusCallback done) override;
  void UnlockAchievement(std::string_view achievement, StatusCallback done) override {
    slots.UnlockAchievement(achievement, std::move(done));
  }
  void ShowAchievements() override {}
  void ShowLeaderboards() override {}

  const std::map<std::string, std::int64_t, std::less<>>& best() const { return best_; }

  FakeGameServices slots;

 private:
  std::map<std::string, std::int64_t, std::less<>> best_;
};

}  // namespace anvil
