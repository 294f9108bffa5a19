/*
 * Checks Base64 encoding and strict decoding of byte vectors. Known pairs are run in both
 * directions, generated data makes the round trip at many lengths, and broken texts must fail with
 * a message and the offset of the fault. Decode returns a result whose value may be read only
 * after ok() is true, so the tests assert ok() first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/save/Base64.h"

namespace anvil {
namespace {

// Copies by length, not up to a terminator, so zero bytes inside the text are kept. Characters
// above 0x7F become the byte of the same bit pattern.
std::vector<std::uint8_t> BytesOf(std::string_view text) {
  return std::vector<std::uint8_t>(text.begin(), text.end());
}

struct KnownPair {
  std::string bytes;
  std::string text;
};

// The test vectors of RFC 4648, section 10, plus bytes that use the last two letters.
TEST(Base64Test, EncodesAndDecodesTheStandardVectors) {
  // "f" is 0x66, or 01100110: the first six bits are 25, the letter Z, and the last two, filled up
  // with zeros, are 32, the letter g; two '=' complete the group. The zero bytes need an explicit
  // length, since a plain literal would end at the first one.
  const std::vector<KnownPair> pairs = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="},
      {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"},
      {std::string("\xFB\xFF\xBF", 3), "+/+/"},
      {std::string("\0\0\0", 3), "AAAA"},
  };
  for (const KnownPair& pair : pairs) {
    SCOPED_TRACE(pair.text);
    EXPECT_EQ(Base64::Encode(BytesOf(pair.bytes)), pair.text);
    const auto decoded = Base64::Decode(pair.text);
    ASSERT_TRUE(decoded.ok()) << decoded.error();
    EXPECT_EQ(decoded.value(), BytesOf(pair.bytes));
  }
}

TEST(Base64Test, RoundTripsEveryByteValueAtEveryLengthRemainder) {
  std::vector<std::uint8_t> bytes;
  // The vector grows by one byte per round, from 1 to 258, so every remainder of division by 3
  // comes up many times. As 7 is odd, i * 7 modulo 256 takes each byte value once in the first 256
  // rounds.
  for (int i = 0; i < 256 + 2; ++i) {
    bytes.push_back(static_cast<std::uint8_t>(i * 7));
    const auto decoded = Base64::Decode(Base64::Encode(bytes));
    ASSERT_TRUE(decoded.ok());
    ASSERT_EQ(decoded.value(), bytes);
  }
}

struct BadText {
  std::string text;
  std::string message;
  std::size_t offset;
};

TEST(Base64Test, StrictDecodingNamesTheFaultAndItsOffset) {
  // The length is checked before the characters: the nine characters of "Zm9v\nYmFy" are reported
  // at offset 9, not at the line break. Bits that padding cuts off must be zero: in "Zh==" the h
  // is 33, or 100001, and its last four bits are not, so offset 1 is named.
  const std::vector<BadText> cases = {
      {"Zm9", "not a multiple of 4", 3},
      {"Zm9vY", "not a multiple of 4", 5},
      {"Zm9v\nYmFy", "not a multiple of 4", 9},
      {"Zm9vYmF\n", "bad character byte 0x0A at offset 7", 7},
      {"Zm-v", "bad character '-' at offset 2", 2},
      {"Zm9v YmE", "bad character byte 0x20 at offset 4", 4},
      {"Z=9v", "padding '=' at offset 1", 1},
      {"Zg==Zg==", "padding '=' at offset 2", 2},
      {"====", "padding '=' at offset 0", 0},
      {"Zh==", "nonzero bits before its padding, at offset 1", 1},
      {"Zm9=", "nonzero bits before its padding, at offset 2", 2},
      {std::string("Zm\xC3\xA9", 4), "bad character byte 0xC3 at offset 2", 2},
  };
  for (const BadText& bad : cases) {
    SCOPED_TRACE(bad.text);
    const auto decoded = Base64::Decode(bad.text);
    ASSERT_FALSE(decoded.ok());
    EXPECT_NE(decoded.error().find(bad.message), std::string::npos) << decoded.error();
    EXPECT_EQ(decoded.status().offset(), bad.offset);
  }
}

}  // namespace
}  // namespace anvil
