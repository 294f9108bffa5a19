/*
 * Plays whole roulette games through clicks on the running game, then checks the scene, the live
 * record and the stored one. A test stores a record, walks to the roulette, pays, throws at a
 * chosen face angle and reads the result panel. The order matters: a throw needs a ready dagger,
 * the goods appear once the chest is opened, and the confirm button takes them. A paid game is
 * also noted under kPendingKey in the preferences, which outlives StopGame, so tests that play
 * several games in a loop delete that key after each.
 */
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "GameTestFixture.h"
#include "adventure/Dagger.h"
#include "adventure/RouletteManager.h"
#include "adventure/ShieldZones.h"
#include "core/TextString.h"
#include "items/ItemDatabase.h"
#include "items/ItemSlotManager.h"
#include "items/catalogue/MA_Item.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIWindow.h"
#include "scenes/hud/HudBuilder.h"
#include "scenes/stations/RouletteBuilder.h"
#include "scenes/windows/NotificationBoxBuilder.h"

namespace anvil {
namespace {

using Roulette = RouletteBuilder;

// The treasure roulette as a player plays it: two steps left of the counters, paying with a
// pay button, throwing with a click at the turning shield, opening the chest and taking its
// goods; then the restarts.
class RouletteTest : public GameTestFixture {
 protected:
  static constexpr float kFaceRadius = 110.0f;  // where on the face the player aims

  // The record is stored before StartGame because the game takes its money and runes from there as
  // it starts. SetString readies the shared texts that the tests later compare with the notices.
  void StartWith(int money, int runes) {
    PlayerData stored;
    stored.money = money;
    stored.runes = runes;
    StoreRecord(stored);
    StartGame();
    TextString::Shared(localization).SetString();
  }
  void GoToTheRoulette() {
    Click(HudBuilder::kLeftButton);
    Run(0.8f);
    Click(HudBuilder::kLeftButton);
    Run(0.8f);
  }

  // Looked up anew on each call, so after a restart the helpers reach the new game's manager and
  // not one from the stopped game.
  RouletteManager& roulette() const { return *game().rouletteManager; }
  // An object that is not found counts as not shown, the same as one that is inactive.
  bool Shown(const std::string& name) const {
    const GameObject* object = scene().Find(name);
    return object && object->activeInHierarchy();
  }
  bool PanelShown() const { return roulette().resultPanel->IsVisible(); }
  bool NoticeShown() const { return game().noti_window->IsVisible(); }
  std::string Notice() const { return game().noti_Text->text(); }

  // A click at a point of the world, through the screen as the camera shows it.
  void ClickAtWorld(Vector2 world) {
    // Press and release fall on the same screen point, which makes them a click, and the short run
    // afterwards lets the game act on it.
    const Vector2 screen = Camera::Main(session->engine())->WorldToScreen({world.x, world.y, 0});
    input().PointerDown(screen);
    input().PointerUp(screen);
    Run(0.05f);
  }
  Vector2 ShieldCentre() const {
    const Vector3 centre = Object(Roulette::kShield).WorldPosition();
    return {centre.x, centre.y};
  }
  // Aims at a face angle (degrees clockwise from the face's +x axis) where the spot will be
  // when the dagger arrives, as a player who leads the turning shield does.
  void ThrowAtFaceAngle(float degrees) {
    const RouletteManager& r = roulette();
    // The shield turns spinRot / endSpinSpeed degrees a second. At 360 and 4, for instance, that
    // is 90 degrees a second, so a flight of 0.5 s would add 45 degrees to the present turn.
    // Without this lead the dagger would land behind the spot aimed at.
    const float turnNow = Object(Roulette::kShield).transform.localEulerAngles.z;
    const float flight = r.daggerFlightDelay + r.daggerFlightSeconds + 0.04f;
    const float turnThen = turnNow + r.spinRot / r.endSpinSpeed * flight;
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    // The aim is first a point on the unturned face: 45 degrees gives about (77.8, 77.8) and 90
    // degrees gives (0, 110). ToWorld then applies the shield's centre and the turn expected on
    // arrival.
    const Vector2 face{std::cos(radians) * kFaceRadius, std::sin(radians) * kFaceRadius};
    ClickAtWorld(ShieldZones::ToWorld(face, ShieldCentre(), turnThen, 1.0f));
  }
  // Pays with money and waits until the dagger is ready.
  void PayAndWait(const char* button = Roulette::kPayMoneyButton) {
    Click(button);
    Run(2.0f);
    ASSERT_TRUE(roulette().isReady);
  }
  // The whole throw: the flight, the stop, the turn back and the close-up.
  void ThrowAndWatch(float degrees) {
    ThrowAtFaceAngle(degrees);
    Run(5.0f);
  }

