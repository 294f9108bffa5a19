/*
 * Turns bytes into Base64 text and back, three bytes to four characters. Both directions gather
 * bits in a 24-bit group, and the decode table is built from the same alphabet that Encode reads.
 * Encode handles full groups and then a rest of one or two bytes; Decode settles the padding
 * first, reads the characters before it, and returns at the first error.
 */
#include "core/save/Base64.h"

#include <spdlog/fmt/fmt.h>
#include <array>

namespace anvil {
namespace {

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::uint8_t kNotInAlphabet = 0xFF;

constexpr std::array<std::uint8_t, 256> MakeDecodeTable() {
  std::array<std::uint8_t, 256> table{};
  table.fill(kNotInAlphabet);
  for (std::size_t i = 0; i < kAlphabet.size(); ++i) {
    table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::uint8_t>(i);
  }
  return table;
}

constexpr std::array<std::uint8_t, 256> kDecodeTable = MakeDecodeTable();

std::string DescribeChar(char c) {
  const auto byte = static_cast<unsigned char>(c);
  // Spaces, control characters and bytes from 0x7F up are shown in hex, as they would be
  // unreadable inside quotes.
  if (byte >= 0x21 && byte < 0x7F) {
    return fmt::format("'{}'", c);
  }
  return fmt::format("byte 0x{:02X}", byte);
}

}  // namespace

std::string Base64::Encode(std::span<const std::uint8_t> bytes) {
  std::string text;
  // Rounded up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
  text.resize((bytes.size() + 2) / 3 * 4);
  char* out = text.data();
  std::size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    const std::uint32_t group =
        (std::uint32_t{bytes[i]} << 16) | (std::uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
    *out++ = kAlphabet[(group >> 18) & 0x3F];
    *out++ = kAlphabet[(group >> 12) & 0x3F];
    *out++ = kAlphabet[(group >> 6) & 0x3F];
    *out++ = kAlphabet[group & 0x3F];
  }
  const std::size_t rest = bytes.size() - i;
  if (rest > 0) {
    // A single byte 0x4D gives the values 19 and 16, so the text is TQ==.
    std::uint32_t group = std::uint32_t{bytes[i]} << 16;
    if (rest == 2) {
      group |= std::uint32_t{bytes[i + 1]} << 8;
    }
    *out++ = kAlphabet[(group >> 18) & 0x3F];
    *out++ = kAlphabet[(group >> 12) & 0x3F];
    *out++ = rest == 2 ? kAlphabet[(group >> 6) & 0x3F] : '=';
    *out++ = '=';
  }
  return text;
}

Result<std::vector<std::uint8_t>> Base64::Decode(std::string_view text) {
  using Decoded = Result<std::vector<std::uint8_t>>;
  if (text.size() % 4 != 0) {
    return Decoded::Error(
        fmt::format("Base64 text has {} characters, not a multiple of 4", text.size()),
        text.size());
  }
  std::size_t padding = 0;
  if (!text.empty() && text.back() == '=') {
    // The index is in range: a nonempty text has at least 4 characters by now.
    padding = text[text.size() - 2] == '=' ? 2 : 1;
  }
  const std::size_t dataChars = text.size() - padding;
  std::vector<std::uint8_t> bytes;
  bytes.reserve(text.size() / 4 * 3);
  std::uint32_t group = 0;
  for (std::size_t i = 0; i < dataChars; ++i) {
    const std::uint8_t value = kDecodeTable[static_cast<unsigned char>(text[i])];
    if (value == kNotInAlphabet) {
      if (text[i] == '=') {
        return Decoded::Error(
            fmt::format("Base64 text has padding '=' at offset {}, before its end", i), i);
      }
      return Decoded::Error(
          fmt::format("Base64 text has a bad character {} at offset {}", DescribeChar(text[i]), i),
          i);
    }
    group = (group << 6) | value;
    if (i % 4 == 3) {
      bytes.push_back(static_cast<std::uint8_t>(group >> 16));
      bytes.push_back(static_cast<std::uint8_t>(group >> 8));
      bytes.push_back(static_cast<std::uint8_t>(group));
      group = 0;
    }
  }
  if (padding == 1) {
    // Three characters hold 18 bits for two bytes, so the low 2 must be zero; otherwise several
    // texts would decode to the same bytes.
    if ((group & 0x3) != 0) {
      return Decoded::Error(
          fmt::format("Base64 text has nonzero bits before its padding, at offset {}",
                      dataChars - 1),
          dataChars - 1);
    }
    bytes.push_back(static_cast<std::uint8_t>(group >> 10));
    bytes.push_back(static_cast<std::uint8_t>(group >> 2));
  } else if (padding == 2) {
    // Two characters hold 12 bits for one byte: TQ== gives 0x4D0, whose low 4 bits are zero and
    // which shifts down to 0x4D, while TR== gives 0x4D1 and is refused.
    if ((group & 0xF) != 0) {
      return Decoded::Error(
          fmt::format("Base64 text has nonzero bits before its padding, at offset {}",
                      dataChars - 1),
          dataChars - 1);
    }
    bytes.push_back(static_cast<std::uint8_t>(group >> 4));
  }
  return bytes;
}

}  // namespace anvil
