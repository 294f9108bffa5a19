#pragma once

#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"
#include "platform/ui/events/BeginDragHandler.h"
#include "platform/ui/events/DragHandler.h"
#include "platform/ui/events/EndDragHandler.h"
#include "platform/ui/events/ScrollHandler.h"

namespace anvil {

class GameObject;

// A list that is longer (or wider) than the window it is seen through: the vendor's goods, the
// quest list, the recipe lists. The content object moves under the viewport object, which clips
// it (what lies outside is neither drawn nor hit). The content offset is how far the content is
// scrolled from its rest position (its top-left corner on the viewport's top-left corner), kept
// between zero and the content's overhang on each scrolling axis. The wheel and dragging the
// list scroll it; a drag that begins on a button of the list scrolls the list instead of
// clicking the button. Used by scene builders, the game and the front end.
class ScrollView : public Component,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler {
 public:
  bool horizontal = false;
  bool vertical = true;
  float scrollSensitivity = 30.0f;  // pixels per wheel step

  // Parts. The viewport gets a RectMask; an unset viewport is the scroll view's own object.
  void SetViewport(GameObject* viewport);
  void SetContent(GameObject* content);
  GameObject* viewport() const;
  GameObject* content() const { return content_; }

  // Offset. Setting it clamps it and moves the content; Refresh re-clamps after the content or
  // the viewport changed size.
  Vector2 contentOffset() const { return offset_; }
  void SetContentOffset(Vector2 offset);
  Vector2 MaxOffset() const;
  void Refresh();

  // Pointer events from the EventSystem.
  void OnPointerBeginDrag(PointerEventData& eventData) override;
  void OnPointerDrag(PointerEventData& eventData) override;
  void OnPointerEndDrag(PointerEventData& eventData) override;
  void OnPointerScroll(PointerEventData& eventData) override;

 protected:
  void Start() override;
  void Update(float deltaTime) override;

 private:
  void PlaceContent() const;

  GameObject* viewport_ = nullptr;
  GameObject* content_ = nullptr;
  Vector2 offset_;
  Vector2 dragStartOffset_;
};

}  // namespace anvil
