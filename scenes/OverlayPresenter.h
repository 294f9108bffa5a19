#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/services/OverlayItem.h"

namespace anvil {

class GameObject;
class OverlayQueue;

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
  void ShowToasts(const std::vector<const OverlayItem*>& toasts);
  void Clear(GameObject*& object);

  OverlayId shownModal_ = 0;
  std::vector<OverlayId> shownToasts_;
  GameObject* modal_ = nullptr;
  GameObject* toastStrip_ = nullptr;
};

}  // namespace anvil
