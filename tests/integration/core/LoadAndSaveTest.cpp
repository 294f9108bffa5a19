#include <algorithm>

#include "GameTestFixture.h"
#include "core/SaveWaitNotice.h"
#include "core/save/PlayerDataSerializer.h"
#include "platform/services/LocalGameServices.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/DataDirectory.h"
#include "platform/storage/FaultyFileCalls.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIWindow.h"
#include "scenes/hud/HudBuilder.h"
#include "scenes/windows/OptionsWindowBuilder.h"
#include "scenes/windows/SaveWaitNoticeBuilder.h"
#include "support/LogCapture.h"
#include "support/TempDirectory.h"

namespace anvil {
namespace {

class LoadAndSaveTest : public GameTestFixture {
 protected:
  std::string HudBronze() const { return Object("Amount_2").GetComponent<Text>()->text(); }

  PlayerData RecordWithMoney(int money) const {
    PlayerData data;
    data.money = money;
    data.level = 7;
    data.item.emplace_back(308, 12, 0, 0, 103);
    return data;
  }

  // The notice that holds play while the saved game cannot be loaded: its message when it is
  // up, nothing when it is not.
  std::optional<std::string> WaitNotice() const {
    const GameObject* cover =
        Object(SaveWaitNoticeBuilder::kCanvas).FindChild(SaveWaitNoticeBuilder::kCover);
    if (!cover) throw std::runtime_error("the notice has no cover");
    if (!cover->activeSelf()) return std::nullopt;
    const GameObject* notice = cover->FindChild(SaveWaitNoticeBuilder::kName);
    const GameObject* message = notice ? notice->FindChild("Message") : nullptr;
    if (!message) throw std::runtime_error("the notice has no message");
    return message->GetComponent<Text>()->text();
  }

  bool OptionsOpen() const {
    const GameObject* window = scene().Find(OptionsWindowBuilder::kWindow);
    return window && window->GetComponent<UIWindow>()->IsVisible();
  }

  int DialogsTitled(const std::string& key) const {
    const std::string title = localization.Translate(key);
    return static_cast<int>(
        std::count_if(overlays.Items().begin(), overlays.Items().end(),
                      [&title](const OverlayItem& item) { return item.title == title; }));
  }

  // The toasts telling that a save failed, shown so far.
  std::vector<std::string> SaveFailedToasts() const {
    const std::string opening = localization.Translate("UI_SaveFailed_Message").substr(0, 20);
    std::vector<std::string> toasts;
    for (const OverlayItem& item : overlays.Items()) {
      if (item.kind == OverlayKind::Toast && item.message.starts_with(opening)) {
        toasts.push_back(item.message);
      }
    }
    return toasts;
  }

