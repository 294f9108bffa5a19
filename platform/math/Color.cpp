/*
 * Parses a hex colour two digits at a time into float components and rejects the whole string at
 * the first character that is not a hex digit.
 */
#include "platform/math/Color.h"

namespace anvil {

namespace {

std::optional<int> HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return std::nullopt;
}

std::optional<float> HexByte(std::string_view two) {
  const auto hi = HexDigit(two[0]);
  const auto lo = HexDigit(two[1]);
  if (!hi || !lo) return std::nullopt;
  // "ff" is 15 * 16 + 15 = 255, giving 1.0; "80" is 128, giving about 0.502.
  return static_cast<float>(*hi * 16 + *lo) / 255.0f;
}

}  // namespace

std::optional<Color> Color::FromHex(std::string_view hex) {
  if (!hex.empty() && hex.front() == '#') hex.remove_prefix(1);
  if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
  // Alpha starts at 1, so six digits give an opaque colour.
  Color c;
  float* parts[] = {&c.r, &c.g, &c.b, &c.a};
  for (std::size_t i = 0; i * 2 < hex.size(); ++i) {
    const auto value = HexByte(hex.substr(i * 2, 2));
    if (!value) return std::nullopt;
    *parts[i] = *value;
  }
  return c;
}

}  // namespace anvil
