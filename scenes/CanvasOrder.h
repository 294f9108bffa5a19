#pragma once

namespace anvil {

// The sort orders of the game scene's canvases, back to front: the HUD over the shop floor,
// the stations' game controls over the HUD, the shop's windows and dialogs over those, the
// amount choosers of the stations over every window, a visitor's conversation over those (it
// comes in whatever the smith has open, and its veil covers all of the shop until it is
// answered), the tutorial over that, the options over
// those, the notices that hold play (a saved game that cannot be loaded) over those, the
// dialogs of the services over everything of the shop, and the tooltip and a dragged item in
// front of all. Each builder that makes a canvas takes its order from here.
struct CanvasOrder {
  static constexpr int kHud = 0;
  static constexpr int kStations = 5;
  static constexpr int kWindows = 10;
  static constexpr int kChoosers = 15;
  static constexpr int kVisitors = 16;
  static constexpr int kTutorial = 17;
  static constexpr int kOptions = 20;
  static constexpr int kNotices = 50;
  static constexpr int kOverlays = 100;
  static constexpr int kTop = 200;
};

}  // namespace anvil