  // Presses the back key for one physics step: the game saves and asks before quitting.
  void PressBack() {
    session->engine().input().PressKey(KeyCode::Escape);
    Run(0.03f);
    session->engine().input().ReleaseKey(KeyCode::Escape);
    Run(0.03f);
  }
};

TEST_F(LoadAndSaveTest, FirstLaunchKeepsTheFreshRecordAndRestoresOnce) {
  StartGame();
  EXPECT_TRUE(session->dataController().recordLoaded());
  EXPECT_EQ(record().level, 1);
  EXPECT_EQ(record().money, 500);
  EXPECT_EQ(HudBronze(), "500") << "the restore shows the money";
  EXPECT_EQ(record().skillSet.size(), 10u);
  EXPECT_EQ(record().quest.size(), 28u);
  EXPECT_EQ(gameServices.Commits(), 0) << "nothing is saved until a feature asks";
}

TEST_F(LoadAndSaveTest, NoticesDeliveredWhileTheGameWasClosedAreClearedWhenTheShopOpens) {
  notifications.SetConsent(true);
  ASSERT_TRUE(notifications
                  .Schedule({"expedition", "Back home", "", "Your party has returned.",
                             clock.Now() - std::chrono::hours(1)})
                  .ok());
  ASSERT_EQ(notifications.Delivered().size(), 1u);
  StartGame();
  EXPECT_TRUE(notifications.Delivered().empty());
}

TEST_F(LoadAndSaveTest, StoredRecordIsReadAndShown) {
  StoreRecord(RecordWithMoney(128002));
  StartGame();
  EXPECT_EQ(record().level, 7);
  EXPECT_EQ(record().money, 128002);
  EXPECT_EQ(Object("Amount_0").GetComponent<Text>()->text(), "1");
  EXPECT_EQ(Object("Amount_1").GetComponent<Text>()->text(), "28");
  EXPECT_EQ(HudBronze(), "2");
}

TEST_F(LoadAndSaveTest, LocalCopyIsMigratedToTheSlotOnce) {
  preferences.SetString("SaveLocal", PlayerDataSerializer::ToLocalForm(RecordWithMoney(4321)));
  StartGame();
  EXPECT_EQ(record().money, 4321);
  EXPECT_FALSE(preferences.HasKey("SaveLocal"));
  EXPECT_EQ(StoredRecord().money, 4321);

  StopGame();
  StartGame();
  EXPECT_EQ(record().money, 4321) << "the next launch reads the slot";
}

TEST_F(LoadAndSaveTest, UnreadableLocalCopyIsKeptAndTheSlotIsReadInstead) {
  preferences.SetString("SaveLocal", "this is not a saved game");
  StoreRecord(RecordWithMoney(900));
  StartGame();
  EXPECT_EQ(record().money, 900);
  EXPECT_EQ(preferences.GetString("SaveLocal"), "this is not a saved game");
  EXPECT_EQ(StoredRecord().money, 900) << "the slot was not overwritten";
}

TEST_F(LoadAndSaveTest, SlotThatWillNotOpenIsAskedAgainUntilItOpens) {
  gameServices.FailOpens(3);
  StartGame(0.5f);
  EXPECT_FALSE(session->dataController().recordLoaded());
  Run(1.0f);
  EXPECT_TRUE(session->dataController().recordLoaded());
  EXPECT_GE(gameServices.OpenAttempts(), 4);
}

TEST_F(LoadAndSaveTest, UnreadableSlotIsKeptAsideAndThePlayerIsTold) {
  const SavedGameBytes garbage = {0x00, 0x01, 0x02, 0xff, 0x13, 0x37};
  gameServices.SetSlotBytes(kSlot, garbage);
  StartGame();

  ASSERT_EQ(gameServices.KeptAside().size(), 1u);
  EXPECT_EQ(gameServices.KeptAside().begin()->second, garbage);
  const OverlayItem* dialog = overlays.Newest(OverlayKind::Dialog);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->title, localization.Translate("UI_SaveUnreadable_Title"));
  EXPECT_NE(dialog->message.find(gameServices.KeptAside().begin()->first), std::string::npos)
      << "the message says where the copy is: " << dialog->message;
  EXPECT_EQ(record().money, 500) << "the game goes on with a fresh record";

