#pragma once

#include <optional>
#include <vector>

#include "app/drawers/Placement.h"
#include "platform/math/Vector3.h"

namespace anvil {

class FadingGroup;
class GameObject;
class RectMask;

// Works out the placement of each object of a canvas from its parent's, as the canvas is
// walked in drawing order (every object after its parent): asked of each widget on its own,
// the world position, the fading groups and the viewports each walk up to the root. The sums
// are the ones the objects would make themselves, in the same order; only the fading groups'
// alphas are multiplied from the top down, which can differ from the bottom-up product in its
// last bit. Used by the scene renderer, one canvas at a time.
class CanvasPlacements {
 public:
  // Starts a canvas: its own object is the first one entered.
  void Start(const GameObject& canvasObject);
  // The placement of `object`, which is the canvas object or a descendant of an object
  // entered before it since the start.
  const Placement& Enter(const GameObject& object);
  // The same, told the object's first fading group and first rectangle mask when they are
  // enabled (none otherwise), as a caller that keeps them finds them.
  const Placement& Enter(const GameObject& object, const FadingGroup* group, const RectMask* mask);

  // The object's first fading group and first rectangle mask, each when it is enabled.
  static const FadingGroup* EnabledGroup(const GameObject& object);
  static const RectMask* EnabledMask(const GameObject& object);

 private:
  struct Level {
    const GameObject* object = nullptr;
    Vector3 position;
    Vector3 scale;
    std::optional<Rect> childClip;  // the clip of the object's children: its own and its mask's
    Placement placement;
  };

  void Push(const GameObject& object, const Vector3& position, const Vector3& scale, float alpha,
            const std::optional<Rect>& clip, const RectMask* mask);

  std::vector<Level> levels_;
};

}  // namespace anvil
