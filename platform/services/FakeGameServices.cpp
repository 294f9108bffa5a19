/*
 * Passes the outcome of each request as a completion to calls_, which runs it at once or keeps it
 * until the test answers. Inside, a failed answer from the test comes first; slot operations then
 * check that the slot was opened, then any scripted error, and only then change the stored bytes.
 * So OpenSavedGame has to succeed for a name before that name can be read, committed, deleted or
 * moved aside. These checks see the state at answer time, not at call time, except in
 * OpenSavedGame, which settles its scripted outcome when called.
 */
#include "platform/services/FakeGameServices.h"

#include <algorithm>

#include "platform/services/SavedGameName.h"

namespace anvil {

namespace {

Status NotSignedIn() { return Status::Error("not signed in to the game services"); }

}  // namespace

void FakeGameServices::Authenticate(StatusCallback done) {
  calls_.Answer("Authenticate", [this, done = std::move(done)](const Status& status) {
    // A failed answer never signs out a player who is already signed in; only
    // SetAuthenticated(false) does that.
    signedIn_ = signedIn_ || status.ok();
    if (done) done(status);
  });
}

void FakeGameServices::FailOpens(int attempts, std::string error) {
  // Replaces any count still left. A negative count is never decremented, so it fails opens until
  // the next FailOpens.
  failingOpens_ = attempts;
  openError_ = std::move(error);
}

// Goes by the slot's name alone and ignores what the handle says about being open, so a handle
// built by hand passes once its name has been opened.
Status FakeGameServices::CheckOpen(const SavedGameHandle& slot) const {
  if (std::find(openSlots_.begin(), openSlots_.end(), slot.name) == openSlots_.end()) {
    return Status::Error("saved game '" + slot.name + "' is not open");
  }
  return Status::Ok();
}

void FakeGameServices::OpenSavedGame(std::string_view name, OpenCallback done) {
  ++openAttempts_;
  // The order matters: a refused name or a signed-out player fails before the scripted failures
  // are looked at, so neither uses one up. With FailOpens(2), two otherwise good opens take the
  // count 2, 1, 0 and the third succeeds. The count drops when the call is made, so even an open
  // the test later fails itself has used its turn.
  Status scripted = SavedGameName::Check(name);
  if (scripted && !signedIn_) {
    scripted = NotSignedIn();
  }
  if (scripted && failingOpens_ != 0) {
    scripted = Status::Error(openError_);
    if (failingOpens_ > 0) --failingOpens_;
  }
  // The name is copied into a string because a held completion can outlive the caller's view.
  calls_.Answer("OpenSavedGame " + std::string(name), [this, name = std::string(name), scripted,
                                                       done = std::move(done)](const Status& held) {
    const Status status = held.ok() ? scripted : held;
    // Opening a name twice succeeds both times but lists it once. Nothing takes a name off the
    // list again, so a slot stays open for the life of the fake.
    if (status && std::find(openSlots_.begin(), openSlots_.end(), name) == openSlots_.end()) {
      openSlots_.push_back(name);
    }
    if (done) done(status, {name, status.ok()});
  });
}

void FakeGameServices::ReadSavedGame(const SavedGameHandle& slot, ReadCallback done) {
  calls_.Answer("ReadSavedGame " + slot.name, [this, slot,
                                               done = std::move(done)](const Status& held) {
    Status status = held.ok() ? CheckOpen(slot) : held;
    if (status && readError_) {
      status = Status::Error(*readError_);
    }
    // An open slot with nothing stored gives an ok status and empty bytes; a failure also hands
    // over empty bytes, so the status is what tells the two apart.
    const auto bytes = status ? SlotBytes(slot.name).value_or(SavedGameBytes{}) : SavedGameBytes{};
    if (done) done(status, bytes);
  });
}

void FakeGameServices::CommitSavedGame(const SavedGameHandle& slot, SavedGameBytes bytes,
                                       StatusCallback done) {
  calls_.Answer("CommitSavedGame " + slot.name,
                [this, slot, bytes = std::move(bytes), done = std::move(done)](const Status& held) {
                  Status status = held.ok() ? CheckOpen(slot) : held;
                  if (status && commitError_) {
                    status = Status::Error(*commitError_);
                  }
                  // Only a commit that succeeds replaces the stored bytes and is counted; a failed
                  // one leaves the earlier bytes as they were.
                  if (status) {
                    slots_[slot.name] = bytes;
                    ++commits_;
                  }
                  if (done) done(status);
                });
}

void FakeGameServices::DeleteSavedGame(const SavedGameHandle& slot, StatusCallback done) {
  calls_.Answer("DeleteSavedGame " + slot.name,
                [this, slot, done = std::move(done)](const Status& held) {
                  const Status status = held.ok() ? CheckOpen(slot) : held;
                  if (status) {
                    // Erasing a slot that holds nothing still succeeds, and the name stays in
                    // openSlots_, so a later commit needs no new open.
                    slots_.erase(slot.name);
                  }
                  if (done) done(status);
                });
}

void FakeGameServices::KeepSavedGameAside(const SavedGameHandle& slot, std::string_view,
                                          KeepAsideCallback done) {
  calls_.Answer("KeepSavedGameAside " + slot.name,
                [this, slot, done = std::move(done)](const Status& held) {
                  Status status = held.ok() ? CheckOpen(slot) : held;
                  // Looked up when the answer runs, since a held call may see the slot written or
                  // deleted in between. The iterator is used further down only while status is ok,
                  // which by then means it points at an entry.
                  const auto it = slots_.find(slot.name);
                  if (status && it == slots_.end()) {
                    status = Status::Error("saved game '" + slot.name + "' holds nothing");
                  }
                  if (status && keepAsideError_) {
                    status = Status::Error(*keepAsideError_);
                  }
                  std::string keptName;
                  if (status) {
                    // The number runs across all slots, not per slot: after "A.corrupt-1", moving
                    // slot B aside gives "B.corrupt-2". Entries are never removed from keptAside_,
                    // so the size keeps growing and no kept name is used twice.
                    keptName = slot.name + ".corrupt-" + std::to_string(keptAside_.size() + 1);
                    keptAside_[keptName] = std::move(it->second);
                    slots_.erase(it);
                  }
                  if (done) done(status, keptName);
                });
}

void FakeGameServices::FetchAllSavedGames(ListCallback done) {
  calls_.Answer("FetchAllSavedGames", [this, done = std::move(done)](const Status& held) {
    std::vector<SavedGameHandle> slots;
    if (held) {
      // Lists the slots that have stored bytes, in name order; one that was opened but never
      // committed is absent. A failed answer gives an empty list.
      for (const auto& entry : slots_) {
        slots.push_back({entry.first, CheckOpen({entry.first, true}).ok()});
      }
    }
    if (done) done(held, slots);
  });
}

void FakeGameServices::ShowSavedGamePicker(const SavedGamePickerRequest& request,
                                           OpenCallback done) {
  pickerRequests_.push_back(request);
  calls_.Answer("ShowSavedGamePicker", [this, done = std::move(done)](const Status& held) {
    Status status = held;
    // The choice is read when the answer runs, so a test that holds the picker can still set it
    // after the call.
    if (status && !pickerChoice_) {
      status = Status::Error("the player cancelled the saved-game choice");
    }
    const std::string name = status ? *pickerChoice_ : std::string();
    // Choosing does not open the slot: the handle is marked open only if OpenSavedGame had already
    // succeeded for that name. The choice is not compared with the stored slots either.
    if (done) done(status, {name, status.ok() && CheckOpen({name, true}).ok()});
  });
}

void FakeGameServices::ReportScore(std::string_view leaderboard, std::int64_t score,
                                   StatusCallback done) {
  calls_.Answer("ReportScore " + std::string(leaderboard),
                [this, leaderboard = std::string(leaderboard), score,
                 done = std::move(done)](const Status& held) {
                  // A failure given by the test keeps its own text; the sign-in check applies only
                  // to an answer that would otherwise succeed.
                  const Status status = held.ok() && !signedIn_ ? NotSignedIn() : held;
                  if (status) scores_.emplace_back(leaderboard, score);
                  if (done) done(status);
                });
}

void FakeGameServices::UnlockAchievement(std::string_view achievement, StatusCallback done) {
  calls_.Answer(
      "UnlockAchievement " + std::string(achievement),
      [this, achievement = std::string(achievement), done = std::move(done)](const Status& held) {
        const Status status = held.ok() && !signedIn_ ? NotSignedIn() : held;
        // Unlocking the same achievement again succeeds but is recorded once, unlike scores, where
        // each successful report is kept.
        if (status && std::find(achievements_.begin(), achievements_.end(), achievement) ==
                          achievements_.end()) {
          achievements_.push_back(achievement);
        }
        if (done) done(status);
      });
}

// Returns a copy. No value means the slot has no entry, which differs from an entry holding empty
// bytes.
std::optional<SavedGameBytes> FakeGameServices::SlotBytes(const std::string& slot) const {
  const auto it = slots_.find(slot);
  if (it == slots_.end()) {
    return std::nullopt;
  }
  return it->second;
}

}  // namespace anvil
