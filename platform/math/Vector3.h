/*
 * Offers component-wise arithmetic on three floats as a plain value type, usable in constant
 * expressions except for the length, which needs a square root.
 */
#pragma once

#include <cmath>

namespace anvil {

// A 3D vector: positions, Euler rotations in degrees and scales of scene objects.
struct Vector3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  constexpr Vector3 operator+(const Vector3& o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3 operator-(const Vector3& o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vector3 Scaled(const Vector3& o) const { return {x * o.x, y * o.y, z * o.z}; }
  constexpr bool operator==(const Vector3&) const = default;

  float Length() const { return std::sqrt(x * x + y * y + z * z); }

  // `t` is not clamped: from 0 to 10, 0.5 gives 5 and 1.5 runs past the end to 15.
  static constexpr Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
  }
  static constexpr Vector3 One() { return {1.0f, 1.0f, 1.0f}; }
};

}  // namespace anvil
