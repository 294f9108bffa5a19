#include <gtest/gtest.h>

#include <cstddef>
#include <memory_resource>
#include <string>

#include "core/save/NrbfRecordParser.h"
#include "core/save/PlayerDataSerializer.h"
#include "core/save/PlayerDataWriter.h"
#include "unit/core/save/NrbfTestStreams.h"

namespace anvil {
namespace {

// What reading a stream may cost: the parser's tables grow with the records of the stream,
// not with how many places of the item list refer to them, and the record itself (20 bytes an
// entry) is made only for item lists a saved game can hold, so reading never needs more than
// the stream plus the record a saved game of the largest readable size could hold.

// Counts the bytes handed out, taking them from the heap.
class CountingMemory : public std::pmr::memory_resource {
 public:
  std::size_t allocated = 0;

 private:
  void* do_allocate(std::size_t bytes, std::size_t alignment) override {
    allocated += bytes;
    return std::pmr::new_delete_resource()->allocate(bytes, alignment);
  }
  void do_deallocate(void* p, std::size_t bytes, std::size_t alignment) override {
    std::pmr::new_delete_resource()->deallocate(p, bytes, alignment);
  }
  bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override {
    return this == &other;
  }
};

PlayerData OneEntry() {
  PlayerData data;
  data.item.emplace_back(18, 3, 0, 0, 100);
  return data;
}

test::Bytes SharedEntryStream(std::int32_t places) {
  test::StreamLayout layout;
  layout.sharedEntryPlaces = places;
  return test::ComposeStream(OneEntry(), layout);
}

std::size_t ParserMemory(const test::Bytes& bytes) {
  CountingMemory memory;
  NrbfRecordParser parser(bytes, &memory);
  EXPECT_TRUE(parser.Parse()) << parser.Error().message();
  return memory.allocated;
}

TEST(NrbfReaderLimitsTest, PlacesReferringToOneEntryCostTheParserNothingEach) {
  constexpr std::int32_t kFew = 30000;
  constexpr std::int32_t kMany = 400000;
  const test::Bytes many = SharedEntryStream(kMany);
  EXPECT_EQ(ParserMemory(many), ParserMemory(SharedEntryStream(kFew)));

  // The stream is a legal record all the same: every place reads as the one entry.
  const auto read = PlayerDataSerializer::Deserialize(many);
  ASSERT_TRUE(read.ok()) << read.error();
  ASSERT_EQ(read.value().item.size(), static_cast<std::size_t>(kMany));
  EXPECT_EQ(read.value().item.front(), OneEntry().item[0]);
  EXPECT_EQ(read.value().item.back(), OneEntry().item[0]);
}

TEST(NrbfReaderLimitsTest, ARecordThatCouldNotBeSavedAgainIsRefused) {
  constexpr std::size_t kMostEntries =
      PlayerDataSerializer::kMaxStreamSize / PlayerDataWriter::kBytesPerEntry;
  struct Case {
    std::string name;
    std::size_t places;
    std::string expected;
  };
  const Case cases[] = {
      {"more entries than a saved game holds", kMostEntries + 1,
       "a saved game holds at most " + std::to_string(kMostEntries)},
      {"entries whose saved form would be over the limit", kMostEntries,
       "when saved again, more than the"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const test::Bytes bytes = SharedEntryStream(static_cast<std::int32_t>(c.places));
    ASSERT_LT(bytes.size(), PlayerDataSerializer::kMaxStreamSize / 4);
    const auto read = PlayerDataSerializer::Deserialize(bytes);
    ASSERT_FALSE(read.ok());
    EXPECT_NE(read.error().find(c.expected), std::string::npos) << read.error();
  }
}

}  // namespace
}  // namespace anvil
