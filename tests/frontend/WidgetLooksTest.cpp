/*
 * Drives the event system with pointer moves, presses and releases, and checks on drawn frames how
 * buttons and slots answer. Events change the state of the widgets and the next drawn frame shows
 * it, so every step is an event followed by a fresh frame. The order of the events matters,
 * because hover and press carry over from one step to the next. The last test needs no pointer: it
 * checks that a window of twice the size gets pictures made for its real pixels.
 */
#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/SlotBase.h"

namespace anvil {
namespace {

class WidgetLooksTest : public testing::SceneFixture {};

TEST_F(WidgetLooksTest, ButtonShowsItsNormalHoverPressedAndDisabledLooks) {
  Button* button = nullptr;
  EventSystem* events = nullptr;
  Build([&](Scene& built) {
    events = built.CreateObject("EventSystem")->AddComponent<EventSystem>();
    Image* image = MakeImage(MakeCanvas(built), "Accept", {100, 100, 200, 80}, Color::White());
    button = image->gameObject().AddComponent<Button>();
    button->highlightedColor = {1.0f, 1.0f, 0.0f, 1.0f};
    button->pressedColor = {1.0f, 0.0f, 0.0f, 1.0f};
    button->disabledColor = {0.5f, 0.5f, 0.5f, 1.0f};
  });
  // Draws a new frame at every call, so it shows the button as the latest event left it.
  const auto look = [&] { return LogicalPixel(*DrawFrame(), 200, 140); };
  EXPECT_EQ(look(), 0xFFFFFFu);
  events->PointerMove({200, 140});
  EXPECT_EQ(look(), 0xFFFF00u);
  events->PointerDown({200, 140});
  EXPECT_EQ(look(), 0xFF0000u);
  events->PointerUp({200, 140});
  // Letting go leaves the pointer over the button, which would still show its hover colour; only
  // moving away brings back the normal one.
  events->PointerMove({600, 600});
  EXPECT_EQ(look(), 0xFFFFFFu);
  button->interactable = false;
  // The flag is set directly, without a pointer event, so the look is refreshed by hand before the
  // next frame.
  button->RefreshVisual();
  // Half of 255 is 127.5, rounded up to 128, or 0x80.
  EXPECT_EQ(look(), 0x808080u);
}

// Under the pointer a button lights up (its picture, not its label) and a slot lays its hover
// frame over its own icon; pressed, the button darkens; gone, both look as before.
TEST_F(WidgetLooksTest, PointedAtWidgetsLightUpAndSlotsFrameThemselvesOverTheirIcon) {
  content.Write("art/plank.svg",
                R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" )"
                R"(height="10"><rect width="10" height="10" fill="#404040"/></svg>)");
  content.Write("art/frame.svg",
                R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" )"
                R"(height="10"><rect width="10" height="10" fill="#00ff00"/></svg>)");
  EventSystem* events = nullptr;
  Build([&](Scene& built) {
    events = built.CreateObject("EventSystem")->AddComponent<EventSystem>();
    GameObject* canvas = MakeCanvas(built);
    Image* plank = MakeImage(canvas, "Button", {100, 100, 200, 80}, Color::White(), "art/plank");
    // The label covers 180 to 220 across and 120 to 160 down, so 200, 140 reads the label and 110,
    // 110 the bare plank. It takes no pointer hits of its own, as does the slot's icon below.
    MakeImage(&plank->gameObject(), "Label", {80, 20, 40, 40}, kRed)->raycastTarget = false;
    plank->gameObject().AddComponent<Button>();
    Image* slot = MakeImage(canvas, "Slot", {500, 100, 80, 80}, kBlue);
    MakeImage(&slot->gameObject(), "Icon", {20, 20, 40, 40}, kRed)->raycastTarget = false;
    slot->gameObject().AddComponent<SlotBase>()->highlightedOverlay = "art/frame";
  });
  // One byte is enough for a grey, whose three channels are equal. From 0x40, or 64, lighting up
  // must reach at least 84 and pressing must fall to 54 or lower.
  const auto grey = [&](float x, float y) { return LogicalPixel(*DrawFrame(), x, y) & 0xFFu; };
  const unsigned normal = grey(110, 110);
  EXPECT_EQ(normal, 0x40u);
  events->PointerMove({110, 110});
  EXPECT_GE(grey(110, 110), normal + 20) << "the plank lights up under the pointer";
  EXPECT_EQ(LogicalPixel(*DrawFrame(), 200, 140), kRedPixel) << "its label stays as it is";
  events->PointerDown({110, 110});
  EXPECT_LE(grey(110, 110), normal - 10) << "pressed, it darkens";
  // Released here so that the move to the slot is a plain hover and not a drag.
  events->PointerUp({110, 110});

  EXPECT_EQ(LogicalPixel(*DrawFrame(), 540, 140), kRedPixel);
  // This point is on the slot but outside its icon, which starts 20 pixels in. The pixel read
  // below is the icon's middle, so the frame has to cover the whole slot.
  events->PointerMove({510, 110});
  EXPECT_EQ(grey(110, 110), normal) << "the button the pointer left";
  EXPECT_EQ(LogicalPixel(*DrawFrame(), 540, 140), kGreenPixel) << "the frame covers the icon";
  events->PointerMove({900, 600});
  EXPECT_EQ(LogicalPixel(*DrawFrame(), 540, 140), kRedPixel);
}

TEST_F(WidgetLooksTest, TheDraggedIconIsDrawnUnderThePointerInFrontOfEverything) {
  content.Write("art/ruby.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">)"
                                R"(<rect width="10" height="10" fill="#ff0000"/></svg>)");
  EventSystem* events = nullptr;
  Build([&](Scene& built) {
    events = built.CreateObject("EventSystem")->AddComponent<EventSystem>();
    GameObject* canvas = MakeCanvas(built, 0);
    GameObject* top = built.CreateObject("TopCanvas");
    top->tag = std::string(Canvas::kTopCanvasTag);
    // Sorted above the canvas of the slot and the cover, which has order 0.
    top->AddComponent<Canvas>()->sortOrder = 10;
    GameObject* slot = &MakeImage(canvas, "Slot", {100, 100, 80, 80}, kBlue)->gameObject();
    Image* icon = MakeImage(slot, "Icon", {0, 0, 80, 80}, Color::White(), "art/ruby");
    auto* slotBase = slot->AddComponent<SlotBase>();
    slotBase->iconImage = icon;
    MakeImage(canvas, "Cover", {500, 300, 300, 200}, kGreen);  // drawn after the slot
  });
  events->PointerMove({140, 140});
  events->PointerDown({140, 140});
  // Moves in ten small steps as a hand would, ending at 140 + 510 = 650 and 140 + 260 = 400, where
  // the icon is looked for and the button released.
  for (int step = 1; step <= 10; ++step)
    events->PointerMove({140.0f + 51.0f * step, 140.0f + 26.0f * step});
  const SurfacePtr frame = DrawFrame();
  EXPECT_EQ(LogicalPixel(*frame, 650, 400), kRedPixel)
      << "the icon follows the pointer over the cover";
  // The pointer is 130 pixels to the right, farther than the 80 pixel icon can reach, so the cover
  // still shows here.
  EXPECT_EQ(LogicalPixel(*frame, 520, 320), kGreenPixel);
  events->PointerUp({650, 400});
}

TEST_F(WidgetLooksTest, HighDpiWindowsGetPicturesRasterizedAtTheirPixelSize) {
  // Twice 1280 by 720 each way. The renderers are made again after it, so that they draw to the
  // new window.
  OpenWindow(2560, 1440);
  MakeRenderers();
  content.Write(
      "art/badge.svg",
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">)"
      R"(<rect width="10" height="10" fill="#ffffff"/><rect x="5" width="5" height="10" fill="#000000"/></svg>)");
  Build([](Scene& built) {
    MakeImage(MakeCanvas(built), "Badge", {100, 100, 100, 100}, Color::White(), "art/badge");
  });
  const SurfacePtr frame = DrawFrame();
  EXPECT_EQ(renderer->pixelScale(), 2.0f);
  // Noted after the frame is drawn; if the picture had been rasterized at another size, the
  // request below would add a load.
  const std::size_t loads = textures->loads();
  textures->Get("art/badge", 200, 200);  // already there: rasterized at twice the logical size
  EXPECT_EQ(textures->loads(), loads);
  // The edge between the halves is sharp in output pixels: no grey column between them.
  EXPECT_EQ(PixelAt(*frame, 299, 300), 0xFFFFFFu);
  // The badge fills output pixels 200 to 399, and its black half begins in the middle, at exactly
  // 300.
  EXPECT_EQ(PixelAt(*frame, 300, 300), 0x000000u);
}

}  // namespace
}  // namespace anvil
