/*
 * Holds the built-in particle effects and picks one by words found in a name. Each builder changes
 * only the fields that differ from the defaults; those with a burst count play once, the others
 * have a steady rate. The name is lower-cased first, and the order of the tests decides between
 * names with several matching words.
 */
#include "app/drawers/ParticleEffect.h"

#include <string>

#include "app/AsciiCase.h"

namespace anvil {

namespace {

bool Has(const std::string& name, std::string_view part) {
  return name.find(part) != std::string::npos;
}

// Negative gravity speeds the embers upwards as they age.
ParticleEffect Fire() {
  ParticleEffect e;
  e.sprite = "art/props/fx_ember";
  e.rate = 40.0f;
  e.lifetime = 0.9f;
  e.area = {60.0f, 10.0f};
  e.spread = 25.0f;
  e.minSpeed = 60.0f;
  e.maxSpeed = 120.0f;
  e.gravity = -30.0f;
  e.startSize = 18.0f;
  e.endSize = 6.0f;
  e.color = *Color::FromHex("ffb347");
  return e;
}

ParticleEffect Smoke() {
  ParticleEffect e;
  e.sprite = "art/props/fx_smoke_puff";
  e.rate = 8.0f;
  e.lifetime = 2.0f;
  e.area = {30.0f, 6.0f};
  e.spread = 20.0f;
  e.minSpeed = 30.0f;
  e.maxSpeed = 50.0f;
  e.startSize = 30.0f;
  e.endSize = 90.0f;
  e.startAlpha = 0.6f;
  e.spin = 40.0f;
  return e;
}

ParticleEffect Sparks() {
  ParticleEffect e;
  e.sprite = "art/props/fx_spark_streak";
  e.burst = 24;
  e.lifetime = 0.5f;
  e.area = {6.0f, 6.0f};
  e.spread = 80.0f;
  e.minSpeed = 200.0f;
  e.maxSpeed = 420.0f;
  e.gravity = 600.0f;
  e.startSize = 14.0f;
  e.endSize = 6.0f;
  e.alignToVelocity = true;
  e.color = *Color::FromHex("ffe08a");
  return e;
}

// A chip thrown straight up at 300 peaks after 300 / 900 = 0.33 seconds, 50 pixels up, and falls
// back within its life.
ParticleEffect Chips() {
  ParticleEffect e;
  e.sprite = "art/props/fx_wood_chip";
  e.burst = 12;
  e.lifetime = 0.7f;
  e.spread = 70.0f;
  e.minSpeed = 150.0f;
  e.maxSpeed = 300.0f;
  e.gravity = 900.0f;
  e.startSize = 16.0f;
  e.endSize = 14.0f;
  e.spin = 360.0f;
  return e;
}

ParticleEffect EnchantGlow() {
  ParticleEffect e;
  e.sprite = "art/props/fx_magic_spark";
  e.rate = 30.0f;
  e.lifetime = 1.2f;
  e.ringRadius = 80.0f;
  e.spread = 15.0f;
  e.minSpeed = 20.0f;
  e.maxSpeed = 60.0f;
  e.startSize = 16.0f;
  e.endSize = 4.0f;
  e.color = *Color::FromHex("b48cff");
  return e;
}

// Keeps the glow's picture and colour. A zero ring radius returns to the spawn box, and a spread
// of 180 either way covers every direction.
ParticleEffect EnchantBurst() {
  ParticleEffect e = EnchantGlow();
  e.burst = 40;
  e.lifetime = 1.0f;
  e.ringRadius = 0.0f;
  e.spread = 180.0f;
  e.minSpeed = 100.0f;
  e.maxSpeed = 300.0f;
  e.startSize = 20.0f;
  e.endSize = 2.0f;
  return e;
}

}  // namespace

ParticleEffect ParticleEffect::ForName(std::string_view effectName, bool* known) {
  const std::string name = ToLowerAscii(effectName);
  if (known) *known = true;
  // The first match wins: "Fire_Smoke" is smoke, and "wood_fire" is fire, not chips. "Enchant" is
  // tested before "spark", so "EnchantSpark" glows.
  if (Has(name, "smoke")) return Smoke();
  if (Has(name, "fire") || Has(name, "flame") || Has(name, "ember")) return Fire();
  if (Has(name, "chip") || Has(name, "impact") || Has(name, "wood")) return Chips();
  if (Has(name, "enchant") || Has(name, "magic")) {
    return Has(name, "end") || Has(name, "burst") ? EnchantBurst() : EnchantGlow();
  }
  if (Has(name, "spark")) return Sparks();
  if (known) *known = false;
  return Sparks();
}

}  // namespace anvil
