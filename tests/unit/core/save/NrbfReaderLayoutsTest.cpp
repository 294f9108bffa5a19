/*
 * Writes the same player records in many stream layouts and checks that the reader returns an
 * equal record from each. Layouts() and Samples() are crossed, 24 layouts by 4 records, and
 * ComposeStream turns each pair into bytes for PlayerDataSerializer::Deserialize. The later tests
 * patch a composed stream by byte pattern, so they depend on the default layout's ids (list 2,
 * entries from 7) and its list version 7.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/save/PlayerDataSerializer.h"
#include "unit/core/save/NrbfTestStreams.h"

namespace anvil {
namespace {

using test::ComposeStream;
using test::StreamLayout;

std::vector<StreamLayout> Layouts() {
  std::vector<StreamLayout> layouts;
  // Every case starts from a default StreamLayout, so its function states only what differs.
  const auto add = [&](std::string name, auto change) {
    StreamLayout layout;
    layout.name = std::move(name);
    change(layout);
    layouts.push_back(std::move(layout));
  };
  add("default", [](StreamLayout&) {});
  add("other library name and id", [](StreamLayout& l) {
    // The list's type name contains the library name too, so this changes both the library record
    // and the list's class name.
    l.library = "SmithyGame.Core, Version=3.2.1.0, Culture=neutral, PublicKeyToken=0123abcd";
    l.libraryId = 4711;
  });
  add("scattered and negative ids", [](StreamLayout& l) {
    // Even numbers go to negative ids and odd ones to the top of the range: the list (2) becomes
    // -2000 and the root (1) 2147483646.
    l.idOf = [](std::int32_t n) { return n % 2 == 0 ? -n * 1000 : 2147483647 - n; };
  });
  add("dense ids far from the root",
      [](StreamLayout& l) { l.idOf = [](std::int32_t n) { return 40 + 3 * n; }; });
  // These records carry no member types, so the reader has to know each member's type from its
  // class and name.
  add("untyped class records", [](StreamLayout& l) { l.untyped = true; });
  add("list as a class of a named mscorlib library",
      [](StreamLayout& l) { l.listWithLibrary = true; });
  add("untyped list with library", [](StreamLayout& l) {
    l.listWithLibrary = true;
    l.untyped = true;
  });
  add("root after everything it refers to", [](StreamLayout& l) { l.rootLast = true; });
  add("list inline in the root", [](StreamLayout& l) { l.inlineList = true; });
  add("entries inline in the array", [](StreamLayout& l) { l.inlineEntries = true; });
  // The backing array still stands at the top level, ahead of the root, and the list inside the
  // root refers back to it.
  add("everything inline, root last", [](StreamLayout& l) {
    l.inlineList = true;
    l.inlineEntries = true;
    l.rootLast = true;
  });
  add("every other entry inline in the array",
      [](StreamLayout& l) { l.everyOtherEntryInline = true; });
  add("every other entry inline, nulls one by one", [](StreamLayout& l) {
    l.everyOtherEntryInline = true;
    l.capacity = 20;
    l.nullsOneByOne = true;
  });
  add("array as ArraySingleObject", [](StreamLayout& l) { l.singleObjectArray = true; });
  // The string record follows the root here, so the reference points forward; in the next case,
  // with the root last, the string comes first.
  add("GoalTime by reference", [](StreamLayout& l) { l.goalTimeByReference = true; });
  add("GoalTime by reference to a later string, root last", [](StreamLayout& l) {
    l.goalTimeByReference = true;
    l.rootLast = true;
  });
  add("members in reverse order", [](StreamLayout& l) { l.reversedMembers = true; });
  add("reverse order, untyped", [](StreamLayout& l) {
    l.reversedMembers = true;
    l.untyped = true;
  });
  add("arrays as BinaryArray", [](StreamLayout& l) { l.binaryPrimitiveArrays = true; });
  add("full class record per entry", [](StreamLayout& l) { l.metadataPerEntry = true; });
  add("capacity far above size, nulls one by one", [](StreamLayout& l) {
    l.capacity = 40;
    l.nullsOneByOne = true;
  });
  // With 9 entries this leaves 99991 empty places, too many for a one-byte count, so the run takes
  // the 32-bit form.
  add("capacity needing a long null run", [](StreamLayout& l) { l.capacity = 100000; });
  add("capacity equal to size", [](StreamLayout& l) { l.capacity = -1; });
  add("library record just before the root",
      [](StreamLayout& l) { l.libraryBeforeFirstUse = true; });
  return layouts;
}

struct Sample {
  std::string name;
  PlayerData data;
};

std::vector<Sample> Samples() {
  PlayerData emptyGoal;
  // An empty text is written as a string record of length 0, while an absent one is a null record;
  // the two must stay distinct.
  emptyGoal.GoalTime = "";
  PlayerData noArrays = test::BusyRecord(3);
  // The composer writes empty arrays as null members, which must read back as empty.
  noArrays.skillSet.clear();
  noArrays.quest.clear();
  return {{"fresh", PlayerData{}},
          {"busy", test::BusyRecord(9)},
          {"empty GoalTime", emptyGoal},
          {"null arrays", noArrays}};
}

TEST(NrbfReaderLayoutsTest, ReadsTheRecordFromEveryLegalLayout) {
  for (const StreamLayout& layout : Layouts()) {
    for (const Sample& sample : Samples()) {
      SCOPED_TRACE(layout.name + " / " + sample.name);
      const auto bytes = ComposeStream(sample.data, layout);
      const auto read = PlayerDataSerializer::Deserialize(bytes);
      ASSERT_TRUE(read.ok()) << read.error() << " at byte " << read.status().offset();
      EXPECT_EQ(read.value(), sample.data);
    }
  }
}

TEST(NrbfReaderLayoutsTest, NullItemListReadsAsEmpty) {
  // A fresh record whose item member holds a null record instead of the list reference.
  auto bytes = ComposeStream(PlayerData{}, StreamLayout{});
  // The length is given because the literal holds zero bytes, at which a plain conversion would
  // stop.
  const std::string reference("\x09\x02\x00\x00\x00", 5);
  test::ReplaceFirst(bytes, reference, "\x0A");
  const auto read = PlayerDataSerializer::Deserialize(bytes);
  ASSERT_TRUE(read.ok()) << read.error();
  EXPECT_TRUE(read.value().item.empty());
}

TEST(NrbfReaderLayoutsTest, PlacesBeyondTheListSizeAreIgnored) {
  // A list that shrank: _size 1 while the array still holds three entries.
  PlayerData three = test::BusyRecord(3);
  auto bytes = ComposeStream(three, StreamLayout{});
  // _size 3 followed by _version 7. The version is part of the pattern so that no other 3 in the
  // stream matches.
  const std::string sizeAndVersion("\x03\x00\x00\x00\x07\x00\x00\x00", 8);
  test::ReplaceFirst(bytes, sizeAndVersion, std::string("\x01\x00\x00\x00\x07\x00\x00\x00", 8));
  const auto read = PlayerDataSerializer::Deserialize(bytes);
  ASSERT_TRUE(read.ok()) << read.error();
  ASSERT_EQ(read.value().item.size(), 1U);
  EXPECT_EQ(read.value().item[0], three.item[0]);
}

TEST(NrbfReaderLayoutsTest, AnEntryReferencedTwiceIsReadTwice) {
  PlayerData two = test::BusyRecord(2);
  auto bytes = ComposeStream(two, StreamLayout{});
  // The second array place refers to the first entry's object (id 7) instead of id 8.
  const std::string second("\x09\x08\x00\x00\x00", 5);
  // Object 8 keeps its record, though no array place refers to it any more.
  test::ReplaceFirst(bytes, second, std::string("\x09\x07\x00\x00\x00", 5));
  const auto read = PlayerDataSerializer::Deserialize(bytes);
  ASSERT_TRUE(read.ok()) << read.error();
  ASSERT_EQ(read.value().item.size(), 2U);
  EXPECT_EQ(read.value().item[1], two.item[0]);
}

}  // namespace
}  // namespace anvil
