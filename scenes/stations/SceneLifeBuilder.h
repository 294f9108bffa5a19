#pragma once

#include "scenes/values/LifeValues.h"

namespace anvil {

class Scene;

// Brings the still stations to life: lays each moving piece of the life values (chimney smoke,
// the glow of lanterns and fires, embers, birds, the season's petals and snow) into its
// station's view, in front of the station's props, and sets it moving. A season's pieces go
// into the station's scenery of that season, so the season switch (E, Q) shows them with it.
// Built after the shop floor, whose station views and season switch it finds by name.
class SceneLifeBuilder {
 public:
  explicit SceneLifeBuilder(const LifeValues& values) : values_(values) {}

  void Build(Scene& scene) const;

  // The moving pieces are named by this prefix and their own name.
  static constexpr const char* kPrefix = "Life_";

 private:
  const LifeValues& values_;
};

}  // namespace anvil
