/*
 * Damages copies of one valid stream and checks that PlayerDataSerializer::Deserialize refuses
 * each with the right message and byte offset. Every entry of the case table carries a function
 * that edits the bytes and returns the offset to expect. The edits find their place by byte
 * pattern or by counted position, which ties them to the object ids and record order of the sample
 * stream. The other tests build their input from scratch to reach the reader's limits on nesting,
 * library records and total size, and to try a huge null run.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/save/PlayerDataSerializer.h"
#include "unit/core/save/NrbfTestStreams.h"

namespace anvil {
namespace {

using test::Bytes;
using test::FindFirst;
using test::NrbfStreamBuilder;
using test::ReplaceFirst;

// Builds a pattern from numbers because many patterns hold zero bytes, and a string literal turned
// into a string_view would end at the first of them.
std::string S(std::initializer_list<int> bytes) {
  std::string text;
  for (const int b : bytes) {
    text.push_back(static_cast<char>(b));
  }
  return text;
}

// Our writer's stream of a record with three entries and GoalTime "abc". Object ids: root 1,
// library 2, list 3, GoalTime 4, skillSet 5, quest 6, backing array 7, entries 8 to 10.
Bytes Sample() {
  PlayerData data = test::BusyRecord(3);
  data.GoalTime = "abc";
  return PlayerDataSerializer::Serialize(data);
}

// The function edits a fresh copy, so cases cannot affect each other. Its offset counts in the
// damaged bytes, and the message is matched as a part of the error text.
struct CorruptCase {
  std::string name;
  // Spoils the sample stream and returns the offset the error must name.
  std::function<std::size_t(Bytes&)> spoil;
  std::string message;
};

// One line per case: the table reads as a list of damages and what each must say.
// clang-format off
std::vector<CorruptCase> CorruptCases() {
  // A reference (record type 9) to object 3, the list; its first occurrence is the value of the
  // root's item member. The lambdas capture it by value because they outlive this function.
  const std::string rootRef = S({0x09, 3, 0, 0, 0});
  // Many offsets are a pattern's position plus the bytes before the faulty field. An array record
  // of type 0x0F has its id at 1, its length at 5, its element type at 9 and its elements from 10,
  // so + 5 names a bad length and + 9 a bad element type. The 17-byte stream header has the root
  // id at 1, the header id at 5, the major version at 9 and the minor at 13.
  return {
      {"empty input", [](Bytes& b) { b.clear(); return 0; }, "the stream is empty"},
      {"not a stream header", [](Bytes& b) { b[0] = 0x41; return 0; },
       "starts with byte 0x41, not with a stream header"},
      {"format version 2.0", [](Bytes& b) { b[9] = 2; return 9; }, "format version 2.0"},
      {"missing end record", [](Bytes& b) { b.pop_back(); return b.size(); },
       "the end record is missing"},
      {"bytes after the end",
       [](Bytes& b) {
         b.push_back(0);
         return b.size() - 1;
       },
       "1 bytes follow the end record"},
      {"unknown class",
       [](Bytes& b) { return ReplaceFirst(b, "\x0APlayerData", "\x0APlayerDatX"); },
       "unknown class 'PlayerDatX'"},
      {"class of another program",
       [](Bytes& b) { return ReplaceFirst(b, "\x0APlayerData", "\x0ASystem.Uri"); },
       "unknown class 'System.Uri'"},
      {"list of another element type",
       [](Bytes& b) {
         // The new name is as long as the old one, so its length prefix still fits. The type bytes
         // start right after the last member name, quest (6 bytes with its prefix), and item is
         // the fifth member, hence + 6 + 4.
         ReplaceFirst(b, "[[ItemList, Anvilheart", "[[ItemLisX, Anvilheart");
         return FindFirst(b, "\x05quest") + 6 + 4;  // the type byte of member 'item'
       },
       "is stored as the system class 'System.Collections.Generic.List`1[[ItemLisX"},
      {"member count",
       [](Bytes& b) { return ReplaceFirst(b, "PlayerData" + S({23, 0, 0, 0}),
                                          "PlayerData" + S({22, 0, 0, 0})) + 10; },
       "class 'PlayerData' has 22 members; it must have exactly 23"},
      {"unknown member", [](Bytes& b) { return ReplaceFirst(b, "\x05level", "\x05lever"); },
       "class 'PlayerData' has no member 'lever'"},
      {"member twice",
       [](Bytes& b) {
         // Now money is declared in level's place and again in its own. Searching from first + 1
         // skips the replaced name, so the offset is that of the second one.
         const std::size_t first = ReplaceFirst(b, "\x05level", "\x05money");
         return FindFirst(b, "\x05money", first + 1);
       },
       "member 'money' of class 'PlayerData' appears twice"},
      {"member of the wrong primitive type",
       [](Bytes& b) {
         // The additional type infos begin 23 bytes after the type bytes.
         return ReplaceFirst(b, S({8, 11, 8, 8, 0x70}), S({9, 11, 8, 8, 0x70})) - 23;
       },
       "member 'level' of class 'PlayerData' is stored as a primitive Int64; it must be a "
       "primitive Int32"},
      {"unknown member type code",
       [](Bytes& b) { return ReplaceFirst(b, S({0, 0, 0, 0, 3}), S({9, 0, 0, 0, 3})); },
       "member 'level' of class 'PlayerData' has the unknown type code 9"},
      {"undefined library",
       [](Bytes& b) { return ReplaceFirst(b, S({8, 1, 2, 0, 0, 0}), S({8, 1, 7, 0, 0, 0})) + 2; },
       "class 'PlayerData' names library 7, which no earlier library record defined"},
      {"game class as system class",
       [](Bytes& b) {
         // The sum steps over the header (17) and the library record (type and id 5, length prefix
         // 1, name 65) to byte 88, the type byte of the root's class record. Type 4 is the system
         // class form, which names no library.
         b[17 + 5 + 1 + 65] = 0x04;
         return 17 + 5 + 1 + 65;
       },
       "class 'PlayerData' is written as a system class"},
      {"Boolean holding 2",
       [rootRef](Bytes& b) { return ReplaceFirst(b, rootRef + S({3, 0, 0, 0, 0, 0, 1}),
                                          rootRef + S({3, 0, 0, 0, 2, 0, 1})) + 9; },
       "member 'removeAd' holds 2, but a Boolean is 0 or 1"},
      {"reference to nothing",
       [rootRef](Bytes& b) { return ReplaceFirst(b, rootRef, S({9, 99, 0, 0, 0})); },
       "member 'item' of PlayerData refers to object 99, which no record defines"},
      {"reference to the wrong kind",
       [rootRef](Bytes& b) { return ReplaceFirst(b, rootRef, S({9, 5, 0, 0, 0})); },
       "member 'item' of PlayerData refers to object 5, which is an array of Int32; it must be "
       "a list of ItemList"},
      {"GoalTime refers to an array",
       [](Bytes& b) { return ReplaceFirst(b, S({6, 4, 0, 0, 0, 3, 'a', 'b', 'c'}),
                                          S({9, 6, 0, 0, 0})); },
       "member 'GoalTime' of PlayerData refers to object 6, which is an array of Boolean"},
      {"skillSet refers to the Boolean array",
       [](Bytes& b) { return ReplaceFirst(b, S({9, 5, 0, 0, 0, 9, 6}), S({9, 6, 0, 0, 0, 9, 6})); },
       "member 'skillSet' of PlayerData refers to object 6, which is an array of Boolean"},
      {"id used twice",
       [](Bytes& b) { return ReplaceFirst(b, S({0x0F, 6, 0, 0, 0, 28}), S({0x0F, 5, 0, 0, 0, 28})); },
       "object id 5 is used twice"},
      {"root that is no PlayerData",
       [](Bytes& b) {
         // Byte 1 is the low byte of the little-endian root id, so the header now names the
         // skillSet array. The expected offset is where that array starts, not the header.
         b[1] = 5;
         return FindFirst(b, S({0x0F, 5, 0, 0, 0}));
       },
       "the root object 5 is an array of Int32, not a PlayerData"},
      {"root that does not exist", [](Bytes& b) { b[1] = 77; return 1; },
       "the header names object 77 as the root"},
      {"Int32 array longer than the stream",
       [](Bytes& b) { return ReplaceFirst(b, S({0x0F, 5, 0, 0, 0, 10, 0, 0, 0, 8}),
                                          S({0x0F, 5, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F, 8})) + 10; },
       "an array of 2147483647 Int32 values needs 8589934588 bytes but only"},
      {"Boolean array longer than the stream",
       [](Bytes& b) { return ReplaceFirst(b, S({0x0F, 6, 0, 0, 0, 28, 0, 0, 0, 1}),
                                          S({0x0F, 6, 0, 0, 0, 0, 0, 0, 0x40, 1})) + 10; },
       "an array of 1073741824 Boolean values needs 1073741824 bytes"},
      {"negative array length",
       [](Bytes& b) { return ReplaceFirst(b, S({0x0F, 5, 0, 0, 0, 10, 0, 0, 0}),
                                          S({0x0F, 5, 0, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF})) + 5; },
       "the array length is negative (-2)"},
      {"array of Int64",
       [](Bytes& b) { return ReplaceFirst(b, S({0x0F, 5, 0, 0, 0, 10, 0, 0, 0, 8}),
                                          S({0x0F, 5, 0, 0, 0, 5, 0, 0, 0, 9})) + 9; },
       "an array of Int64 has no place in a player record"},
      {"Boolean element holding 7",
       [](Bytes& b) { return ReplaceFirst(b, S({0x0F, 6, 0, 0, 0, 28, 0, 0, 0, 1, 1}),
                                          S({0x0F, 6, 0, 0, 0, 28, 0, 0, 0, 1, 7})) + 10; },
       "element 0 of a Boolean array holds 7"},
      {"string longer than the stream",
       [](Bytes& b) { return ReplaceFirst(b, S({0x0C, 2, 0, 0, 0, 65}),
                                          S({0x0C, 2, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0x07})) + 5; },
       "a library name claims 2147483647 bytes but only"},
      {"string length beyond 31 bits",
       [](Bytes& b) { return ReplaceFirst(b, S({0x0C, 2, 0, 0, 0, 65}),
                                          S({0x0C, 2, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F})) + 5; },
       "the length of a library name does not fit in 31 bits"},
      {"GoalTime that is not UTF-8",
       [](Bytes& b) { return ReplaceFirst(b, S({3, 'a', 'b', 'c'}), S({3, 'a', 0xC0, 0xAF})) + 2; },
       "GoalTime is not UTF-8 text (bad byte 1 of the text)"},
      {"null entry inside the list",
       [](Bytes& b) {
         // A one-byte null replaces a five-byte reference, but the array's head lies before it and
         // keeps its offset. Null is a legal element; it is a fault here because place 1 is below
         // the list's _size of 3.
         ReplaceFirst(b, S({9, 9, 0, 0, 0}), S({0x0A}));
         return FindFirst(b, S({7, 7, 0, 0, 0, 0}));  // the backing array's record
       },
       "entry 1 of the item list is null"},
      {"entry that is no ItemList",
       [](Bytes& b) { return ReplaceFirst(b, S({9, 8, 0, 0, 0, 9, 9}), S({9, 5, 0, 0, 0, 9, 9})); },
       "entry 0 of the item list refers to object 5, which is an array of Int32; it must be an "
       "ItemList"},
      {"size above the capacity",
       [](Bytes& b) {
         // The pattern is the list's values in a row: the reference to array 7, _size 3 and the
         // first byte of _version. Only _size changes, to 5 against 4 places.
         ReplaceFirst(b, S({9, 7, 0, 0, 0, 3, 0, 0, 0, 3}), S({9, 7, 0, 0, 0, 5, 0, 0, 0, 3}));
         // 0x70 is the length prefix of the list's type name: 45 bytes before the library name, 65
         // for it and 2 closing brackets make 112.
         return FindFirst(b, S({4, 3, 0, 0, 0, 0x70}));  // the list's record
       },
       "the item list has 5 entries but its _items array only 4 places"},
      {"negative size",
       [](Bytes& b) {
         // Four 0xFF bytes are -1 in two's complement. Read as unsigned they would be 4294967295
         // entries, so the expected message also shows that the sign is kept.
         ReplaceFirst(b, S({9, 7, 0, 0, 0, 3, 0, 0, 0, 3}),
                      S({9, 7, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 3}));
         return FindFirst(b, S({4, 3, 0, 0, 0, 0x70}));
       },
       "the item list has a negative _size (-1)"},
      {"null run overrunning the array",
       [](Bytes& b) { return ReplaceFirst(b, S({9, 10, 0, 0, 0, 0x0A}), S({9, 10, 0, 0, 0, 0x0D, 2})) +
                             5; },
       "a run of 2 nulls at element 3 overruns the array's 4 elements"},
      {"null run outside an array",
       [rootRef](Bytes& b) { return ReplaceFirst(b, rootRef, S({0x0D, 1, 0, 0, 0})); },
       "a run of nulls (ObjectNullMultiple256) stands outside an array"},
      {"ClassWithId without metadata",
       [](Bytes& b) { return ReplaceFirst(b, S({1, 9, 0, 0, 0, 8}), S({1, 9, 0, 0, 0, 9})) + 5; },
       "a ClassWithId record takes its members from object 9, which no earlier class record "
       "defined"},
      {"typed primitive value",
       [rootRef](Bytes& b) { return ReplaceFirst(b, rootRef, S({8, 8, 0, 0, 0})); },
       "a typed primitive value (MemberPrimitiveTyped) has no place in a player record"},
      {"unknown record type",
       [rootRef](Bytes& b) { return ReplaceFirst(b, rootRef, S({0x30, 0, 0, 0, 0})); },
       "unknown record type 0x30"},
      {"end record inside an object",
       [rootRef](Bytes& b) { return ReplaceFirst(b, rootRef, S({0x0B, 0, 0, 0, 0})); },
       "the end record (MessageEnd) comes in the middle of an object"},
      {"array of strings",
       [](Bytes& b) { return ReplaceFirst(b, S({0x0F, 5, 0, 0, 0}), S({0x11, 5, 0, 0, 0})); },
       "an array of strings (ArraySingleString) has no place in a player record"},
      {"jagged array",
       [](Bytes& b) { return ReplaceFirst(b, S({7, 7, 0, 0, 0, 0}), S({7, 7, 0, 0, 0, 1})) + 5; },
       "only single-dimension arrays without offset belong in a player record"},
      {"array of rank 2",
       [](Bytes& b) { return ReplaceFirst(b, S({7, 7, 0, 0, 0, 0, 1}), S({7, 7, 0, 0, 0, 0, 2})) + 6; },
       "a single-dimension array has rank 2"},
      {"array of another class",
       [](Bytes& b) { return ReplaceFirst(b, S({4, 8, 'I', 't', 'e', 'm', 'L', 'i', 's', 't', 2}),
                                          S({4, 8, 'I', 't', 'e', 'm', 'L', 'i', 's', 'X', 2})); },
       "an array of class 'ItemLisX' has no place in a player record"},
      {"remoting record at the top",
       [](Bytes& b) { return ReplaceFirst(b, S({0x0F, 5, 0, 0, 0}), S({0x15, 5, 0, 0, 0})); },
       "a remoting record (MethodCall) has no place in a player record"},
  };
}
// clang-format on

TEST(NrbfReaderErrorsTest, CorruptStreamsAreRefusedWithTheFaultAndItsByte) {
  for (const CorruptCase& c : CorruptCases()) {
    SCOPED_TRACE(c.name);
    Bytes bytes = Sample();
    const std::size_t offset = c.spoil(bytes);
    const auto read = PlayerDataSerializer::Deserialize(bytes);
    // ASSERT_FALSE leaves the whole test, so one wrongly accepted case hides those after it,
    // whereas a wrong message or offset is reported and the loop goes on.
    ASSERT_FALSE(read.ok());
    EXPECT_NE(read.error().find(c.message), std::string::npos) << read.error();
    EXPECT_EQ(read.status().offset(), offset) << read.error();
  }
}

// Each array's single element is the next array's record written in place, so 40 records open 40
// levels, none of which can close before the innermost has its element.
TEST(NrbfReaderErrorsTest, DeepNestingStopsAtTheLimit) {
  NrbfStreamBuilder b;
  b.Header(1);
  constexpr int kDepth = 40;
  for (int i = 1; i <= kDepth; ++i) {
    b.Byte(16).Int32(i).Int32(1);  // ArraySingleObject of one element: the next array
  }
  // This null fills the innermost array and so completes all 40. The input is not cut short, which
  // leaves the depth as the thing to report.
  b.Null().End();
  const auto read = PlayerDataSerializer::Deserialize(b.bytes());
  ASSERT_FALSE(read.ok());
  EXPECT_NE(read.error().find("nested more than 16 deep"), std::string::npos) << read.error();
}

// The ids run from 2 to 101 without repeating, so the expected message is about the count alone,
// 100 records against 64.
TEST(NrbfReaderErrorsTest, LibraryFloodStopsAtTheLimit) {
  NrbfStreamBuilder b;
  b.Header(1);
  for (int i = 0; i < 100; ++i) {
    b.Library(i + 2, "L");
  }
  b.End();
  const auto read = PlayerDataSerializer::Deserialize(b.bytes());
  ASSERT_FALSE(read.ok());
  EXPECT_NE(read.error().find("more than 64 library records"), std::string::npos);
}

TEST(NrbfReaderErrorsTest, HugeNullRunsCostNoMemory) {
  // An array claiming two billion places, all null, in a few bytes: legal, cheap to read,
  // and it still needs a PlayerData root to be a record.
  NrbfStreamBuilder b;
  // Type 16 is an array of objects and 14 a null run with a 32-bit count. The input is 32 bytes:
  // header 17, array head 9, run 5, end 1. The expected error is about the root's kind, so the run
  // itself must have been accepted.
  b.Header(1).Byte(16).Int32(1).Int32(2147483647).Byte(14).Int32(2147483647).End();
  const auto read = PlayerDataSerializer::Deserialize(b.bytes());
  ASSERT_FALSE(read.ok());
  EXPECT_NE(read.error().find("the root object 1 is an array of objects"), std::string::npos)
      << read.error();
}

TEST(NrbfReaderErrorsTest, OversizedInputIsRefusedBeforeParsing) {
  // One byte over the limit is the smallest input to be refused for its size. Zeros would make no
  // valid record either, so the message has to be checked and not just the failure.
  const std::vector<std::uint8_t> huge(PlayerDataSerializer::kMaxStreamSize + 1, 0);
  const auto read = PlayerDataSerializer::Deserialize(huge);
  ASSERT_FALSE(read.ok());
  EXPECT_NE(read.error().find("never larger than"), std::string::npos);
}

}  // namespace
}  // namespace anvil
