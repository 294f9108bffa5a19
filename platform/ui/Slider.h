#pragma once

#include "platform/events/Event.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/events/BeginDragHandler.h"
#include "platform/ui/events/DragHandler.h"

namespace anvil {

class GameObject;
class Image;

// A value between a minimum and a maximum, set by pressing or dragging along its track: the
// volume sliders of the options, the amount choosers of the vendor and the workstation. The
// value is kept inside the range and, with whole numbers, rounded. Its fill image shows the
// value as a fill amount and its handle sits at the value along the track. onValueChanged gets
// every new value. Used by scene builders, the game and the front end.
class Slider : public Selectable, public BeginDragHandler, public DragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, TopToBottom, BottomToTop };

  Direction direction = Direction::LeftToRight;
  GameObject* track = nullptr;  // the rectangle the pointer is measured against; own if unset
  Image* fillImage = nullptr;
  GameObject* handle = nullptr;
  Event<float> onValueChanged;

  // Range and value. Changing the range or the rounding keeps the value inside it.
  float minValue() const { return minValue_; }
  float maxValue() const { return maxValue_; }
  bool wholeNumbers() const { return wholeNumbers_; }
  void SetRange(float minValue, float maxValue);
  void SetWholeNumbers(bool wholeNumbers);
  float value() const { return value_; }
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  // The value as a fraction of the range, 0 at the minimum.
  float NormalizedValue() const;
  void SetNormalizedValue(float fraction);

  // Pointer events from the EventSystem.
  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerBeginDrag(PointerEventData& eventData) override;
  void OnPointerDrag(PointerEventData& eventData) override;

 protected:
  void Awake() override;

 private:
  float Constrain(float value) const;
  void Apply(float value, bool notify);
  void SetFromPointer(const PointerEventData& eventData);
  void UpdateVisuals() const;

  float minValue_ = 0.0f;
  float maxValue_ = 1.0f;
  float value_ = 0.0f;
  bool wholeNumbers_ = false;
};

}  // namespace anvil
