/*
 * Keeps saved games, best scores and achievements on the local disk and posts the outcome of each
 * request to the completion queue, except for the picker's choice, which is answered from its
 * overlay. OpenSavedGame adds a name to the set of open slots, and reading, committing, deleting
 * and keeping aside refuse a name that is not in it. Nothing takes a name out again, so a slot
 * stays open even after its file is deleted. Scores and achievements are read once at
 * construction, held in memory and written out whole when one of them changes.
 */
#include "platform/services/LocalGameServices.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <system_error>

#include <spdlog/spdlog.h>

#include "platform/services/SavedGameName.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/PosixChecksum.h"

namespace anvil {

namespace {

constexpr const char* kSlotExtension = ".sav";
// LoadProgress rejects a file with any other number, so raising this without also reading the old
// format would discard the progress players already have.
constexpr int kProgressFormat = 1;

}  // namespace

LocalGameServices::LocalGameServices(const DataDirectory& data, ServiceQueue& completions,
                                     OverlayQueue& overlays, const Localization* localization)
    : completions_(completions),
      overlays_(overlays),
      texts_(localization),
      savesFolder_(data.Subfolder("saves")),
      progressFile_(data.File(kProgressFileName), "leaderboards and achievements") {
  // Not fatal: the error stays in savesFolder_, where OpenSavedGame and SlotNames pick it up,
  // while scores and achievements use their own file and carry on.
  if (!savesFolder_) {
    spdlog::error("saved games unavailable: {}", savesFolder_.error());
  }
  LoadProgress();
}

// Posts the outcome instead of calling back directly, so a caller is not re-entered in the middle
// of its request. With an empty callback nothing is posted, though the work itself has been done.
void LocalGameServices::Answer(StatusCallback done, Status status) {
  if (done) {
    completions_.Post([done = std::move(done), status = std::move(status)] { done(status); });
  }
}

void LocalGameServices::Authenticate(StatusCallback done) {
  signedIn_ = true;
  Answer(std::move(done), Status::Ok());
}

// ---- saved games -------------------------------------------------------------------------

std::filesystem::path LocalGameServices::SlotFile(std::string_view name) const {
  // Dereferences savesFolder_ without a check. That holds because callers run CheckOpen first, and
  // a name becomes open only when the folder is available.
  return *savesFolder_ / (std::string(name) + kSlotExtension);
}

// Goes by the slot's name in the open set, not by the flag in the handle, so a handle taken from a
// list before the slot was opened works afterwards.
Status LocalGameServices::CheckOpen(const SavedGameHandle& slot) const {
  if (openSlots_->find(slot.name) == openSlots_->end()) {
    return Status::Error("saved game '" + slot.name + "' is not open");
  }
  return Status::Ok();
}

void LocalGameServices::OpenSavedGame(std::string_view name, OpenCallback done) {
  // The checks run in order and the first failure is the one reported: a bad name, then a missing
  // sign-in, then a missing folder.
  Status status = SavedGameName::Check(name);
  if (status && !signedIn_) {
    status = Status::Error("not signed in to the game services");
  }
  if (status && !savesFolder_) {
    status = savesFolder_.status();
  }
  // Opening does not touch the disk. A slot with no file opens too and gets its file at the first
  // commit; opening a slot twice changes nothing, since the names form a set.
  if (status) {
    openSlots_->emplace(name);
  }
  const SavedGameHandle handle{std::string(name), status.ok()};
  if (done) {
    completions_.Post([done = std::move(done), status, handle] { done(status, handle); });
  }
}

void LocalGameServices::ReadSavedGame(const SavedGameHandle& slot, ReadCallback done) {
  Status status = CheckOpen(slot);
  SavedGameBytes bytes;
  std::error_code error;
  // A slot that has no file yet reads successfully as zero bytes, so a new game is not reported as
  // an error.
  if (status && std::filesystem::exists(SlotFile(slot.name), error)) {
    auto read = AtomicFile::ReadBytes(SlotFile(slot.name));
    if (read) {
      bytes = std::move(read).value();
    } else {
      status = read.status();
    }
  }
  if (done) {
    completions_.Post(
        [done = std::move(done), status, bytes = std::move(bytes)] { done(status, bytes); });
  }
}

void LocalGameServices::CommitSavedGame(const SavedGameHandle& slot, SavedGameBytes bytes,
                                        StatusCallback done) {
  Status status = CheckOpen(slot);
  if (status) {
    // Each record is named by its size and checksum before it goes to the disk and again once
    // it is there, so whatever a slot holds can be matched with the write that put it there.
    spdlog::info("writing saved game '{}': {} bytes, checksum {}", slot.name, bytes.size(),
                 PosixChecksum::Of(bytes));
    // Slot writes go through slotWrites_, so a faulty disk set by WriteSlotsThrough affects
    // commits but not the progress file.
    status = AtomicFile::Write(SlotFile(slot.name), bytes, *slotWrites_);
  }
  if (status) {
    spdlog::info("saved game '{}' written", slot.name);
  } else {
    spdlog::error("saved game '{}' not written: {}", slot.name, status.message());
  }
  Answer(std::move(done), std::move(status));
}

void LocalGameServices::DeleteSavedGame(const SavedGameHandle& slot, StatusCallback done) {
  Status status = CheckOpen(slot);
  std::error_code error;
  // remove returns false both on failure and when there was no file; only the error code tells
  // them apart. Deleting a slot that was never written therefore succeeds.
  if (status && !std::filesystem::remove(SlotFile(slot.name), error) && error) {
    status = Status::Error("cannot delete saved game '" + slot.name + "': " + error.message());
  }
  Answer(std::move(done), std::move(status));
}

void LocalGameServices::KeepSavedGameAside(const SavedGameHandle& slot, std::string_view reason,
                                           KeepAsideCallback done) {
  Status status = CheckOpen(slot);
  // Stays empty when the slot is not open or its file could not be kept, so callers should look at
  // the status first.
  std::string keptName;
  if (status) {
    auto kept = AtomicFile::KeepAside(SlotFile(slot.name), reason);
    if (kept) {
      keptName = kept->string();
      spdlog::warn("saved game '{}' could not be read ({}); its bytes are kept as '{}'", slot.name,
                   reason, kept->string());
    } else {
      status = kept.status();
    }
  }
  if (done) {
    completions_.Post([done = std::move(done), status, keptName] { done(status, keptName); });
  }
}

Result<std::vector<std::string>> LocalGameServices::SlotNames() const {
  if (!savesFolder_) {
    return Result<std::vector<std::string>>::FromStatus(savesFolder_.status());
  }
  std::vector<std::string> names;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(*savesFolder_, error)) {
    const auto file = entry.path().filename();
    // Only regular files with the slot extension and a valid name count as slots. A copy kept
    // aside, such as "main.sav.corrupt-1", has the extension ".corrupt-1" and is left out.
    if (entry.is_regular_file(error) && file.extension() == kSlotExtension &&
        SavedGameName::Check(file.stem().string())) {
      names.push_back(file.stem().string());
    }
  }
  if (error) {
    return Result<std::vector<std::string>>::Error("cannot list saved games: " + error.message());
  }
  // Directory order is unspecified; sorting keeps lists and picker buttons in the same order from
  // one call to the next.
  std::sort(names.begin(), names.end());
  return names;
}

