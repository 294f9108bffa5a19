/*
 * Drives an expedition from departure to its end and compares what the widgets show with the
 * preferences, the live record and the record stored in the slot. A test seeds the stored state
 * first, because the game reads it at start, then sends a party, moves the fake clock and clicks
 * through the outcome. StopGame followed by StartGame acts as a restart: the clock, the
 * preferences and the slot live on in the fixture, while the session is built anew. Values tuned
 * on the adventure manager are therefore set after the start and before the step that uses them.
 */
#include <array>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "adventure/AdventureManager.h"
#include "adventure/PartyEquipment.h"
#include "core/TextString.h"
#include "items/Assign.h"
#include "items/ItemDatabase.h"
#include "items/ItemSlotManager.h"
#include "items/catalogue/MA_Item.h"
#include "items/catalogue/MA_ItemList.h"
#include "items/catalogue/MA_ItemListsManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIWindow.h"
#include "scenes/features/AdventureBuilder.h"
#include "scenes/features/AdventureRunBuilder.h"
#include "scenes/features/WorldMapBuilder.h"
#include "tests/integration/GameTestFixture.h"

namespace anvil {
namespace {

using Win = AdventureRunBuilder;
using std::chrono::minutes;
using std::chrono::seconds;

// The expedition run in the real game scene on the shipped content: a party sent against the
// giant rat (strength 18) on the easiest difficulty, its travel against the fake device clock
// through restarts, the progress window's buttons clicked as a player would, the chest's goods
// in the record, the grids and the held list, runes, cancelling, failure, and stored values
// that do not read.
class ExpeditionRunTest : public GameTestFixture {
 protected:
  // The monster's catalogue ID, which is also the number expected in the preferences. The stored
  // cases at the end of the tests repeat it as a plain 10, so the two must change together.
  static constexpr int kRat = 10;
  static constexpr int kLevel = 5;

  // A smith of the level that opens expeditions, with `runes` runes and `items` in stock.
  void StartWith(int runes = 0, std::vector<ItemList> items = {}) {
    // The consent, the record and the difficulty are all in place before StartGame, so the session
    // finds them when it opens. Difficulty 0 is what makes the travel ten minutes long in the
    // tests below.
    notifications.SetConsent(true);
    PlayerData stored;
    stored.level = kLevel;
    stored.runes = runes;
    stored.item = std::move(items);
    StoreRecord(stored);
    preferences.SetInt(AdventureManager::kDifficultyKey, 0);
    StartGame(1.5f);
  }

  // What the set-up leaves behind once a party is hired against a monster: its choice and the
  // party's own attack and defence (the set-up's start button then calls StartAdventure).
  void Send(int monster, int attack, int defence) {
    // The manager receives a pointer into its own monster list, not a copy. An unknown ID gives
    // null, and the assertion then stops before StartAdventure is called.
    adventure().selectedMonster = Monster(monster);
    ASSERT_NE(adventure().selectedMonster, nullptr);
    adventure().mercenaryTotalDamage = attack;
    adventure().mercenaryTotalArmor = defence;
    adventure().StartAdventure();
    // Running frames does not move the fake clock, so after this settling time the countdown still
    // reads the full 10:00.
    Run(1.1f);
  }
  // Against strength 18, an attack of 30 is enough alone, while 8 and 2 make only 10 together. The
  // first party is recorded as a certain win, the second as not sure.
  void SendCertain() { Send(kRat, 30, 10); }
  void SendUncertain() { Send(kRat, 8, 2); }

  // Moves the device clock on and lets the countdown take its next step.
  void Pass(std::chrono::seconds by) {
    // The clock moves first, so the countdown step taken during the frames already sees the new
    // time. The frames last a little over a second to be sure that such a step falls within them.
    clock.Advance(by);
    Run(1.1f);
  }

  AdventureManager& adventure() const { return *game().adventureManager; }
  MA_Item* Monster(int id) const {
    for (MA_Item& monster : adventure()._MonsterList->itemList) {
      if (monster.ID == id) return &monster;
    }
    return nullptr;
  }
  // An object that is missing counts as not shown, just like an inactive one. TextOf and Handle go
  // through Object instead, which throws when the name is not found.
  bool Shown(const std::string& name) const {
    const GameObject* object = scene().Find(name);
    return object && object->activeInHierarchy();
  }
  std::string TextOf(const std::string& name) const {
    return Object(name).GetComponent<Text>()->text();
  }
  // Joins the two texts exactly as the widgets hold them: 65 seconds left must read 1:05, so the
  // zero in front of the seconds comes from the game.
  std::string Countdown() const {
    return TextOf(Win::kTimerMinute) + ":" + TextOf(Win::kTimerSecond);
  }
  std::string Handle() const { return Object(Win::kHandle).GetComponent<Image>()->sprite; }
  // Reads the stored flag rather than the manager's isTraveling, since the flag is what a restart
  // has to go by.
  bool Traveling() const { return preferences.GetBool(AdventureManager::kTravelingKey, false); }
  // A hidden window counts as no notice, whatever its text still holds. Tests that expect the same
  // notice twice hide the window in between, so that the second check cannot pass on the first
  // message.
  std::string Notice() const {
    return game().noti_window->IsVisible() ? game().noti_Text->text() : "";
  }
  const TextString& Texts() const { return TextString::Shared(localization); }

