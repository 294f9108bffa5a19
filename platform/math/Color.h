#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace anvil {

// An RGBA colour with components in [0, 1]; tints of images and texts, fades.
struct Color {
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  float a = 1.0f;

  constexpr bool operator==(const Color&) const = default;

  static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
  static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
  static constexpr Color Lerp(const Color& x, const Color& y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
            x.a + (y.a - x.a) * t};
  }

  // Parses "rrggbb" or "rrggbbaa", with or without a leading '#'.
  static std::optional<Color> FromHex(std::string_view hex);
};

}  // namespace anvil