  // Adds up all entries with the ID, since one item may be spread over several, and gives 0 when
  // there is none. Runes are not looked up here: the record keeps them in a field of their own.
  int RecordAmount(int id) const {
    int amount = 0;
    for (const ItemList& entry : record().item) {
      if (entry.itemID == id) amount += entry.itemAmount;
    }
    return amount;
  }
  // Lists what the active, filled slots show. An item won twice appears twice as the same pointer,
  // which the counting of winnings relies on.
  std::vector<MA_Item*> Goods() const {
    std::vector<MA_Item*> goods;
    for (ItemSlotManager* slot : roulette().slots) {
      if (slot->gameObject().activeSelf() && slot->GetInfo()) goods.push_back(slot->GetInfo());
    }
    return goods;
  }
};

TEST_F(RouletteTest, TheRoulettesControlsShowOnlyAtTheRoulette) {
  StartWith(20000, 0);
  EXPECT_FALSE(Shown(Roulette::kPayMoneyButton));
  GoToTheRoulette();
  EXPECT_TRUE(Shown(Roulette::kPayMoneyButton));
  EXPECT_TRUE(Shown(Roulette::kPayRuneButton));
  EXPECT_TRUE(Shown(Roulette::kStartCoin));
  EXPECT_EQ(Object(Roulette::kHint).GetComponent<Text>()->text(),
            localization.Translate(RouletteManager::kHintPay));
  Click(HudBuilder::kRightButton);
  Run(0.8f);
  EXPECT_FALSE(Shown(Roulette::kPayMoneyButton));
  EXPECT_FALSE(Shown(Roulette::kStartCoin));
}

TEST_F(RouletteTest, AGameStartsOnlyWhenThePriceIsThere) {
  struct Case {
    int money;
    int runes;
    const char* button;
    bool starts;
    int moneyAfter;
    int runesAfter;
  };
  // The rows stand on both sides of each price: 9999 bronze is one short and stays untouched,
  // while 10000 is exactly enough and leaves 0. In the same way no rune is refused and one rune is
  // spent.
  for (const Case& c : {Case{9999, 0, Roulette::kPayMoneyButton, false, 9999, 0},
                        Case{10000, 0, Roulette::kPayMoneyButton, true, 0, 0},
                        Case{0, 0, Roulette::kPayRuneButton, false, 0, 0},
                        Case{0, 1, Roulette::kPayRuneButton, true, 0, 0}}) {
    SCOPED_TRACE(std::string(c.button) + " with " + std::to_string(c.money) + " bronze, " +
                 std::to_string(c.runes) + " runes");
    StartWith(c.money, c.runes);
    GoToTheRoulette();
    Click(c.button);
    Run(2.0f);
    EXPECT_EQ(roulette().isPlaying(), c.starts);
    EXPECT_EQ(roulette().isReady, c.starts);
    EXPECT_EQ(record().money, c.moneyAfter);
    EXPECT_EQ(record().runes, c.runesAfter);
    EXPECT_EQ(Shown(HudBuilder::kLeftButton), !c.starts) << "the camera's arrows";
    EXPECT_EQ(Shown(Roulette::kDagger), c.starts);
    if (c.starts) {
      EXPECT_EQ(StoredRecord().money, c.moneyAfter) << "the payment is saved at once";
      EXPECT_EQ(StoredRecord().runes, c.runesAfter);
      EXPECT_FALSE(NoticeShown());
    } else {
      EXPECT_TRUE(NoticeShown());
      // Making one side a std::string compares the button names by their text; two plain char
      // pointers would be compared by address.
      EXPECT_EQ(Notice(), c.button == std::string(Roulette::kPayMoneyButton)
                              ? TextString::Shared(localization).Deficient_Money
                              : TextString::Shared(localization).Deficient_Runes);
    }
    // The game is stopped before its services are replaced. The pending note must go too: a row
    // that paid leaves one behind, and the next game would then offer the paid throw in place of
    // the money button.
    StopGame();
    gameServices = FakeGameServices();
    preferences.DeleteKey(RouletteManager::kPendingKey);
  }
}

TEST_F(RouletteTest, AClickOnTheDaggerOrTheWallThrowsNothing) {
  StartWith(10000, 0);
  GoToTheRoulette();
  PayAndWait();
  const Vector3 rest = Object(Roulette::kDagger).WorldPosition();
  // Neither click may count as a throw. The second lies about 429 units from the shield's centre,
  // far outside the radius of 110 that the other throws aim at. The run of one second would give a
  // thrown dagger time to leave its rest, so an unchanged position shows that it never flew.
  ClickAtWorld({rest.x + 40.0f, rest.y});                                // on the blade
  ClickAtWorld({ShieldCentre().x + 380.0f, ShieldCentre().y - 200.0f});  // on the wall
  Run(1.0f);
  EXPECT_TRUE(roulette().isReady);
  EXPECT_EQ(Object(Roulette::kDagger).WorldPosition(), rest);
}

// A throw into each chest zone wins its chest: as many goods as its grade plus one, opened by a
// click and taken into the inventory, where the record, the grids and the held list agree.
TEST_F(RouletteTest, ADaggerInAChestWinsItsGoods) {
  struct Case {
    float angle;  // the zone's middle on the face
    int grade;
  };
  // The chests' middles lie 90 degrees apart, so the angle is 45 + 90 * grade: grade 2 sits at 225
  // degrees and must give three goods.
  for (const Case& c : {Case{45.0f, 0}, Case{135.0f, 1}, Case{225.0f, 2}, Case{315.0f, 3}}) {
    SCOPED_TRACE("chest " + std::to_string(c.grade + 1));
    StartWith(10000, 0);
    GoToTheRoulette();
    PayAndWait();
    ThrowAndWatch(c.angle);
    ASSERT_TRUE(PanelShown());
    EXPECT_TRUE(roulette().dagger->isSuccess);
    EXPECT_EQ(roulette().resultGrade, c.grade);
    EXPECT_TRUE(Shown(Roulette::kChestButton));
    EXPECT_FALSE(Shown(Roulette::kConfirmButton)) << "the chest is opened first";
    EXPECT_FALSE(Shown(Roulette::kFailedText));

    Click(Roulette::kChestButton);
    const std::vector<MA_Item*> goods = Goods();
    ASSERT_EQ(static_cast<int>(goods.size()), c.grade + 1);
    std::vector<int> before;
    for (const MA_Item* item : goods) {
      EXPECT_TRUE(item->IsMaterial());
      // Both ends of the excluded range are themselves excluded.
      EXPECT_TRUE(item->ID < RouletteManager::kFirstExcludedID ||
                  item->ID > RouletteManager::kLastExcludedID);
      // The two lower grades must give Uncommon goods only; for the higher grades the quality is
      // left open.
      if (c.grade < 2) {
        EXPECT_EQ(item->Quality, ItemQuality::Uncommon) << item->itemName;
      }
      // Amounts are read before the confirm button adds the goods. Runes get an entry as well, so
      // that before[i] stays in step with goods[i].
      before.push_back(item->ID == kRuneID ? record().runes : RecordAmount(item->ID));
    }
    Click(Roulette::kConfirmButton);
    EXPECT_FALSE(PanelShown());
    for (std::size_t i = 0; i < goods.size(); ++i) {
      MA_Item* item = goods[i];
      // Goods may repeat, so each is checked against its full count. With goods A, A, B and 5 of A
      // held before, won is 2 and both passes over A expect 7.
      const int won = static_cast<int>(std::count(goods.begin(), goods.end(), item));
      if (item->ID == kRuneID) {
        // The game began with no runes, so the runes held now are exactly those won.
        EXPECT_EQ(record().runes, won);
        continue;
      }
      EXPECT_EQ(RecordAmount(item->ID), before[i] + won) << item->itemName;
      // The same amount is asked for in three places, by item, by name and from the record, so a
      // good added to only some of them fails here.
      EXPECT_EQ(game().CheckStockAmount(item), RecordAmount(item->ID)) << item->itemName;
      EXPECT_EQ(ItemDatabase::Instance()->GetAmountItem(item->itemName), RecordAmount(item->ID));
    }
    EXPECT_EQ(StoredRecord().item.size(), record().item.size()) << "the goods taken are saved";
    Run(1.2f);
    EXPECT_TRUE(Shown(Roulette::kPayMoneyButton)) << "reset for the next game";
    EXPECT_TRUE(Shown(HudBuilder::kLeftButton));
    EXPECT_FALSE(Shown(Roulette::kDagger));
    StopGame();
    gameServices = FakeGameServices();
    preferences.DeleteKey(RouletteManager::kPendingKey);
  }
}

TEST_F(RouletteTest, ADaggerBetweenTheChestsWinsNothingAndTheConfirmOnlyResets) {
  StartWith(10000, 0);
  GoToTheRoulette();
  PayAndWait();
  const std::size_t entries = record().item.size();
  // 90 degrees is halfway between the chest middles at 45 and 135.
  ThrowAndWatch(90.0f);
  ASSERT_TRUE(PanelShown());
  EXPECT_FALSE(roulette().dagger->isSuccess);
  EXPECT_TRUE(Shown(Roulette::kFailedText));
  EXPECT_FALSE(Shown(Roulette::kChestButton));
  EXPECT_TRUE(Goods().empty());
  // Escape does what the panel's button does.
  session->engine().input().PressKey(KeyCode::Escape);
  Run(0.05f);
  session->engine().input().ReleaseKey(KeyCode::Escape);
  EXPECT_FALSE(PanelShown());
  // The one key press is used up by the panel and must not go on to open the quit question as
  // well.
  EXPECT_FALSE(game().QuitQuestionOpen());
  EXPECT_EQ(record().item.size(), entries);
  // A miss gives nothing back: the 10000 paid are gone.
  EXPECT_EQ(record().money, 0);
  Run(1.2f);
  EXPECT_TRUE(Shown(Roulette::kPayMoneyButton));
}

TEST_F(RouletteTest, AFullInventoryKeepsTheChestUntilThereIsRoom) {
  StartWith(10000, 0);
  // Hatchets go in one at a time until there is no room for another. Each takes up the room of one
  // good, so removing four later makes room for exactly the four goods of this chest.
  MA_Item* hatchet = ItemDatabase::Instance()->GetByItemID(154);
  while (game().CheckInventoryEmptyByAmount(1)) game().AddItem(hatchet, 1, 0);
  GoToTheRoulette();
  PayAndWait();
  ThrowAndWatch(315.0f);  // four goods
  ASSERT_TRUE(Shown(Roulette::kChestButton));
  Click(Roulette::kChestButton);
  EXPECT_TRUE(NoticeShown());
  EXPECT_EQ(Notice(), TextString::Shared(localization).Deficient_Slot);
  EXPECT_TRUE(Shown(Roulette::kChestButton)) << "the chest stays to be opened later";
  Click(NotificationBoxBuilder::kOk);
  for (int i = 0; i < 4; ++i) game().RemoveItem(hatchet, 1);
  Click(Roulette::kChestButton);
  ASSERT_EQ(Goods().size(), 4u);
  // Room is checked twice, on opening the chest and on taking the goods. Filling the inventory
  // again while the goods are on show brings about the second refusal.
  for (int i = 0; i < 4; ++i) game().AddItem(hatchet, 1, 0);
  Click(Roulette::kConfirmButton);
  EXPECT_TRUE(PanelShown()) << "no room to take the goods";
  EXPECT_EQ(Notice(), TextString::Shared(localization).Deficient_Slot);
  Click(NotificationBoxBuilder::kOk);
  for (int i = 0; i < 4; ++i) game().RemoveItem(hatchet, 1);
  Click(Roulette::kConfirmButton);
  EXPECT_FALSE(PanelShown());
}

// A restart mid-throw gives back the paid throw; a restart with a chest won shows that very
// chest again. Nothing paid for is lost, and nothing is paid twice.
TEST_F(RouletteTest, ARestartMidGameLosesNothing) {
  StartWith(10000, 0);
  GoToTheRoulette();
  PayAndWait();
  ThrowAtFaceAngle(225.0f);
  // Stopping this early leaves the throw undecided, so only the payment can be carried over to the
  // next start.
  Run(0.2f);  // the dagger in the air
  StopGame();

  // StartGame and not StartWith, which would store a fresh record over the one the stopped game
  // saved.
  StartGame();
  EXPECT_EQ(record().money, 0);
  GoToTheRoulette();
  EXPECT_TRUE(Shown(Roulette::kPaidThrowButton));
  EXPECT_FALSE(Shown(Roulette::kPayMoneyButton));
  Click(Roulette::kPaidThrowButton);
  Run(2.0f);
  ASSERT_TRUE(roulette().isReady) << "the paid throw, with no second payment";
  EXPECT_EQ(record().money, 0);
  ThrowAndWatch(225.0f);
  ASSERT_TRUE(Shown(Roulette::kChestButton));
  Click(Roulette::kChestButton);
  // IDs are kept instead of item pointers because they are compared with goods shown by a later
  // game.
  std::vector<int> won;
  for (const MA_Item* item : Goods()) won.push_back(item->ID);
  ASSERT_EQ(won.size(), 3u);
  // The chest has been opened but the goods are not yet taken, so the win is still pending when
  // the game stops.
  StopGame();

  StartGame();
  GoToTheRoulette();
  ASSERT_TRUE(PanelShown()) << "the chest won waits at the roulette";
  EXPECT_TRUE(Shown(Roulette::kChestButton));
  EXPECT_FALSE(Shown(Roulette::kPayMoneyButton));
  Click(Roulette::kChestButton);
  std::vector<int> again;
  for (const MA_Item* item : Goods()) again.push_back(item->ID);
  // Equal lists, order included, mean that the goods were kept with the win and not drawn again on
  // the second opening.
  EXPECT_EQ(again, won);
  Click(Roulette::kConfirmButton);
  for (const int id : won) {
    if (id != kRuneID) {
      EXPECT_GE(RecordAmount(id), 1);
    }
  }
  StopGame();

  // A third start shows that taking the goods settled the game: neither the chest nor a paid throw
  // is offered again.
  StartGame();
  GoToTheRoulette();
  EXPECT_FALSE(PanelShown()) << "taken once";
  EXPECT_TRUE(Shown(Roulette::kPayMoneyButton));
  EXPECT_FALSE(Shown(Roulette::kPaidThrowButton));
}

TEST_F(RouletteTest, AnUnreadableNoteOfAPaidGameGivesTheThrowBack) {
  for (const char* note : {"chest:9:x", "chest:1:999999"}) {
    SCOPED_TRACE(note);
    // The note is in place before the game starts, and the player has no money or runes, so the
    // throw offered can only come from the note. The game also replaces the note with "paid", the
    // form that stands for a throw still owed.
    preferences.SetString(RouletteManager::kPendingKey, note);
    StartWith(0, 0);
    GoToTheRoulette();
    EXPECT_FALSE(PanelShown());
    EXPECT_TRUE(Shown(Roulette::kPaidThrowButton));
    EXPECT_EQ(preferences.GetString(RouletteManager::kPendingKey), "paid");
    StopGame();
    preferences.DeleteKey(RouletteManager::kPendingKey);
  }
}

}  // namespace
}  // namespace anvil
