#pragma once

#include <vector>

#include "platform/events/Event.h"
#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"
#include "platform/ui/RaycastResult.h"
#include "platform/ui/TrackedObject.h"
#include "platform/ui/events/PointerEventData.h"

namespace anvil {

class Camera;
class Engine;
class GameObject;
class Scene;
class UIWindow;

// The input dispatch of a scene: the front end reports the pointer here (press, move,
// release, wheel) and so do the tests, through the same calls. Each event is hit-tested
// (Raycaster: the UI of every live canvas, topmost first, then world clickables through the
// camera) and sent to the first object, from the topmost hit upward through its parents, that
// has a component handling it. It keeps the hover state (enter and exit), turns a press that
// moves beyond the drag threshold into a drag (begin, drag, then drop on the object under the
// release and end on the dragged one), and reports a click only for a press and release on the
// same clickable object without a drag between them. One press is followed at a time. It also
// carries the scene's window-hidden event. One EventSystem lives on an object of each scene
// with UI; the dispatch covers the canvases of every scene of the engine.
class EventSystem : public Component {
 public:
  float dragThreshold = 5.0f;     // pixels a press must move before it becomes a drag
  Camera* worldCamera = nullptr;  // world clickables are hit through it; the main camera if unset

  // Raised by every UIWindow that hides; the game manager closes the item tooltip on it.
  Event<UIWindow&> onWindowHidden;
  // Raised by every window, dialog and overlay panel that opens (see BackAction); the game
  // manager closes the item tooltip on it, so a tooltip never stands over what opened.
  Event<GameObject&> onWindowOpened;

  // Finding the dispatch: the live EventSystem of `scene`, else of the engine's active scene,
  // else of its persistent scene; none if there is none. The front end looks it up for every
  // event, since scene loads replace it.
  static EventSystem* For(const Scene& scene);
  static EventSystem* Find(Engine& engine);

  // Pointer input, in screen pixels of the logical screen.
  void PointerDown(Vector2 position, PointerButton button = PointerButton::Left);
  void PointerMove(Vector2 position);
  void PointerUp(Vector2 position, PointerButton button = PointerButton::Left);
  void Scroll(Vector2 position, Vector2 delta);

  // Hit testing.
  std::vector<RaycastResult> RaycastAll(Vector2 position) const;
  GameObject* TopmostAt(Vector2 position) const;

  // State.
  Vector2 pointerPosition() const { return pointer_.position; }
  bool IsPressing() const { return pressing_; }
  bool IsDragging() const { return pressing_ && pointer_.dragging; }
  // Whether the pointer is over `object` or one of its children.
  bool IsPointerOver(const GameObject& object) const;

  // Test drivers: they press at the centre of a widget's rectangle (a world object's through
  // the camera) and go through the same dispatch as the player. Each returns the topmost object
  // under the point where the pointer was released, or none.
  GameObject* Click(GameObject& target, PointerButton button = PointerButton::Left);
  GameObject* DragTo(GameObject& from, GameObject& to);
  GameObject* DragToPoint(GameObject& from, Vector2 point);
  // Where the drivers press for `object`.
  Vector2 ScreenCenterOf(const GameObject& object) const;

 protected:
  void OnDisable() override;

 private:
  GameObject* HitAt(Vector2 position);
  void UpdateHover(GameObject* hit);
  void BeginDragIfDue();
  // Brings the event data's object pointers up to date with what still exists.
  void RefreshPointers();
  void ResetPress();

  PointerEventData pointer_;
  bool pressing_ = false;
  // Remembered between events; objects destroyed meanwhile read as none.
  TrackedObject press_;
  TrackedObject click_;
  TrackedObject drag_;
  TrackedObject lastHit_;
  std::vector<TrackedObject> hovered_;  // objects with enter or exit handlers, bottom up
};

}  // namespace anvil
