#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace anvil {

// Counts the bytes that the same calls on a ByteWriter would write, so a stream's exact size
// is known before its buffer is made.
class ByteCounter {
 public:
  // The calls of ByteWriter, counting instead of writing.
  constexpr void Byte(std::uint8_t) { ++size_; }
  constexpr void Int32(std::int32_t) { size_ += 4; }
  constexpr void Single(float) { size_ += 4; }
  constexpr void LengthPrefixedString(std::string_view text) {
    auto length = static_cast<std::uint32_t>(text.size());
    while (length >= 0x80) {
      ++size_;
      length >>= 7;
    }
    size_ += 1 + text.size();
  }
  constexpr void Raw(std::span<const std::uint8_t> bytes) { size_ += bytes.size(); }
  constexpr void Raw(std::string_view text) { size_ += text.size(); }

  [[nodiscard]] constexpr std::size_t Size() const { return size_; }

 private:
  std::size_t size_ = 0;
};

}  // namespace anvil
