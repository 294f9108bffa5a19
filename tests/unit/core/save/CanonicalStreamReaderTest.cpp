/*
 * Checks the quick reader for saved records against the general parser. The quick reader may
 * decline any stream by returning nothing, but whatever it does return has to match the general
 * result. The tests use records from the serializer, a valid stream with another layout, and
 * streams that are damaged or cut short.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/save/CanonicalStreamReader.h"
#include "core/save/NrbfRecordParser.h"
#include "core/save/PlayerDataResolver.h"
#include "core/save/PlayerDataSerializer.h"
#include "unit/core/save/NrbfTestStreams.h"

namespace anvil {
namespace {

// The general parser alone, without the quick way.
std::optional<PlayerData> GeneralRead(std::span<const std::uint8_t> bytes) {
  // Parse has to succeed before the resolver gets the table and the root id. A failure in either
  // stage gives an empty optional, so callers see one kind of refusal.
  NrbfRecordParser parser(bytes);
  if (!parser.Parse()) {
    return std::nullopt;
  }
  auto read = PlayerDataResolver(parser.Table(), bytes).Resolve(parser.RootId());
  if (!read.ok()) {
    return std::nullopt;
  }
  return std::move(read).value();
}

// What the quick way returns must be what the general parser returns.
void ExpectAgreement(std::span<const std::uint8_t> bytes) {
  // Declining is allowed for any bytes, so there is nothing to compare in that case.
  const std::optional<PlayerData> quick = CanonicalStreamReader::TryRead(bytes);
  if (!quick) {
    return;
  }
  const std::optional<PlayerData> general = GeneralRead(bytes);
  ASSERT_TRUE(general.has_value()) << "the quick way accepted bytes the general parser refuses";
  PlayerData a = *quick;
  PlayerData b = *general;
  // NaN is not equal to itself, so two identical results would compare as different. Clearing exp
  // takes it out of this check; the test of undamaged records compares it.
  a.exp = b.exp = 0.0F;  // a flipped exp may be NaN
  EXPECT_EQ(a, b);
}

TEST(CanonicalStreamReaderTest, ReadsEveryRecordOurWriterWrites) {
  for (const auto& [name, data] : test::RecordCases()) {
    SCOPED_TRACE(name);
    const auto bytes = PlayerDataSerializer::Serialize(data);
    const std::optional<PlayerData> quick = CanonicalStreamReader::TryRead(bytes);
    ASSERT_TRUE(quick.has_value());
    EXPECT_EQ(*quick, data);
    EXPECT_EQ(GeneralRead(bytes), data);
  }
}

TEST(CanonicalStreamReaderTest, LeavesOtherLayoutsToTheGeneralParser) {
  test::StreamLayout layout;
  // The stream is still valid, as the general parser shows by reading the same record back; only
  // its capacity makes the quick reader decline.
  layout.capacity = 9;
  const auto bytes = test::ComposeStream(test::BusyRecord(3), layout);
  EXPECT_FALSE(CanonicalStreamReader::TryRead(bytes).has_value());
  EXPECT_EQ(GeneralRead(bytes), test::BusyRecord(3));
}

TEST(CanonicalStreamReaderTest, AgreesWithTheGeneralParserOnDamagedStreams) {
  // The masks flip the lowest bit, the third bit, the highest bit and all bits of a byte.
  const std::vector<std::uint8_t> masks = {0x01, 0x04, 0x80, 0xFF};
  for (const char* name : {"busy", "unicode", "capacity", "null-arrays"}) {
    SCOPED_TRACE(name);
    const auto bytes = PlayerDataSerializer::Serialize(test::RecordCase(name));
    for (std::size_t at = 0; at < bytes.size(); ++at) {
      for (const std::uint8_t mask : masks) {
        // A new copy for each flip, so every stream has exactly one damaged byte.
        auto damaged = bytes;
        damaged[at] ^= mask;
        SCOPED_TRACE(testing::Message() << "byte " << at << " ^ " << int{mask});
        ExpectAgreement(damaged);
      }
    }
    // Tries every shorter length, beginning with no bytes at all. The full length is left out
    // because that stream is valid.
    for (std::size_t length = 0; length < bytes.size(); ++length) {
      EXPECT_FALSE(CanonicalStreamReader::TryRead(std::span(bytes.data(), length)).has_value());
    }
  }
}

}  // namespace
}  // namespace anvil
