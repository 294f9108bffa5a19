#include "platform/ui/Graphic.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FadingGroup.h"
#include "platform/ui/RectMask.h"

namespace anvil {

namespace {

Rect Intersect(const Rect& a, const Rect& b) {
  const float left = std::max(a.x, b.x);
  const float top = std::max(a.y, b.y);
  const float right = std::min(a.x + a.width, b.x + b.width);
  const float bottom = std::min(a.y + a.height, b.y + b.height);
  return {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
}

}  // namespace

Color Graphic::EffectiveColor() const {
  Color result{color.r * stateTint_.r, color.g * stateTint_.g, color.b * stateTint_.b,
               color.a * stateTint_.a};
  result.a *= FadingGroup::AlphaAt(gameObject());
  return result;
}

Rect Graphic::ScreenRect() const { return gameObject().WorldRect(); }

std::optional<Rect> Graphic::ClipRect() const {
  std::optional<Rect> clip;
  for (const GameObject* object = gameObject().parent(); object; object = object->parent()) {
    const RectMask* mask = object->GetComponent<RectMask>();
    if (!mask || !mask->enabled()) continue;
    clip = clip ? Intersect(*clip, mask->ClipRect()) : mask->ClipRect();
  }
  return clip;
}

Canvas* Graphic::canvas() const { return gameObject().GetComponentInParent<Canvas>(); }

bool Graphic::IsRaycastHit(Vector2 screenPoint) const {
  if (!raycastTarget || !isActiveAndEnabled()) return false;
  if (!ScreenRect().Contains(screenPoint)) return false;
  if (const auto clip = ClipRect(); clip && !clip->Contains(screenPoint)) return false;
  return FadingGroup::BlocksRaycastsAt(gameObject());
}

}  // namespace anvil
