#include <algorithm>

#include "GameTestFixture.h"
#include "core/save/PlayerDataSerializer.h"
#include "platform/ui/Text.h"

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
