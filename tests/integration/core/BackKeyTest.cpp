/*
 * Presses Escape in a running game and checks what it closed, through the windows' visibility, the
 * dialogs among the overlays and the paused state. Opening a window or question comes first, then
 * PressBack, with a further half second where a window or confirmation has to open or close before
 * it is checked.
 */
#include <algorithm>
#include <string>

#include "platform/ui/UIWindow.h"
#include "scenes/hud/HudBuilder.h"
#include "scenes/windows/InventoryWindowBuilder.h"
#include "scenes/windows/OptionsWindowBuilder.h"
#include "tests/integration/items/InventoryFixture.h"

namespace anvil {
namespace {

// The back key (Escape) as a desktop player uses it: it closes what is open, topmost first,
// and asks to quit only over the bare shop.
class BackKeyTest : public InventoryFixture {
 protected:
  // The key is held across a run so that the game sees it down, and released across another so
  // that the next press counts as a new one.
  void PressBack() {
    session->engine().input().PressKey(KeyCode::Escape);
    Run(0.05f);
    session->engine().input().ReleaseKey(KeyCode::Escape);
    Run(0.05f);
  }

  // A missing object counts as closed, but an object that is found must carry a UIWindow, as the
  // component is used unchecked.
  bool WindowOpen(const char* name) const {
    const GameObject* object = scene().Find(name);
    return object && object->GetComponent<UIWindow>()->IsVisible();
  }

  long QuitQuestions() const {
    return std::count_if(overlays.Items().begin(), overlays.Items().end(),
                         [](const OverlayItem& item) { return item.kind == OverlayKind::Dialog; });
  }
};

TEST_F(BackKeyTest, BackClosesTheOpenWindowAndAsksNothing) {
  struct Case {
    const char* opener;
    const char* window;
  };
  // Both rows share one game, so each must leave the shop bare for the next.
  StartGame();
  for (const Case& c : {Case{HudBuilder::kInventoryButton, InventoryWindowBuilder::kWindow},
                        Case{HudBuilder::kOptionsButton, OptionsWindowBuilder::kWindow}}) {
    SCOPED_TRACE(c.window);
    Click(c.opener);
    Run(0.5f);
    ASSERT_TRUE(WindowOpen(c.window));
    PressBack();
    Run(0.5f);
    EXPECT_FALSE(WindowOpen(c.window));
    EXPECT_EQ(QuitQuestions(), 0);
    EXPECT_FALSE(game().IsPaused());
  }
  // Over the bare shop the same key asks to quit.
  PressBack();
  EXPECT_EQ(QuitQuestions(), 1);
  EXPECT_FALSE(session->engine().quitRequested());
}

TEST_F(BackKeyTest, BackAnswersTheQuitQuestionWithNo) {
  StartGame();
  PressBack();
  ASSERT_EQ(QuitQuestions(), 1);
  ASSERT_TRUE(game().IsPaused());
  // The second press answers the question instead of adding another, and the game runs on.
  PressBack();
  EXPECT_EQ(QuitQuestions(), 0);
  EXPECT_FALSE(game().IsPaused());
  EXPECT_FALSE(session->engine().quitRequested());
}

TEST_F(BackKeyTest, BackClosesTheThrowAwayQuestionBeforeTheInventoryUnderIt) {
  StartWith();
  game().AddItem(Item(kIronIngot), 8);
  Drag(Slot(1, 0), InventoryWindowBuilder::kTrash);
  ASSERT_TRUE(ConfirmationShown());
  PressBack();
  Run(0.5f);
  EXPECT_FALSE(ConfirmationShown());
  EXPECT_EQ(IdIn(1, 0), kIronIngot) << "the back key answers no";
  EXPECT_TRUE(WindowOpen(InventoryWindowBuilder::kWindow));
  EXPECT_EQ(QuitQuestions(), 0);
}

}  // namespace
}  // namespace anvil
