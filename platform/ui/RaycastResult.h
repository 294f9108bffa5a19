#pragma once

namespace anvil {

class Canvas;
class GameObject;
class Graphic;
class WorldClickable;

// One object under the pointer, as the Raycaster finds it: a UI graphic on a canvas, or a
// world object hit through the main camera.
struct RaycastResult {
  GameObject* object = nullptr;
  Graphic* graphic = nullptr;           // for a UI hit
  Canvas* canvas = nullptr;             // for a UI hit
  WorldClickable* clickable = nullptr;  // for a world hit
};

}  // namespace anvil
