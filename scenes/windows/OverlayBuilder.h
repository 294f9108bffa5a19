#pragma once

#include "platform/PlatformServices.h"

namespace anvil {

class UiFactory;

// Builds the canvas where what the local services put on screen (dialogs, toasts, ads,
// purchase confirmations) is shown, over everything of the shop, with the OverlayPresenter
// that turns the services' overlay queue into widgets.
class OverlayBuilder {
 public:
  explicit OverlayBuilder(PlatformServices services) : services_(services) {}

  void Build(UiFactory& ui) const;

 private:
  PlatformServices services_;
};

}  // namespace anvil