  // The dialog's button closes it through the scene.
  Click("Button_0");
  EXPECT_EQ(overlays.Newest(OverlayKind::Dialog), nullptr);
}

TEST_F(LoadAndSaveTest, FailedReadStartsNoRestoreAndNeverWritesOverTheStoredRecord) {
  StoreRecord(RecordWithMoney(77777));
  gameServices.FailReads("the cloud is unreachable");
  StartGame();
  EXPECT_FALSE(session->dataController().recordLoaded());
  EXPECT_EQ(HudBronze(), "0") << "no restore ran";

  PressBack();        // saves are asked for, and must wait
  Click("Button_1");  // stay in the game
  EXPECT_EQ(gameServices.Commits(), 0);
  EXPECT_EQ(StoredRecord().money, 77777);

  gameServices.FailReads(std::nullopt);
  Run(3.0f);
  EXPECT_TRUE(session->dataController().recordLoaded());
  EXPECT_EQ(record().money, 77777);
  EXPECT_EQ(StoredRecord().money, 77777) << "the postponed save wrote the real record";
}

// The slot will not open: the old local copy stays in the preferences, nothing is written,
// and the notice says the game keeps trying. Once the slot opens the copy moves in, and it
// leaves the preferences only when the slot holds it.
TEST_F(LoadAndSaveTest, LocalCopyStaysUntilTheSlotHoldsIt) {
  const std::string localCopy = PlayerDataSerializer::ToLocalForm(RecordWithMoney(4321));
  preferences.SetString("SaveLocal", localCopy);
  gameServices.FailOpens(-1, "the saves folder is a plain file");
  StartGame(2.0f);
  EXPECT_FALSE(session->dataController().recordLoaded());
  EXPECT_EQ(preferences.GetString("SaveLocal"), localCopy);
  EXPECT_EQ(gameServices.Commits(), 0);
  EXPECT_EQ(WaitNotice(), localization.Translate("UI_SaveWait_Open"));
  StopGame();

  // The slot opens but the first write fails: the copy is still kept, the player is told.
  gameServices.FailOpens(0);
  gameServices.FailCommits("No space left on device");
  StartGame();
  EXPECT_EQ(record().money, 4321);
  EXPECT_EQ(WaitNotice(), std::nullopt);
  EXPECT_EQ(preferences.GetString("SaveLocal"), localCopy);
  EXPECT_EQ(SaveFailedToasts().size(), 1u);

  // The next save goes through and reads back: only now does the copy leave.
  gameServices.FailCommits(std::nullopt);
  game().Save();
  Run(0.1f);
  EXPECT_EQ(StoredRecord().money, 4321);
  EXPECT_FALSE(preferences.HasKey("SaveLocal"));
  StopGame();
  StartGame();
  EXPECT_EQ(record().money, 4321) << "the next launch reads the slot";
}

// Moving the local copy in never writes over the slot's own record: that is kept aside first.
TEST_F(LoadAndSaveTest, LocalCopyMovedInKeepsTheSlotsRecordAside) {
  const SavedGameBytes slotRecord = PlayerDataSerializer::Serialize(RecordWithMoney(900));
  gameServices.SetSlotBytes(kSlot, slotRecord);
  preferences.SetString("SaveLocal", PlayerDataSerializer::ToLocalForm(RecordWithMoney(4321)));
  const testing::LogCapture log;
  StartGame();

  EXPECT_EQ(record().money, 4321);
  EXPECT_EQ(StoredRecord().money, 4321);
  ASSERT_EQ(gameServices.KeptAside().size(), 1u);
  EXPECT_EQ(gameServices.KeptAside().begin()->second, slotRecord);
  EXPECT_TRUE(log.Contains(spdlog::level::warn, gameServices.KeptAside().begin()->first))
      << log.Dump();
  EXPECT_FALSE(preferences.HasKey("SaveLocal"));
}

// Unreadable bytes that cannot be moved aside: no restore, nothing written, the notice says
// why, and the move is tried again until it works.
TEST_F(LoadAndSaveTest, AFailedKeepAsideIsRetriedAndShownAndNothingIsWritten) {
  const SavedGameBytes garbage = {0x00, 0x01, 0x02, 0xff, 0x13, 0x37};
  gameServices.SetSlotBytes(kSlot, garbage);
  gameServices.FailKeepAside("permission denied");
  const testing::LogCapture log;
  StartGame(5.0f);
  EXPECT_FALSE(session->dataController().recordLoaded());
  EXPECT_EQ(WaitNotice(), localization.Translate("UI_SaveWait_KeepAside"));
  EXPECT_GE(log.Count(spdlog::level::err, "could not be kept aside"), 2) << "it is retried";
  game().Save();
  Run(0.1f);
  EXPECT_EQ(gameServices.Commits(), 0);
  EXPECT_EQ(gameServices.SlotBytes(kSlot), garbage);

  gameServices.FailKeepAside(std::nullopt);
  Run(2.5f);
  EXPECT_EQ(WaitNotice(), std::nullopt);
  ASSERT_EQ(gameServices.KeptAside().size(), 1u);
  EXPECT_EQ(gameServices.KeptAside().begin()->second, garbage);
  EXPECT_EQ(DialogsTitled("UI_SaveUnreadable_Title"), 1);
  EXPECT_EQ(record().money, 500);
}

// While the slot cannot be read the notice covers the shop: the shop cannot be played, the
// quit question still works, and the notice goes once the record is read and shown.
TEST_F(LoadAndSaveTest, ANoticeHoldsPlayWhileTheSavedGameCannotBeRead) {
  StoreRecord(RecordWithMoney(77777));
  gameServices.FailReads("the cloud is unreachable");
  StartGame();
  EXPECT_EQ(WaitNotice(), localization.Translate("UI_SaveWait_Read"));
  Click(HudBuilder::kOptionsButton);
  Run(0.3f);
  EXPECT_FALSE(OptionsOpen()) << "the notice takes the click";

  PressBack();
  Click("Button_1");  // the quit question is above the notice: stay
  EXPECT_FALSE(session->engine().quitRequested());
  EXPECT_EQ(WaitNotice(), localization.Translate("UI_SaveWait_Read"));

  gameServices.FailReads(std::nullopt);
  Run(3.0f);
  EXPECT_EQ(WaitNotice(), std::nullopt);
  EXPECT_EQ(HudBronze(), "777");
  Click(HudBuilder::kOptionsButton);
  Run(0.3f);
  EXPECT_TRUE(OptionsOpen());
}

// A local save asked for before the load completes waits for it, as a slot save does, and
// then writes the player's own record.
TEST_F(LoadAndSaveTest, LocalSaveWaitsForTheLoad) {
  StoreRecord(RecordWithMoney(77777));
  gameServices.FailReads("the cloud is unreachable");
  StartGame();
  session->dataController().SaveLocal();
  EXPECT_FALSE(preferences.HasKey("SaveLocal"));

  gameServices.FailReads(std::nullopt);
  Run(3.0f);
  ASSERT_TRUE(preferences.HasKey("SaveLocal"));
  const Result<PlayerData> local =
      PlayerDataSerializer::FromLocalForm(preferences.GetString("SaveLocal"));
  ASSERT_TRUE(local.ok()) << local.error();
  EXPECT_EQ(local.value().money, 77777);
}

// A save that fails (a full disk, a record too large to read back) leaves the slot's previous
// save as it was, is said once however often the game saves meanwhile, and the next save
// event writes the record once it can.
TEST_F(LoadAndSaveTest, AFailedSaveIsSaidOnceAndTriedAgainAtTheNextSave) {
  StoreRecord(RecordWithMoney(900));
  StartGame();
  gameServices.FailCommits("No space left on device");
  record().money = 901;
  game().Save();
  Run(0.1f);
  game().Save();
  Run(0.1f);
  EXPECT_EQ(StoredRecord().money, 900);
  const std::vector<std::string> told = SaveFailedToasts();
  ASSERT_EQ(told.size(), 1u);
  EXPECT_NE(told[0].find("No space left on device"), std::string::npos) << told[0];

  gameServices.FailCommits(std::nullopt);
  game().Save();
  Run(0.1f);
  EXPECT_EQ(StoredRecord().money, 901);

  // Two million entries make a stream larger than any the reader accepts: it is refused
  // before anything is written.
  const int commits = gameServices.Commits();
  record().item.assign(2'100'000, ItemList(18, 1, 0, 0, 0));
  game().Save();
  Run(0.1f);
  EXPECT_EQ(gameServices.Commits(), commits);
  EXPECT_EQ(StoredRecord().money, 901);
  ASSERT_EQ(SaveFailedToasts().size(), 2u) << "a new failure after a good save is said";
  EXPECT_NE(SaveFailedToasts()[1].find("read back"), std::string::npos) << SaveFailedToasts()[1];
}

// The game on its local saved-game slots, written to a disk that fails on request.
class DiskFaultTest : public LoadAndSaveTest {
 protected:
  void StartOnDisk(const std::filesystem::path& root) {
    auto opened = DataDirectory::At(root);
    ASSERT_TRUE(opened.ok()) << opened.error();
    data.emplace(std::move(opened).value());
    local = std::make_unique<LocalGameServices>(*data, completions, overlays, &localization);
    local->WriteSlotsThrough(disk);
    gameServicesInUse = local.get();
    StartGame();
  }

