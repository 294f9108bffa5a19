/*
 * Turns pointer events and interactability into one visual state and writes it to the target
 * graphic. The pointer handlers only keep two flags, inside and down; the state is derived from
 * them on demand and is not stored. RefreshVisual runs after each event and again every frame, so
 * changes that come without an event also show.
 */
#include "platform/ui/Selectable.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/FadingGroup.h"
#include "platform/ui/Graphic.h"

namespace anvil {

bool Selectable::IsInteractable() const {
  return interactable && isActiveAndEnabled() && FadingGroup::InteractableAt(gameObject());
}

Selectable::State Selectable::state() const {
  // The order of the tests matters: disabled wins over both pointer flags. A press that slides off
  // the widget shows Normal, and Pressed returns if the pointer comes back still held.
  if (!IsInteractable()) return State::Disabled;
  if (pointerDown_ && pointerInside_) return State::Pressed;
  if (pointerInside_) return State::Highlighted;
  return State::Normal;
}

void Selectable::RefreshVisual() {
  Graphic* target = ResolvedTarget();
  if (!target) return;
  const State shown = state();
  const bool pointedAt = shown == State::Highlighted || shown == State::Pressed;
  target->SetStateGlow(shown == State::Highlighted ? highlightedGlow : 0.0f);
  // An empty string takes the overlay off again when the pointer leaves.
  target->SetStateOverlay(pointedAt ? highlightedOverlay : std::string());
  switch (shown) {
    case State::Normal:
      target->SetStateTint(normalColor);
      break;
    case State::Highlighted:
      target->SetStateTint(highlightedColor);
      break;
    case State::Pressed:
      target->SetStateTint(pressedColor);
      break;
    case State::Disabled:
      target->SetStateTint(disabledColor);
      break;
  }
}

void Selectable::OnPointerEnter(PointerEventData& /*eventData*/) {
  pointerInside_ = true;
  RefreshVisual();
}

void Selectable::OnPointerExit(PointerEventData& /*eventData*/) {
  pointerInside_ = false;
  RefreshVisual();
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
  if (eventData.button == PointerButton::Left) pointerDown_ = true;
  RefreshVisual();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
  if (eventData.button == PointerButton::Left) pointerDown_ = false;
  RefreshVisual();
}

void Selectable::Update(float /*deltaTime*/) { RefreshVisual(); }

void Selectable::OnDisable() {
  // Both flags are dropped so that a widget enabled again does not start out highlighted or
  // pressed.
  pointerInside_ = false;
  pointerDown_ = false;
  RefreshVisual();
}

Graphic* Selectable::ResolvedTarget() const {
  return targetGraphic ? targetGraphic : gameObject().GetComponent<Graphic>();
}

}  // namespace anvil
