/*
 * Checks the tooltip box from its list of lines to its place on the screen. A test fills the box
 * first, then AnchorTo and Show put it beside a slot and in front of the canvas's other children.
 * Its height depends on the lines, so they are added before the box is anchored.
 */
#include "platform/ui/TooltipBox.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/unit/platform/ui/UiTestScene.h"

namespace anvil {
namespace {

using Kind = TooltipLine::Kind;

class TooltipBoxTest : public testing::UiTestScene {
 protected:
  // The box starts hidden, and "Later" is added after it so that the box is not already the last
  // child when a test shows it.
  TooltipBoxTest() {
    GameObject& object = Place("ToolTip", {0, 0, 10, 10});
    tooltip = object.AddComponent<TooltipBox>();
    tooltip->Hide();
    Place("Later", {0, 0, 10, 10});
  }

  void FillItemLines() {
    // Clearing first lets a test call this repeatedly without piling up lines.
    tooltip->Clear();
    tooltip->SetTitle("<color=#0070ffff>Steel Sword</color>");
    tooltip->AddSpacer();
    tooltip->AddColumnLine("One-Handed", "Sword", "ItemAttribute");
    tooltip->AddLine("+5 Strength", "ItemStat");
    tooltip->AddLine("A fine blade.", "ItemDescription");
  }

  TooltipBox* tooltip = nullptr;
};

TEST_F(TooltipBoxTest, LinesStayInTheOrderTheyWereAddedUntilCleared) {
  FillItemLines();
  const std::vector<TooltipLine> expected = {
      {Kind::Title, "<color=#0070ffff>Steel Sword</color>", "", "ItemTitle"},
      {Kind::Spacer, "", "", ""},
      {Kind::Columns, "One-Handed", "Sword", "ItemAttribute"},
      {Kind::Text, "+5 Strength", "", "ItemStat"},
      {Kind::Text, "A fine blade.", "", "ItemDescription"},
  };
  EXPECT_EQ(tooltip->lines(), expected);

  tooltip->Clear();
  tooltip->AddLine("Wood");
  EXPECT_EQ(tooltip->lines(), (std::vector<TooltipLine>{{Kind::Text, "Wood", "", "Default"}}));
}

TEST_F(TooltipBoxTest, UnknownStylesAreDrawnInTheDefaultStyle) {
  // Addresses are compared: an unknown name yields the very same style object as the default, not
  // an equal copy.
  EXPECT_EQ(&tooltip->StyleOf("NoSuchStyle"), &tooltip->StyleOf(TooltipBox::kDefaultStyle));
  EXPECT_NE(&tooltip->StyleOf("ItemStat"), &tooltip->StyleOf(TooltipBox::kDefaultStyle));
}

struct AnchorCase {
  const char* name;
  Rect slot;
  float expectedX;        // < 0: the box is expected to touch the screen's right edge
  bool expectTopAligned;  // top of the box on the slot's top
};

TEST_F(TooltipBoxTest, TheBoxSitsBesideItsSlotAndInsideTheScreen) {
  // The box is 280 wide with a gap of 6. Right of the second slot it would reach 1180 + 6 + 280 =
  // 1466, so it goes to the left, at 814. The third case keeps x at 186, but the box gives up the
  // slot's top to stay on the screen.
  const AnchorCase cases[] = {
      {"room on the right", {100, 200, 80, 80}, 100 + 80 + 6, true},
      {"no room on the right: left of the slot", {1100, 200, 80, 80}, 1100 - 6 - 280, true},
      {"near the bottom: lifted onto the screen", {100, 690, 80, 80}, 186, false},
  };
  for (const AnchorCase& c : cases) {
    SCOPED_TRACE(c.name);
    FillItemLines();
    tooltip->AnchorTo(c.slot);
    tooltip->Show();
    const Rect box = tooltip->BoxRect();
    EXPECT_FLOAT_EQ(box.x, c.expectedX);
    EXPECT_FLOAT_EQ(box.width, TooltipBox::kItemTooltipWidth);
    // Strictly greater, since the box adds room around its content.
    EXPECT_GT(box.height, tooltip->ContentHeight());
    EXPECT_GE(box.y, 0.0f);
    EXPECT_LE(box.y + box.height, Canvas::kScreenSize.y);
    if (c.expectTopAligned) {
      EXPECT_FLOAT_EQ(box.y, c.slot.y);
      EXPECT_FALSE(box.Overlaps(c.slot));
    }
  }
}

TEST_F(TooltipBoxTest, ShowingBringsTheBoxToTheFrontAndHidingPutsItAway) {
  EXPECT_FALSE(tooltip->IsShown());
  FillItemLines();
  tooltip->AnchorTo({100, 100, 80, 80});
  tooltip->Show();
  EXPECT_TRUE(tooltip->IsShown());
  EXPECT_EQ(canvasObject->children().back().get(), &tooltip->gameObject());
  // The box never takes the pointer from the widgets it lies over.
  EXPECT_EQ(events->TopmostAt(tooltip->BoxRect().Center()), nullptr);
  tooltip->Hide();
  EXPECT_FALSE(tooltip->IsShown());
}

TEST_F(TooltipBoxTest, ALongDescriptionWrapsIntoMoreHeight) {
  tooltip->Clear();
  tooltip->AddLine("Short", "ItemDescription");
  const float oneLine = tooltip->ContentHeight();
  tooltip->Clear();
  // With no space among the 200 letters, wrapping has to break inside the word.
  tooltip->AddLine(std::string(200, 'x'), "ItemDescription");
  EXPECT_GT(tooltip->ContentHeight(), 2.0f * oneLine);
}

}  // namespace
}  // namespace anvil
