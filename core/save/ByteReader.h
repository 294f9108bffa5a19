#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>

namespace anvil {

// A bounded cursor over a byte span: every read checks the remaining length first and
// reports a shortfall by returning false, leaving the value untouched. The record reader
// builds its error messages around these answers.
class ByteReader {
 public:
  explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  // Position.
  [[nodiscard]] std::size_t Offset() const { return offset_; }
  [[nodiscard]] std::size_t Remaining() const { return bytes_.size() - offset_; }
  [[nodiscard]] bool AtEnd() const { return offset_ == bytes_.size(); }
  [[nodiscard]] const std::uint8_t* Here() const { return bytes_.data() + offset_; }

  // Little-endian numbers.
  [[nodiscard]] bool Byte(std::uint8_t& value) {
    if (Remaining() < 1) {
      return false;
    }
    value = bytes_[offset_++];
    return true;
  }
  [[nodiscard]] bool Int32(std::int32_t& value) {
    if (Remaining() < 4) {
      return false;
    }
    value = LoadInt32(Here());
    offset_ += 4;
    return true;
  }

  // Skips bytes whose length the caller has already checked against Remaining().
  void Skip(std::size_t count) { offset_ += count; }

  // Skips `expected` when the next bytes are exactly it; otherwise stays where it is.
  [[nodiscard]] bool SkipIfNext(std::span<const std::uint8_t> expected) {
    if (Remaining() < expected.size() ||
        std::memcmp(Here(), expected.data(), expected.size()) != 0) {
      return false;
    }
    Skip(expected.size());
    return true;
  }

  // A little-endian int32 at a pointer the caller knows to be in bounds.
  static std::int32_t LoadInt32(const std::uint8_t* at) {
    std::uint32_t bits = 0;
    if constexpr (std::endian::native == std::endian::little) {
      std::memcpy(&bits, at, sizeof bits);
    } else {
      bits = std::uint32_t{at[0]} | (std::uint32_t{at[1]} << 8) | (std::uint32_t{at[2]} << 16) |
             (std::uint32_t{at[3]} << 24);
    }
    return static_cast<std::int32_t>(bits);
  }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t offset_ = 0;
};

}  // namespace anvil
