#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <type_traits>

namespace anvil {

// Writes little-endian numbers, bytes and length-prefixed strings through a cursor into
// memory the caller has sized beforehand (ByteCounter measures the same calls). The record
// writer uses it at run time, and the record layout's constant blocks are built with it at
// compile time.
class ByteWriter {
 public:
  constexpr explicit ByteWriter(std::uint8_t* at) : at_(at) {}

  // Numbers, little-endian.
  constexpr void Byte(std::uint8_t value) { *at_++ = value; }
  constexpr void Int32(std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    at_[0] = static_cast<std::uint8_t>(bits);
    at_[1] = static_cast<std::uint8_t>(bits >> 8);
    at_[2] = static_cast<std::uint8_t>(bits >> 16);
    at_[3] = static_cast<std::uint8_t>(bits >> 24);
    at_ += 4;
  }
  constexpr void Single(float value) { Int32(std::bit_cast<std::int32_t>(value)); }

  // A string as its UTF-8 bytes after a 7-bit-encoded byte length.
  constexpr void LengthPrefixedString(std::string_view text) {
    auto length = static_cast<std::uint32_t>(text.size());
    while (length >= 0x80) {
      Byte(static_cast<std::uint8_t>(length | 0x80));
      length >>= 7;
    }
    Byte(static_cast<std::uint8_t>(length));
    Raw(text);
  }

  // Bytes as they are.
  constexpr void Raw(std::span<const std::uint8_t> bytes) {
    if (std::is_constant_evaluated()) {
      for (const std::uint8_t byte : bytes) {
        Byte(byte);
      }
    } else if (!bytes.empty()) {
      std::memcpy(at_, bytes.data(), bytes.size());
      at_ += bytes.size();
    }
  }
  constexpr void Raw(std::string_view text) {
    if (std::is_constant_evaluated()) {
      for (const char c : text) {
        Byte(static_cast<std::uint8_t>(c));
      }
    } else if (!text.empty()) {
      std::memcpy(at_, text.data(), text.size());
      at_ += text.size();
    }
  }

  [[nodiscard]] constexpr std::uint8_t* Position() const { return at_; }

 private:
  std::uint8_t* at_;
};

}  // namespace anvil
