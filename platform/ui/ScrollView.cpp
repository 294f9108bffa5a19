/*
 * Scrolls a content object under a viewport by moving its world position. Dragging, the wheel,
 * Refresh and outside callers pass through SetContentOffset, which clamps the offset against
 * MaxOffset before PlaceContent turns it into a position. Start and Update run the same path, so
 * the stored offset is applied again every frame.
 */
#include "platform/ui/ScrollView.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/ui/RectMask.h"

namespace anvil {

void ScrollView::SetViewport(GameObject* viewport) {
  viewport_ = viewport;
  GameObject* clipped = this->viewport();
  // The mask is added only when there is none, so a repeated call does not stack a second one.
  if (!clipped->GetComponent<RectMask>()) clipped->AddComponent<RectMask>();
  Refresh();
}

void ScrollView::SetContent(GameObject* content) {
  content_ = content;
  if (!viewport()->GetComponent<RectMask>()) viewport()->AddComponent<RectMask>();
  Refresh();
}

GameObject* ScrollView::viewport() const { return viewport_ ? viewport_ : &gameObject(); }

void ScrollView::SetContentOffset(Vector2 offset) {
  const Vector2 most = MaxOffset();
  // An axis that does not scroll is forced to zero, whatever the caller asks for.
  offset_.x = horizontal ? std::clamp(offset.x, 0.0f, most.x) : 0.0f;
  offset_.y = vertical ? std::clamp(offset.y, 0.0f, most.y) : 0.0f;
  PlaceContent();
}

Vector2 ScrollView::MaxOffset() const {
  if (!content_) return {};
  const Rect view = viewport()->WorldRect();
  const Rect list = content_->WorldRect();
  // Content 500 high in a view 300 high can scroll 200; content shorter than the view gives 0, not
  // a negative limit.
  return {std::max(0.0f, list.width - view.width), std::max(0.0f, list.height - view.height)};
}

void ScrollView::Refresh() { SetContentOffset(offset_); }

void ScrollView::OnPointerBeginDrag(PointerEventData& /*eventData*/) { dragStartOffset_ = offset_; }

void ScrollView::OnPointerDrag(PointerEventData& eventData) {
  // The list follows the pointer: dragging upward brings later entries into view.
  const Vector2 moved = eventData.position - eventData.pressPosition;
  // Measured from the press and the offset at the start of the drag, so clamped steps leave no
  // accumulated error.
  SetContentOffset(dragStartOffset_ - moved);
}

void ScrollView::OnPointerEndDrag(PointerEventData& /*eventData*/) {}

void ScrollView::OnPointerScroll(PointerEventData& eventData) {
  Vector2 step = eventData.scrollDelta;
  // A list that only scrolls sideways takes the ordinary wheel as sideways scrolling.
  if (horizontal && !vertical && step.x == 0.0f) step.x = -step.y;
  SetContentOffset(
      {offset_.x + step.x * scrollSensitivity, offset_.y - step.y * scrollSensitivity});
}

void ScrollView::Start() { Refresh(); }

// Picks up size changes and a moved viewport without a call, and overwrites a content position set
// elsewhere.
void ScrollView::Update(float /*deltaTime*/) { Refresh(); }

void ScrollView::PlaceContent() const {
  if (!content_) return;
  const Rect view = viewport()->WorldRect();
  const Vector3 scale = content_->WorldScale();
  const Vector2 size{content_->transform.size.x * scale.x, content_->transform.size.y * scale.y};
  const Vector2 pivot = content_->transform.pivot;
  const Vector3 current = content_->WorldPosition();
  // SetWorldPosition places the pivot, not the corner: with view.x 100, offset 0, width 200 and
  // pivot 0.5, x becomes 200.
  content_->SetWorldPosition(
      {view.x - offset_.x + size.x * pivot.x, view.y - offset_.y + size.y * pivot.y, current.z});
}

}  // namespace anvil
