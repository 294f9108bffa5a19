#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/services/OverlayItem.h"

namespace anvil {

class Button;
class GameObject;
class OverlayQueue;
class Text;

// Shows what the local services put on screen (dialogs, toasts, ads, purchase confirmations,
// the rating prompt, the saved-game picker) as widgets of the scene: the newest modal item as a
// panel with its title, message and buttons over a dimmed screen, and toasts along the bottom.
// A button press goes through the scene's input dispatch like every other click and closes the
// item with that button. Lives on the overlay canvas of the game scene.
class OverlayPresenter : public Component {
 public:
  OverlayQueue* overlays = nullptr;

  // The id of the modal item on show, 0 when none.
  OverlayId shownModal() const { return shownModal_; }

 protected:
  void Update(float deltaTime) override;

 private:
  void ShowModal(const OverlayItem& item);
  // The first button of an item counting down: its label counts the seconds and it cannot be
  // pressed until they are over.
  void ShowCountdown(const OverlayItem& item);
  void ShowToasts(const std::vector<const OverlayItem*>& toasts);
  void Clear(GameObject*& object);

  OverlayId shownModal_ = 0;
  std::vector<OverlayId> shownToasts_;
  GameObject* modal_ = nullptr;
  Button* waitingButton_ = nullptr;  // the shown item's first button while it counts down
  Text* waitingText_ = nullptr;
  GameObject* toastStrip_ = nullptr;
};

}  // namespace anvil
