/*
 * Works out how a graphic looks and whether a screen point hits it, from its own fields and from
 * the components above it. The colour is multiplied by the state tint, and its alpha then by the
 * fading groups. The clip is the overlap of the masks above, and the hit test uses the same clip.
 */
#include "platform/ui/Graphic.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FadingGroup.h"
#include "platform/ui/RectMask.h"

namespace anvil {

Color Graphic::TintedColor() const {
  return {color.r * stateTint_.r, color.g * stateTint_.g, color.b * stateTint_.b,
          color.a * stateTint_.a};
}

Color Graphic::EffectiveColor() const {
  Color result = TintedColor();
  result.a *= FadingGroup::AlphaAt(gameObject());
  return result;
}

Rect Graphic::ScreenRect() const { return gameObject().WorldRect(); }

std::optional<Rect> Graphic::ClipRect() const { return ClipAt(gameObject()); }

std::optional<Rect> Graphic::ClipAt(const GameObject& start) {
  std::optional<Rect> clip;
  for (const GameObject* object = start.parent(); object; object = object->parent()) {
    const RectMask* mask = object->GetComponent<RectMask>();
    if (!mask || !mask->enabled()) continue;
    // The first mask sets the rectangle and further ones can only cut it down. With no mask the
    // result stays empty, which means unclipped, not fully hidden.
    clip = clip ? clip->Intersection(mask->ClipRect()) : mask->ClipRect();
  }
  return clip;
}

Canvas* Graphic::canvas() const { return gameObject().GetComponentInParent<Canvas>(); }

bool Graphic::IsRaycastHit(Vector2 screenPoint) const {
  return IsRaycastHitIn(screenPoint, ScreenRect());
}

bool Graphic::IsRaycastHitIn(Vector2 screenPoint, const Rect& screenRect, bool knownLive) const {
  // The cheap tests first; each is a plain test of the graphic, so their order changes nothing.
  if (!raycastTarget || !screenRect.Contains(screenPoint)) return false;
  if (knownLive ? !enabled() : !isActiveAndEnabled()) return false;
  // This and the group query climb the parents, so they run only for points inside the rectangle.
  if (const auto clip = ClipRect(); clip && !clip->Contains(screenPoint)) return false;
  return FadingGroup::BlocksRaycastsAt(gameObject());
}

}  // namespace anvil
