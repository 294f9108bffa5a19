/*
 * Checks the rules of the chest roulette on plain values, with no scene. The geometry tests ask
 * which zone of the shield holds a face point, and turn world points into face points and back.
 * The candidate tests draw from one small material list with a seeded source, so their results
 * repeat. The last test writes a pending game as text, reads it back and feeds the reader
 * malformed text.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "adventure/RouletteManager.h"
#include "adventure/ShieldZones.h"
#include "items/catalogue/MA_Item.h"
#include "items/catalogue/MA_ItemList.h"
#include "platform/random/Random.h"

namespace anvil {
namespace {

// The four zones as the shield is painted: a sector of 50 degrees in each quarter.
ShieldZones PaintedZones() {
  ShieldZones zones;
  for (int grade = 0; grade < 4; ++grade) {
    // The sectors come out as 20 to 70, 110 to 160, 200 to 250 and 290 to 340 degrees, with 40
    // degrees of no zone between neighbours.
    const float from = 20.0f + 90.0f * static_cast<float>(grade);
    zones.zones.push_back(
        {"Chest_" + std::to_string(grade + 1), from, from + 50.0f, 46.0f, 174.0f, grade});
  }
  return zones;
}

TEST(ShieldZonesTest, APointOfTheFaceLiesInTheZoneOfItsAngleAndRing) {
  struct Case {
    Vector2 point;  // on the face, y down
    const char* zone;
  };
  const ShieldZones zones = PaintedZones();
  // Angles run from the x axis towards positive y, so (70.7, 70.7) is 45 degrees at radius 100,
  // inside the ring from 46 to 174. (20, 20) has radius 28.3 and (130, 130) about 183.8, so both
  // miss the ring although their angle fits.
  for (const Case& c : {Case{{70.7f, 70.7f}, "Chest_1"}, Case{{-70.7f, 70.7f}, "Chest_2"},
                        Case{{-70.7f, -70.7f}, "Chest_3"}, Case{{70.7f, -70.7f}, "Chest_4"},
                        Case{{0.0f, 100.0f}, nullptr},      // between chests 1 and 2
                        Case{{100.0f, 0.0f}, nullptr},      // between chests 4 and 1
                        Case{{20.0f, 20.0f}, nullptr},      // on the boss
                        Case{{130.0f, 130.0f}, nullptr},    // on the rim, past the zones
                        Case{{46.0f, 0.1f}, nullptr},       // angle just above 0
                        Case{{93.36f, 35.84f}, "Chest_1"},  // 21 degrees: just inside its start
                        Case{{33.0f, 94.0f}, nullptr}}) {   // 71 degrees: just past its end
    SCOPED_TRACE(std::to_string(c.point.x) + ", " + std::to_string(c.point.y));
    const ShieldZones::Zone* zone = zones.ZoneAt(c.point);
    if (c.zone) {
      ASSERT_NE(zone, nullptr);
      EXPECT_EQ(zone->name, c.zone);
    } else {
      // The name is streamed only when the check fails, and zone is not null then.
      EXPECT_EQ(zone, nullptr) << zone->name;
    }
  }
}

TEST(ShieldZonesTest, AZoneMayCrossTheStartOfTheTurn) {
  ShieldZones zones;
  // An end of 370 stands for 10 degrees on the next turn. A point at 6 degrees has to match as
  // 366, while one at 22 would be 382 and lies outside.
  zones.zones.push_back({"Chest_1", 350.0f, 370.0f, 10.0f, 100.0f, 0});
  EXPECT_NE(zones.ZoneAt({50.0f, -5.0f}), nullptr);  // about 354 degrees
  EXPECT_NE(zones.ZoneAt({50.0f, 5.0f}), nullptr);   // about 6 degrees
  EXPECT_EQ(zones.ZoneAt({50.0f, 20.0f}), nullptr);  // about 22 degrees
}

TEST(ShieldZonesTest, AWorldPointIsFoundOnTheFaceOfATurnedAndCloserShield) {
  const Vector2 centre{1000.0f, 300.0f};
  // Turned a quarter clockwise, the face's top stands right of the centre.
  const Vector2 top = ShieldZones::ToFace({1100.0f, 300.0f}, centre, 90.0f, 1.0f);
  EXPECT_NEAR(top.x, 0.0f, 1e-3f);
  EXPECT_NEAR(top.y, -100.0f, 1e-3f);
  // At scale 2 a world distance of 200 is 100 on the face, so this is the same face point as
  // before.
  const Vector2 closer = ShieldZones::ToFace({1200.0f, 300.0f}, centre, 90.0f, 2.0f);
  EXPECT_NEAR(closer.y, -100.0f, 1e-3f);
  // With the same centre, turn and scale the two conversions must undo each other, up to float
  // rounding.
  const Vector2 back = ShieldZones::ToWorld({30.0f, -70.0f}, centre, 217.0f, 1.12f);
  const Vector2 face = ShieldZones::ToFace(back, centre, 217.0f, 1.12f);
  EXPECT_NEAR(face.x, 30.0f, 1e-3f);
  EXPECT_NEAR(face.y, -70.0f, 1e-3f);
}

// A small material list: one of each rarity, and an Uncommon and a Rare one in the range that
// chests never give.
MA_ItemList Materials() {
  MA_ItemList list;
  const auto add = [&list](int id, ItemQuality quality) {
    MA_Item item;
    item.ID = id;
    item.sort = MA_Item::kSortMaterial;
    item.Quality = quality;
    list.itemList.push_back(item);
  };
  add(1, ItemQuality::Common);
  add(21, ItemQuality::Uncommon);
  add(22, ItemQuality::Uncommon);
  add(23, ItemQuality::Rare);
  add(24, ItemQuality::Epic);
  // 308 and 353 are expected to be left out and 354 to be offered, so 353 and 354 pin the upper
  // edge of the excluded range.
  add(308, ItemQuality::Uncommon);
  add(353, ItemQuality::Rare);
  add(354, ItemQuality::Uncommon);
  return list;
}

TEST(RouletteCandidatesTest, ChestsGiveUncommonMaterialsAndTheTwoBestMayGiveRareOnes) {
  struct Case {
    int grade;
    float rarePercent;
    std::vector<int> candidates;
  };
  const MA_ItemList materials = Materials();
  // Grades count from 0, and rarePercent is a fraction: 1 takes the Rare material for certain and
  // 0 never does. Grades 0 and 1 get none even at 1. The vectors are compared in order, so 23 must
  // keep its place from the list.
  for (const Case& c : {Case{0, 1.0f, {21, 22, 354}}, Case{1, 1.0f, {21, 22, 354}},
                        Case{2, 1.0f, {21, 22, 23, 354}}, Case{3, 1.0f, {21, 22, 23, 354}},
                        Case{3, 0.0f, {21, 22, 354}}}) {
    SCOPED_TRACE("grade " + std::to_string(c.grade));
    Random random(7);
    EXPECT_EQ(RouletteManager::Candidates(materials, c.grade, c.rarePercent, random), c.candidates);
  }
}

TEST(RouletteCandidatesTest, EachRareMaterialIsRolledOnceWithItsChance) {
  const MA_ItemList materials = Materials();
  // One source serves all the lists. Seeding it anew inside the loop would repeat the same roll
  // 2000 times.
  Random random(11);
  int withRare = 0;
  constexpr int kLists = 2000;
  for (int i = 0; i < kLists; ++i) {
    const std::vector<int> list = RouletteManager::Candidates(materials, 2, 0.1f, random);
    // The three Uncommon candidates are in each list, so what exceeds 3 is the one eligible Rare
    // material, 0 or 1 per list.
    withRare += static_cast<int>(list.size()) - 3;
  }
  // The standard deviation of this share is about 0.007 for 2000 rolls at 0.1, so a margin of 0.03
  // is over four times that.
  EXPECT_NEAR(static_cast<float>(withRare) / kLists, 0.1f, 0.03f);
}

TEST(RoulettePendingTest, APendingGameReadsBackAndAnythingElseIsRefused) {
  using Pending = RouletteManager::Pending;
  // A default-made value is the paid state, whose text carries neither grade nor goods.
  const Pending paid{};
  EXPECT_EQ(RouletteManager::PendingText(paid), "paid");
  const Pending chest{2, {21, 41, 13}};
  EXPECT_EQ(RouletteManager::PendingText(chest), "chest:2:21,41,13");
  // A chest without goods and one with repeated IDs must survive the trip too.
  for (const Pending& pending : {paid, chest, Pending{0, {}}, Pending{3, {4, 4, 4, 4}}}) {
    const std::optional<Pending> read =
        RouletteManager::ReadPending(RouletteManager::PendingText(pending));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->grade, pending.grade);
    EXPECT_EQ(read->goods, pending.goods);
  }
  // Grades outside 0 to 3 are refused. The three goods accepted for grade 2 above are refused for
  // grade 1, so the permitted count depends on the grade. Empty items, trailing letters and a
  // number too large for a 32-bit int fail as well.
  for (const char* text :
       {"", "Paid", "chest", "chest:", "chest:4:1", "chest:-1:1", "chest:1:21,41,13", "chest:x:1",
        "chest:1:21,,4", "chest:1:21,", "chest:1:2a", "chest:0:99999999999"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(RouletteManager::ReadPending(text).has_value());
  }
}

}  // namespace
}  // namespace anvil
