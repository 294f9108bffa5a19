/*
 * Computes where an effect's particles are at a given play time and draws them as tinted, turned
 * textures. Draw takes origin and scale from the object and passes them to DrawAt, which looks up
 * the effect by name, asks ParticlesAt for the live particles and draws those large and opaque
 * enough to show. Nothing about a particle is stored between frames; the drawer only remembers
 * which unknown names it has reported.
 */
#include "app/drawers/ParticleDrawer.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "app/Renderer.h"
#include "app/TextureCache.h"
#include "platform/math/Rounding.h"
#include "platform/scene/GameObject.h"

namespace anvil {

namespace {

// A fixed pseudo-random number in [0, 1) for particle `index` and property `salt`.
float Hash(std::uint32_t index, std::uint32_t salt) {
  // Index and salt are mixed so that neighbouring particles get unrelated values. The top 24 bits
  // are kept, which a float holds exactly, so the largest result is 16777215/16777216 and stays
  // below 1.
  std::uint32_t x = index * 0x9E3779B9u ^ (salt + 0x7F4A7C15u) * 0x85EBCA6Bu;
  x ^= x >> 16;
  x *= 0x7FEB352Du;
  x ^= x >> 15;
  x *= 0x846CA68Bu;
  x ^= x >> 16;
  return static_cast<float>(x >> 8) / 16777216.0f;
}

// Radians per degree: multiply to get radians, divide to get degrees.
constexpr float kDegrees = std::numbers::pi_v<float> / 180.0f;

// Each random property has its own salt, so that start, heading, speed and turn vary
// independently; a new property needs an unused one. The lifetime must be above zero, which
// ParticlesAt ensures.
ParticleDrawer::Particle Place(const ParticleEffect& e, std::uint32_t index, float age) {
  const float along = age / e.lifetime;
  Vector2 start;
  if (e.ringRadius > 0.0f) {
    const float angle = Hash(index, 1) * 360.0f * kDegrees;
    start = {std::cos(angle) * e.ringRadius, std::sin(angle) * e.ringRadius};
  } else {
    start = {(Hash(index, 1) - 0.5f) * e.area.x, (Hash(index, 2) - 0.5f) * e.area.y};
  }
  const float heading = (e.direction + (Hash(index, 3) * 2.0f - 1.0f) * e.spread) * kDegrees;
  const float speed = e.minSpeed + (e.maxSpeed - e.minSpeed) * Hash(index, 4);
  const Vector2 velocity{std::cos(heading) * speed, std::sin(heading) * speed};
  ParticleDrawer::Particle p;
  p.offset = {start.x + velocity.x * age,
              start.y + velocity.y * age + 0.5f * e.gravity * age * age};
  // Size and alpha run linearly over the life. Smoke a quarter through has size 30 + 60 * 0.25 =
  // 45 and alpha 0.6 * 0.75 = 0.45.
  p.size = e.startSize + (e.endSize - e.startSize) * along;
  p.alpha = e.startAlpha * (1.0f - along);
  if (e.alignToVelocity) {
    // Uses the velocity at this age, gravity included, so a streak tips over along its arc.
    p.degrees = std::atan2(velocity.y + e.gravity * age, velocity.x) / kDegrees;
  } else if (e.spin != 0.0f) {
    p.degrees = Hash(index, 6) * 360.0f + (Hash(index, 5) * 2.0f - 1.0f) * e.spin * age;
  }
  return p;
}

}  // namespace

std::vector<ParticleDrawer::Particle> ParticleDrawer::ParticlesAt(const ParticleEffect& effect,
                                                                  float playTime, bool looping) {
  std::vector<Particle> particles;
  if (effect.lifetime <= 0.0f || playTime < 0.0f) return particles;
  // A burst plays once, even for a looping handle. A one-shot effect without a burst count
  // releases a loop's worth at once: rate 8 over 2 seconds gives 16.
  if (!looping || effect.burst > 0) {
    if (playTime >= effect.lifetime) return particles;
    const int count =
        effect.burst > 0 ? effect.burst : static_cast<int>(effect.rate * effect.lifetime);
    for (int i = 0; i < count; ++i)
      particles.push_back(Place(effect, static_cast<std::uint32_t>(i), playTime));
    return particles;
  }
  // Particle i is born at i / rate, so only a window of indices is alive. At rate 8, lifetime 2
  // and play time 3 it runs from 9 to 24, aged 1.875 down to 0 seconds.
  const int first =
      std::max(0, static_cast<int>(std::floor((playTime - effect.lifetime) * effect.rate)) + 1);
  const int last = static_cast<int>(std::floor(playTime * effect.rate));
  for (int i = first; i <= last; ++i) {
    const float age = playTime - static_cast<float>(i) / effect.rate;
    // Checked again because rounding can put an index at the window's edge just outside the life.
    if (age >= 0.0f && age < effect.lifetime) {
      particles.push_back(Place(effect, static_cast<std::uint32_t>(i), age));
    }
  }
  return particles;
}

void ParticleDrawer::DrawAt(const ParticleHandle& handle, Vector2 origin, float scale,
                            DrawContext& context) {
  if (!handle.IsPlaying()) return;
  bool known = true;
  const ParticleEffect effect = ParticleEffect::ForName(handle.effectName(), &known);
  // The insertion succeeds only the first time, so an unknown name is logged once and not every
  // frame.
  if (!known && reported_.insert(handle.effectName()).second) {
    spdlog::warn("particle effect '{}' is not known; drawn as sparks", handle.effectName());
  }
  const float groupAlpha = context.PlacementOf(handle.gameObject()).groupAlpha;
  // One texture per effect, rasterized at the largest size a particle reaches.
  const float largest = std::max(effect.startSize, effect.endSize) * scale;
  const int pixels = std::max(1, RoundToInt(largest * context.renderer.pixelScale()));
  SDL_Texture* texture = context.textures.Get(effect.sprite, pixels, pixels);
  for (const Particle& p : ParticlesAt(effect, handle.PlayTime(), handle.looping())) {
    const float side = p.size * scale;
    if (side <= 0.5f || p.alpha <= 0.0f) continue;
    const Rect rect{origin.x + p.offset.x * scale - side * 0.5f,
                    origin.y + p.offset.y * scale - side * 0.5f, side, side};
    if (!context.renderer.Visible(rect)) continue;
    const Color tint{effect.color.r, effect.color.g, effect.color.b, p.alpha * groupAlpha};
    context.renderer.DrawTexture(texture, rect, tint, p.degrees);
  }
}

void ParticleDrawer::Draw(const ParticleHandle& handle, DrawContext& context) {
  const GameObject& object = handle.gameObject();
  const Vector3 position = object.WorldPosition();
  DrawAt(handle, {position.x, position.y}, object.WorldScale().x, context);
}

}  // namespace anvil
