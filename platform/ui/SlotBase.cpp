/*
 * Carries out drag and drop between slots. The slot dragged from owns the drag: it sets the
 * dragging flag, creates the icon copy, moves it and removes it at the end. The slot dropped on
 * finds that source through the event and decides in OnDrop whether to copy, move or swap. The
 * drop has to arrive before the end of the drag, because OnPointerDrop refuses a source that is no
 * longer dragging.
 */
#include "platform/ui/SlotBase.h"

#include <spdlog/spdlog.h>

#include <typeinfo>
#include <utility>

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

namespace anvil {

void SlotBase::OnTooltip(bool /*show*/) {}

void SlotBase::OnClick(PointerButton /*button*/) {}

bool SlotBase::IsAssigned() const { return iconImage && iconImage->HasSprite(); }

// Copies sprite and colour and leaves the source untouched; emptying the source after a move is up
// to OnDrop. False means that nothing was changed.
bool SlotBase::Assign(SlotBase* source) {
  if (!source || !source->iconImage || !iconImage || !source->iconImage->HasSprite()) return false;
  iconImage->sprite = source->iconImage->sprite;
  iconImage->color = source->iconImage->color;
  iconImage->SetEnabled(true);
  return true;
}

void SlotBase::Unassign() {
  if (!iconImage) return;
  iconImage->sprite.clear();
  iconImage->SetEnabled(false);
}

void SlotBase::OnBeginDrag(const PointerEventData& /*eventData*/) {}

void SlotBase::OnDrop(SlotBase* source) {
  // These refusals are silent: OnAssignFailed is kept for drops that were allowed but could not be
  // carried out.
  if (!source || !source->IsAssigned() || !source->dragAndDropEnabled || !isActiveAndEnabled() ||
      !dragAndDropEnabled) {
    return;
  }
  bool assigned = false;
  if (IsAssigned()) {
    // A filled static slot refuses everything. A static source overwrites a filled slot, since it
    // can take nothing back; two ordinary slots swap.
    if (isStatic) {
      assigned = false;
    } else if (source->isStatic) {
      assigned = Assign(source);
    } else if (source->CanSwapWith(this) && CanSwapWith(source)) {
      assigned = source->PerformSlotSwap(this);
    }
  } else {
    assigned = Assign(source);
    // An ordinary source is emptied only after the assignment succeeded, so a refused move loses
    // nothing. A static source keeps its content, which makes the drop a copy.
    if (assigned && !source->isStatic) source->Unassign();
  }
  if (!assigned) OnAssignFailed(source);
}

void SlotBase::OnEndDrag(const PointerEventData& eventData) {
  // Released outside every widget: the content is thrown away where that is allowed.
  if (IsPointerOverSelf(eventData) || eventData.hitObject) return;
  if (throwAwayEnabled) {
    OnThrowAway();
  } else {
    OnThrowAwayDenied();
  }
}

bool SlotBase::CanSwapWith(const SlotBase* target) const {
  // The dynamic types must match exactly: a slot and one of a class derived from it do not swap.
  return target && target != this && !target->isStatic && typeid(*target) == typeid(*this);
}

bool SlotBase::PerformSlotSwap(SlotBase* target) {
  if (!target || !iconImage || !target->iconImage) return false;
  std::swap(iconImage->sprite, target->iconImage->sprite);
  std::swap(iconImage->color, target->iconImage->color);
  // After a swap with an empty slot one side has no sprite, and its image is switched off.
  iconImage->SetEnabled(iconImage->HasSprite());
  target->iconImage->SetEnabled(target->iconImage->HasSprite());
  return true;
}

void SlotBase::OnAssignFailed(SlotBase* source) {
  spdlog::debug("slot \"{}\" could not take the content of slot \"{}\"", gameObject().name,
                source ? source->gameObject().name : std::string("(none)"));
}

void SlotBase::OnThrowAway() { Unassign(); }

void SlotBase::OnThrowAwayDenied() {}

GameObject* SlotBase::CreateDragIcon() {
  Canvas* canvas = ResolveTargetCanvas();
  const GameObject* picture = dragCloneTarget;
  // The clone target has precedence over the icon image. A null result does not stop the drag; it
  // goes on without a picture.
  if (!picture && iconImage) picture = &iconImage->gameObject();
  if (!canvas || !picture) {
    spdlog::warn("slot \"{}\" has no {} for its dragged icon", gameObject().name,
                 canvas ? "picture" : "top canvas");
    return nullptr;
  }
  GameObject* icon = canvas->gameObject().CreateChild(gameObject().name + " (dragged)");
  // The world rectangle is used so that the copy does not depend on the scales of the original's
  // parents; the centred pivot puts its middle on the pointer.
  const Rect shown = picture->WorldRect();
  icon->transform.size = {shown.width, shown.height};
  icon->transform.pivot = {0.5f, 0.5f};
  icon->transform.localScale = dragIconScale;
  auto* image = icon->AddComponent<Image>();
  if (const Image* original = picture->GetComponent<Image>()) {
    image->sprite = original->sprite;
    image->color = original->color;
    image->preserveAspect = original->preserveAspect;
    image->type = original->type;
    image->border = original->border;
  }
  // The icon rides under the pointer; it must not hide the slot it is dropped on.
  image->raycastTarget = false;
  return icon;
}

bool SlotBase::IsPointerOverSelf(const PointerEventData& eventData) const {
  return eventData.hitObject && eventData.hitObject->IsDescendantOf(&gameObject());
}

SlotBase* SlotBase::SlotAt(GameObject* object) {
  return object ? object->GetComponentInParent<SlotBase>() : nullptr;
}

void SlotBase::OnPointerClick(PointerEventData& eventData) {
  if (!IsInteractable()) return;
  OnClick(eventData.button);
}

void SlotBase::OnPointerBeginDrag(PointerEventData& eventData) {
  if (!CanStartDrag()) return;
  // Set whether or not an icon could be made, since the later drag events look at this flag and
  // not at the icon.
  dragging_ = true;
  dragIcon_ = TrackedObject(CreateDragIcon());
  MoveDragIcon(eventData.position);
  OnBeginDrag(eventData);
}

void SlotBase::OnPointerDrag(PointerEventData& eventData) {
  if (dragging_) MoveDragIcon(eventData.position);
}

void SlotBase::OnPointerEndDrag(PointerEventData& eventData) {
  if (!dragging_) return;
  RemoveDragIcon();
  // Cleared before OnEndDrag, so an override already sees IsDragging as false and the icon gone.
  dragging_ = false;
  OnEndDrag(eventData);
}

void SlotBase::OnPointerDrop(PointerEventData& eventData) {
  SlotBase* source = SlotAt(eventData.pointerDrag);
  // Only a slot's own drag is dropped, and never onto itself.
  if (!source || source == this || !source->IsDragging()) return;
  OnDrop(source);
}

void SlotBase::OnDisable() {
  // Disabling abandons a drag without calling OnEndDrag, so nothing is thrown away. With the flag
  // cleared, a late drag, drop or end event is ignored.
  Selectable::OnDisable();
  if (dragging_) RemoveDragIcon();
  dragging_ = false;
}

bool SlotBase::CanStartDrag() const {
  return IsInteractable() && dragAndDropEnabled && IsAssigned();
}

Canvas* SlotBase::ResolveTargetCanvas() const {
  // A canvas set by hand counts only while it is active; next comes the tagged one, then the
  // nearest canvas above the slot, which may be null.
  if (targetCanvas && targetCanvas->isActiveAndEnabled()) return targetCanvas;
  if (Canvas* top = Canvas::FindTagged(scene())) return top;
  return gameObject().GetComponentInParent<Canvas>();
}

void SlotBase::MoveDragIcon(Vector2 position) const {
  GameObject* icon = dragIcon_.Get();
  if (!icon) return;
  // Keeps the icon's own depth and changes only x and y.
  icon->SetWorldPosition({position.x, position.y, icon->WorldPosition().z});
}

void SlotBase::RemoveDragIcon() {
  GameObject* icon = dragIcon_.Get();
  dragIcon_.Reset();
  if (!icon) return;
  // Hidden first, so that the icon's disappearance does not depend on when Destroy takes effect.
  icon->SetActive(false);
  icon->scene().Destroy(icon);
}

}  // namespace anvil