  // How many of an item the record, the grids and the held list count.
  struct Counts {
    // The three counts are compared as one value, so a test fails as soon as a single store
    // disagrees with the others.
    int record = 0;
    int grids = 0;
    int held = 0;
    bool operator==(const Counts&) const = default;
  };
  Counts CountOf(const MA_Item& item) const {
    // The record may hold an item in several entries, so their amounts are added up. The held list
    // is asked by name for a material's amount, but other pieces stand in it one by one and are
    // counted by ID.
    Counts counts;
    for (const ItemList& entry : record().item) {
      if (entry.itemID == item.ID) counts.record += entry.itemAmount;
    }
    counts.grids = game().CheckStockAmount(&item);
    if (item.IsMaterial()) {
      counts.held = ItemDatabase::Instance()->GetAmountItem(item.itemName);
    } else {
      for (const MA_Item* piece : ItemDatabase::Instance()->items) {
        if (piece->ID == item.ID) ++counts.held;
      }
    }
    return counts;
  }

  // The goods the result's slots show, by name.
  std::vector<std::pair<MA_Item*, int>> ShownRewards() const {
    std::vector<std::pair<MA_Item*, int>> shown;
    // Slots that are inactive or empty are skipped, so the size of the result is the number of
    // goods the player really sees.
    for (ItemSlotManager* slot : adventure().clear_ItemSlot) {
      if (slot->gameObject().activeInHierarchy() && slot->IsAssigned()) {
        shown.emplace_back(slot->GetInfo(), slot->item_Amount);
      }
    }
    return shown;
  }

