#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/save/PlayerDataSerializer.h"
#include "unit/core/save/NrbfTestStreams.h"

namespace anvil {
namespace {

// Damaged copies of valid streams must give an error or a whole record, never a crash or a
// read outside the input (run under AddressSanitizer to see the latter). A record that does
// come out of damaged bytes must survive its own round trip.

struct Specimen {
  std::string name;
  test::Bytes bytes;
};

std::vector<Specimen> Specimens() {
  PlayerData busy = test::BusyRecord(5);
  busy.GoalTime = "2026-12-23 \xED\x9B\x84";
  test::StreamLayout inlineUntyped;
  inlineUntyped.untyped = true;
  inlineUntyped.inlineList = true;
  inlineUntyped.inlineEntries = true;
  inlineUntyped.reversedMembers = true;
  test::StreamLayout forward;
  forward.rootLast = true;
  forward.goalTimeByReference = true;
  forward.singleObjectArray = true;
  forward.capacity = 300;
  return {
      {"our writer, fresh", PlayerDataSerializer::Serialize(PlayerData{})},
      {"our writer, busy", PlayerDataSerializer::Serialize(busy)},
      {"inline untyped reversed", test::ComposeStream(busy, inlineUntyped)},
      {"forward references", test::ComposeStream(busy, forward)},
  };
}

void ExpectErrorOrStableRecord(std::span<const std::uint8_t> bytes) {
  const auto read = PlayerDataSerializer::Deserialize(bytes);
  if (!read.ok()) {
    EXPECT_FALSE(read.error().empty());
    EXPECT_LE(read.status().offset(), bytes.size());
    return;
  }
  const auto again =
      PlayerDataSerializer::Deserialize(PlayerDataSerializer::Serialize(read.value()));
  ASSERT_TRUE(again.ok()) << again.error();
  // exp may be NaN after a flip; compare everything else through a copy without it.
  PlayerData first = read.value();
  PlayerData second = again.value();
  first.exp = second.exp = 0.0F;
  EXPECT_EQ(first, second);
}

TEST(NrbfRobustnessTest, EveryProperPrefixIsAnError) {
  for (const Specimen& specimen : Specimens()) {
    SCOPED_TRACE(specimen.name);
    for (std::size_t length = 0; length < specimen.bytes.size(); ++length) {
      // A copy of exactly this length, so reading past it is caught by the sanitizer.
      const test::Bytes prefix(specimen.bytes.begin(),
                               specimen.bytes.begin() + static_cast<std::ptrdiff_t>(length));
      const auto read = PlayerDataSerializer::Deserialize(prefix);
      ASSERT_FALSE(read.ok()) << "prefix of " << length << " bytes was accepted";
      ASSERT_LE(read.status().offset(), length);
    }
  }
}

TEST(NrbfRobustnessTest, FlippedBytesGiveAnErrorOrAStableRecord) {
  const std::vector<std::uint8_t> masks = {0x01, 0x02, 0x10, 0x80, 0x7F, 0xFF};
  for (const Specimen& specimen : Specimens()) {
    SCOPED_TRACE(specimen.name);
    for (std::size_t at = 0; at < specimen.bytes.size(); ++at) {
      for (const std::uint8_t mask : masks) {
        test::Bytes damaged = specimen.bytes;
        damaged[at] ^= mask;
        SCOPED_TRACE(testing::Message() << "byte " << at << " ^ " << int{mask});
        ExpectErrorOrStableRecord(damaged);
      }
    }
  }
}

TEST(NrbfRobustnessTest, SetBytesToBoundaryValuesGiveAnErrorOrAStableRecord) {
  // Length and count fields turned to the extremes a 32-bit field can claim.
  const std::vector<std::uint8_t> values = {0x00, 0x7F, 0x80, 0xFF};
  for (const Specimen& specimen : Specimens()) {
    SCOPED_TRACE(specimen.name);
    for (std::size_t at = 0; at + 4 <= specimen.bytes.size(); ++at) {
      for (const std::uint8_t value : values) {
        test::Bytes damaged = specimen.bytes;
        std::fill_n(damaged.begin() + static_cast<std::ptrdiff_t>(at), 4, value);
        SCOPED_TRACE(testing::Message() << "bytes " << at << "..+3 = " << int{value});
        ExpectErrorOrStableRecord(damaged);
      }
    }
  }
}

}  // namespace
}  // namespace anvil
