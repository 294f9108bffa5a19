/*
 * Checks the binary stream made from a player record, its Base64 local form and the way back from
 * both. Some tests parse the stream with NrbfRecordParser and inspect its records, while others
 * only compare the record that went in with the one that came out. RoundTrip and RoundTripCases
 * are shared by several tests, so a case added to the list is run through both the binary and the
 * local form. The size limit and the error offsets of the reader are covered as well.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/save/Base64.h"
#include "core/save/NrbfRecordParser.h"
#include "core/save/PlayerDataSerializer.h"
#include "core/save/PlayerDataWriter.h"
#include "unit/core/save/NrbfTestStreams.h"

namespace anvil {
namespace {

using test::BusyRecord;

PlayerData RoundTrip(const PlayerData& data) {
  const auto bytes = PlayerDataSerializer::Serialize(data);
  auto read = PlayerDataSerializer::Deserialize(bytes);
  // EXPECT is used because the ASSERT macros cannot return from a function that has a result.
  // After a failure the caller gets a fresh record, so comparing a fresh input may still succeed,
  // but the test is already marked as failed.
  EXPECT_TRUE(read.ok()) << read.error() << " at byte " << read.status().offset();
  return read.ok() ? std::move(read).value() : PlayerData{};
}

TEST(PlayerDataSerializerTest, FreshRecordStreamHasTheRecordShape) {
  const auto bytes = PlayerDataSerializer::Serialize(PlayerData{});
  NrbfRecordParser parser(bytes);
  ASSERT_TRUE(parser.Parse()) << parser.Error().message();
  const NrbfObjectTable& table = parser.Table();
  // An object id leads to an entry through Find. The entry's kind tells which vector of the table
  // holds the details, its index picks the element there, and its offset is the place of the
  // record in the stream.
  const NrbfObjectTable::Entry* root = table.Find(parser.RootId());
  ASSERT_NE(root, nullptr);
  ASSERT_EQ(root->kind, NrbfObjectTable::Kind::PlayerData);
  // The class record names "PlayerData" and lists 23 members in declaration order.
  const NrbfObjectTable::ClassMetadata& metadata = table.metadata[root->metadata];
  ASSERT_EQ(metadata.memberCount, 23);
  for (std::uint8_t i = 0; i < 23; ++i) {
    EXPECT_EQ(metadata.fieldOfMember[i], i) << "member " << int{i};
  }
  // The leading byte is the length of the name, 10. The hex escape ends before 'P' because that is
  // no hex digit.
  const std::string_view className = "\x0APlayerData";
  EXPECT_NE(std::search(bytes.begin(), bytes.end(), className.begin(), className.end()),
            bytes.end());
  const auto& fields = table.players[root->index].fields;
  // item refers to a list of size 0.
  const NrbfObjectTable::Entry* list = table.Find(fields[PlayerDataLayout::kItem].reference.id);
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->kind, NrbfObjectTable::Kind::ItemListList);
  EXPECT_EQ(table.lists[list->index].size, 0);
  // GoalTime is a null record (0x0A) in place.
  const NrbfObjectTable::Reference& goalTime = fields[PlayerDataLayout::kGoalTime].reference;
  // A null has no object to look up, so the reference itself carries the offset of its record.
  ASSERT_TRUE(goalTime.isNull);
  EXPECT_EQ(bytes[goalTime.offset], 0x0A);
  // skillSet and quest are primitive arrays of 10 Int32 and 28 Boolean.
  const NrbfObjectTable::Entry* skillSet =
      table.Find(fields[PlayerDataLayout::kSkillSet].reference.id);
  const NrbfObjectTable::Entry* quest = table.Find(fields[PlayerDataLayout::kQuest].reference.id);
  ASSERT_NE(skillSet, nullptr);
  ASSERT_NE(quest, nullptr);
  EXPECT_EQ(skillSet->kind, NrbfObjectTable::Kind::Int32Array);
  EXPECT_EQ(table.primitiveArrays[skillSet->index].length, 10);
  EXPECT_EQ(bytes[skillSet->offset], 0x0F);
  EXPECT_EQ(quest->kind, NrbfObjectTable::Kind::BooleanArray);
  EXPECT_EQ(table.primitiveArrays[quest->index].length, 28);
  EXPECT_EQ(bytes[quest->offset], 0x0F);
  // Header, then the library record, and the end record last.
  EXPECT_EQ(
      std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 17),
      (std::vector<std::uint8_t>{0, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 0, 0, 0, 0}));
  // The header fills indexes 0 to 16, so index 17 is the first byte of the record after it.
  EXPECT_EQ(bytes[17], 0x0C);
  EXPECT_EQ(bytes.back(), 0x0B);
}

struct RoundTripCase {
  std::string name;
  PlayerData data;
};

std::vector<RoundTripCase> RoundTripCases() {
  std::vector<RoundTripCase> cases;
  cases.push_back({"fresh", PlayerData{}});
  cases.push_back({"busy", BusyRecord(7)});
  cases.push_back({"six hundred entries", BusyRecord(600)});
  PlayerData unicode = BusyRecord(2);
  // Holds characters of two, three and four UTF-8 bytes, so a length counted in characters instead
  // of bytes would cut the text short.
  unicode.GoalTime =
      "2026. 12. 23. \xEC\x98\xA4\xED\x9B\x84 5:45:00 \xE2\x80\x94 \xF0\x9F\x94\xA8 "
      "\xC3\xA9";
  // Appended separately because assigning from a literal stops at the first NUL.
  unicode.GoalTime->push_back('\0');
  cases.push_back({"non-ASCII GoalTime with NUL", unicode});
  PlayerData longText;
  // The text is 20003 bytes long. The length prefix carries 7 bits per byte, so two bytes reach
  // only 16383 and a third is needed.
  longText.GoalTime = std::string(20000, 'x') + "\xE6\x97\xA5";
  cases.push_back({"GoalTime needing a 3-byte length", longText});
  PlayerData emptyText;
  // An empty string must stay distinct from a GoalTime that has no value.
  emptyText.GoalTime = "";
  cases.push_back({"empty GoalTime", emptyText});
  PlayerData oddArrays;
  // The smallest int32 is written as a subtraction because 2147483648 on its own does not fit an
  // int. The four values here and the single quest flag below must not be padded to the usual 10
  // and 28.
  oddArrays.skillSet = {1, -2, 2147483647, -2147483647 - 1};
  oddArrays.quest = {true};
  cases.push_back({"arrays of other lengths", oddArrays});
  PlayerData noArrays;
  // Both arrays must come back empty, not with the lengths a fresh record has.
  noArrays.skillSet.clear();
  noArrays.quest.clear();
  cases.push_back({"arrays missing", noArrays});
  PlayerData extremes;
  extremes.level = -2147483647 - 1;
  extremes.money = 2147483647;
  extremes.exp = -0.0F;
  extremes.item.emplace_back(-1, -2147483647 - 1, 2147483647, -5);
  cases.push_back({"extreme values", extremes});
  return cases;
}

TEST(PlayerDataSerializerTest, RoundTripGivesBackEveryField) {
  for (const RoundTripCase& c : RoundTripCases()) {
    SCOPED_TRACE(c.name);
    const PlayerData read = RoundTrip(c.data);
    EXPECT_EQ(read, c.data);
    // Equality treats -0.0F and 0.0F as the same, so the sign needs a check of its own.
    EXPECT_EQ(std::signbit(read.exp), std::signbit(c.data.exp));
  }
}

TEST(PlayerDataSerializerTest, ListCapacityGrowsByDoublingAndEmptyPlacesAreNullRuns) {
  // Entry counts around each change of capacity and of null-run record kind.
  const std::vector<std::pair<std::size_t, std::int32_t>> cases = {
      {0, 0},     {1, 4},     {3, 4},     {4, 4},     {5, 8},      {129, 256},
      {255, 256}, {256, 256}, {257, 512}, {512, 512}, {513, 1024}, {600, 1024}};
  // Capacity starts at 4 and doubles until the entries fit. The places left over choose the null
  // record: 255 entries leave 1 place for a single null, 257 leave 255, the most a one-byte count
  // can hold, and 513 leave 511, which needs the wider count.
  for (const auto& [entries, capacity] : cases) {
    SCOPED_TRACE(entries);
    EXPECT_EQ(PlayerDataWriter::ListCapacityFor(entries), capacity);
    const PlayerData data = BusyRecord(entries);
    const auto bytes = PlayerDataSerializer::Serialize(data);
    NrbfRecordParser parser(bytes);
    ASSERT_TRUE(parser.Parse()) << parser.Error().message();
    // The only object array is the list's backing array, present even for an empty list. Its
    // length is the capacity, not the number of entries.
    ASSERT_EQ(parser.Table().objectArrays.size(), 1U);
    EXPECT_EQ(parser.Table().objectArrays[0].length, capacity);
    EXPECT_EQ(RoundTrip(data), data);
  }
}

TEST(PlayerDataSerializerTest, GoalTimeThatIsNotUtf8IsRepairedSoItStaysReadable) {
  PlayerData data;
  data.GoalTime = "12\xFF:00 \xED\xA0\x80!";
  const PlayerData read = RoundTrip(data);
  // Each offending byte becomes one U+FFFD, written EF BF BD. The lone FF gives one, and ED A0 80,
  // an encoded surrogate that UTF-8 forbids, gives three.
  EXPECT_EQ(read.GoalTime, "12\xEF\xBF\xBD:00 \xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD!");
}

// What is stored must read back: a record whose stream is over the reader's limit is refused
// before its buffer is made, in both stored forms; one within it is the very stream Serialize
// makes.
TEST(PlayerDataSerializerTest, StoredFormsRefuseARecordTheReaderWouldRefuse) {
  PlayerData small;
  small.item.emplace_back(18, 3, 0, 0, 100);
  const auto stored = PlayerDataSerializer::StoredForm(small);
  ASSERT_TRUE(stored.ok()) << stored.error();
  EXPECT_EQ(stored.value(), PlayerDataSerializer::Serialize(small));

  PlayerData huge;
  // Five 4-byte integers per entry make 42,000,000 bytes of values alone, before any record
  // overhead.
  huge.item.assign(2'100'000, ItemList(18, 1, 0, 0, 0));
  const auto refused = PlayerDataSerializer::StoredForm(huge);
  ASSERT_FALSE(refused.ok());
  EXPECT_NE(refused.error().find(std::to_string(PlayerDataSerializer::kMaxStreamSize)),
            std::string::npos)
      << refused.error();
  EXPECT_FALSE(PlayerDataSerializer::StoredLocalForm(huge).ok());
  // The reader does refuse what the writer would have made of it.
  EXPECT_FALSE(PlayerDataSerializer::Deserialize(PlayerDataSerializer::Serialize(huge)).ok());
}

TEST(PlayerDataSerializerTest, LocalFormIsBase64OfExactlyTheCloudBytes) {
  for (const RoundTripCase& c : RoundTripCases()) {
    SCOPED_TRACE(c.name);
    const auto bytes = PlayerDataSerializer::Serialize(c.data);
    const std::string local = PlayerDataSerializer::ToLocalForm(c.data);
    EXPECT_EQ(local, Base64::Encode(bytes));
    const auto decoded = Base64::Decode(local);
    ASSERT_TRUE(decoded.ok());
    // Decoding with Base64 directly shows that the local form adds no wrapper of its own around
    // the stream.
    EXPECT_EQ(decoded.value(), bytes);
    const auto read = PlayerDataSerializer::FromLocalForm(local);
    ASSERT_TRUE(read.ok()) << read.error();
    EXPECT_EQ(read.value(), c.data);
  }
}

TEST(PlayerDataSerializerTest, LocalFormErrorsSayWhichLayerFailed) {
  const auto notBase64 = PlayerDataSerializer::FromLocalForm("AAEAAAD/////AQ*A");
  ASSERT_FALSE(notBase64.ok());
  EXPECT_NE(notBase64.error().find("bad character '*'"), std::string::npos);
  // For a Base64 fault the offset counts characters of the text, from 0. The text has 16
  // characters, so its length is no fault.
  EXPECT_EQ(notBase64.status().offset(), 14U);

  auto bytes = PlayerDataSerializer::Serialize(PlayerData{});
  // Drops the end record. The rest still encodes to valid Base64, so the failure must come from
  // the record reader.
  bytes.pop_back();
  const auto truncated = PlayerDataSerializer::FromLocalForm(Base64::Encode(bytes));
  ASSERT_FALSE(truncated.ok());
  EXPECT_NE(truncated.error().find("decoded bytes are no player record"), std::string::npos);
  // Here the offset counts decoded bytes, not text characters, and equals the shortened size: the
  // place where the missing byte was expected.
  EXPECT_EQ(truncated.status().offset(), bytes.size());
}

}  // namespace
}  // namespace anvil
