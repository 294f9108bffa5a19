/*
 * Builds widgets with UiFactory on a test canvas and checks how they look and react. The tests
 * send clicks and pointer moves through the fixture's event system rather than calling handlers
 * directly, so hit testing and the wiring made by the factory are covered too. Where a widget
 * changes over time, as with a fading dialog or a hint under the pointer, the engine is advanced
 * before the result is read. Expected positions are worked out from the rectangles handed to the
 * factory, with children placed relative to their parent and y growing downwards.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/MoneyDisplay.h"
#include "items/Assign.h"
#include "items/ItemSlotManager.h"
#include "items/catalogue/MA_Item.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/UIWindow.h"
#include "scenes/UiFactory.h"
#include "tests/unit/platform/ui/UiTestScene.h"

namespace anvil {
namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

// Widgets of the factory on a live canvas, pressed through the event system.
class UiFactoryTest : public testing::UiTestScene {
 protected:
  // Bound to the scene while the fixture is being constructed, so the base class must have its
  // scene ready by the end of its own constructor; SetUp would be too late.
  UiFactory ui{*scene};
};

TEST_F(UiFactoryTest, ADialogButtonWithoutAHandlerClosesItsDialogAndOneWithAHandlerCallsIt) {
  struct Case {
    const char* name;
    bool window;
  };
  // Both kinds of dialog go through the same steps: one is shown and hidden by a UIWindow, the
  // other simply by its object being active or not.
  for (const Case c : {Case{"FadingDialog", true}, Case{"PlainDialog", false}}) {
    SCOPED_TRACE(c.name);
    int confirmed = 0;
    UiFactory::DialogLayout layout;
    layout.name = c.name;
    layout.rect = {100.0f, 100.0f, 400.0f, 200.0f};
    layout.messageRect = {20.0f, 20.0f, 360.0f, 100.0f};
    layout.window = c.window;
    // The first button counts its presses; the second has an empty function, which is what makes
    // it close the dialog by itself.
    layout.buttons = {{"Yes", {40.0f, 140.0f, 140.0f, 40.0f}, {}, [&confirmed] { ++confirmed; }},
                      {"No", {220.0f, 140.0f, 140.0f, 40.0f}, {}, {}}};
    const UiFactory::Dialog dialog = ui.MakeDialog(canvasObject, layout);
    ASSERT_EQ(dialog.buttons.size(), 2u);
    ASSERT_NE(dialog.message, nullptr);
    EXPECT_EQ(dialog.window != nullptr, c.window);
    EXPECT_FALSE(dialog.object->activeSelf()) << "a dialog waits until the game shows it";

    // A dialog with a window is asked through IsVisible, because its object may still be active
    // while the fade runs; without a window the active flag is the whole answer.
    const auto shown = [&dialog] {
      return dialog.window ? dialog.window->IsVisible() : dialog.object->activeSelf();
    };
    if (dialog.window) {
      dialog.window->Show();
    } else {
      dialog.object->SetActive(true);
    }
    events->Click(dialog.buttons[0]->gameObject());
    EXPECT_EQ(confirmed, 1);
    EXPECT_TRUE(shown()) << "a button with a handler leaves closing to the handler";

    events->Click(dialog.buttons[1]->gameObject());
    EXPECT_FALSE(shown());
    // Gives the fade half a second to finish before the object itself is expected to be inactive.
    engine.Advance(0.5f);
    EXPECT_FALSE(dialog.object->activeSelf()) << "closed, and gone once its fade is over";
    EXPECT_EQ(confirmed, 1);
  }
}

TEST_F(UiFactoryTest, AWindowStartsHiddenAndItsCloseButtonHidesIt) {
  UIWindow* window = ui.MakeWindow("Window", canvasObject, {100.0f, 50.0f, 500.0f, 400.0f}, "Title",
                                   "Close", 20.0f);
  EXPECT_FALSE(window->IsVisible());
  window->Show();
  GameObject* close = window->gameObject().FindChild("Close");
  ASSERT_NE(close, nullptr);
  // The window's right edge is at 100 + 500 = 600, and the button ends 16 pixels short of it.
  EXPECT_EQ(close->WorldRect().x + close->WorldRect().width, 600.0f - 16.0f)
      << "the close button sits at the window's top right";
  events->Click(*close);
  EXPECT_FALSE(window->IsVisible());
}

TEST_F(UiFactoryTest, TabsShowOneAtATimeAndALockedTabStaysShutUntilUnlocked) {
  std::vector<std::string> switches;
  // Makes a listener that records a tab's switches under its name. The name is captured by copy
  // because the parameter is gone by the time the listener runs.
  const auto note = [&switches](std::string name) {
    return [&switches, name](bool on) { switches.push_back(name + (on ? " on" : " off")); };
  };
  ToggleGroup* strip = ui.MakeTabStrip("Tabs", canvasObject, {100.0f, 100.0f, 450.0f, 50.0f});
  const UiFactory::Tab first =
      ui.MakeTab("Tab_1", *strip, {0.0f, 0.0f, 140.0f, 50.0f}, "Tab1", true, false, note("1"));
  const UiFactory::Tab second =
      ui.MakeTab("Tab_2", *strip, {150.0f, 0.0f, 140.0f, 50.0f}, "Tab2", false, false, note("2"));
  const UiFactory::Tab third =
      ui.MakeTab("Tab_3", *strip, {300.0f, 0.0f, 140.0f, 50.0f}, "Tab3", false, true, note("3"));
  // Making a tab reports its starting state through its listener at once, so the order here is the
  // order in which the tabs were made.
  EXPECT_THAT(switches, ElementsAre("1 on", "2 off", "3 off")) << "each tab starts in its state";
  EXPECT_EQ(first.lock, nullptr);
  ASSERT_NE(third.lock, nullptr);
  EXPECT_TRUE(third.lock->activeSelf());
  EXPECT_FALSE(third.number->activeSelf()) << "a locked tab shows its lock, not its label";
  EXPECT_TRUE(first.number->activeSelf());
  const std::string onLook = first.back->sprite;
  const std::string offLook = second.back->sprite;
  EXPECT_NE(onLook, offLook);

  // Drops the reports from making the tabs, so that what follows is caused by the click alone.
  switches.clear();
  events->Click(third.toggle->gameObject());
  EXPECT_TRUE(switches.empty()) << "the locked tab cannot be used";
  EXPECT_TRUE(first.toggle->isOn());

  events->Click(second.toggle->gameObject());
  // One click yields two reports, one from the tab that goes off and one from the tab that comes
  // on; which of them arrives first is left open.
  EXPECT_THAT(switches, UnorderedElementsAre("1 off", "2 on"));
  EXPECT_EQ(second.back->sprite, onLook);
  EXPECT_EQ(first.back->sprite, offLook);
  EXPECT_NE(first.back->color, second.back->color) << "the tab that is off is greyed";

  switches.clear();
  // Being interactable is what lets the tab take a click. The lock object is left active here, so
  // the switch does not depend on it.
  third.toggle->interactable = true;
  events->Click(third.toggle->gameObject());
  EXPECT_THAT(switches, UnorderedElementsAre("2 off", "3 on"));
}

// The tab that is on is the most readable one: dark ink on its bright back; a locked tab says
// how it is opened while it is pointed at, and says nothing more once it is unlocked.
TEST_F(UiFactoryTest, TheTabThatIsOnReadsDarkAndALockedTabHintsHowItOpens) {
  ToggleGroup* strip = ui.MakeTabStrip("Tabs", canvasObject, {100.0f, 100.0f, 450.0f, 50.0f});
  const UiFactory::Tab first =
      ui.MakeTab("Tab_1", *strip, {0.0f, 0.0f, 140.0f, 50.0f}, "Tab1", true, false, {});
  const UiFactory::Tab second =
      ui.MakeTab("Tab_2", *strip, {150.0f, 0.0f, 140.0f, 50.0f}, "Tab2", false, false, {});
  const UiFactory::Tab locked = ui.MakeTab("Tab_3", *strip, {300.0f, 0.0f, 140.0f, 50.0f}, "Tab3",
                                           false, true, {}, "BuyThisBag");
  ASSERT_NE(first.label, nullptr);
  EXPECT_EQ(first.label->color, UiFactory::kInk);
  EXPECT_EQ(second.label->color, UiFactory::kLabel);
  events->Click(second.toggle->gameObject());
  EXPECT_EQ(second.label->color, UiFactory::kInk) << "the ink follows the tab that is on";
  EXPECT_EQ(first.label->color, UiFactory::kLabel);
  EXPECT_EQ(first.lockedHint, nullptr) << "an open tab has nothing to hint";

  ASSERT_NE(locked.lockedHint, nullptr);
  // Moves the pointer and then runs the engine for a short step, so that the hint has had an
  // update in which to follow the move.
  const auto hintAfterMovingTo = [&](Vector2 point) {
    events->PointerMove(point);
    engine.Advance(0.02f);
    return locked.lockedHint->activeSelf();
  };
  EXPECT_FALSE(locked.lockedHint->activeSelf());
  // The third tab spans x 400 to 540 and y 100 to 150, the strip's corner plus its own offset, so
  // this point is its centre.
  EXPECT_TRUE(hintAfterMovingTo({470.0f, 125.0f}));
  EXPECT_FALSE(hintAfterMovingTo({200.0f, 400.0f})) << "the pointer left the tab";
  const Rect tab = locked.toggle->gameObject().WorldRect();
  // The tab ends at y 150, so the hint must start below 149, which tolerates an overlap of less
  // than one pixel.
  EXPECT_GT(locked.lockedHint->WorldRect().y, tab.y + tab.height - 1.0f) << "beneath the tab";
  // Unlocked as the vendor unlocks it: the lock goes, the hint with it.
  locked.lock->SetActive(false);
  locked.toggle->interactable = true;
  // The pointer had left the tab, so this is a fresh entry onto it, and the hint still has to stay
  // away.
  EXPECT_FALSE(hintAfterMovingTo({470.0f, 125.0f}));
}

TEST_F(UiFactoryTest, AGridLaysItsSlotsOutInRowsAndNumbersThem) {
  struct Case {
    const char* name;
    UiFactory::GridShape shape;
    Vector2 size;
  };
  // Gaps lie only between slots: 3 columns of 50 with 2 gaps of 10 make 170, and 2 rows with 1 gap
  // make 110. Without columns the same sum would give a width of -10 and a height of 170, so an
  // empty grid has to come out as 0 by 0.
  const std::vector<Case> cases = {
      {"two rows", {3, 2, 50.0f, 10.0f}, {170.0f, 110.0f}},
      {"one row", {4, 1, 76.0f, 8.0f}, {328.0f, 76.0f}},
      {"no slots", {0, 3, 50.0f, 10.0f}, {0.0f, 0.0f}},
  };
  float top = 0.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Vector2 topLeft{40.0f, top};
    // Places the next grid 200 pixels lower, clear of the tallest one at 110.
    top += 200.0f;
    EXPECT_EQ(c.shape.Size(), c.size);
    Assign* grid = ui.MakeGrid(c.name, canvasObject, topLeft, c.shape, "Slot_", 300);
    const Rect area = grid->gameObject().WorldRect();
    EXPECT_EQ(area.x, topLeft.x);
    EXPECT_EQ(area.y, topLeft.y);
    EXPECT_EQ(area.width, c.size.x);
    ASSERT_EQ(grid->slots.size(), static_cast<std::size_t>(c.shape.columns * c.shape.rows));
    const float step = c.shape.slotSize + c.shape.slotGap;
    for (std::size_t i = 0; i < grid->slots.size(); ++i) {
      ItemSlotManager& slot = *grid->slots[i];
      EXPECT_EQ(slot.gameObject().name, "Slot_" + std::to_string(i));
      EXPECT_EQ(slot.gridNum, 300);
      EXPECT_EQ(slot.slotNum, static_cast<int>(i));
      // Slots run along a row before starting the next. With 3 columns, slot 4 is in column 1 of
      // row 1, which puts it 60 pixels right of and 60 below the grid's corner. The grid without
      // columns has no slots, so the division by 0 is never reached.
      const auto column = static_cast<float>(static_cast<int>(i) % c.shape.columns);
      const auto row = static_cast<float>(static_cast<int>(i) / c.shape.columns);
      const Rect rect = slot.gameObject().WorldRect();
      EXPECT_EQ(rect.x, topLeft.x + column * step) << i;
      EXPECT_EQ(rect.y, topLeft.y + row * step) << i;
      EXPECT_EQ(rect.width, c.shape.slotSize);
    }
  }
}

TEST_F(UiFactoryTest, AnItemSlotTakesThePointerItselfAndHoldsItsPiecesInside) {
  ItemSlotManager* slot = ui.MakeItemSlot("Slot", canvasObject, {200.0f, 100.0f, 80.0f, 80.0f});
  ASSERT_NE(slot->iconImage, nullptr);
  ASSERT_NE(slot->rarityFrame, nullptr);
  ASSERT_NE(slot->amount_Text, nullptr);
  EXPECT_FALSE(slot->IsAssigned());
  MA_Item ore;
  ore.ID = 1;
  ore.sort = "Material";
  ore.itemIcon = "icons/items/iron_ore.svg";
  ore.Quality = ItemQuality::Rare;
  // The slot is filled first, so that the icon is enabled and could get in the way of the press
  // that follows.
  ASSERT_TRUE(slot->Assign(&ore, 3));
  ASSERT_TRUE(slot->iconImage->enabled());
  EXPECT_EQ(events->Click(slot->gameObject()), &slot->gameObject())
      << "the icon, the frame and the amount of a filled slot never take a press from it";
  const Rect area = slot->gameObject().WorldRect();
  for (const GameObject* piece : {&slot->iconImage->gameObject(), &slot->rarityFrame->gameObject(),
                                  &slot->amount_Text->gameObject()}) {
    const Rect rect = piece->WorldRect();
    // A piece lies wholly inside the slot exactly when cutting it to the slot's area leaves its
    // width and height unchanged.
    EXPECT_EQ(rect.Intersection(area).width, rect.width) << piece->name;
    EXPECT_EQ(rect.Intersection(area).height, rect.height) << piece->name;
  }
}

TEST_F(UiFactoryTest, TheCoinDisplayShowsGoldSilverAndBronzeFromLeftToRight) {
  MoneyDisplay money;
  money.inventory = ui.MakeCoinDisplay(canvasObject, {{20.0f, 20.0f}, 32.0f, 130.0f, 24, {}});
  const std::vector<Text*> amounts = {money.inventory.gold, money.inventory.silver,
                                      money.inventory.bronze};
  // The amounts read "0" as soon as they are made, before any sum is shown.
  for (const Text* amount : amounts) {
    ASSERT_NE(amount, nullptr);
    EXPECT_EQ(amount->text(), "0");
  }
  EXPECT_LT(amounts[0]->gameObject().WorldRect().x, amounts[1]->gameObject().WorldRect().x);
  EXPECT_LT(amounts[1]->gameObject().WorldRect().x, amounts[2]->gameObject().WorldRect().x);

  // 100000 make one gold and 1000 one silver: 1234567 holds 12 gold, the remaining 34567 hold 34
  // silver, and 567 are left as bronze.
  money.Show(1234567);
  EXPECT_EQ(amounts[0]->text(), "12");
  EXPECT_EQ(amounts[1]->text(), "34");
  EXPECT_EQ(amounts[2]->text(), "567");
}

TEST_F(UiFactoryTest, ASliderFollowsThePressOnItsTrackAndASwitchShowsWhenItIsOn) {
  Slider* slider = ui.MakeSlider("Volume", canvasObject, {100.0f, 100.0f, 200.0f, 20.0f}, 0.25f);
  std::vector<float> values;
  // Added after the slider was made, so the starting value of 0.25 is not among the recorded ones.
  slider->onValueChanged.AddListener([&values](float value) { values.push_back(value); });
  EXPECT_FLOAT_EQ(slider->value(), 0.25f);
  // The track starts at x 100 and is 200 wide, so a press at 250 means (250 - 100) / 200 = 0.75.
  // The release at the same point must not report the value a second time.
  events->PointerDown({250.0f, 110.0f});
  events->PointerUp({250.0f, 110.0f});
  EXPECT_THAT(values, ElementsAre(0.75f));
  EXPECT_FLOAT_EQ(slider->fillImage->fillAmount(), 0.75f);

  Toggle* toggle = ui.MakeSwitch("Sound", canvasObject, {400.0f, 100.0f, 72.0f, 36.0f}, true);
  ASSERT_NE(toggle->graphic, nullptr);
  EXPECT_TRUE(toggle->isOn());
  EXPECT_TRUE(toggle->graphic->enabled());
  events->Click(toggle->gameObject());
  EXPECT_FALSE(toggle->isOn());
  EXPECT_FALSE(toggle->graphic->enabled());
}

}  // namespace
}  // namespace anvil
