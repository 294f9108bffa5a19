#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "crafting/EnchantManager.h"
#include "platform/animation/ParticleHandle.h"
#include "platform/engine/KeyCode.h"
#include "platform/ui/Button.h"
#include "platform/ui/SpriteRenderer.h"
#include "scenes/hud/HudBuilder.h"
#include "scenes/stations/EnchantingTableBuilder.h"
#include "tests/integration/items/InventoryFixture.h"

namespace anvil {
namespace {

using Table = EnchantingTableBuilder;

// The enchanting table as a player uses it: three steps left of the counters, a piece dragged
// from the inventory into the table's slot, the offer, the confirmation and the attempt, with
// the game's random source seeded so each test knows its outcome.
class EnchantingTableTest : public InventoryFixture {
 protected:
  static constexpr int kScroll = 357;
  static constexpr int kIronOre = 19;
  static constexpr int kLevel = 8;
  // The slots of the record below: the scrolls, a +1 and a +3 sword of grade A (the +1 first,
  // so "the first sword of grade A" is never the piece on the table) and a +0 sword of grade B
  // last, so the one catalogue object the swords share carries grade B once restored.
  static constexpr int kPlusOneSlot = 1;
  static constexpr int kPlusThreeSlot = 2;

  static PlayerData Shop(int scrolls, int level = kLevel) {
    PlayerData data;
    data.level = level;
    data.item = {ItemList(kScroll, scrolls, 0, 0, 100), ItemList(kSword, 1, 2, 1, 101),
                 ItemList(kSword, 1, 2, 3, 102), ItemList(kIronOre, 5, 0, 0, 103),
                 ItemList(kSword, 1, 1, 0, 104)};
    return data;
  }

  // Starts on `data` and walks to the table.
  void StartAtTheTable(const PlayerData& data) {
    StoreRecord(data);
    StartGame();
    TextString::Shared(localization).SetString();
    for (int step = 0; step < 3; ++step) {
      Click(HudBuilder::kLeftButton);
      Run(0.8f);
    }
    ASSERT_TRUE(Shown(Table::kOpenButton));
  }

  // Opens the table and puts the piece of a grid-1 slot on it, up to the offer.
  void OfferPiece(int slot) {
    Click(Table::kOpenButton);
    Run(0.3f);
    ASSERT_TRUE(Shown(Table::kWindow));
    Drag(Slot(1, slot), Table::kInputSlot);
    Click(Table::kContinueButton);
    Run(0.3f);
  }

  // The next draw of the game's random source will be below (or not below) `chance` percent.
  void SeedDrawing(int chance, bool below) {
    for (std::uint32_t seed = 1; seed < 10000; ++seed) {
      Random probe{seed};
      if ((probe.Value() < static_cast<float>(chance) * 0.01f) == below) {
        random = Random{seed};
        return;
      }
    }
    FAIL() << "no seed draws that way";
  }

  bool Shown(const char* name) const {
    const GameObject* object = scene().Find(name);
    return object && object->activeInHierarchy();
  }
  std::string TextOf(const char* name) const { return Object(name).GetComponent<Text>()->text(); }
  EnchantManager& table() const { return *Object("EnchantManager").GetComponent<EnchantManager>(); }

  // The enchantment levels of the swords in the grids, of the record and of the stored record.
  static std::multiset<int> SwordLevels(const std::vector<ItemList>& items) {
    std::multiset<int> levels;
    for (const ItemList& entry : items) {
      if (entry.itemID == kSword) levels.insert(entry.itemEnchant);
    }
    return levels;
  }
  std::multiset<int> SwordLevelsInGrids() const {
    std::multiset<int> levels;
    for (ItemSlotManager* slot : Grid(1).slots) {
      if (slot->GetInfo() && slot->GetInfo()->ID == kSword) levels.insert(slot->enchantment);
    }
    return levels;
  }
  long SwordsHeld() const {
    const auto& held = ItemDatabase::Instance()->items;
    return std::count(held.begin(), held.end(), Item(kSword));
  }
  int ScrollsInRecord() const {
    for (const ItemList& entry : record().item) {
      if (entry.itemID == kScroll) return entry.itemAmount;
    }
    return 0;
  }
  int ScrollsHeld() const {
    return ItemDatabase::Instance()->GetAmountItem(EnchantManager::kScrollName);
  }

