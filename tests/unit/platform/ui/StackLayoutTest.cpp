#include <gtest/gtest.h>

#include "platform/scene/GameObject.h"
#include "platform/ui/StackLayout.h"
#include "tests/unit/platform/ui/UiTestScene.h"

namespace anvil {
namespace {

// A panel of two sections stacked by its layout: a list of slots in two rows, and a row of
// cards whose name labels hang below their pictures.
class StackLayoutTest : public testing::UiTestScene {
 protected:
  StackLayoutTest() {
    panel = &Place("Panel", {100.0f, 50.0f, 400.0f, 10.0f});
    panel->transform.pivot = {0.5f, 0.5f};  // kept in place: only its own rectangle changes
    panel->SetWorldPosition({300.0f, 55.0f, 0.0f});
    layout = panel->AddComponent<StackLayout>();
    layout->paddingTop = 20.0f;
    layout->paddingBottom = 30.0f;
    layout->spacing = 10.0f;

    list = &Place("List", {100.0f, 50.0f, 400.0f, 200.0f}, panel);
    Place("Title", {130.0f, 50.0f, 340.0f, 40.0f}, list);
    Place("Row1", {120.0f, 102.0f, 60.0f, 60.0f}, list);
    secondRow = &Place("Row2", {120.0f, 170.0f, 60.0f, 60.0f}, list);

    cards = &Place("Cards", {100.0f, 300.0f, 400.0f, 100.0f}, panel);
    GameObject& card = Place("Card", {150.0f, 352.0f, 64.0f, 64.0f}, cards);
    Place("Name", {120.0f, 416.0f, 124.0f, 30.0f}, &card);
  }

  float Top(const GameObject& object) const { return object.WorldRect().y; }
  float Height(const GameObject& object) const { return object.WorldRect().height; }

  GameObject* panel = nullptr;
  StackLayout* layout = nullptr;
  GameObject* list = nullptr;
  GameObject* secondRow = nullptr;
  GameObject* cards = nullptr;
};

TEST_F(StackLayoutTest, StacksTheLiveSectionsByWhatTheyShowAndKeepsItsTop) {
  struct Case {
    const char* name;
    bool listShown;
    bool secondRowShown;
    float cardsTop;
    float panelHeight;
  };
  // The list reaches 180 down with both rows, 112 with one; the cards 146, down to the names.
  for (const Case c : {Case{"BothRows", true, true, 50.0f + 20.0f + 180.0f + 10.0f, 386.0f},
                       Case{"OneRow", true, false, 50.0f + 20.0f + 112.0f + 10.0f, 318.0f},
                       Case{"CardsAlone", false, false, 50.0f + 20.0f, 196.0f}}) {
    SCOPED_TRACE(c.name);
    list->SetActive(c.listShown);
    secondRow->SetActive(c.secondRowShown);
    layout->Arrange();
    EXPECT_FLOAT_EQ(Top(*panel), 50.0f);
    EXPECT_FLOAT_EQ(Height(*panel), c.panelHeight);
    EXPECT_FLOAT_EQ(Top(*cards), c.cardsTop);
    if (c.listShown) {
      EXPECT_FLOAT_EQ(Top(*list), 70.0f);
    }
  }
}

TEST_F(StackLayoutTest, ASectionShowingNothingTakesItsOwnHeight) {
  list->SetActive(false);
  for (const auto& child : cards->children()) child->SetActive(false);
  layout->Arrange();
  EXPECT_FLOAT_EQ(Height(*panel), 20.0f + 100.0f + 30.0f);
}

}  // namespace
}  // namespace anvil