  std::filesystem::path SlotFile() const { return data->File("saves") / "MY_SAVE_GAME.sav"; }

  int MoneyOnDisk() const {
    const auto bytes = AtomicFile::ReadBytes(SlotFile());
    if (!bytes.ok()) throw std::runtime_error(bytes.error());
    const auto read = PlayerDataSerializer::Deserialize(*bytes);
    if (!read.ok()) throw std::runtime_error("the slot does not read: " + read.error());
    return read.value().money;
  }

  void SaveAndSettle() {
    game().Save();
    Run(0.1f);
  }

  FaultyFileCalls disk;
  std::optional<DataDirectory> data;
  std::unique_ptr<LocalGameServices> local;
};

// Every way the disk can fail a save, played through the game: the previous save stays whole,
// the player is told once however often the game saves meanwhile, and the next save event
// after the disk is mended writes the record.
TEST_F(DiskFaultTest, APreviousSaveSurvivesEveryDiskFault) {
  using Fault = FaultyFileCalls::Fault;
  for (const Fault fault :
       {Fault::kNoSpace, Fault::kFlushFails, Fault::kRenameFails, Fault::kReadOnlyFolder}) {
    SCOPED_TRACE(static_cast<int>(fault));
    const testing::TempDirectory folder;
    disk.Clear();
    StartOnDisk(folder.Path());
    record().money = 900;
    SaveAndSettle();
    ASSERT_EQ(MoneyOnDisk(), 900);

    const std::size_t toldBefore = SaveFailedToasts().size();
    disk.Inject(fault);
    record().money = 901;
    SaveAndSettle();
    SaveAndSettle();
    EXPECT_EQ(MoneyOnDisk(), 900);
    EXPECT_EQ(SaveFailedToasts().size(), toldBefore + 1);
    EXPECT_EQ(folder.List("saves"), std::vector<std::string>{"MY_SAVE_GAME.sav"});

    disk.Clear();
    SaveAndSettle();
    EXPECT_EQ(MoneyOnDisk(), 901);
    StopGame();
    gameServicesInUse = nullptr;
    local.reset();
  }
}

TEST_F(LoadAndSaveTest, BackKeySavesAndAsksBeforeQuitting) {
  StartGame();
  record().money = 640;
  PressBack();
  EXPECT_EQ(StoredRecord().money, 640);
  const OverlayItem* dialog = overlays.Newest(OverlayKind::Dialog);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->title, "( ! )");
  EXPECT_EQ(dialog->message, localization.Translate("Noti_Quit"));
  EXPECT_TRUE(game().IsPaused());

  Click("Button_1");  // "no"
  EXPECT_FALSE(game().IsPaused());
  EXPECT_FALSE(session->engine().quitRequested());

  record().money = 641;
  PressBack();
  Click("Button_0");  // "yes"
  EXPECT_TRUE(session->engine().quitRequested());
  EXPECT_EQ(StoredRecord().money, 641);
}

TEST_F(LoadAndSaveTest, HoldingTheBackKeyDropsTheRepeatedDialogs) {
  StartGame();
  session->engine().input().PressKey(KeyCode::Escape);
  Run(0.2f);
  session->engine().input().ReleaseKey(KeyCode::Escape);
  EXPECT_EQ(std::count_if(overlays.Items().begin(), overlays.Items().end(),
                          [](const OverlayItem& item) { return item.kind == OverlayKind::Dialog; }),
            1);
}

}  // namespace
}  // namespace anvil
