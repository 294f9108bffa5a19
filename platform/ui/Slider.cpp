/*
 * Keeps a number inside a range and shows it through a fill image and a handle. Pointer input
 * becomes a fraction of the track, then a value in the range, and ends in Apply like the other
 * setters. Apply constrains, stores, redraws and notifies, in that order, so a listener that reads
 * the slider sees the new value.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"

namespace anvil {

void Slider::SetRange(float minValue, float maxValue) {
  // The bounds may come in either order. The present value is then applied again, which notifies
  // only if the new range moves it.
  minValue_ = std::min(minValue, maxValue);
  maxValue_ = std::max(minValue, maxValue);
  Apply(value_, true);
}

void Slider::SetWholeNumbers(bool wholeNumbers) {
  wholeNumbers_ = wholeNumbers;
  Apply(value_, true);
}

void Slider::SetValue(float value) { Apply(value, true); }

void Slider::SetValueWithoutNotify(float value) { Apply(value, false); }

float Slider::NormalizedValue() const {
  // A range of zero width would divide by zero, so it reads as its minimum.
  if (maxValue_ == minValue_) return 0.0f;
  return (value_ - minValue_) / (maxValue_ - minValue_);
}

void Slider::SetNormalizedValue(float fraction) {
  // In a range from 10 to 20, a fraction of 0.25 asks for 12.5, which whole numbers then round to
  // 13.
  SetValue(minValue_ + (maxValue_ - minValue_) * std::clamp(fraction, 0.0f, 1.0f));
}

void Slider::OnPointerDown(PointerEventData& eventData) {
  // The base runs first to record the press; the value then jumps to the pointer without waiting
  // for a drag.
  Selectable::OnPointerDown(eventData);
  if (eventData.button == PointerButton::Left && IsInteractable()) SetFromPointer(eventData);
}

void Slider::OnPointerBeginDrag(PointerEventData& eventData) {
  if (IsInteractable()) SetFromPointer(eventData);
}

void Slider::OnPointerDrag(PointerEventData& eventData) {
  if (IsInteractable()) SetFromPointer(eventData);
}

void Slider::Awake() { UpdateVisuals(); }

float Slider::Constrain(float value) const {
  // Clamping would let NaN through, because every comparison with it is false.
  if (std::isnan(value)) value = minValue_;
  value = std::clamp(value, minValue_, maxValue_);
  if (!wholeNumbers_) return value;
  // The nearest whole number inside the range; a range holding none keeps its minimum.
  const float lowest = std::ceil(minValue_);
  const float highest = std::floor(maxValue_);
  if (lowest > highest) return minValue_;
  // Rounding can leave the range, hence the second clamp: between 0.5 and 3.7 the value 3.7 rounds
  // to 4 and is brought back to 3. Between 0.2 and 0.8 the limits cross (1 and 0), and the minimum
  // was returned above.
  return std::clamp(std::round(value), lowest, highest);
}

void Slider::Apply(float value, bool notify) {
  const float constrained = Constrain(value);
  // Compared after constraining, so dragging beyond the end of the track does not repeat the
  // event.
  const bool changed = constrained != value_;
  value_ = constrained;
  UpdateVisuals();
  if (changed && notify) onValueChanged.Invoke(value_);
}

void Slider::SetFromPointer(const PointerEventData& eventData) {
  const Rect rect = (track ? *track : gameObject()).WorldRect();
  float fraction = 0.0f;
  switch (direction) {
    case Direction::LeftToRight:
      // With the track at x 100 and 200 wide, a pointer at 150 gives 0.25 here and 0.75 from right
      // to left. Fractions outside 0 to 1 are clamped in SetNormalizedValue.
      fraction = rect.width > 0.0f ? (eventData.position.x - rect.x) / rect.width : 0.0f;
      break;
    case Direction::RightToLeft:
      fraction =
          rect.width > 0.0f ? (rect.x + rect.width - eventData.position.x) / rect.width : 0.0f;
      break;
    case Direction::TopToBottom:
      fraction = rect.height > 0.0f ? (eventData.position.y - rect.y) / rect.height : 0.0f;
      break;
    case Direction::BottomToTop:
      fraction =
          rect.height > 0.0f ? (rect.y + rect.height - eventData.position.y) / rect.height : 0.0f;
      break;
  }
  SetNormalizedValue(fraction);
}

void Slider::UpdateVisuals() const {
  const float fraction = NormalizedValue();
  if (fillImage) fillImage->SetFillAmount(fraction);
  if (!handle) return;
  const Rect rect = (track ? *track : gameObject()).WorldRect();
  // Starts from the present position so that only the coordinate along the track changes.
  Vector3 position = handle->WorldPosition();
  switch (direction) {
    case Direction::LeftToRight:
      position.x = rect.x + rect.width * fraction;
      break;
    case Direction::RightToLeft:
      position.x = rect.x + rect.width * (1.0f - fraction);
      break;
    case Direction::TopToBottom:
      position.y = rect.y + rect.height * fraction;
      break;
    case Direction::BottomToTop:
      position.y = rect.y + rect.height * (1.0f - fraction);
      break;
  }
  handle->SetWorldPosition(position);
}

}  // namespace anvil
