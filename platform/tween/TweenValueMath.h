#pragma once

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace anvil {

// The arithmetic a value tween needs of the types it animates (numbers, vectors and
// colours): blending by eased progress, and adding and subtracting whole changes for
// relative end values and incremental loops.
struct TweenValueMath {
  static float Lerp(float a, float b, float t) { return a + (b - a) * t; }
  static Vector2 Lerp(const Vector2& a, const Vector2& b, float t) { return a + (b - a) * t; }
  static Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
    return Vector3::Lerp(a, b, t);
  }
  static Color Lerp(const Color& a, const Color& b, float t) { return Color::Lerp(a, b, t); }

  static float Add(float a, float b) { return a + b; }
  static Vector2 Add(const Vector2& a, const Vector2& b) { return a + b; }
  static Vector3 Add(const Vector3& a, const Vector3& b) { return a + b; }
  static Color Add(const Color& a, const Color& b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
  }

  static float Subtract(float a, float b) { return a - b; }
  static Vector2 Subtract(const Vector2& a, const Vector2& b) { return a - b; }
  static Vector3 Subtract(const Vector3& a, const Vector3& b) { return a - b; }
  static Color Subtract(const Color& a, const Color& b) {
    return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a};
  }

  static float Times(float a, float s) { return a * s; }
  static Vector2 Times(const Vector2& a, float s) { return a * s; }
  static Vector3 Times(const Vector3& a, float s) { return a * s; }
  static Color Times(const Color& a, float s) { return {a.r * s, a.g * s, a.b * s, a.a * s}; }
};

}  // namespace anvil
