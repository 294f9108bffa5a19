#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace anvil {

// Appends little-endian numbers, bytes and length-prefixed strings to a byte vector. The
// record writer uses it; callers reserve the vector first so appends rarely reallocate.
class ByteWriter {
 public:
  explicit ByteWriter(std::vector<std::uint8_t>& out) : out_(out) {}

  // Numbers, little-endian.
  void Byte(std::uint8_t value) { out_.push_back(value); }
  void Int32(std::int32_t value) {
    std::uint8_t raw[4];
    const auto bits = static_cast<std::uint32_t>(value);
    raw[0] = static_cast<std::uint8_t>(bits);
    raw[1] = static_cast<std::uint8_t>(bits >> 8);
    raw[2] = static_cast<std::uint8_t>(bits >> 16);
    raw[3] = static_cast<std::uint8_t>(bits >> 24);
    Raw(raw, sizeof raw);
  }
  void Single(float value) { Int32(std::bit_cast<std::int32_t>(value)); }

  // A string as its UTF-8 bytes after a 7-bit-encoded byte length.
  void LengthPrefixedString(std::string_view text) {
    auto length = static_cast<std::uint32_t>(text.size());
    while (length >= 0x80) {
      Byte(static_cast<std::uint8_t>(length | 0x80));
      length >>= 7;
    }
    Byte(static_cast<std::uint8_t>(length));
    Raw(text.data(), text.size());
  }

  // Bytes as they are.
  void Raw(const void* data, std::size_t size) {
    const std::size_t at = out_.size();
    out_.resize(at + size);
    if (size > 0) {
      std::memcpy(out_.data() + at, data, size);
    }
  }

 private:
  std::vector<std::uint8_t>& out_;
};

}  // namespace anvil
