/*
 * Turns pointer positions into hover, press, click, drag, drop and scroll calls on scene
 * components. Each input call re-reads the tracked press and drag objects into pointer_, raycasts
 * the new position and then notifies the handlers concerned, searching upward from the hit object
 * for new targets. pointer_ is the one event record shared by the handlers, and pressing_ holds a
 * single press from PointerDown until the matching PointerUp or OnDisable. Click and DragTo send
 * computed positions through the same path.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Raycaster.h"
#include "platform/ui/events/BeginDragHandler.h"
#include "platform/ui/events/DragHandler.h"
#include "platform/ui/events/DropHandler.h"
#include "platform/ui/events/EndDragHandler.h"
#include "platform/ui/events/PointerClickHandler.h"
#include "platform/ui/events/PointerDownHandler.h"
#include "platform/ui/events/PointerEnterHandler.h"
#include "platform/ui/events/PointerExitHandler.h"
#include "platform/ui/events/PointerUpHandler.h"
#include "platform/ui/events/ScrollHandler.h"

namespace anvil {

namespace {

constexpr int kDriverDragSteps = 4;

template <class Handler>
bool HasHandler(const GameObject& object) {
  return std::any_of(object.components().begin(), object.components().end(),
                     [](const auto& component) {
                       // A handler on a disabled component does not count, so the upward search
                       // passes it by and an ancestor may take the event.
                       return component->isActiveAndEnabled() &&
                              dynamic_cast<Handler*>(component.get()) != nullptr;
                     });
}

// The first object from `from` upward with a live component handling the event.
template <class Handler>
GameObject* FindHandlerObject(GameObject* from) {
  for (GameObject* object = from; object; object = object->parent()) {
    if (HasHandler<Handler>(*object)) return object;
  }
  return nullptr;
}

// Either drag interface is enough, so the nearest object with only a BeginDragHandler takes the
// drag from its ancestors.
GameObject* FindDragObject(GameObject* from) {
  for (GameObject* object = from; object; object = object->parent()) {
    if (HasHandler<DragHandler>(*object) || HasHandler<BeginDragHandler>(*object)) return object;
  }
  return nullptr;
}

// Calls every live component of `object` that handles the event. Handlers are collected
// first, and each is skipped if an earlier one has switched it off.
template <class Handler, class Call>
void Execute(GameObject* object, Call&& call) {
  if (!object) return;
  std::vector<std::pair<Component*, Handler*>> handlers;
  for (const auto& component : object->components()) {
    if (auto* handler = dynamic_cast<Handler*>(component.get())) {
      handlers.emplace_back(component.get(), handler);
    }
  }
  for (auto& [component, handler] : handlers) {
    if (component->isActiveAndEnabled()) call(*handler);
  }
}

float Distance(Vector2 a, Vector2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// A disabled event system counts as none, which lets For and Find go on to the next scene.
EventSystem* LiveEventSystemOf(const Scene& scene) {
  EventSystem* events = scene.FindObjectOfType<EventSystem>();
  return events && events->isActiveAndEnabled() ? events : nullptr;
}

}  // namespace

EventSystem* EventSystem::For(const Scene& scene) {
  if (EventSystem* own = LiveEventSystemOf(scene)) return own;
  return Find(scene.engine());
}

EventSystem* EventSystem::Find(Engine& engine) {
  if (engine.activeScene()) {
    if (EventSystem* active = LiveEventSystemOf(*engine.activeScene())) return active;
  }
  return LiveEventSystemOf(engine.persistentScene());
}

void EventSystem::PointerDown(Vector2 position, PointerButton button) {
  RefreshPointers();
  GameObject* hit = HitAt(position);
  UpdateHover(hit);
  if (pressing_) return;  // one press at a time; other buttons wait for its release
  pressing_ = true;
  pointer_.button = button;
  pointer_.pressPosition = position;
  pointer_.dragging = false;
  pointer_.eligibleForClick = true;
  GameObject* pressed = FindHandlerObject<PointerDownHandler>(hit);
  GameObject* clickable = FindHandlerObject<PointerClickHandler>(hit);
  click_ = TrackedObject(clickable);
  // An object that handles only clicks still becomes the press object, though the down call below
  // then has no receiver.
  press_ = TrackedObject(pressed ? pressed : clickable);
  drag_ = TrackedObject(button == PointerButton::Left ? FindDragObject(hit) : nullptr);
  // Copies the objects just tracked into pointer_, so that the down handlers see this press and
  // not the state before it.
  RefreshPointers();
  Execute<PointerDownHandler>(pressed,
                              [this](PointerDownHandler& h) { h.OnPointerDown(pointer_); });
}

void EventSystem::PointerMove(Vector2 position) {
  RefreshPointers();
  GameObject* hit = HitAt(position);
  UpdateHover(hit);
  if (!pressing_) return;
  BeginDragIfDue();
  if (pointer_.dragging) {
    Execute<DragHandler>(pointer_.pointerDrag,
                         [this](DragHandler& h) { h.OnPointerDrag(pointer_); });
  }
}

void EventSystem::PointerUp(Vector2 position, PointerButton button) {
  RefreshPointers();
  GameObject* hit = HitAt(position);
  // Releasing a button other than the one that began the press only updates the hover; the press
  // goes on.
  if (!pressing_ || button != pointer_.button) {
    UpdateHover(hit);
    return;
  }
  Execute<PointerUpHandler>(pointer_.pointerPress,
                            [this](PointerUpHandler& h) { h.OnPointerUp(pointer_); });
  GameObject* clickable = click_.Get();
  // The release must lead up to the same click object as the press. Letting go over a button's
  // label still clicks the button if the label handles no clicks itself; letting go beside it does
  // not. A drag has already cleared eligibleForClick.
  if (pointer_.eligibleForClick && clickable &&
      FindHandlerObject<PointerClickHandler>(hit) == clickable) {
    Execute<PointerClickHandler>(clickable,
                                 [this](PointerClickHandler& h) { h.OnPointerClick(pointer_); });
  }
  // The up and click handlers may have changed the scene. If drag_ no longer yields an object,
  // dragging is cleared and neither drop nor end drag is sent.
  RefreshPointers();
  if (pointer_.dragging) {
    // The drop target is told before the dragged object, and the drag state stays set for both
    // until ResetPress.
    Execute<DropHandler>(FindHandlerObject<DropHandler>(hit),
                         [this](DropHandler& h) { h.OnPointerDrop(pointer_); });
    Execute<EndDragHandler>(pointer_.pointerDrag,
                            [this](EndDragHandler& h) { h.OnPointerEndDrag(pointer_); });
  }
  ResetPress();
  // The handlers may have opened or closed something under the pointer.
  UpdateHover(HitAt(position));
}

void EventSystem::Scroll(Vector2 position, Vector2 delta) {
  RefreshPointers();
  GameObject* hit = HitAt(position);
  UpdateHover(hit);
  pointer_.scrollDelta = delta;
  Execute<ScrollHandler>(FindHandlerObject<ScrollHandler>(hit),
                         [this](ScrollHandler& h) { h.OnPointerScroll(pointer_); });
  // pointer_ is reused, so a delta left here would show up in later events.
  pointer_.scrollDelta = {};
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 position) const {
  return Raycaster::RaycastAll(engine(), position, worldCamera);
}

GameObject* EventSystem::TopmostAt(Vector2 position) const {
  const std::optional<RaycastResult> hit = Raycaster::Topmost(engine(), position, worldCamera);
  return hit ? hit->object : nullptr;
}

// Answers from the hit stored by the last hover update instead of raycasting, so it is only as
// fresh as that update.
bool EventSystem::IsPointerOver(const GameObject& object) const {
  const GameObject* hit = lastHit_.Get();
  return hit && hit->IsDescendantOf(&object);
}

GameObject* EventSystem::Click(GameObject& target, PointerButton button) {
  const Vector2 point = ScreenCenterOf(target);
  PointerMove(point);
  // Read before the press, as handlers may change what lies there. If something covers the target,
  // the cover is returned and receives the events.
  GameObject* hit = TopmostAt(point);
  PointerDown(point, button);
  PointerUp(point, button);
  return hit;
}

GameObject* EventSystem::DragTo(GameObject& from, GameObject& to) {
  return DragToPoint(from, ScreenCenterOf(to));
}

GameObject* EventSystem::DragToPoint(GameObject& from, Vector2 point) {
  const Vector2 start = ScreenCenterOf(from);
  PointerMove(start);
  PointerDown(start);
  // With 4 steps, a drag from x = 0 to x = 100 moves through 25, 50, 75 and 100. The drag begins
  // at the first step whose distance from the press point reaches dragThreshold.
  for (int step = 1; step <= kDriverDragSteps; ++step) {
    const float t = static_cast<float>(step) / static_cast<float>(kDriverDragSteps);
    PointerMove(start + (point - start) * t);
  }
  GameObject* hit = TopmostAt(point);
  PointerUp(point);
  return hit;
}

Vector2 EventSystem::ScreenCenterOf(const GameObject& object) const {
  const Vector2 centre = object.WorldRect().Center();
  // Rects under a canvas are already in screen pixels. Others are mapped through the camera, or
  // returned unchanged when there is none.
  if (object.GetComponentInParent<Canvas>()) return centre;
  Camera* camera = worldCamera ? worldCamera : Camera::Main(engine());
  return camera ? camera->WorldToScreen({centre.x, centre.y, 0.0f}) : centre;
}

// Press and hover are dropped silently: no up, end-drag or exit handler is called.
void EventSystem::OnDisable() {
  ResetPress();
  hovered_.clear();
  lastHit_.Reset();
}

GameObject* EventSystem::HitAt(Vector2 position) {
  // The delta must be taken before the position is overwritten: from (100, 50) to (110, 45) it is
  // (10, -5).
  pointer_.delta = position - pointer_.position;
  pointer_.position = position;
  pointer_.hitObject = TopmostAt(position);
  return pointer_.hitObject;
}

void EventSystem::UpdateHover(GameObject* hit) {
  std::vector<GameObject*> chain;
  for (GameObject* object = hit; object; object = object->parent()) {
    if (HasHandler<PointerEnterHandler>(*object) || HasHandler<PointerExitHandler>(*object)) {
      chain.push_back(object);
    }
  }
  // Objects that went inactive forgot the pointer when they were disabled.
  std::vector<GameObject*> previous;
  for (const TrackedObject& tracked : hovered_) {
    GameObject* object = tracked.Get();
    if (object && object->activeInHierarchy()) previous.push_back(object);
  }
  // The new hover state is stored before any handler runs, so a handler that calls IsPointerOver
  // gets the new hit.
  hovered_.clear();
  for (GameObject* object : chain) hovered_.emplace_back(object);
  lastHit_ = TrackedObject(hit);

  const auto contains = [](const std::vector<GameObject*>& list, const GameObject* object) {
    return std::find(list.begin(), list.end(), object) != list.end();
  };
  for (GameObject* object : previous) {
    // An object in both lists hears nothing, so moving between two children of a panel sends the
    // panel no exit and enter.
    if (contains(chain, object)) continue;
    Execute<PointerExitHandler>(object,
                                [this](PointerExitHandler& h) { h.OnPointerExit(pointer_); });
  }
  for (GameObject* object : chain) {
    if (contains(previous, object)) continue;
    Execute<PointerEnterHandler>(object,
                                 [this](PointerEnterHandler& h) { h.OnPointerEnter(pointer_); });
  }
}

void EventSystem::BeginDragIfDue() {
  if (pointer_.dragging || !pointer_.pointerDrag) return;
  if (Distance(pointer_.position, pointer_.pressPosition) < dragThreshold) return;
  pointer_.dragging = true;
  pointer_.eligibleForClick = false;
  // A press taken by another object than the drag (a button in a scrolling list) is let go.
  if (pointer_.pointerPress && pointer_.pointerPress != pointer_.pointerDrag) {
    Execute<PointerUpHandler>(pointer_.pointerPress,
                              [this](PointerUpHandler& h) { h.OnPointerUp(pointer_); });
    // press_ is reset along with the raw pointer; otherwise the next RefreshPointers would restore
    // it and PointerUp would send a second OnPointerUp.
    press_.Reset();
    pointer_.pointerPress = nullptr;
  }
  Execute<BeginDragHandler>(pointer_.pointerDrag,
                            [this](BeginDragHandler& h) { h.OnPointerBeginDrag(pointer_); });
}

void EventSystem::RefreshPointers() {
  pointer_.pointerPress = press_.Get();
  pointer_.pointerDrag = drag_.Get();
  if (!pointer_.pointerDrag) pointer_.dragging = false;
}

void EventSystem::ResetPress() {
  pressing_ = false;
  press_.Reset();
  click_.Reset();
  drag_.Reset();
  pointer_.pointerPress = nullptr;
  pointer_.pointerDrag = nullptr;
  pointer_.dragging = false;
  pointer_.eligibleForClick = false;
}

}  // namespace anvil
