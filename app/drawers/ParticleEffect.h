#pragma once

#include <string>
#include <string_view>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"

namespace anvil {

// How one kind of particle effect looks: which picture its particles use, how many there are
// (a steady rate for looping effects, one burst for the others), where they start, how they
// fly, grow and fade. Particles are placed by formula from the effect's play time and their
// index, so drawing an effect needs no state and no random numbers. The effects the shop uses
// are built in, chosen by the effect's name: fire, smoke, sparks, chips, and the enchanting
// glow and burst. Read by the particle drawer.
struct ParticleEffect {
  std::string sprite;          // resource path
  float rate = 30.0f;          // particles per second while looping
  int burst = 0;               // particles of a one-shot effect, all at the start
  float lifetime = 1.0f;       // seconds a particle lives
  Vector2 area{10.0f, 10.0f};  // spawn box around the origin (pixels at scale 1)
  float ringRadius = 0.0f;     // > 0: spawn on a ring of this radius instead
  float direction = -90.0f;    // degrees, y down: -90 is straight up
  float spread = 30.0f;        // ± degrees around the direction
  float minSpeed = 50.0f;
  float maxSpeed = 100.0f;
  float gravity = 0.0f;  // pixels/s², down
  float startSize = 16.0f;
  float endSize = 4.0f;
  float startAlpha = 1.0f;
  float spin = 0.0f;  // degrees per second, either way
  bool alignToVelocity = false;
  Color color = Color::White();

  // The effect for a name (matched loosely: "fireEffect", "Forge_Fire" are fire); unknown
  // names get the sparks, and `known` says whether the name was recognised.
  static ParticleEffect ForName(std::string_view name, bool* known = nullptr);
};

}  // namespace anvil
