#pragma once

#include <optional>

#include "platform/math/Rect.h"

namespace anvil {

class GameObject;

// Where an object of a canvas is drawn and how: what its graphic would work out for itself,
// found once for the object as the scene renderer walks its canvas.
// Of looks it up the long way.
struct Placement {
  const GameObject* object = nullptr;
  Rect screen;               // the object's rectangle in screen pixels (GameObject::WorldRect)
  float groupAlpha = 1.0f;   // the fading groups' alpha at it (FadingGroup::AlphaAt)
  std::optional<Rect> clip;  // the viewports above it (Graphic::ClipAt)

  static Placement Of(const GameObject& object);
};

}  // namespace anvil
