#include "platform/ui/EventSystem.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>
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

void CollectObjects(GameObject& object, std::unordered_set<const GameObject*>& out) {
  out.insert(&object);
  for (const auto& child : object.children()) CollectObjects(*child, out);
}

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
  ForgetDeadObjects();
  GameObject* hit = HitAt(position);
  UpdateHover(hit);
  if (pressing_) return;  // one press at a time; other buttons wait for its release
  pressing_ = true;
  pointer_.button = button;
  pointer_.pressPosition = position;
  pointer_.dragging = false;
  pointer_.eligibleForClick = true;
  GameObject* pressed = FindHandlerObject<PointerDownHandler>(hit);
  clickTarget_ = FindHandlerObject<PointerClickHandler>(hit);
  pointer_.pointerPress = pressed ? pressed : clickTarget_;
  pointer_.pointerDrag = button == PointerButton::Left ? FindDragObject(hit) : nullptr;
  Execute<PointerDownHandler>(pressed, [this](PointerDownHandler& h) { h.OnPointerDown(pointer_); });
}

void EventSystem::PointerMove(Vector2 position) {
  ForgetDeadObjects();
  GameObject* hit = HitAt(position);
  UpdateHover(hit);
  if (!pressing_) return;
  BeginDragIfDue();
  if (pointer_.dragging) {
    Execute<DragHandler>(pointer_.pointerDrag, [this](DragHandler& h) { h.OnPointerDrag(pointer_); });
  }
}

void EventSystem::PointerUp(Vector2 position, PointerButton button) {
  ForgetDeadObjects();
  GameObject* hit = HitAt(position);
  if (!pressing_ || button != pointer_.button) {
    UpdateHover(hit);
    return;
  }
  Execute<PointerUpHandler>(pointer_.pointerPress,
                            [this](PointerUpHandler& h) { h.OnPointerUp(pointer_); });
  GameObject* clickedHere = FindHandlerObject<PointerClickHandler>(hit);
  if (pointer_.eligibleForClick && clickTarget_ && clickedHere == clickTarget_) {
    Execute<PointerClickHandler>(clickTarget_,
                                 [this](PointerClickHandler& h) { h.OnPointerClick(pointer_); });
  }
  if (pointer_.dragging) {
    Execute<DropHandler>(FindHandlerObject<DropHandler>(hit),
                         [this](DropHandler& h) { h.OnPointerDrop(pointer_); });
    Execute<EndDragHandler>(pointer_.pointerDrag,
                            [this](EndDragHandler& h) { h.OnPointerEndDrag(pointer_); });
  }
  ResetPress();
  // The handlers may have opened or closed something under the pointer.
  ForgetDeadObjects();
  UpdateHover(TopmostAt(position));
}

void EventSystem::Scroll(Vector2 position, Vector2 delta) {
  ForgetDeadObjects();
  GameObject* hit = HitAt(position);
  UpdateHover(hit);
  pointer_.scrollDelta = delta;
  Execute<ScrollHandler>(FindHandlerObject<ScrollHandler>(hit),
                         [this](ScrollHandler& h) { h.OnPointerScroll(pointer_); });
  pointer_.scrollDelta = {};
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 position) const {
  return Raycaster::RaycastAll(engine(), position, worldCamera);
}

GameObject* EventSystem::TopmostAt(Vector2 position) const {
  const std::vector<RaycastResult> hits = RaycastAll(position);
  return hits.empty() ? nullptr : hits.front().object;
}

bool EventSystem::IsPointerOver(const GameObject& object) const {
  return std::find(hovered_.begin(), hovered_.end(), &object) != hovered_.end();
}

GameObject* EventSystem::Click(GameObject& target, PointerButton button) {
  const Vector2 point = ScreenCenterOf(target);
  PointerMove(point);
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
  if (object.GetComponentInParent<Canvas>()) return centre;
  Camera* camera = worldCamera ? worldCamera : Camera::Main(engine());
  return camera ? camera->WorldToScreen({centre.x, centre.y, 0.0f}) : centre;
}

void EventSystem::OnDisable() {
  ResetPress();
  hovered_.clear();
}

GameObject* EventSystem::HitAt(Vector2 position) {
  pointer_.delta = position - pointer_.position;
  pointer_.position = position;
  pointer_.hitObject = TopmostAt(position);
  return pointer_.hitObject;
}

void EventSystem::UpdateHover(GameObject* hit) {
  std::vector<GameObject*> chain;
  for (GameObject* object = hit; object; object = object->parent()) chain.push_back(object);
  // Objects that went inactive forgot the pointer when they were disabled.
  std::vector<GameObject*> previous;
  for (GameObject* object : hovered_) {
    if (object->activeInHierarchy()) previous.push_back(object);
  }
  const auto contains = [](const std::vector<GameObject*>& list, const GameObject* object) {
    return std::find(list.begin(), list.end(), object) != list.end();
  };
  hovered_ = chain;
  for (GameObject* object : previous) {
    if (contains(chain, object)) continue;
    Execute<PointerExitHandler>(object, [this](PointerExitHandler& h) { h.OnPointerExit(pointer_); });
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
    pointer_.pointerPress = nullptr;
  }
  Execute<BeginDragHandler>(pointer_.pointerDrag,
                            [this](BeginDragHandler& h) { h.OnPointerBeginDrag(pointer_); });
}

void EventSystem::ForgetDeadObjects() {
  std::unordered_set<const GameObject*> alive;
  for (Scene* scene : engine().scenes()) CollectObjects(scene->root(), alive);
  const auto dead = [&alive](const GameObject* object) {
    return object && (!alive.contains(object) || object->destroyed());
  };
  std::erase_if(hovered_, dead);
  if (dead(pointer_.hitObject)) pointer_.hitObject = nullptr;
  if (dead(clickTarget_)) clickTarget_ = nullptr;
  if (dead(pointer_.pointerPress)) pointer_.pointerPress = nullptr;
  if (dead(pointer_.pointerDrag)) {
    pointer_.pointerDrag = nullptr;
    pointer_.dragging = false;
  }
}

void EventSystem::ResetPress() {
  pressing_ = false;
  clickTarget_ = nullptr;
  pointer_.pointerPress = nullptr;
  pointer_.pointerDrag = nullptr;
  pointer_.dragging = false;
  pointer_.eligibleForClick = false;
}

}  // namespace anvil
