#pragma once

namespace anvil {

class GameObject;
class Scene;
class UIWindow;

// Keeps the HUD whole while a window is open: every HUD button a window covers, even in part,
// steps away while that window is open and comes back when it closes (only the buttons it hid:
// one the game hid meanwhile stays hidden). What the player sees is then always what the
// player clicks. The game scene's builder applies it to every window once all are built, so a
// window added later is kept clear without asking for it.
class HudClearance {
 public:
  // Every window of the scene that is not on the HUD's own canvas.
  static void KeepEveryWindowClear(Scene& scene);
  // One window, against the buttons of `hud`.
  static void KeepClear(UIWindow& window, const GameObject& hud);
};

}  // namespace anvil