  // Distinct pieces of armour, enough to fill `slots` inventory slots.
  std::vector<ItemList> Pieces(int slots) const {
    // Each piece has a different ID, so that none can share a slot and removing one frees exactly
    // one slot. The caller keeps the number within the length of the armour list.
    std::vector<ItemList> pieces;
    const MA_ItemList& armour = *MA_ItemListsManager::instance()->ListAt(0);
    for (int i = 0; i < slots; ++i) {
      pieces.emplace_back(armour.itemList[static_cast<std::size_t>(i)].ID, 1, 0, 0,
                          ItemList::kNoSlot);
    }
    return pieces;
  }
};

// Follows one expedition from start to payout, with a restart in the middle. The clock moves by
// 535, 60 and 5 seconds, which add up to the 600 of the travel, so every countdown below can be
// worked out by hand.
TEST_F(ExpeditionRunTest, ACertainExpeditionRunsThroughARestartAndItsChestPaysIntoTheRecord) {
  StartWith();
  const int moneyBefore = record().money;
  SendCertain();

  // Travelling: the progress window shows the rat, the full ten minutes and a notice waits.
  EXPECT_TRUE(Shown(Win::kProgressWindow));
  EXPECT_TRUE(Traveling());
  EXPECT_EQ(preferences.GetInt(AdventureManager::kSelectedMonsterKey, 0), kRat);
  EXPECT_FALSE(preferences.GetBool(AdventureManager::kNotSureKey, true)) << "a certain win";
  EXPECT_EQ(TextOf(Win::kMonsterName), localization.Translate("giant rat"));
  EXPECT_EQ(TextOf(Win::kState), localization.Translate("Expedition_StateTraveling"));
  EXPECT_EQ(Countdown(), "10:00");
  EXPECT_EQ(record().OriginSetTime, 600);
  // The record keeps the goal as text, so it is parsed back before it is compared with the clock.
  // The pending notice must fire at that same moment.
  const std::optional<DeviceClock::TimePoint> goal = clock.ParseDateTime(*record().GoalTime);
  ASSERT_TRUE(goal.has_value());
  EXPECT_EQ(*goal, clock.Now() + minutes(10));
  ASSERT_EQ(notifications.Pending().size(), 1u);
  EXPECT_EQ(notifications.Pending()[0].fireTime, *goal);
  EXPECT_EQ(notifications.Pending()[0].body, localization.Translate("Expedition_NoticeBody"));
  EXPECT_TRUE(Shown(Win::kCancelButton));
  EXPECT_TRUE(Shown(Win::kRuneButton));
  EXPECT_FALSE(Shown(Win::kCompleteButton));
  EXPECT_EQ(StoredRecord().GoalTime, record().GoalTime) << "the start is kept at once";

  // 600 less 535 leaves 65 seconds, just outside the last tenth of the travel, which is 60
  // seconds. The handle is therefore still the normal one.
  Pass(seconds(535));
  EXPECT_EQ(Countdown(), "1:05");
  EXPECT_EQ(Handle(), AdventureManager::kHandleNormal);
  EXPECT_TRUE(Shown(Win::kSkull));

  // Closed for a minute: the travel went on meanwhile, and the expedition button shows it.
  StopGame();
  // No session exists while this minute passes, so the 0:05 seen after the restart can only come
  // from the stored goal: 65 less 60.
  clock.Advance(seconds(60));
  StartGame(1.5f);
  ASSERT_FALSE(Shown(Win::kProgressWindow));
  Click(AdventureBuilder::kAdventureButton);
  Run(0.5f);
  EXPECT_TRUE(Shown(Win::kProgressWindow)) << "the expedition button opens the travel";
  EXPECT_EQ(Countdown(), "0:05");
  EXPECT_EQ(Handle(), AdventureManager::kHandleFighting) << "the last tenth is the fight";
  EXPECT_FALSE(Shown(Win::kSkull));
  EXPECT_EQ(TextOf(Win::kMonsterName), localization.Translate("giant rat"));

  Pass(seconds(5));
  EXPECT_TRUE(Shown(Win::kCompleteButton));
  EXPECT_TRUE(Shown(Win::kArrivedText));
  EXPECT_FALSE(Shown(Win::kCancelButton));
  EXPECT_FALSE(Shown(Win::kRuneButton));
  EXPECT_TRUE(Shown(Win::kXSign)) << "a certain win crosses the monster out";
  EXPECT_EQ(Handle(), AdventureManager::kHandleClear);
  EXPECT_TRUE(notifications.Pending().empty()) << "the notice is not needed any more";

  Click(Win::kCompleteButton);
  EXPECT_TRUE(Shown(Win::kClearFace));
  EXPECT_FALSE(Shown(Win::kProgressFace));
  EXPECT_TRUE(Shown(Win::kChest));
  EXPECT_EQ(TextOf(Win::kClearTitle), localization.Translate("Expedition_Result"));
  EXPECT_TRUE(Traveling()) << "until the chest is opened";
  std::vector<std::pair<const MA_Item*, int>> dropped;
  const MA_Item& rat = *Monster(kRat);
  for (int line = 1; line <= Stats::kLineCount; ++line) {
    if (adventure().isReward[static_cast<std::size_t>(line - 1)]) {
      dropped.emplace_back(
          ItemDatabase::Instance()->GetMaterialByItemName(rat.itemStats.MaterialName(line)),
          adventure().reward_Amount[static_cast<std::size_t>(line - 1)]);
    }
  }
  // Without this the loop over the drops could run zero times and prove nothing.
  ASSERT_FALSE(dropped.empty()) << "the rat's drops are common: this seed drops some";

  Click(Win::kChest);
  Click(Win::kChest);  // a second press while the chest opens pays nothing more
  Run(2.0f);
  EXPECT_FALSE(Shown(Win::kChest));
  EXPECT_TRUE(Shown(Win::kConfirmButton));
  ASSERT_EQ(ShownRewards().size(), dropped.size());
  for (const auto& [material, amount] : dropped) {
    // The smith began with no stock, so each total must equal the dropped amount itself. A chest
    // paid twice by the second click would show up here as double.
    EXPECT_EQ(CountOf(*material), (Counts{amount, amount, amount})) << material->itemName;
  }
  const int paid = record().money - moneyBefore;
  // The payout may lie a fifth to either side of the monster's sell value: for a value of 100,
  // anything from 80 to 120 passes.
  EXPECT_GE(paid, static_cast<int>(0.8f * static_cast<float>(rat.sellValue)));
  EXPECT_LE(paid, static_cast<int>(1.2f * static_cast<float>(rat.sellValue)));
  // The third price text holds only the remainder below one thousand, without padding: a payout of
  // 1005 would show 5 there.
  EXPECT_EQ(adventure().rewardPrice[2]->text(), std::to_string(paid % 1000));
  EXPECT_TRUE(game().QuestAchieved(23)) << "the easiest difficulty's quest";
  EXPECT_FALSE(Traveling());

  const PlayerData stored = StoredRecord();
  EXPECT_EQ(stored.money, record().money) << "opening the chest saves";
  EXPECT_EQ(stored.item, record().item);

  Click(Win::kConfirmButton);
  Run(0.5f);
  EXPECT_FALSE(Shown(Win::kProgressWindow));
  // A second restart shows that the end of the expedition was stored too, and that the finished
  // travel is not taken up again.
  StopGame();
  StartGame(1.5f);
  EXPECT_FALSE(adventure().isTraveling);
  EXPECT_FALSE(Shown(Win::kProgressWindow));
}

TEST_F(ExpeditionRunTest, InTestModeAnyDifficultyArrivesAfterASecondOverItsFullBar) {
  StartWith();
  game().testMode = true;
  // Set after StartWith, which writes difficulty 0 itself, and before the departure that reads it.
  preferences.SetInt(AdventureManager::kDifficultyKey, 4);
  SendCertain();
  const Slider& bar = *Object(Win::kTravelBar).GetComponent<Slider>();
  // The bar keeps the full length of difficulty 4, in seconds, although the party arrives after
  // one. On arrival its value must jump to the end rather than stand at 1.
  EXPECT_EQ(bar.maxValue(), static_cast<float>(adventure().travelTime[4] * 60));
  EXPECT_FALSE(Shown(Win::kCompleteButton));
  Pass(seconds(1));
  EXPECT_TRUE(Shown(Win::kCompleteButton));
  EXPECT_EQ(bar.value(), bar.maxValue());
}

TEST_F(ExpeditionRunTest, APartyHiredOnTheMapSetsOutWithItsStartButton) {
  using Map = WorldMapBuilder;
  StartWith();
  // Enough money for three hires, written straight into the live record. What they cost is worked
  // out below, so the test does not depend on the prices.
  record().money = 100000;
  Click(AdventureBuilder::kAdventureButton);
  Run(0.4f);
  Click(Map::kAreaButton + std::string("1"));  // the giant rat, the first area's easiest
  Run(0.4f);
  for (int row = 0; row < 3; ++row) Click(Map::kHireButton + std::to_string(row));
  ASSERT_TRUE(Shown(Map::kStartButton)) << TextOf(Map::kVerdict);
  // Taken after the hires and before the departure, so the later comparison shows that starting
  // neither charges again nor gives anything back.
  const int paid = 100000 - record().money;

  Click(Map::kStartButton);
  Run(0.5f);
  EXPECT_TRUE(Traveling());
  EXPECT_TRUE(Shown(Win::kProgressWindow));
  EXPECT_FALSE(Shown(Map::kMap)) << "the map gives way to the travel";
  EXPECT_FALSE(Shown(Map::kSelection));
  EXPECT_EQ(preferences.GetInt(AdventureManager::kSelectedMonsterKey, 0), kRat);
  EXPECT_FALSE(preferences.GetBool(AdventureManager::kNotSureKey, true));
  EXPECT_EQ(Countdown(), "10:00");
  for (int k = 0; k < 3; ++k) EXPECT_FALSE(adventure().PartySlot(k)->IsAssigned()) << k;
  EXPECT_EQ(record().money, 100000 - paid) << "the hire money stays spent";

  // While it travels, the expedition button opens the travel, never the map.
  Click(Win::kCloseButton);
  Run(0.5f);
  Click(AdventureBuilder::kAdventureButton);
  Run(0.5f);
  EXPECT_TRUE(Shown(Win::kProgressWindow));
  EXPECT_FALSE(Shown(Map::kMap));
}

// The mercenary panel as the start sees it: the pieces the player handed to the party.
class PanelPieces final : public PartyEquipment {
 public:
  std::vector<Piece> pieces;
  // Counts the calls, so the test can tell one release of the pieces from none or from several.
  int forgotten = 0;
  std::vector<Piece> HandedPieces() const override { return pieces; }
  void ForgetHandedPieces() override {
    pieces.clear();
    ++forgotten;
  }
};

// Puts a hand-made panel and a hired mercenary into the manager, starts the travel, and checks
// that the equipment is used up everywhere while the mercenary's hire row comes back.
TEST_F(ExpeditionRunTest, TheStartUsesUpTheHandedEquipmentAndReleasesTheParty) {
  StartWith();  // to learn the catalogue's weapons
  const MA_ItemList& weapons = *MA_ItemListsManager::instance()->ListAt(1);
  // Only the ID numbers are carried over the restart; the items themselves are looked up again in
  // the new session.
  const int sword = weapons.itemList[0].ID;
  const int other = weapons.itemList[1].ID;
  StopGame();
  StartWith(0, {ItemList(sword, 1, 2, 0, ItemList::kNoSlot),
                ItemList(other, 1, 0, 0, ItemList::kNoSlot)});
  // Handed over on the panel: the piece left its inventory slot and stays in the record.
  ItemSlotManager* slot = nullptr;
  for (ItemSlotManager* candidate : game().Grid(1)->slots) {
    if (candidate->IsAssigned() && candidate->GetInfo()->ID == sword) slot = candidate;
  }
  ASSERT_NE(slot, nullptr);
  PanelPieces panel;
  panel.pieces = {{slot->GetInfo(), slot->grade}};
  // Emptying the slot imitates the handover: the grid loses the sword while the record keeps its
  // entry. The start then has to take it out of the record as well.
  slot->Unassign();
  PartyEquipment* const shownPanel = adventure().partyEquipment;
  ItemSlotManager* const partySlot = adventure().mercenarySlot_2;
  // The manager now points at a local object. The old panel and party slot are put back at the
  // end, because the session is torn down only after this test's locals are gone.
  adventure().partyEquipment = &panel;
  // Any number but zero would do; it makes the reset to 0 visible.
  adventure().equippedWeapon = 12;

  // One hired mercenary: its hire row is hidden while it is in the party.
  MA_ItemList& mercenaries = *MA_ItemListsManager::instance()->ListAt(4);
  auto* row = scene().CreateObject("HireRow")->AddComponent<ItemSlotManager>();
  auto* member = scene().CreateObject("PartySlot")->AddComponent<ItemSlotManager>();
  row->gameObject().SetActive(false);
  member->Assign(&mercenaries.itemList[0], 1);
  // The ID is the index the hire row is about to get. With three rows present the ID becomes 3,
  // and the push below puts the new row at index 3, so the line must come before the push.
  member->mercenaryID = static_cast<int>(adventure().slots.size());
  adventure().slots.push_back(row);
  adventure().mercenarySlot_2 = member;
  SendCertain();
  EXPECT_TRUE(row->gameObject().activeSelf()) << "the row can be hired again";
  EXPECT_FALSE(member->IsAssigned());
  EXPECT_EQ(panel.forgotten, 1);
  EXPECT_EQ(adventure().equippedWeapon, 0);
  EXPECT_EQ(adventure().mercenaryTotalDamage, 0);
  EXPECT_EQ(adventure().mercenaryTotalArmor, 0);
  const MA_Item& used = *ItemDatabase::Instance()->GetByItemID(sword);
  EXPECT_EQ(CountOf(used), (Counts{0, 0, 0})) << "the sword went with the party";
  // The second weapon was never handed over, so it must remain in all three places. This catches a
  // start that removes more than the panel's pieces.
  EXPECT_EQ(CountOf(*ItemDatabase::Instance()->GetByItemID(other)), (Counts{1, 1, 1}));
  EXPECT_EQ(StoredRecord().item, record().item);
  adventure().partyEquipment = shownPanel;
  adventure().mercenarySlot_2 = partySlot;
  adventure().slots.pop_back();
}

// Ten minutes of travel with five left, two minutes a rune: three runes bring the party home.
struct RuneCase {
  // Also becomes the last part of the test's name, so it has to be unique and made of letters,
  // digits or underscores.
  const char* name;
  int owned;
  const char* shownValue;  // what the dialog says it uses
  int runesAfter;
  int minutesEarlier;
  bool deficient;
};

class ExpeditionRuneTest : public ExpeditionRunTest,
                           public ::testing::WithParamInterface<RuneCase> {};

// With five minutes left and two minutes a rune, two runes cover four minutes and a third is
// needed. Owning three or five therefore spends three, owning two spends both, and owning none
// spends nothing and brings up the notice.
TEST_P(ExpeditionRuneTest, RunesShortenTheTravelAsFarAsTheyReach) {
  const RuneCase& c = GetParam();
  StartWith(c.owned);
  adventure().rune_MinuteByRune = 2;
  SendCertain();
  Pass(minutes(5));
  // Read before any rune is used, as the goal itself is what the runes move.
  const DeviceClock::TimePoint goal = adventure().goalTime;

  Click(Win::kRuneButton);
  ASSERT_TRUE(Shown(Win::kRuneDialog));
  // With too few runes the dialog shows the number owned, but with none at all it shows the three
  // that would be needed.
  EXPECT_EQ(TextOf(Win::kRuneValue), c.shownValue);
  Click(Win::kRuneUse);
  EXPECT_FALSE(Shown(Win::kRuneDialog));
  EXPECT_EQ(record().runes, c.runesAfter);
  // Three runes take off the full six minutes even though only five were left, so the goal ends up
  // one minute in the past.
  EXPECT_EQ(adventure().goalTime, goal - minutes(c.minutesEarlier));
  EXPECT_EQ(Notice(), c.deficient ? Texts().Deficient_Runes : "");
  Run(1.1f);
  EXPECT_EQ(Shown(Win::kCompleteButton), c.minutesEarlier >= 5) << "home at once";

  // Of the four cases only TooFew comes in here: four minutes earlier, with the party still on its
  // way. The notice must have moved along with the goal.
  if (c.minutesEarlier > 0 && c.minutesEarlier < 5) {
    // Kept with the runes spent on it: after a save and a restart the shorter goal holds.
    ASSERT_EQ(notifications.Pending().size(), 1u);
    EXPECT_EQ(notifications.Pending()[0].fireTime, adventure().goalTime);
    game().Save();
    StopGame();
    StartGame(1.5f);
    Click(AdventureBuilder::kAdventureButton);
    EXPECT_EQ(record().runes, c.runesAfter);
    // The fake clock stood still during the restart, so the rest is exact: 5 less 4 gives 1:00.
    EXPECT_EQ(Countdown(), std::to_string(5 - c.minutesEarlier) + ":00");
  }
}

INSTANTIATE_TEST_SUITE_P(Runes, ExpeditionRuneTest,
                         ::testing::Values(RuneCase{"Enough", 3, "3", 0, 6, false},
                                           RuneCase{"More", 5, "3", 2, 6, false},
                                           RuneCase{"TooFew", 2, "2", 0, 4, false},
                                           RuneCase{"None", 0, "3", 0, 0, true}),
                         [](const ::testing::TestParamInfo<RuneCase>& param) {
                           return std::string(param.param.name);
                         });

TEST_F(ExpeditionRunTest, TheRuneDialogCancelledUsesNoRune) {
  StartWith(4);
  SendCertain();
  const DeviceClock::TimePoint goal = adventure().goalTime;
  Click(Win::kRuneButton);
  Click(Win::kRuneCancel);
  EXPECT_FALSE(Shown(Win::kRuneDialog));
  adventure().UseRune();  // a confirm without an open dialog does nothing
  EXPECT_EQ(record().runes, 4);
  EXPECT_EQ(adventure().goalTime, goal);
}

TEST_F(ExpeditionRunTest, CancellingEndsTheTravelRefundsNothingAndLeavesOtherNoticesAlone) {
  StartWith();
  const int money = record().money;
  // A notice that has nothing to do with the expedition. Cancelling must remove its own notice by
  // name and not clear the whole list.
  LocalNotification visitor{"visitor", "t", "s", "b", clock.Now() + minutes(30)};
  ASSERT_TRUE(notifications.Schedule(visitor).ok());
  SendCertain();
  ASSERT_EQ(notifications.Pending().size(), 2u);

  Click(Win::kCancelButton);
  Run(0.5f);
  EXPECT_FALSE(Traveling());
  EXPECT_FALSE(Shown(Win::kProgressWindow));
  EXPECT_EQ(record().money, money);
  ASSERT_EQ(notifications.Pending().size(), 1u);
  EXPECT_EQ(notifications.Pending()[0].id, "visitor");

  // The travel's end passes and a restart finds no expedition; a new one can start.
  Pass(minutes(20));
  // The twenty minutes above lie beyond the cancelled travel's ten, so a goal left behind would
  // show itself as an arrival after this restart.
  StopGame();
  StartGame(1.5f);
  EXPECT_FALSE(adventure().isTraveling);
  Click(AdventureBuilder::kAdventureButton);
  EXPECT_FALSE(Shown(Win::kProgressWindow));
  SendCertain();
  EXPECT_TRUE(Traveling());
  EXPECT_EQ(Countdown(), "10:00");
}

TEST_F(ExpeditionRunTest, AFailedExpeditionGivesCheapMaterialsAtOnceAndEnds) {
  StartWith();
  // Set once the game runs and before the party leaves. With a chance of zero the outcome does not
  // hang on the random seed.
  adventure().probabilityValue = 0.0f;  // an uncertain party always loses
  SendUncertain();
  EXPECT_TRUE(preferences.GetBool(AdventureManager::kNotSureKey, false));
  Pass(minutes(10));
  EXPECT_FALSE(Shown(Win::kXSign)) << "an uncertain fight is not crossed out in advance";

  Click(Win::kCompleteButton);
  EXPECT_EQ(TextOf(Win::kClearTitle), localization.Translate("Expedition_Failed"));
  EXPECT_FALSE(Shown(Win::kChest));
  EXPECT_FALSE(Shown(Win::kRewardMoney));
  EXPECT_TRUE(Shown(Win::kConfirmButton));
  const auto given = ShownRewards();
  ASSERT_GE(given.size(), 1u);
  ASSERT_LE(given.size(), 3u);
  for (const auto& [material, amount] : given) {
    EXPECT_LE(material->Quality, ItemQuality::Common) << material->itemName;
    EXPECT_GE(amount, 1);
    EXPECT_LE(amount, 5);
    const int expected = amount;
    const Counts counts = CountOf(*material);
    // Two slots may show the same material, so a total can be larger than this slot's amount. The
    // check therefore compares the three stores with each other, and the one below only asks for
    // at least the amount shown.
    EXPECT_EQ(counts, (Counts{counts.record, counts.record, counts.record}))
        << material->itemName << ": record, grids and held list agree";
    EXPECT_GE(counts.record, expected);
  }
  EXPECT_FALSE(Traveling());
  EXPECT_EQ(StoredRecord().item, record().item) << "a failure saves";
  EXPECT_FALSE(game().QuestAchieved(23));
  Click(Win::kConfirmButton);
  Run(0.5f);
  EXPECT_FALSE(Shown(Win::kProgressWindow));
}

// Frees the inventory step by step. Full, the result does not open at all; with room for the
// materials only, the chest stays shut; with one slot more, it pays everything at once.
TEST_F(ExpeditionRunTest, AFullInventoryKeepsTheExpeditionArrivedAndTheChestClosed) {
  StartWith();  // to learn the catalogue's armour
  const std::vector<ItemList> pieces = Pieces(24);
  StopGame();
  StartWith(0, pieces);
  // Makes the rune certain, so the number of slots needed is always the new materials plus one.
  adventure().rune_DropChance = 1.0f;  // this chest carries a rune, which needs a slot too
  SendCertain();
  Pass(minutes(10));
  Click(Win::kCompleteButton);
  EXPECT_EQ(Notice(), Texts().FullInventory);
  EXPECT_TRUE(Shown(Win::kCompleteButton)) << "still arrived";

  // Room for the new materials but not for the rune: the chest stays shut and pays nothing.
  int newMaterials = 0;
  game().RemoveItem(ItemDatabase::Instance()->GetByItemID(pieces[0].itemID), 1);
  Run(0.5f);
  // Hides the first notice, so that the same message after the chest click is known to be a new
  // one.
  game().noti_window->Hide();
  Run(0.5f);
  Click(Win::kCompleteButton);
  ASSERT_TRUE(Shown(Win::kChest));
  ASSERT_TRUE(adventure().runeChance);
  for (const bool dropped : adventure().isReward) {
    if (dropped) ++newMaterials;
  }
  // Piece 0 is already gone, so the loop starts at 1. With three materials it removes pieces 1 and
  // 2, which leaves three free slots; the fourth, for the rune, comes from piece 3 further down.
  for (int i = 1; i < newMaterials; ++i) {
    game().RemoveItem(ItemDatabase::Instance()->GetByItemID(pieces[i].itemID), 1);
  }
  Run(0.5f);
  // The two checks together pin the free room at exactly the number of new materials, the point
  // where only the rune does not fit.
  ASSERT_TRUE(game().CheckInventoryEmptyByAmount(newMaterials));
  ASSERT_FALSE(game().CheckInventoryEmptyByAmount(newMaterials + 1));
  const int money = record().money;
  Click(Win::kChest);
  EXPECT_EQ(Notice(), Texts().FullInventory);
  game().noti_window->Hide();
  EXPECT_TRUE(Shown(Win::kChest));
  // Money, runes and the travelling flag are all unchanged, so a refused chest pays no part of its
  // contents and can be tried again.
  EXPECT_EQ(record().money, money);
  EXPECT_EQ(record().runes, 0);
  EXPECT_TRUE(Traveling());

  // One more slot: the chest opens with its rune.
  game().RemoveItem(ItemDatabase::Instance()->GetByItemID(pieces[newMaterials].itemID), 1);
  Run(0.5f);
  Click(Win::kChest);
  Run(4.0f);
  EXPECT_EQ(record().runes, 1);
  EXPECT_GT(record().money, money);
  EXPECT_TRUE(Shown(Win::kRuneWon));
}

TEST_F(ExpeditionRunTest, TheChestShowsTheBestRarityDroppedWhicheverDropsFirst) {
  StartWith();
  // A material of each rarity from the catalogue, made sure to drop (or never to).
  auto materialOf = [this](ItemQuality quality) -> MA_Item* {
    for (MA_Item& material : adventure()._MaterialList->itemList) {
      if (material.Quality == quality) return &material;
    }
    return nullptr;
  };
  MA_Item* uncommon = materialOf(ItemQuality::Uncommon);
  MA_Item* rare = materialOf(ItemQuality::Rare);
  MA_Item* epic = materialOf(ItemQuality::Epic);
  ASSERT_TRUE(uncommon && rare && epic);
  // The rates are changed on the catalogue's own materials, since the monster below names its
  // drops only by text.
  uncommon->dropRate = 1.0f;
  rare->dropRate = 1.0f;
  epic->dropRate = 0.0f;  // never drops, so it never decides the chest

  // Both orders are tried because a chest chosen by the first or the last drop would pass in one
  // of them.
  for (const bool rareFirst : {false, true}) {
    MA_Item monster;
    monster.itemStats.SetMaterial(1, rareFirst ? rare->itemName : uncommon->itemName, 3);
    monster.itemStats.SetMaterial(2, rareFirst ? uncommon->itemName : rare->itemName, 1);
    monster.itemStats.SetMaterial(3, epic->itemName, 5);
    // A name the catalogue does not know must count as no drop. The fifth line is left unset and
    // must give nothing either.
    monster.itemStats.SetMaterial(4, "no such material", 2);
    adventure().GetReward(&monster, true);
    EXPECT_EQ(adventure().isReward, (std::array<bool, 5>{true, true, false, false, false}));
    EXPECT_GE(adventure().reward_Amount[0], 1);
    EXPECT_LE(adventure().reward_Amount[0], 3);
    EXPECT_EQ(adventure().reward_Amount[1], 1) << "a drop of amount 1 gives exactly 1";
    EXPECT_EQ(adventure().iItemQuality, ItemQuality::Rare);
    EXPECT_EQ(adventure().reward_Chest->sprite, adventure().reward_GradeChests[3])
        << (rareFirst ? "rare first" : "uncommon first");
  }
}

// Stored values of a running expedition that do not read: a clear, safe outcome each time.
struct CorruptCase {
  // A running travel is stored in two places: the goal and the length in the record, the flag and
  // the monster in the preferences. The cases damage one of them at a time.
  const char* name;
  std::optional<std::string> goalTime;
  int monster;
  bool stillTraveling;
};

class ExpeditionCorruptTest : public ExpeditionRunTest,
                              public ::testing::WithParamInterface<CorruptCase> {};

TEST_P(ExpeditionCorruptTest, AStoredExpeditionThatDoesNotReadEndsSafely) {
  const CorruptCase& c = GetParam();
  // The record is built by hand instead of through StartWith, so that the damaged values are in
  // the slot before the game first reads it.
  PlayerData stored;
  stored.level = kLevel;
  stored.money = 1234;
  stored.OriginSetTime = 600;
  stored.GoalTime = c.goalTime;
  stored.item = {ItemList(1, 3, 0, 0, ItemList::kNoSlot)};
  StoreRecord(stored);
  preferences.SetBool(AdventureManager::kTravelingKey, true);
  preferences.SetInt(AdventureManager::kSelectedMonsterKey, c.monster);
  preferences.SetBool(AdventureManager::kNotSureKey, false);
  StartGame(1.5f);

  EXPECT_EQ(record().money, 1234) << "nothing is lost";
  EXPECT_EQ(record().item, stored.item);
  // The manager's own flag and the stored one are checked separately, as a travel dropped only in
  // memory would return at the next start.
  EXPECT_EQ(adventure().isTraveling, c.stillTraveling);
  EXPECT_EQ(Traveling(), c.stillTraveling);
  // A goal that is missing or is no date counts as already reached, so the player can still
  // collect. An unknown monster leaves nothing to fight or pay out, so that travel is dropped.
  if (c.stillTraveling) {
    // The party comes home: the outcome can be collected.
    Click(AdventureBuilder::kAdventureButton);
    EXPECT_TRUE(Shown(Win::kCompleteButton));
    Click(Win::kCompleteButton);
    EXPECT_TRUE(Shown(Win::kChest));
  } else {
    Click(AdventureBuilder::kAdventureButton);
    EXPECT_FALSE(Shown(Win::kProgressWindow));
  }
}

INSTANTIATE_TEST_SUITE_P(Stored, ExpeditionCorruptTest,
                         ::testing::Values(CorruptCase{"GoalTimeNoDate", "next tuesday", 10, true},
                                           CorruptCase{"GoalTimeMissing", std::nullopt, 10, true},
                                           CorruptCase{"UnknownMonster",
                                                       "2026-12-23 12:10:00 +0000", 999, false}),
                         [](const ::testing::TestParamInfo<CorruptCase>& param) {
                           return std::string(param.param.name);
                         });

}  // namespace
}  // namespace anvil
