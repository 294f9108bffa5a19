#pragma once

#include <optional>
#include <string>

#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"

namespace anvil {

class Canvas;
class GameObject;

// The base of everything a canvas draws (images and texts). A graphic covers its object's
// rectangle in screen pixels; it is drawn in `color`, times the tint its selectable gives it
// for the pointer state, faded by the fading groups above it and clipped by the scroll
// viewports above it. Only graphics with `raycastTarget` are hit by the pointer. Used by the
// widgets, the EventSystem and the front end (which draws EffectiveColor inside ClipRect).
class Graphic : public Component {
 public:
  Color color = Color::White();
  bool raycastTarget = true;

  // Look. The tint is written by the Selectable whose target graphic this is.
  void SetStateTint(const Color& tint) { stateTint_ = tint; }
  const Color& stateTint() const { return stateTint_; }
  // The light the front end adds over the picture for the pointer state (0 none, 1 doubles
  // its colours) and a picture it lays over it (a slot's hover frame; empty for none). Both are
  // written by the same Selectable.
  void SetStateGlow(float glow) { stateGlow_ = glow; }
  float stateGlow() const { return stateGlow_; }
  void SetStateOverlay(const std::string& sprite) { stateOverlay_ = sprite; }
  const std::string& stateOverlay() const { return stateOverlay_; }
  // color × tint.
  Color TintedColor() const;
  // color × tint, with the alpha of every fading group above multiplied in.
  Color EffectiveColor() const;
  // The rectangle drawn and hit, in screen pixels.
  Rect ScreenRect() const;
  // The intersection of the viewports (RectMask) above this graphic; none when unclipped.
  std::optional<Rect> ClipRect() const;
  // The same for any object: the viewports above `object`, not its own.
  static std::optional<Rect> ClipAt(const GameObject& object);
  // The canvas this graphic is drawn on: the nearest canvas above it, or none.
  Canvas* canvas() const;

  // Hit testing: live, enabled, a raycast target, inside its rectangle and clip, and no
  // fading group above it lets the pointer through.
  bool IsRaycastHit(Vector2 screenPoint) const;
  // The same test with the graphic's screen rectangle already known (the raycaster places a
  // whole canvas at once). `knownLive`: the object is known to be live and not destroyed (it is
  // in a live canvas's drawing order), so only the component's own switch is looked at.
  virtual bool IsRaycastHitIn(Vector2 screenPoint, const Rect& screenRect,
                              bool knownLive = false) const;

 private:
  Color stateTint_ = Color::White();
  float stateGlow_ = 0.0f;
  std::string stateOverlay_;
};

}  // namespace anvil
