#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/services/GameServices.h"
#include "platform/services/LocalOverlayTexts.h"
#include "platform/services/OverlayQueue.h"
#include "platform/services/ServiceQueue.h"
#include "platform/storage/DataDirectory.h"
#include "platform/storage/FileCalls.h"
#include "platform/storage/JsonStateFile.h"
#include "platform/storage/Result.h"

namespace anvil {

// The game services of the desktop game, all on this machine. Slots are the files
// <data>/saves/<name>.sav, written atomically; a slot kept aside becomes
// <name>.sav.corrupt-<time> beside them (the answer names its full path). Best leaderboard scores
// and unlocked achievements live in <data>/game_services.json. The player signs in with
// Authenticate (always granted); until then slots do not open, as with an online service. The
// achievements, leaderboards and the saved-game picker are overlays; the picker lists the slots (at
// most maxShown) with a "Cancel" button and offers no create or delete. Answers arrive through the
// service queue. The overlays' own texts are in the language of `localization` when given, in
// English otherwise; the picker's title is the caller's.
class LocalGameServices final : public GameServices {
 public:
  static constexpr const char* kProgressFileName = "game_services.json";

  LocalGameServices(const DataDirectory& data, ServiceQueue& completions, OverlayQueue& overlays,
                    const Localization* localization = nullptr);

  // Sign-in.
  bool IsAuthenticated() const override { return signedIn_; }
  void Authenticate(StatusCallback done) override;

  // Saved games.
  void OpenSavedGame(std::string_view name, OpenCallback done) override;
  void ReadSavedGame(const SavedGameHandle& slot, ReadCallback done) override;
  void CommitSavedGame(const SavedGameHandle& slot, SavedGameBytes bytes,
                       StatusCallback done) override;
  void DeleteSavedGame(const SavedGameHandle& slot, StatusCallback done) override;
  void KeepSavedGameAside(const SavedGameHandle& slot, std::string_view reason,
                          KeepAsideCallback done) override;
  void FetchAllSavedGames(ListCallback done) override;
  void ShowSavedGamePicker(const SavedGamePickerRequest& request, OpenCallback done) override;

  // Leaderboards and achievements.
  void ReportScore(std::string_view leaderboard, std::int64_t score, StatusCallback done) override;
  void UnlockAchievement(std::string_view achievement, StatusCallback done) override;
  void ShowAchievements() override;
  void ShowLeaderboards() override;

  // The disk the slots are written to: the real one unless a test stands a faulty one in.
  void WriteSlotsThrough(FileCalls& calls) { slotWrites_ = &calls; }

  // What is kept, for the front end's screens and for tests.
  std::optional<std::int64_t> BestScore(std::string_view leaderboard) const;
  const std::vector<std::string>& UnlockedAchievements() const { return achievements_; }

 private:
  Status CheckOpen(const SavedGameHandle& slot) const;
  std::filesystem::path SlotFile(std::string_view name) const;
  Result<std::vector<std::string>> SlotNames() const;
  void LoadProgress();
  Status SaveProgress();
  void Answer(StatusCallback done, Status status);

  FileCalls* slotWrites_ = &FileCalls::System();
  ServiceQueue& completions_;
  OverlayQueue& overlays_;
  const LocalOverlayTexts texts_;
  Result<std::filesystem::path> savesFolder_;
  JsonStateFile progressFile_;
  bool signedIn_ = false;
  // Shared with a picker still on screen, which answers with the open state of its choice.
  std::shared_ptr<std::set<std::string, std::less<>>> openSlots_ =
      std::make_shared<std::set<std::string, std::less<>>>();
  std::map<std::string, std::int64_t, std::less<>> bestScores_;
  std::vector<std::string> achievements_;  // in the order unlocked
};

}  // namespace anvil
