/*
 * Computes a 32-bit CRC, highest bit first, one byte at a time through a table built at compile
 * time.
 */
#include "platform/storage/PosixChecksum.h"

#include <array>

namespace anvil {

namespace {

constexpr std::uint32_t kPolynomial = 0x04C11DB7u;

constexpr std::array<std::uint32_t, 256> MakeTable() {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t i = 0; i < table.size(); ++i) {
    // Each entry is the effect of shifting one byte through the register. For i = 1, seven shifts
    // reach 0x80000000 and the eighth leaves 0x04C11DB7.
    std::uint32_t value = i << 24;
    for (int bit = 0; bit < 8; ++bit) {
      value = (value & 0x80000000u) != 0 ? (value << 1) ^ kPolynomial : value << 1;
    }
    table[i] = value;
  }
  return table;
}

constexpr std::array<std::uint32_t, 256> kTable = MakeTable();

constexpr std::uint32_t Step(std::uint32_t crc, std::uint8_t byte) {
  return (crc << 8) ^ kTable[((crc >> 24) ^ byte) & 0xFFu];
}

}  // namespace

std::uint32_t PosixChecksum::Of(std::span<const std::uint8_t> bytes) {
  std::uint32_t crc = 0;
  for (const std::uint8_t byte : bytes) crc = Step(crc, byte);
  // The length follows the bytes, lowest byte first, in as few bytes as it needs.
  for (std::uint64_t length = bytes.size(); length != 0; length >>= 8) {
    // A length of 300 (0x12C) feeds 0x2C and then 0x01. Empty input feeds nothing, so the result
    // is 0xFFFFFFFF.
    crc = Step(crc, static_cast<std::uint8_t>(length & 0xFFu));
  }
  return ~crc;
}

}  // namespace anvil
