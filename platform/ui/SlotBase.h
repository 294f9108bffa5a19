#pragma once

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/TrackedObject.h"
#include "platform/ui/events/BeginDragHandler.h"
#include "platform/ui/events/DragHandler.h"
#include "platform/ui/events/DropHandler.h"
#include "platform/ui/events/EndDragHandler.h"
#include "platform/ui/events/PointerClickHandler.h"

namespace anvil {

class Canvas;
class GameObject;
class Image;

// The UI kit's slot: a square that shows an icon, lights up under the pointer and darkens
// while pressed (Selectable's states on its target graphic), and lets the player drag what it
// shows onto another slot. The base does the dragging: a drag that starts on an enabled slot
// that is assigned and allows drag and drop puts a copy of the icon on the top canvas, in front
// of everything, centred on the pointer and following it; at the release the slot under the
// pointer gets OnDrop with this slot, then this slot gets OnEndDrag with the release position
// and the object under the pointer. A click is reported only when the press did not become a
// drag. What a slot holds and what dropping means are the business of derived classes (the
// game's item slot, the skill slots), which override the operations below; the base versions
// move the icon picture between plain slots. Used by the game's slots and the front end.
class SlotBase : public Selectable,
                 public PointerClickHandler,
                 public BeginDragHandler,
                 public DragHandler,
                 public EndDragHandler,
                 public DropHandler {
 public:
  Image* iconImage = nullptr;             // the picture of what the slot holds
  GameObject* dragCloneTarget = nullptr;  // when set, the dragged picture copies this instead
  Canvas* targetCanvas = nullptr;         // carries the dragged icon; the "TopCanvas" if unset
  Vector3 dragIconScale = Vector3::One();

  // Settings the drag and drop rules read.
  bool dragAndDropEnabled = true;
  bool isStatic = false;         // keeps its content when dragged from; takes no swap
  bool throwAwayEnabled = true;  // dropping it outside any slot may throw its content away
  bool tooltipEnabled = true;

  // The operations a derived slot overrides, in slot order.
  virtual void OnTooltip(bool show);
  virtual void OnClick(PointerButton button);
  virtual bool IsAssigned() const;
  virtual bool Assign(SlotBase* source);
  virtual void Unassign();
  virtual void OnBeginDrag(const PointerEventData& eventData);
  virtual void OnDrop(SlotBase* source);
  virtual void OnEndDrag(const PointerEventData& eventData);
  virtual bool CanSwapWith(const SlotBase* target) const;
  virtual bool PerformSlotSwap(SlotBase* target);
  virtual void OnAssignFailed(SlotBase* source);
  virtual void OnThrowAway();
  virtual void OnThrowAwayDenied();
  virtual GameObject* CreateDragIcon();

  // Drag state.
  bool IsDragging() const { return dragging_; }
  GameObject* dragIcon() const { return dragIcon_.Get(); }
  // Whether the event's pointer is over this slot (its object or one of its children).
  bool IsPointerOverSelf(const PointerEventData& eventData) const;
  // The slot that `object` belongs to (the object or one of its parents), if any.
  static SlotBase* SlotAt(GameObject* object);

  // Pointer events from the EventSystem.
  void OnPointerClick(PointerEventData& eventData) override;
  void OnPointerBeginDrag(PointerEventData& eventData) override;
  void OnPointerDrag(PointerEventData& eventData) override;
  void OnPointerEndDrag(PointerEventData& eventData) override;
  void OnPointerDrop(PointerEventData& eventData) override;

 protected:
  void OnDisable() override;

 private:
  bool CanStartDrag() const;
  Canvas* ResolveTargetCanvas() const;
  void MoveDragIcon(Vector2 position) const;
  void RemoveDragIcon();

  bool dragging_ = false;
  TrackedObject dragIcon_;  // the top canvas may go away with its scene mid-drag
};

}  // namespace anvil