  // The enchantment quests (reaching +2 ... +12) achieved so far.
  std::set<int> EnchantQuestsAchieved() const {
    std::set<int> achieved;
    for (int quest = 12; quest <= 22; ++quest) {
      if (game().QuestAchieved(quest)) achieved.insert(quest);
    }
    return achieved;
  }
};

TEST_F(EnchantingTableTest, TheOfferShowsTheLevelsTheChanceAndTheScrolls) {
  StartAtTheTable(Shop(5));
  EXPECT_EQ(TextOf(Table::kHint), localization.Translate(EnchantManager::kHintOpen));
  OfferPiece(kPlusThreeSlot);
  ASSERT_TRUE(Shown(Table::kPanel));
  EXPECT_FALSE(Shown(Table::kWindow));
  EXPECT_FALSE(Slot(1, kPlusThreeSlot).IsAssigned()) << "the piece is on the table";
  EXPECT_EQ(Object(Table::kPieceSlot).GetComponent<ItemSlotManager>()->GetInfo(), Item(kSword));
  EXPECT_EQ(TextOf("EnchantCurrent"), "+3");
  EXPECT_EQ(TextOf("EnchantTarget"), "+4");
  EXPECT_EQ(TextOf(Table::kChance), "Chance of success: 70%");
  EXPECT_EQ(TextOf(Table::kScrolls), "Enchant scrolls needed: 2");
  EXPECT_EQ(TextOf(Table::kHeld), "Scrolls you have: 5");

  Click(Table::kEnchantButton);
  EXPECT_TRUE(Shown(Table::kConfirm));
  EXPECT_NE(TextOf("EnchantWarning").find("destroyed"), std::string::npos);
  // Cancelled at the confirmation: the piece comes back as it was, nothing is spent.
  Click(Table::kConfirmCancelButton);
  Run(0.3f);
  EXPECT_FALSE(Shown(Table::kPanel));
  EXPECT_EQ(SwordLevelsInGrids(), (std::multiset<int>{0, 1, 3}));
  EXPECT_EQ(ScrollsInRecord(), 5);
  EXPECT_EQ(SwordLevels(record().item), (std::multiset<int>{0, 1, 3}));
}

TEST_F(EnchantingTableTest, ASuccessRaisesExactlyThatPieceSpendsTheScrollsAndIsKept) {
  StartAtTheTable(Shop(5));
  OfferPiece(kPlusThreeSlot);
  Click(Table::kEnchantButton);
  SeedDrawing(70, true);
  Click(Table::kConfirmButton);
  EXPECT_EQ(ScrollsInRecord(), 3) << "the scrolls go as the attempt starts";
  Run(0.6f);
  EXPECT_FALSE(Shown(Table::kPanel)) << "the panel steps aside for the spell";
  EXPECT_TRUE(Object("EnchantGlow").GetComponent<ParticleHandle>()->IsPlaying());
  EXPECT_EQ(audio.PlayCount(EnchantManager::kStartSound), 1);
  const SpriteRenderer& circle = *Object("Prop_enchant_rune_circle").GetComponent<SpriteRenderer>();
  EXPECT_EQ(circle.sprite, "art/props/enchant_rune_circle_lit")
      << "the circle glows while it works";
  Run(3.2f);
  EXPECT_EQ(audio.PlayCount(EnchantManager::kResolveSound), 1);
  EXPECT_EQ(Object("EnchantBurst").GetComponent<ParticleHandle>()->PlayCount(), 1);
  EXPECT_EQ(circle.sprite, "art/props/enchant_rune_circle");

  EXPECT_TRUE(table().isSuccess);
  ASSERT_TRUE(Shown(Table::kPanel));
  EXPECT_TRUE(Shown(Table::kSuccess));
  EXPECT_FALSE(Shown(Table::kFailed));
  EXPECT_EQ(TextOf("EnchantResultValue"), "+4");
  EXPECT_EQ(SwordLevelsInGrids(), (std::multiset<int>{0, 1, 4}));
  EXPECT_EQ(SwordLevels(record().item), (std::multiset<int>{0, 1, 4}))
      << "the other swords are untouched";
  EXPECT_EQ(SwordsHeld(), 3);
  EXPECT_EQ(ScrollsHeld(), 3);
  EXPECT_EQ(Grid(1).CheckItemStockAmount(Item(kScroll)), 3);
  EXPECT_EQ(EnchantQuestsAchieved(), (std::set<int>{14})) << "reaching +4 completes its quest";
  EXPECT_EQ(audio.PlayCount(EnchantManager::kSuccessSound), 1);
  EXPECT_EQ(SwordLevels(StoredRecord().item), (std::multiset<int>{0, 1, 4})) << "saved at once";

  Click(Table::kResultButton);
  Run(0.3f);
  EXPECT_FALSE(Shown(Table::kPanel));

  StopGame();
  StartGame();
  OpenInventory();
  EXPECT_EQ(SwordLevelsInGrids(), (std::multiset<int>{0, 1, 4}));
  EXPECT_EQ(Grid(1).CheckItemStockAmount(Item(kScroll)), 3);
  EXPECT_EQ(EnchantQuestsAchieved(), (std::set<int>{14}));
}

TEST_F(EnchantingTableTest, AFailureDestroysExactlyThatPieceAndTheScrollsAreSpent) {
  StartAtTheTable(Shop(5));
  OfferPiece(kPlusThreeSlot);
  Click(Table::kEnchantButton);
  SeedDrawing(70, false);
  Click(Table::kConfirmButton);
  Run(4.0f);

  EXPECT_FALSE(table().isSuccess);
  EXPECT_TRUE(Shown(Table::kFailed));
  EXPECT_FALSE(Shown(Table::kSuccess));
  EXPECT_EQ(SwordLevelsInGrids(), (std::multiset<int>{0, 1}));
  EXPECT_EQ(SwordLevels(record().item), (std::multiset<int>{0, 1})) << "the other swords are kept";
  EXPECT_EQ(SwordsHeld(), 2);
  EXPECT_EQ(ScrollsInRecord(), 3);
  EXPECT_EQ(ScrollsHeld(), 3);
  EXPECT_TRUE(EnchantQuestsAchieved().empty());
  EXPECT_EQ(audio.PlayCount(EnchantManager::kFailureSound), 1);

  StopGame();
  StartGame();
  OpenInventory();
  EXPECT_EQ(SwordLevelsInGrids(), (std::multiset<int>{0, 1}));
  EXPECT_EQ(Grid(1).CheckItemStockAmount(Item(kScroll)), 3);
}

TEST_F(EnchantingTableTest, TooFewScrollsAreRefusedWithANoticeAndThePieceComesBack) {
  StartAtTheTable(Shop(1));
  OfferPiece(kPlusThreeSlot);
  EXPECT_EQ(TextOf(Table::kHeld), "Scrolls you have: 1");
  Click(Table::kEnchantButton);
  Run(0.3f);
  EXPECT_TRUE(NoticeShown());
  EXPECT_EQ(NoticeText(), localization.Translate("Noti_1"));
  EXPECT_FALSE(Shown(Table::kPanel));
  EXPECT_FALSE(Shown(Table::kConfirm));
  EXPECT_EQ(SwordLevelsInGrids(), (std::multiset<int>{0, 1, 3}));
  EXPECT_EQ(ScrollsInRecord(), 1);
  EXPECT_EQ(record().item, Shop(1).item);
}

TEST_F(EnchantingTableTest, BelowItsLevelTheTableStaysShutAndSaysWhy) {
  StartAtTheTable(Shop(5, 3));
  EXPECT_NE(TextOf(Table::kHint).find("5"), std::string::npos) << TextOf(Table::kHint);
  Click(Table::kOpenButton);
  Run(0.3f);
  EXPECT_TRUE(NoticeShown());
  EXPECT_EQ(NoticeText(), localization.Translate("Noti_15"));
  EXPECT_FALSE(Shown(Table::kWindow));
}

TEST_F(EnchantingTableTest, AMaterialIsTurnedAwayAndTheWholeStackIsBackInItsSlot) {
  StartAtTheTable(Shop(5));
  OfferPiece(3);
  EXPECT_TRUE(NoticeShown());
  EXPECT_EQ(NoticeText(), localization.Translate("Noti_8"));
  EXPECT_FALSE(Shown(Table::kPanel));
  EXPECT_EQ(Grid(1).CheckItemStockAmount(Item(kIronOre)), 5);
  EXPECT_EQ(record().item, Shop(5).item);
}

TEST_F(EnchantingTableTest, ContinueWithAnEmptySlotOnlyClosesTheWindow) {
  StartAtTheTable(Shop(5));
  Click(Table::kOpenButton);
  Run(0.3f);
  Click(Table::kContinueButton);
  Run(0.3f);
  EXPECT_FALSE(Shown(Table::kWindow));
  EXPECT_FALSE(Shown(Table::kPanel));
  EXPECT_FALSE(table().isProcessing);
}

// Every way of walking off with a piece on the table puts it back where the grids have room.
TEST_F(EnchantingTableTest, ClosingOrLeavingPutsTheWaitingPieceBack) {
  struct Case {
    const char* name;
    bool onOffer;  // past the window, on the info panel
    std::function<void()> leave;
  };
  StartAtTheTable(Shop(5));
  const std::vector<Case> cases = {
      {"the window's close", false, [&] { Click(Table::kWindowClose); }},
      {"the back key on the window", false,
       [&] {
         session->engine().input().PressKey(KeyCode::Escape);
         Run(0.05f);
         session->engine().input().ReleaseKey(KeyCode::Escape);
       }},
      {"the offer's cancel", true, [&] { Click(Table::kCancelButton); }},
      {"the panel's close", true, [&] { Click(Table::kPanelClose); }},
      {"walking to the next station", true, [&] { Click(HudBuilder::kRightButton); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (!Shown(Table::kOpenButton)) {
      Click(HudBuilder::kLeftButton);
      Run(0.8f);
    }
    if (c.onOffer) {
      OfferPiece(kPlusThreeSlot);
      ASSERT_TRUE(Shown(Table::kPanel));
    } else {
      Click(Table::kOpenButton);
      Run(0.3f);
      Drag(Slot(1, kPlusThreeSlot), Table::kInputSlot);
      ASSERT_FALSE(Slot(1, kPlusThreeSlot).IsAssigned());
    }
    c.leave();
    Run(0.8f);
    EXPECT_FALSE(Shown(Table::kWindow));
    EXPECT_FALSE(Shown(Table::kPanel));
    EXPECT_EQ(SwordLevelsInGrids(), (std::multiset<int>{0, 1, 3}));
    EXPECT_FALSE(table().isProcessing);
  }
  EXPECT_EQ(record().item, Shop(5).item);
}

// One attempt at a time: a second press of Confirm before the panel has gone spends nothing
// more, and walking away mid-attempt takes nothing back.
TEST_F(EnchantingTableTest, AnAttemptRunsOnceAndItsPieceStaysOnTheTable) {
  StartAtTheTable(Shop(5));
  OfferPiece(kPlusThreeSlot);
  Click(Table::kEnchantButton);
  SeedDrawing(70, true);
  GameObject& confirm = Object(Table::kConfirmButton);
  input().Click(confirm);
  input().Click(confirm);
  EXPECT_EQ(ScrollsInRecord(), 3);
  Run(1.0f);
  EXPECT_FALSE(table().GetBackItem()) << "mid-attempt the piece stays";
  EXPECT_FALSE(Object(Table::kOpenButton).GetComponent<Button>()->IsInteractable());
  Click(HudBuilder::kRightButton);
  Run(3.0f);
  EXPECT_EQ(ScrollsInRecord(), 3);
  EXPECT_EQ(SwordLevelsInGrids(), (std::multiset<int>{0, 1, 4}));
  EXPECT_EQ(SwordLevels(record().item), (std::multiset<int>{0, 1, 4}));
  EXPECT_EQ(SwordsHeld(), 3);
}

TEST_F(EnchantingTableTest, SpaceTakesThePieceThroughTheWholeTable) {
  const auto pressSpace = [this] {
    session->engine().input().PressKey(KeyCode::Space);
    Run(1.0f / 60.0f);
    session->engine().input().ReleaseKey(KeyCode::Space);
    Run(0.3f);
  };
  PlayerData data = Shop(5);
  data.item[1].itemEnchant = 0;  // a +0 sword: the shipped table promises it
  StartAtTheTable(data);
  pressSpace();
  ASSERT_TRUE(Shown(Table::kWindow));
  Drag(Slot(1, kPlusOneSlot), Table::kInputSlot);
  pressSpace();
  ASSERT_TRUE(Shown(Table::kPanel)) << "continue";
  EXPECT_TRUE(Shown("EnchantOffer")) << "the press that opened the offer did not also take it";
  pressSpace();
  ASSERT_TRUE(Shown(Table::kConfirm));
  EXPECT_EQ(ScrollsInRecord(), 5);
  pressSpace();
  EXPECT_EQ(ScrollsInRecord(), 4) << "one scroll for +0";
  Run(4.0f);
  ASSERT_TRUE(Shown(Table::kSuccess));
  EXPECT_EQ(SwordLevelsInGrids(), (std::multiset<int>{0, 1, 3}));
  EXPECT_TRUE(EnchantQuestsAchieved().empty()) << "+0 to +1 completes no quest";
  pressSpace();
  EXPECT_FALSE(Shown(Table::kPanel));
}

// The grids filled up while a piece waits on the table: it stays there, the player is told,
// and it comes back once there is room.
TEST_F(EnchantingTableTest, WithNoRoomInTheGridsThePieceWaitsOnTheTable) {
  StartAtTheTable(Shop(5));
  OfferPiece(kPlusThreeSlot);
  for (int free = Grid(1).CheckEmptySlotNum(); free > 0; --free) {
    game().AddItem(Item(kShield), 1, 0, false);
  }
  ASSERT_FALSE(game().CheckInventoryEmpty());
  Click(Table::kCancelButton);
  Run(0.3f);
  EXPECT_TRUE(NoticeShown());
  EXPECT_EQ(NoticeText(), localization.Translate("Noti_2"));
  EXPECT_TRUE(Shown(Table::kPanel)) << "the piece is still on the table";
  EXPECT_EQ(Object(Table::kPieceSlot).GetComponent<ItemSlotManager>()->enchantment, 3);
  Click(Table::kOpenButton);
  EXPECT_FALSE(Shown(Table::kWindow)) << "the table takes no second piece";

  Slot(1, 5).Unassign();  // room again
  Click(Table::kPanelClose);
  Run(0.3f);
  EXPECT_FALSE(Shown(Table::kPanel));
  EXPECT_EQ(SwordLevelsInGrids(), (std::multiset<int>{0, 1, 3}));
  EXPECT_EQ(SwordLevels(record().item), (std::multiset<int>{0, 1, 3}));
}

// A piece on the table is still the player's: the game closed then leaves it in the record, and
// it is back in the grids at the next start.
TEST_F(EnchantingTableTest, APieceLeftOnTheTableIsBackAfterARestart) {
  StartAtTheTable(Shop(5));
  OfferPiece(kPlusThreeSlot);
  game().Save();
  Run(0.1f);
  StopGame();
  StartGame();
  OpenInventory();
  EXPECT_EQ(SwordLevelsInGrids(), (std::multiset<int>{0, 1, 3}));
  EXPECT_EQ(Grid(1).CheckItemStockAmount(Item(kScroll)), 5);
}

}  // namespace
}  // namespace anvil