void LocalGameServices::FetchAllSavedGames(ListCallback done) {
  const auto names = SlotNames();
  std::vector<SavedGameHandle> slots;
  if (names) {
    for (const auto& name : *names) {
      // The open flag is taken now, not when the answer is delivered, so a slot opened in between
      // is still listed as closed.
      slots.push_back({name, openSlots_->count(name) > 0});
    }
  }
  if (done) {
    completions_.Post(
        [done = std::move(done), status = names.status(), slots] { done(status, slots); });
  }
}

void LocalGameServices::ShowSavedGamePicker(const SavedGamePickerRequest& request,
                                            OpenCallback done) {
  auto names = SlotNames();
  // An empty list is turned into an error, so it shares the path below: the caller gets the reason
  // and no overlay appears.
  if (names && names->empty()) {
    names = Result<std::vector<std::string>>::Error("there are no saved games to choose from");
  }
  if (!names) {
    if (done) {
      completions_.Post([done = std::move(done), status = names.status()] { done(status, {}); });
    }
    return;
  }
  std::vector<std::string> buttons = *names;
  // Keeps the first names in sorted order. With five slots and maxShown 3, buttons 0 to 2 are
  // slots and "Cancel" becomes button 3; a negative maxShown counts as 0 and leaves only "Cancel".
  buttons.resize(std::min<std::size_t>(buttons.size(),
                                       static_cast<std::size_t>(std::max(request.maxShown, 0))));
  // Counted before "Cancel" is added, so that every index from here on means no choice.
  const std::size_t choices = buttons.size();
  buttons.push_back(texts_.Translate("UI_Overlay_Cancel"));
  // Captures its own copy of the button names and a share of the open set, but not this, so the
  // answer does not depend on the services still existing. The copy also lets the original list be
  // moved into the overlay.
  auto chosen = [openSlots = openSlots_, done = std::move(done), buttons, choices](int button) {
    if (!done) {
      return;
    }
    if (button < 0 || static_cast<std::size_t>(button) >= choices) {
      done(Status::Error("the player cancelled the saved-game choice"), {});
      return;
    }
    const std::string& name = buttons[static_cast<std::size_t>(button)];
    // Choosing does not open the slot. The handle says whether it is open at the moment of the
    // choice, and the caller still has to call OpenSavedGame if it is not.
    done(Status::Ok(), {name, openSlots->count(name) > 0});
  };
  overlays_.Show(OverlayKind::SavedGamePicker, request.title,
                 texts_.Translate("UI_SavedGames_Message"), std::move(buttons), std::move(chosen));
}

// ---- leaderboards and achievements --------------------------------------------------------

