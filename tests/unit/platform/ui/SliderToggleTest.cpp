/*
 * Drives sliders and toggles with simulated pointer input and checks the resulting values, fills
 * and notifications. Both fixtures place their widgets on the UiTestScene canvas and record
 * notifications in a vector, so a test can compare the order and number of changes as well as the
 * final state.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "tests/unit/platform/ui/UiTestScene.h"

namespace anvil {
namespace {

class SliderTest : public testing::UiTestScene {
 protected:
  // The track spans x 100 to 300 and the range is 0 to 10, so 20 pixels are worth 1. The listener
  // is added after SetRange, so nothing the setup does can land in `values`.
  SliderTest() {
    GameObject& object = PlaceImage("Volume", {100, 100, 200, 20}).gameObject();
    slider = object.AddComponent<Slider>();
    fill = &PlaceImage("Fill", {100, 100, 200, 20}, &object);
    fill->type = Image::Type::Filled;
    slider->fillImage = fill;
    slider->SetRange(0.0f, 10.0f);
    slider->onValueChanged.AddListener([this](float value) { values.push_back(value); });
  }

  Slider* slider = nullptr;
  Image* fill = nullptr;
  std::vector<float> values;
};

TEST_F(SliderTest, PressingAndDraggingAlongTheTrackSetsTheValueWithinBounds) {
  events->PointerDown({150, 110});  // a quarter of the track
  EXPECT_FLOAT_EQ(slider->value(), 2.5f);
  events->PointerMove({250, 110});
  EXPECT_FLOAT_EQ(slider->value(), 7.5f);
  events->PointerMove({900, 300});  // far beyond the right end
  EXPECT_FLOAT_EQ(slider->value(), 10.0f);
  EXPECT_FLOAT_EQ(fill->fillAmount(), 1.0f);
  events->PointerMove({-50, 110});  // beyond the left end
  EXPECT_FLOAT_EQ(slider->value(), 0.0f);
  events->PointerUp({-50, 110});

  EXPECT_EQ(values, (std::vector<float>{2.5f, 7.5f, 10.0f, 0.0f}));
}

TEST_F(SliderTest, WholeNumbersRoundAndTheRangeKeepsTheValueInside) {
  slider->SetWholeNumbers(true);
  // 63 of 200 pixels is 0.315 of the track, or 3.15, which rounds to 3.
  events->PointerDown({163, 110});  // 3.15 of the range
  events->PointerUp({163, 110});
  EXPECT_FLOAT_EQ(slider->value(), 3.0f);

  slider->SetValue(42.0f);
  EXPECT_FLOAT_EQ(slider->value(), 10.0f);
  // Shrinking the range notifies as well, because it moves the value from 10 to 4.
  slider->SetRange(0.0f, 4.0f);
  EXPECT_FLOAT_EQ(slider->value(), 4.0f);
  EXPECT_FLOAT_EQ(slider->NormalizedValue(), 1.0f);
  EXPECT_EQ(values, (std::vector<float>{3.0f, 10.0f, 4.0f}));

  // 1 in the range 0 to 4 fills a quarter: the fill follows even when listeners are not told.
  slider->SetValueWithoutNotify(1.0f);
  EXPECT_FLOAT_EQ(fill->fillAmount(), 0.25f);
  EXPECT_EQ(values.size(), 3u);
}

TEST_F(SliderTest, AVerticalSliderFillsUpwardAndANonInteractableOneIgnoresThePointer) {
  slider->direction = Slider::Direction::BottomToTop;
  // The track now runs from y 100 to 300, and y grows downward. Its bottom stands for 0, so y 150
  // is 150 of 200 pixels up, or 7.5.
  slider->gameObject().transform.size = {20, 200};
  events->PointerDown({110, 150});  // three quarters up the track
  events->PointerUp({110, 150});
  EXPECT_FLOAT_EQ(slider->value(), 7.5f);

  slider->interactable = false;
  events->PointerDown({110, 290});
  events->PointerUp({110, 290});
  EXPECT_FLOAT_EQ(slider->value(), 7.5f);
}

class ToggleTest : public testing::UiTestScene {
 protected:
  Toggle& AddToggle(const std::string& name, float x) {
    GameObject& object = PlaceImage(name, {x, 0, 80, 40}).gameObject();
    auto* toggle = object.AddComponent<Toggle>();
    toggle->graphic = &PlaceImage(name + "Check", {x + 5, 5, 30, 30}, &object);
    // The lambda copies `name`, since the parameter is only a reference and the listener runs
    // after this method has returned.
    toggle->onValueChanged.AddListener(
        [this, name](bool on) { changes.push_back(name + (on ? " on" : " off")); });
    return *toggle;
  }

  std::vector<std::string> changes;
};

TEST_F(ToggleTest, AGroupKeepsExactlyOneOn) {
  auto* group = Place("Tabs", {0, 0, 300, 40}).AddComponent<ToggleGroup>();
  Toggle& first = AddToggle("Grid1", 0);
  Toggle& second = AddToggle("Grid2", 100);
  Toggle& third = AddToggle("Grid3", 200);
  first.SetIsOn(true);
  for (Toggle* toggle : {&first, &second, &third}) toggle->SetGroup(group);
  changes.clear();

  events->Click(second.gameObject());
  EXPECT_FALSE(first.isOn());
  EXPECT_TRUE(second.isOn());
  EXPECT_FALSE(first.graphic->enabled());
  EXPECT_TRUE(second.graphic->enabled());

  // Clicking the tab that is on leaves it on.
  events->Click(second.gameObject());
  EXPECT_TRUE(second.isOn());

  // A tab that cannot be used yet ignores the click.
  third.interactable = false;
  events->Click(third.gameObject());
  EXPECT_FALSE(third.isOn());

  // The old tab reports off before the new one reports on; the two later clicks change nothing and
  // add no entry.
  EXPECT_EQ(changes, (std::vector<std::string>{"Grid1 off", "Grid2 on"}));
}

TEST_F(ToggleTest, OutsideAGroupOrWithSwitchOffAllowedAToggleFlips) {
  Toggle& sound = AddToggle("Sound", 0);
  events->Click(sound.gameObject());
  events->Click(sound.gameObject());
  EXPECT_EQ(changes, (std::vector<std::string>{"Sound on", "Sound off"}));

  auto* group = Place("Options", {0, 0, 300, 40}).AddComponent<ToggleGroup>();
  // Without this the second click on Music would leave it on, as in the test above. Sound joins
  // the group already off, so nothing else keeps it from being empty.
  group->allowSwitchOff = true;
  Toggle& music = AddToggle("Music", 100);
  sound.SetGroup(group);
  music.SetGroup(group);
  events->Click(music.gameObject());
  events->Click(music.gameObject());
  EXPECT_FALSE(group->AnyTogglesOn());
}

}  // namespace
}  // namespace anvil
