#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "app/drawers/DrawContext.h"
#include "platform/math/Rect.h"
#include "platform/services/OverlayItem.h"

namespace anvil {

class OverlayQueue;

// Draws what the local services put over the game — two-button dialogs, purchase and ad
// screens, the rating prompt, toasts — and answers them through the pointer. While a modal
// overlay is shown it takes every press (the game behind it gets none) and the back key
// dismisses it; toasts take nothing and go by themselves. A button is answered by pressing
// and releasing on it. Used by the front end, which offers it each pointer event first.
class OverlayLayer {
 public:
  enum class Phase { Down, Move, Up };

  void SetQueue(OverlayQueue* queue) { queue_ = queue; }

  // Drawing, after the scene.
  void Draw(DrawContext& context);
  // Pointer and keys; true when the overlay took the event.
  bool HandlePointer(Phase phase, Vector2 logical);
  bool HandleBackKey();
  // Time passing for toasts.
  void Advance(float realSeconds);

  // Whether a modal overlay is showing.
  bool ModalShown() const;
  // Where button `index` of the newest modal overlay is, for scripts; none without one.
  std::optional<Vector2> ButtonCentre(std::size_t index) const;

  // Layout, shared by drawing and hit testing.
  static Rect PanelRect(std::size_t buttonCount);
  static Rect ButtonRect(std::size_t index, std::size_t count);
  static Rect ToastRect(std::size_t stackIndex);

 private:
  const OverlayItem* NewestModal() const;
  std::optional<std::size_t> ButtonAt(Vector2 logical) const;
  void DrawModal(const OverlayItem& item, DrawContext& context) const;
  void DrawToast(const OverlayItem& item, std::size_t stackIndex, DrawContext& context) const;

  OverlayQueue* queue_ = nullptr;
  Vector2 pointer_;
  std::optional<std::size_t> pressedButton_;
  OverlayId pressedItem_ = 0;
};

}  // namespace anvil
