/*
 * Creates the canvas first, because the OverlayPresenter is a component of it, then gives the
 * presenter the services' overlays as its source.
 */
#include "scenes/windows/OverlayBuilder.h"

#include "platform/scene/GameObject.h"
#include "scenes/CanvasOrder.h"
#include "scenes/OverlayPresenter.h"
#include "scenes/UiFactory.h"

namespace anvil {

void OverlayBuilder::Build(UiFactory& ui) const {
  GameObject* canvas =
      ui.MakeCanvas("OverlayCanvas", CanvasOrder::kOverlays, services_.localization);
  canvas->AddComponent<OverlayPresenter>()->overlays = services_.overlays;
}

}  // namespace anvil
