#include "platform/storage/PosixChecksum.h"

#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace anvil {
namespace {

std::uint32_t ChecksumOf(std::string_view text) {
  const std::vector<std::uint8_t> bytes(text.begin(), text.end());
  return PosixChecksum::Of(bytes);
}

// The values the standard `cksum` command prints for the same bytes: the kill test compares
// the game's logged checksums with what it prints for the slot file.
TEST(PosixChecksumTest, MatchesWhatCksumPrints) {
  struct Case {
    std::string_view bytes;
    std::uint32_t cksum;
  };
  const Case cases[] = {{"", 4294967295u},
                        {"a", 1220704766u},
                        {"123456789", 930766865u},
                        {std::string_view("\0\0\xff", 3), 3154378223u}};
  for (const Case& c : cases) {
    EXPECT_EQ(ChecksumOf(c.bytes), c.cksum) << "for " << c.bytes.size() << " bytes";
  }
}

TEST(PosixChecksumTest, TheLengthCounts) {
  // Zero bytes of different lengths differ only in the length folded in.
  EXPECT_NE(ChecksumOf(std::string_view("\0", 1)), ChecksumOf(std::string_view("\0\0", 2)));
  // A length past one byte is folded in whole: 256 and 512 zero bytes differ too.
  EXPECT_NE(ChecksumOf(std::string(256, '\0')), ChecksumOf(std::string(512, '\0')));
}

}  // namespace
}  // namespace anvil
