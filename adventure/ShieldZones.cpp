/*
 * Finds which chest zone lies under a point of the shield's face, and carries points between the
 * world and a face that stands turned and scaled. ToWorld scales, turns, then shifts; ToFace
 * undoes these in reverse order, so its result can go to ZoneAt.
 */
#include "adventure/ShieldZones.h"

#include <cmath>
#include <numbers>

namespace anvil {

namespace {

constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;

// An angle brought into [0, 360).
float Wrapped(float degrees) {
  const float wrapped = std::fmod(degrees, 360.0f);
  return wrapped < 0.0f ? wrapped + 360.0f : wrapped;
}

// Whether `angle` lies in the sector from `from` to `to`, clockwise (a sector may cross 0).
bool InSector(float angle, float from, float to) {
  const float start = Wrapped(from);
  const float span = to - from;
  if (span >= 360.0f) return true;
  return Wrapped(angle - start) < span;
}

Vector2 Turned(Vector2 point, float degrees) {
  const float radians = degrees / kDegrees;
  const float c = std::cos(radians);
  const float s = std::sin(radians);
  return {point.x * c - point.y * s, point.x * s + point.y * c};
}

}  // namespace

const ShieldZones::Zone* ShieldZones::ZoneAt(Vector2 facePoint) const {
  const float radius = std::hypot(facePoint.x, facePoint.y);
  const float angle = Wrapped(std::atan2(facePoint.y, facePoint.x) * kDegrees);
  for (const Zone& zone : zones) {
    if (radius < zone.innerRadius || radius > zone.outerRadius) continue;
    if (InSector(angle, zone.fromDegrees, zone.toDegrees)) return &zone;
  }
  return nullptr;
}

Vector2 ShieldZones::ToFace(Vector2 world, Vector2 centre, float degrees, float scale) {
  const Vector2 turned = Turned({world.x - centre.x, world.y - centre.y}, -degrees);
  // A scale of 0 maps each point to the face's centre instead of dividing by zero.
  const float factor = scale != 0.0f ? 1.0f / scale : 0.0f;
  return {turned.x * factor, turned.y * factor};
}

Vector2 ShieldZones::ToWorld(Vector2 face, Vector2 centre, float degrees, float scale) {
  const Vector2 turned = Turned({face.x * scale, face.y * scale}, degrees);
  return {centre.x + turned.x, centre.y + turned.y};
}

}  // namespace anvil
