#pragma once

#include <string>

#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "platform/ui/events/PointerDownHandler.h"
#include "platform/ui/events/PointerEnterHandler.h"
#include "platform/ui/events/PointerExitHandler.h"
#include "platform/ui/events/PointerUpHandler.h"

namespace anvil {

class Graphic;

// The base of every widget the player operates (buttons, toggles, sliders, slots): it can be
// made not interactable, and it follows the pointer into one of four visual states, which it
// shows on its target graphic: a tint for each state, a light added while the pointer is over
// it (the front end draws it), and a picture laid over it while pointed at or pressed. A widget is
// interactable when its own flag is set and no fading group above it says otherwise. Used by the
// widgets derived from it, by the game (which switches buttons off during the tutorial) and by the
// front end (through the tint).
class Selectable : public Component,
                   public PointerEnterHandler,
                   public PointerExitHandler,
                   public PointerDownHandler,
                   public PointerUpHandler {
 public:
  enum class State { Normal, Highlighted, Pressed, Disabled };

  bool interactable = true;
  Graphic* targetGraphic = nullptr;  // tinted for the state; the object's own graphic if unset
  Color normalColor = Color::White();
  Color highlightedColor = {0.96f, 0.96f, 0.96f, 1.0f};
  Color pressedColor = {0.78f, 0.78f, 0.78f, 1.0f};
  Color disabledColor = {0.78f, 0.78f, 0.78f, 0.5f};
  float highlightedGlow = 0.4f;    // how much the picture lights up under the pointer
  std::string highlightedOverlay;  // laid over the target while pointed at or pressed

  // State.
  bool IsInteractable() const;
  State state() const;
  bool IsPointerInside() const { return pointerInside_; }
  bool IsPointerDown() const { return pointerDown_; }
  // Writes the tint of the current state into the target graphic (done on every pointer event
  // and every frame; call it after changing `interactable` to see the change at once).
  void RefreshVisual();

  // Pointer events from the EventSystem.
  void OnPointerEnter(PointerEventData& eventData) override;
  void OnPointerExit(PointerEventData& eventData) override;
  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;

 protected:
  void Update(float deltaTime) override;
  void OnDisable() override;

 private:
  Graphic* ResolvedTarget() const;

  bool pointerInside_ = false;
  bool pointerDown_ = false;
};

}  // namespace anvil