void LocalGameServices::ReportScore(std::string_view leaderboard, std::int64_t score,
                                    StatusCallback done) {
  if (!signedIn_) {
    Answer(std::move(done), Status::Error("not signed in to the game services"));
    return;
  }
  const auto it = bestScores_.find(leaderboard);
  Status status;
  // Only a strictly higher score is stored. With a best of 500, reporting 500 succeeds without a
  // write, while 501 replaces it; a first score is kept whatever its value, even a negative one.
  if (it == bestScores_.end() || score > it->second) {
    bestScores_.insert_or_assign(std::string(leaderboard), score);
    status = SaveProgress();
  }
  Answer(std::move(done), std::move(status));
}

void LocalGameServices::UnlockAchievement(std::string_view achievement, StatusCallback done) {
  if (!signedIn_) {
    Answer(std::move(done), Status::Error("not signed in to the game services"));
    return;
  }
  Status status;
  // The list is searched before adding, so unlocking again succeeds without a duplicate or a
  // write, and the order of unlocking is kept.
  if (std::find(achievements_.begin(), achievements_.end(), achievement) == achievements_.end()) {
    achievements_.emplace_back(achievement);
    status = SaveProgress();
  }
  Answer(std::move(done), std::move(status));
}

std::optional<std::int64_t> LocalGameServices::BestScore(std::string_view leaderboard) const {
  const auto it = bestScores_.find(leaderboard);
  if (it == bestScores_.end()) {
    return std::nullopt;
  }
  return it->second;
}

void LocalGameServices::ShowAchievements() {
  std::string lines;
  for (const auto& achievement : achievements_) {
    lines += (lines.empty() ? "" : "\n") + achievement;
  }
  overlays_.Show(OverlayKind::Achievements, texts_.Translate("UI_Achievements_Title"),
                 lines.empty() ? texts_.Translate("UI_Achievements_Empty") : lines,
                 {texts_.Translate("UI_Overlay_Close")}, nullptr);
}

void LocalGameServices::ShowLeaderboards() {
  std::string lines;
  for (const auto& [leaderboard, best] : bestScores_) {
    if (!lines.empty()) lines += '\n';
    // A leaderboard without a text of its own is shown by its id: "depth" with a best of 12
    // becomes "depth: 12" if "UI_Leaderboard_depth" has no text.
    lines += texts_.TranslateIfAny("UI_Leaderboard_" + leaderboard, leaderboard);
    lines += ": ";
    lines += std::to_string(best);
  }
  overlays_.Show(OverlayKind::Leaderboards, texts_.Translate("UI_Leaderboards_Title"),
                 lines.empty() ? texts_.Translate("UI_Leaderboards_Empty") : lines,
                 {texts_.Translate("UI_Overlay_Close")}, nullptr);
}

// Checks the whole file before taking anything from it, so a rejected file leaves both scores and
// achievements empty, not half filled.
void LocalGameServices::LoadProgress() {
  const auto contents = progressFile_.Load();
  if (!contents) {
    return;
  }
  const auto& root = *contents;
  const auto format = root.is_object() ? root.find("format") : root.end();
  // The order matters: root is const, and operator[] on a const json object must not be given a
  // key that is absent, so each contains comes first. A root that is not an object fails at the
  // first test.
  const bool shaped = format != root.end() && *format == kProgressFormat &&
                      root.contains("leaderboards") && root["leaderboards"].is_object() &&
                      root.contains("achievements") && root["achievements"].is_array();
  bool valid = shaped;
  if (shaped) {
    // A score is a whole number that fits a leaderboard's 64-bit score: one above that range
    // would otherwise wrap to a negative best.
    for (const auto& [leaderboard, best] : root["leaderboards"].items()) {
      // is_number_integer is true for unsigned values as well, hence the extra range test:
      // 9223372036854775807 passes and 9223372036854775808 does not. A score written as 1.0 is
      // refused.
      valid = valid && best.is_number_integer() &&
              (!best.is_number_unsigned() ||
               best.get<std::uint64_t>() <=
                   static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()));
    }
    for (const auto& achievement : root["achievements"]) {
      valid = valid && achievement.is_string();
    }
  }
  if (!valid) {
    progressFile_.Reject("not a game services file of format " + std::to_string(kProgressFormat));
    return;
  }
  for (const auto& [leaderboard, best] : root["leaderboards"].items()) {
    bestScores_.emplace(leaderboard, best.get<std::int64_t>());
  }
  for (const auto& achievement : root["achievements"]) {
    achievements_.push_back(achievement.get<std::string>());
  }
}

Status LocalGameServices::SaveProgress() {
  // Starts as an object because a plain json value is null; with no scores yet that null would be
  // saved, and LoadProgress would then refuse the file.
  nlohmann::json leaderboards = nlohmann::json::object();
  for (const auto& [leaderboard, best] : bestScores_) {
    leaderboards[leaderboard] = best;
  }
  // Writes the complete state each time, so a later successful save also includes anything an
  // earlier failed one left only in memory.
  return progressFile_.Save({{"format", kProgressFormat},
                             {"leaderboards", leaderboards},
                             {"achievements", achievements_}});
}

}  // namespace anvil
