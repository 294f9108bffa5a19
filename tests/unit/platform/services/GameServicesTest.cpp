/*
 * Exercises saved-game slots, scores and achievements, first on the local services that keep them
 * as files in a data directory, then on a fake whose failures and delays are scripted. Local calls
 * answer through a service queue, so the fixture's helpers make a call, drain the queue and return
 * what the callback received. A slot has to be opened after signing in before it can be read,
 * committed or deleted. Restart rebuilds the services on the same directory, which shows what
 * really reached the disk. The fake answers inside the call unless its answers are held.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <limits>

#include "platform/services/FakeGameServices.h"
#include "platform/services/LocalGameServices.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/FaultyFileCalls.h"
#include "support/LogCapture.h"
#include "support/TempDirectory.h"

namespace anvil {
namespace {

// The zero and 0xFF bytes would not survive being handled as C text. Its length shows up again as
// "10 bytes" in the fake's read outcome.
const SavedGameBytes kRecord = {0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x0B};

// What a callback was answered with, once the queue has delivered it.
struct Answer {
  // Tells an answer whose other fields are empty from no answer at all.
  bool called = false;
  Status status;
  SavedGameHandle handle;
  SavedGameBytes bytes;
  std::vector<SavedGameHandle> slots;
  // Filled only by the test that keeps a slot's bytes aside.
  std::string keptName;
};

class LocalGameServicesTest : public ::testing::Test {
 protected:
  // The members below are all built before this body runs, so Restart can already use the
  // directory, the queue and the overlays.
  LocalGameServicesTest() { Restart(); }

  void Restart() {
    // The old services go first, because they were built on the DataDirectory that emplace is
    // about to replace. The queue and the overlays live on across a restart.
    services.reset();
    auto opened = DataDirectory::At(dir.Path());
    EXPECT_TRUE(opened.ok()) << opened.error();
    data.emplace(std::move(opened).value());
    services = std::make_unique<LocalGameServices>(*data, queue, overlays);
  }

  // Needed again after a Restart before slots can be opened, since the services are then new
  // objects.
  void SignIn() {
    services->Authenticate(nullptr);
    queue.Drain();
  }

  // The callback writes into a local variable, so Drain has to run it before this returns. The
  // other helpers below work the same way.
  Answer Open(std::string_view name) {
    Answer answer;
    services->OpenSavedGame(name, [&answer](const Status& status, const SavedGameHandle& handle) {
      answer.called = true;
      answer.status = status;
      answer.handle = handle;
    });
    queue.Drain();
    return answer;
  }
  Answer Read(const SavedGameHandle& slot) {
    Answer answer;
    services->ReadSavedGame(slot, [&answer](const Status& status, const SavedGameBytes& bytes) {
      answer.called = true;
      answer.status = status;
      answer.bytes = bytes;
    });
    queue.Drain();
    return answer;
  }
  Status Commit(const SavedGameHandle& slot, SavedGameBytes bytes) {
    // Starts as an error so that a callback that never runs cannot pass for a successful commit.
    Status result = Status::Error("never answered");
    services->CommitSavedGame(slot, std::move(bytes),
                              [&result](const Status& status) { result = status; });
    queue.Drain();
    return result;
  }
  Answer Fetch() {
    Answer answer;
    services->FetchAllSavedGames(
        [&answer](const Status& status, const std::vector<SavedGameHandle>& slots) {
          answer.called = true;
          answer.status = status;
          answer.slots = slots;
        });
    queue.Drain();
    return answer;
  }

  // Declared first and so destroyed last, after the services that keep their files in it. The
  // services come last because they are built on everything above them.
  testing::TempDirectory dir;
  std::optional<DataDirectory> data;
  ServiceQueue queue;
  OverlayQueue overlays{queue};
  std::unique_ptr<LocalGameServices> services;
};

TEST_F(LocalGameServicesTest, SlotsOpenOnlyAfterSignInAndAnswerLater) {
  const Answer signedOut = Open("MY_SAVE_GAME");
  // Being signed out is reported through the callback, not by silence, and the handle still
  // carries the requested name with isOpen false.
  ASSERT_TRUE(signedOut.called);
  EXPECT_FALSE(signedOut.status.ok());
  EXPECT_EQ(signedOut.handle, (SavedGameHandle{"MY_SAVE_GAME", false}));

  SignIn();
  EXPECT_TRUE(services->IsAuthenticated());
  bool answered = false;
  services->OpenSavedGame("MY_SAVE_GAME", [&](const Status& status, const SavedGameHandle& handle) {
    answered = true;
    EXPECT_TRUE(status.ok()) << status.message();
    EXPECT_EQ(handle, (SavedGameHandle{"MY_SAVE_GAME", true}));
  });
  EXPECT_FALSE(answered);  // never inside the call
  queue.Drain();
  EXPECT_TRUE(answered);
}

TEST_F(LocalGameServicesTest, ANewSlotReadsEmptyAndCommittedBytesSurviveARestart) {
  SignIn();
  const SavedGameHandle slot = Open("MY_SAVE_GAME").handle;
  const Answer fresh = Read(slot);
  ASSERT_TRUE(fresh.status.ok()) << fresh.status.message();
  // A slot with no file yet is a successful read of zero bytes, not an error, so a caller can tell
  // a new player from a failed read.
  EXPECT_TRUE(fresh.bytes.empty());

  ASSERT_TRUE(Commit(slot, kRecord).ok());
  EXPECT_TRUE(dir.Exists("saves/MY_SAVE_GAME.sav"));

  Restart();
  SignIn();
  // The slot is opened again because the new services know nothing of handles opened before the
  // restart.
  const Answer reread = Read(Open("MY_SAVE_GAME").handle);
  ASSERT_TRUE(reread.status.ok()) << reread.status.message();
  EXPECT_EQ(reread.bytes, kRecord);
}

TEST_F(LocalGameServicesTest, SlotsThatWereNotOpenedCannotBeReadOrWritten) {
  SignIn();
  const SavedGameHandle forged{"MY_SAVE_GAME",
                               true};  // claims to be open; this session never opened it
  // The services go by their own record of opened slots, not by the isOpen flag in the handle they
  // are given.
  EXPECT_FALSE(Read(forged).status.ok());
  EXPECT_FALSE(Commit(forged, kRecord).ok());
  EXPECT_FALSE(dir.Exists("saves/MY_SAVE_GAME.sav"));
}

TEST_F(LocalGameServicesTest, NamesThatAreNotPlainFileNamesAreRefused) {
  SignIn();
  // In turn: an empty name, a path that climbs out of the folder, a leading dot, a separator, a
  // space and a name of 65 characters.
  for (const std::string& name :
       {std::string(), std::string("../escape"), std::string(".hidden"), std::string("a/b"),
        std::string("slot name"), std::string(65, 'x')}) {
    const Answer answer = Open(name);
    EXPECT_FALSE(answer.status.ok()) << '"' << name << '"';
    EXPECT_FALSE(answer.handle.isOpen) << '"' << name << '"';
  }
  // A refused name must leave nothing on disk either.
  EXPECT_TRUE(dir.List("saves").empty());
}

TEST_F(LocalGameServicesTest, DeletingEmptiesTheSlotWhichStaysOpenForTheNextSave) {
  SignIn();
  const SavedGameHandle slot = Open("MY_SAVE_GAME").handle;
  ASSERT_TRUE(Commit(slot, kRecord).ok());
  Status deleted = Status::Error("never answered");
  services->DeleteSavedGame(slot, [&](const Status& status) { deleted = status; });
  queue.Drain();
  ASSERT_TRUE(deleted.ok()) << deleted.message();
  EXPECT_FALSE(dir.Exists("saves/MY_SAVE_GAME.sav"));
  // The same handle goes on working without another open: it reads as empty, then takes a new
  // commit.
  EXPECT_TRUE(Read(slot).bytes.empty());
  EXPECT_TRUE(Commit(slot, {0x42}).ok());
  EXPECT_EQ(Read(slot).bytes, SavedGameBytes{0x42});
}

TEST_F(LocalGameServicesTest, UnreadableBytesAreKeptAsideAndTheSlotReadsAsNew) {
  SignIn();
  const SavedGameHandle slot = Open("MY_SAVE_GAME").handle;
  ASSERT_TRUE(Commit(slot, {0xDE, 0xAD}).ok());
  // Has to exist before the call below, or the warning would go by uncaptured.
  const testing::LogCapture log;

  Answer kept;
  services->KeepSavedGameAside(slot, "not a player record",
                               [&](const Status& status, const std::string& name) {
                                 kept.status = status;
                                 kept.keptName = name;
                               });
  queue.Drain();

  ASSERT_TRUE(kept.status.ok()) << kept.status.message();
  // The answer is the kept copy's full path, so the player can find it.
  const std::filesystem::path keptPath(kept.keptName);
  EXPECT_EQ(keptPath.parent_path(), dir.Path() / "saves") << kept.keptName;
  // Searching backwards from position 0 can match only at the start, so this is a prefix test;
  // what follows the prefix is left open.
  EXPECT_EQ(keptPath.filename().string().rfind("MY_SAVE_GAME.sav.corrupt-", 0), 0u)
      << kept.keptName;
  // The copy must hold the same two bytes that were committed, with nothing added or converted.
  EXPECT_EQ(dir.Read("saves/" + keptPath.filename().string()), std::string("\xDE\xAD"));
  EXPECT_TRUE(Read(slot).bytes.empty());
  EXPECT_TRUE(log.Contains(spdlog::level::warn, kept.keptName)) << log.Dump();
  EXPECT_TRUE(Fetch().slots.empty());  // the kept copy is not a slot
}

// The slots are written through the disk the services are given: a failing disk fails the
// commit with its reason and the slot still reads as its previous save.
TEST_F(LocalGameServicesTest, ACommitOnAFailingDiskFailsAndKeepsThePreviousSave) {
  SignIn();
  const SavedGameHandle slot = Open("MY_SAVE_GAME").handle;
  ASSERT_TRUE(Commit(slot, kRecord).ok());
  // Swapped in only after the first commit, so that there is a previous save to fall back on.
  FaultyFileCalls disk;
  services->WriteSlotsThrough(disk);
  // The fault strikes the next commit only; the last one in this test goes through the same disk
  // and succeeds.
  disk.Inject(FaultyFileCalls::Fault::kNoSpace, 1);

  const Status failed = Commit(slot, SavedGameBytes(4096, 0x42));
  ASSERT_FALSE(failed.ok());
  EXPECT_NE(failed.message().find("No space left"), std::string::npos) << failed.message();
  EXPECT_EQ(Read(slot).bytes, kRecord);
  // The failed write must not leave a partial or temporary file beside the slot.
  EXPECT_EQ(dir.List("saves"), std::vector<std::string>{"MY_SAVE_GAME.sav"});
  EXPECT_TRUE(Commit(slot, {0x42}).ok()) << "the next save goes through";
}

TEST_F(LocalGameServicesTest, FetchListsEverySlotWithItsOpenState) {
  SignIn();
  ASSERT_TRUE(Commit(Open("MY_SAVE_GAME").handle, kRecord).ok());
  // Written straight to disk and never opened in this session, so it is listed with isOpen false.
  // The .txt file is no slot and is left out.
  dir.Write("saves/Backup.sav", "old");
  dir.Write("saves/notes.txt", "not a slot");
  const Answer listed = Fetch();
  ASSERT_TRUE(listed.status.ok()) << listed.status.message();
  EXPECT_EQ(listed.slots,
            (std::vector<SavedGameHandle>{{"Backup", false}, {"MY_SAVE_GAME", true}}));
}

TEST_F(LocalGameServicesTest, ThePickerOffersTheSlotsAndAnswersWithTheChoice) {
  SignIn();
  Answer picked;
  // Every round writes into the same picked, so each check belongs right after the Drain of its
  // own round.
  auto pick = [&](const Status& status, const SavedGameHandle& handle) {
    picked.called = true;
    picked.status = status;
    picked.handle = handle;
  };

  // With no slots at all the picker answers with an error and puts no overlay up.
  services->ShowSavedGamePicker({"Select Saved Game", 5, true, true}, pick);
  queue.Drain();
  EXPECT_TRUE(picked.called);
  EXPECT_FALSE(picked.status.ok());  // nothing to choose from
  EXPECT_FALSE(overlays.IsShowing(OverlayKind::SavedGamePicker));

  ASSERT_TRUE(Commit(Open("MY_SAVE_GAME").handle, kRecord).ok());
  for (const char* name : {"A", "B", "C"}) dir.Write(std::string("saves/") + name + ".sav", "x");

  // Four slots exist by now, A, B, C and MY_SAVE_GAME, but the limit of 2 offers only A and B,
  // with Cancel added on top of the limit.
  services->ShowSavedGamePicker({"Select Saved Game", 2, true, true}, pick);
  const OverlayItem* picker = overlays.Newest(OverlayKind::SavedGamePicker);
  ASSERT_NE(picker, nullptr);
  EXPECT_EQ(picker->title, "Select Saved Game");
  EXPECT_EQ(picker->buttons, (std::vector<std::string>{"A", "B", "Cancel"}));
  ASSERT_TRUE(overlays.Close(picker->id, 1).ok());
  queue.Drain();
  EXPECT_TRUE(picked.status.ok());
  // Button 1 is "B". Choosing a slot does not open it, so the handle comes back with isOpen false.
  EXPECT_EQ(picked.handle, (SavedGameHandle{"B", false}));

  for (const bool pressCancel : {true, false}) {
    services->ShowSavedGamePicker({"Select Saved Game", 5, true, true}, pick);
    const OverlayItem* shown = overlays.Newest(OverlayKind::SavedGamePicker);
    ASSERT_EQ(shown->buttons.back(), "Cancel");
    // With a limit of 5 all four slots are offered, which puts Cancel at index 4. Pressing it and
    // dismissing the picker must both answer with an error.
    const int cancel =
        pressCancel ? static_cast<int>(shown->buttons.size()) - 1 : OverlayQueue::kDismissed;
    ASSERT_TRUE(overlays.Close(shown->id, cancel).ok());
    queue.Drain();
    EXPECT_FALSE(picked.status.ok()) << "button " << cancel;
  }
}

TEST_F(LocalGameServicesTest, BestScoresAndAchievementsAreKeptAcrossRestarts) {
  std::vector<Status> answers;
  auto note = [&](const Status& status) { answers.push_back(status); };
  services->ReportScore("Blacksmith_Level", 3, note);
  queue.Drain();
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_FALSE(answers[0].ok());  // signed out

  SignIn();
  services->ReportScore("Blacksmith_Level", 12, note);
  services->ReportScore("Blacksmith_Level", 9, note);  // lower: the best stays
  services->ReportScore("Reputation", 1500, note);
  services->UnlockAchievement("초보자 대장장이", note);
  services->UnlockAchievement("초보자 대장장이", note);
  queue.Drain();
  // One answer from the signed-out report plus five after signing in; the lower score and the
  // repeated unlock are answered as well.
  ASSERT_EQ(answers.size(), 6u);
  // Starts at 1 because answer 0 is the signed-out failure. A score below the best is still a
  // success, as is unlocking twice.
  for (std::size_t i = 1; i < answers.size(); ++i) {
    EXPECT_TRUE(answers[i].ok()) << answers[i].message();
  }

  Restart();
  // Read without signing in again: the best scores come from the local file.
  EXPECT_EQ(services->BestScore("Blacksmith_Level"), 12);
  EXPECT_EQ(services->BestScore("Reputation"), 1500);
  EXPECT_EQ(services->BestScore("Unknown"), std::nullopt);
  // Unlocked twice, listed once.
  EXPECT_EQ(services->UnlockedAchievements(), std::vector<std::string>{"초보자 대장장이"});

  services->ShowAchievements();
  ASSERT_TRUE(overlays.IsShowing(OverlayKind::Achievements));
  EXPECT_EQ(overlays.Newest(OverlayKind::Achievements)->message, "초보자 대장장이");
  services->ShowLeaderboards();
  // One "name: score" pair to a line, with no line break after the last.
  EXPECT_EQ(overlays.Newest(OverlayKind::Leaderboards)->message,
            "Blacksmith_Level: 12\nReputation: 1500");
}

TEST_F(LocalGameServicesTest, ACorruptProgressFileIsKeptAsideAndPlayGoesOn) {
  // A score that is no whole number, or one past the 64-bit range (which would wrap to a
  // negative best), makes the file corrupt.
  for (const char* score : {R"("lots")", "9223372036854775808", "18446744073709551615", "1.5"}) {
    // The second score is 2^63, one more than a signed 64-bit number can hold. The third is 2^64 -
    // 1, which would wrap to -1.
    SCOPED_TRACE(score);
    // The running services go before the file is replaced, so they cannot write over it.
    services.reset();
    dir.Write("game_services.json",
              std::string(R"({"format": 1, "leaderboards": {"Reputation": )") + score +
                  R"(}, "achievements": []})");
    // Set up before Restart, because the progress file is read, and the warning logged, while the
    // services are being built.
    const testing::LogCapture log;
    Restart();
    EXPECT_EQ(services->BestScore("Reputation"), std::nullopt);
    EXPECT_TRUE(log.Contains(spdlog::level::warn, "game_services.json.corrupt-")) << log.Dump();
  }

  SignIn();
  // After the bad file was put aside, progress starts afresh and must be saved and read back as
  // usual.
  services->ReportScore("Reputation", 10, nullptr);
  queue.Drain();
  Restart();
  EXPECT_EQ(services->BestScore("Reputation"), 10);

  // The largest score there is reads as it stands.
  services.reset();
  dir.Write("game_services.json",
            R"({"format": 1, "leaderboards": {"Reputation": 9223372036854775807}, )"
            R"("achievements": []})");
  Restart();
  // This is 2^63 - 1, exactly one below the smallest value refused for its size above.
  EXPECT_EQ(services->BestScore("Reputation"), std::numeric_limits<std::int64_t>::max());
}

// ---- the fake -----------------------------------------------------------------------------

// A slot that is not a regular file of a sane size is a read error at once: never a wait on a
// pipe, never a read of an endless device or of a file larger than any record.
TEST_F(LocalGameServicesTest, ASlotThatIsNoSaneFileIsAReadErrorAtOnce) {
  SignIn();
  // Opened once, before the file exists; each case then puts something else in the file's place
  // under the same open handle.
  const SavedGameHandle slot = Open("MY_SAVE_GAME").handle;
  const std::filesystem::path file = dir.Path() / "saves" / "MY_SAVE_GAME.sav";
  const std::vector<std::pair<std::function<void()>, std::string>> cases = {
      {[&file] { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }, "a pipe, not a regular file"},
      {[&file] { std::filesystem::create_symlink("/dev/zero", file); },
       "a character device, not a regular file"},
      {[&file] {
         // The temporary stream closes at the end of this statement, so the byte is on file before
         // the resize. The resize then makes the file one byte larger than the limit.
         std::ofstream(file).put('x');
         std::filesystem::resize_file(file, AtomicFile::kDefaultReadLimit + 1);
       },
       "over the limit of"},
  };
  for (const auto& [make, problem] : cases) {
    SCOPED_TRACE(problem);
    // Removes the link itself, not the device it points to, and does nothing in the first round
    // when there is no file.
    std::filesystem::remove(file);
    make();
    const Answer read = Read(slot);
    ASSERT_TRUE(read.called);
    ASSERT_FALSE(read.status.ok());
    EXPECT_NE(read.status.message().find(problem), std::string::npos) << read.status.message();
    EXPECT_TRUE(read.bytes.empty());
  }
}

TEST(FakeGameServicesTest, OpensCanFailForAWhileOrForever) {
  FakeGameServices services;
  // The first two opens fail and the third succeeds, with an empty message for the success.
  services.FailOpens(2, "offline");
  std::vector<SavedGameHandle> handles;
  std::vector<std::string> errors;
  // No Drain is needed, as the fake runs the callback inside the call while nothing is held.
  auto open = [&] {
    services.OpenSavedGame("MY_SAVE_GAME",
                           [&](const Status& status, const SavedGameHandle& handle) {
                             handles.push_back(handle);
                             errors.push_back(status.message());
                           });
  };
  open();
  open();
  open();
  EXPECT_EQ(handles,
            (std::vector<SavedGameHandle>{
                {"MY_SAVE_GAME", false}, {"MY_SAVE_GAME", false}, {"MY_SAVE_GAME", true}}));
  EXPECT_EQ(errors, (std::vector<std::string>{"offline", "offline", ""}));

  // A negative count means no end to the failures. The 20 opens below all count as attempts, which
  // with the first three makes 23.
  services.FailOpens(-1);
  for (int i = 0; i < 20; ++i) open();
  EXPECT_FALSE(handles.back().isOpen);
  EXPECT_EQ(services.OpenAttempts(), 23);
}

TEST(FakeGameServicesTest, HeldAnswersWaitUntilReleasedOrFailed) {
  FakeGameServices services;
  services.SetSlotBytes("MY_SAVE_GAME", kRecord);
  services.Calls().Hold();
  std::optional<SavedGameHandle> opened;
  services.OpenSavedGame("MY_SAVE_GAME",
                         [&](const Status&, const SavedGameHandle& handle) { opened = handle; });
  EXPECT_EQ(opened, std::nullopt);
  // A held call is listed by its method name and the slot it is for.
  EXPECT_EQ(services.Calls().Pending(), std::vector<std::string>{"OpenSavedGame MY_SAVE_GAME"});
  ASSERT_TRUE(services.Calls().ReleaseNext());
  // The reads below dereference opened, so the test must stop here if the release did not deliver
  // it.
  ASSERT_TRUE(opened.has_value());
  EXPECT_TRUE(opened->isOpen);

  std::vector<std::string> outcomes;
  auto read = [&] {
    services.ReadSavedGame(*opened, [&](const Status& status, const SavedGameBytes& bytes) {
      outcomes.push_back(status.ok() ? std::to_string(bytes.size()) + " bytes" : status.message());
    });
  };
  read();
  read();
  // Fails the older of the two held reads; the release after it then answers the second with the
  // slot's 10 bytes.
  services.Calls().FailNext("network timeout");
  services.Calls().ReleaseNext();
  // With the hold lifted the last read is answered at once, with the scripted error.
  services.Calls().Hold(false);
  services.FailReads("checksum mismatch");
  read();
  EXPECT_EQ(outcomes,
            (std::vector<std::string>{"network timeout", "10 bytes", "checksum mismatch"}));
}

TEST(FakeGameServicesTest, RecordsWritesScoresAndAchievements) {
  FakeGameServices services;
  SavedGameHandle slot;
  services.OpenSavedGame("MY_SAVE_GAME",
                         [&](const Status&, const SavedGameHandle& handle) { slot = handle; });
  // A null callback is accepted, and the commit still takes effect.
  services.CommitSavedGame(slot, kRecord, nullptr);
  services.FailCommits("quota exceeded");
  Status failed;
  services.CommitSavedGame(slot, {0x01}, [&](const Status& status) { failed = status; });
  EXPECT_EQ(failed.message(), "quota exceeded");
  // The failed commit leaves the earlier bytes in place and is not counted, so Commits() stays at
  // 1.
  EXPECT_EQ(services.SlotBytes("MY_SAVE_GAME"), kRecord);
  EXPECT_EQ(services.Commits(), 1);

  services.ReportScore("Blacksmith_Level", 10, nullptr);
  services.UnlockAchievement("초보자 대장장이", nullptr);
  // Once signed out, a reported score is not recorded, so only the first one is listed.
  services.SetAuthenticated(false);
  services.ReportScore("Reputation", 1000, nullptr);
  EXPECT_EQ(services.ReportedScores(),
            (std::vector<std::pair<std::string, std::int64_t>>{{"Blacksmith_Level", 10}}));
  EXPECT_EQ(services.UnlockedAchievements(), std::vector<std::string>{"초보자 대장장이"});
}

}  // namespace
}  // namespace anvil
