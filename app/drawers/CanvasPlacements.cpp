/*
 * Works out where each object of a canvas lies, how faded it is and what clips it, from its
 * parent's values instead of a climb to the root. Start puts the canvas object on a stack of
 * levels, and each Enter pops back to the object's parent and pushes the object. Objects must
 * therefore come parent first, with each subtree finished before the next one. A returned
 * placement lives in that stack, so it holds only until the next Enter or Start.
 */
#include "app/drawers/CanvasPlacements.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/FadingGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectMask.h"

namespace anvil {

const FadingGroup* CanvasPlacements::EnabledGroup(const GameObject& object) {
  const FadingGroup* group = object.GetComponent<FadingGroup>();
  return group && group->enabled() ? group : nullptr;
}

const RectMask* CanvasPlacements::EnabledMask(const GameObject& object) {
  const RectMask* mask = object.GetComponent<RectMask>();
  return mask && mask->enabled() ? mask : nullptr;
}

void CanvasPlacements::Start(const GameObject& canvasObject) {
  levels_.clear();
  Push(canvasObject, canvasObject.WorldPosition(), canvasObject.WorldScale(),
       FadingGroup::AlphaAt(canvasObject), Graphic::ClipAt(canvasObject),
       EnabledMask(canvasObject));
}

const Placement& CanvasPlacements::Enter(const GameObject& object) {
  return Enter(object, EnabledGroup(object), EnabledMask(object));
}

const Placement& CanvasPlacements::Enter(const GameObject& object, const FadingGroup* group,
                                         const RectMask* mask) {
  while (!levels_.empty() && levels_.back().object != object.parent()) {
    if (levels_.back().object == &object) return levels_.back().placement;  // the canvas object
    levels_.pop_back();
  }
  if (levels_.empty()) {
    // Not below anything entered: worked out the long way.
    Start(object);
    return levels_.back().placement;
  }
  const Level& parent = levels_.back();
  // With the parent at x 100 and scale 2, a local x of 10 lands at 120.
  const Vector3 position = parent.position + object.transform.localPosition.Scaled(parent.scale);
  const Vector3 scale = parent.scale.Scaled(object.transform.localScale);
  float alpha = parent.placement.groupAlpha;
  // A group of 0.5 below an alpha of 0.8 gives 0.4, or 0.5 when it ignores its parents.
  if (group) alpha = group->alpha * (group->ignoreParentGroups ? 1.0f : alpha);
  Push(object, position, scale, alpha, parent.childClip, mask);
  return levels_.back().placement;
}

void CanvasPlacements::Push(const GameObject& object, const Vector3& position, const Vector3& scale,
                            float alpha, const std::optional<Rect>& clip, const RectMask* mask) {
  Level level{
      &object, position, scale, clip, {&object, object.WorldRectAt(position, scale), alpha, clip}};
  // A mask narrows the clip for children only; the object itself keeps the clip it was given.
  if (mask) {
    const Rect& own = level.placement.screen;
    level.childClip = clip ? clip->Intersection(own) : own;
  }
  // `clip` may refer to the parent's level in this same vector, so it has to be read before this
  // push, which can move the levels.
  levels_.push_back(level);
}

}  // namespace anvil
