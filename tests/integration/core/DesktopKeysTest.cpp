#include <algorithm>
#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/UIWindow.h"
#include "scenes/hud/GameServicesButtonsBuilder.h"
#include "scenes/hud/HudBuilder.h"
#include "scenes/windows/InventoryWindowBuilder.h"
#include "scenes/windows/OptionsWindowBuilder.h"
#include "tests/integration/items/InventoryFixture.h"

namespace anvil {
namespace {

// The keys as a desktop player uses them: the back key (Escape) closes what is open, topmost
// first, and asks to quit only over the bare shop; the arrows and Home move between stations.
class DesktopKeysTest : public InventoryFixture {
 protected:
  void Press(KeyCode key) {
    session->engine().input().PressKey(key);
    Run(0.05f);
    session->engine().input().ReleaseKey(key);
    Run(0.05f);
  }
  void PressBack() { Press(KeyCode::Escape); }

  bool WindowOpen(const char* name) const {
    const GameObject* object = scene().Find(name);
    return object && object->GetComponent<UIWindow>()->IsVisible();
  }

  long QuitQuestions() const {
    return std::count_if(overlays.Items().begin(), overlays.Items().end(),
                         [](const OverlayItem& item) { return item.kind == OverlayKind::Dialog; });
  }
};

TEST_F(DesktopKeysTest, BackClosesTheOpenWindowAndAsksNothing) {
  struct Case {
    const char* opener;
    const char* window;
  };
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

TEST_F(DesktopKeysTest, BackAnswersTheQuitQuestionWithNo) {
  StartGame();
  PressBack();
  ASSERT_EQ(QuitQuestions(), 1);
  ASSERT_TRUE(game().IsPaused());
  PressBack();
  EXPECT_EQ(QuitQuestions(), 0);
  EXPECT_FALSE(game().IsPaused());
  EXPECT_FALSE(session->engine().quitRequested());
}

TEST_F(DesktopKeysTest, BackClosesTheThrowAwayQuestionBeforeTheInventoryUnderIt) {
  StartWith();
  game().AddItem(Item(kIronIngot), 8);
  Drag(Slot(1, 0), InventoryWindowBuilder::kTrash);
  ASSERT_TRUE(ConfirmationShown());
  // The dimmed screen behind the question takes the click meant for the inventory's close.
  Click("Button_Close");
  ASSERT_TRUE(WindowOpen(InventoryWindowBuilder::kWindow));
  ASSERT_TRUE(ConfirmationShown());
  PressBack();
  Run(0.5f);
  EXPECT_FALSE(ConfirmationShown());
  EXPECT_EQ(IdIn(1, 0), kIronIngot) << "the back key answers no";
  EXPECT_TRUE(WindowOpen(InventoryWindowBuilder::kWindow));
  EXPECT_EQ(QuitQuestions(), 0);
}

TEST_F(DesktopKeysTest, ArrowsMoveBetweenStationsAndHomeReturnsButNotUnderAWindow) {
  StartWith();  // the inventory is open
  const int stations = static_cast<int>(game().cameraPosition.size());
  ASSERT_GE(stations, 3);
  Press(KeyCode::Right);
  EXPECT_EQ(game().positionNum, 0) << "the keys belong to the open window";
  Click(HudBuilder::kInventoryButton);
  Run(0.5f);

  struct Step {
    KeyCode key;
    int station;
  };
  for (const Step& step : {Step{KeyCode::Right, 1}, Step{KeyCode::Right, 2}, Step{KeyCode::Left, 1},
                           Step{KeyCode::Home, 0}, Step{KeyCode::Left, stations - 1}}) {
    Press(step.key);
    Run(1.5f);
    EXPECT_EQ(game().positionNum, step.station);
  }
  Press(KeyCode::Home);
  Run(1.5f);
  EXPECT_EQ(game().positionNum, 0);
  EXPECT_EQ(game().mainCamera->WorldPosition(), game().cameraPosition[0]->WorldPosition());
}

// What is seen is what is clicked: an open window covers no HUD button, or the HUD steps away.
TEST_F(DesktopKeysTest, OpenWindowsLeaveEveryHudButtonWhole) {
  StartWith();  // the inventory is open
  const GameObject& hud = Object(HudBuilder::kCanvas);
  const Rect window = Object(InventoryWindowBuilder::kWindow).WorldRect();
  int buttons = 0;
  for (const Button* button : hud.GetComponentsInChildren<Button>()) {
    const Rect rect = button->gameObject().WorldRect();
    ++buttons;
    SCOPED_TRACE(button->gameObject().name);
    const bool apart = rect.x + rect.width <= window.x || window.x + window.width <= rect.x ||
                       rect.y + rect.height <= window.y || window.y + window.height <= rect.y;
    EXPECT_TRUE(apart);
  }
  EXPECT_GE(buttons, 5);
  Click(HudBuilder::kOptionsButton);
  Run(0.5f);
  EXPECT_TRUE(WindowOpen(OptionsWindowBuilder::kWindow)) << "the gear is clicked, not the bag";
  EXPECT_FALSE(hud.activeInHierarchy());
  PressBack();
  Run(0.5f);
  EXPECT_TRUE(hud.activeInHierarchy());
  EXPECT_TRUE(WindowOpen(InventoryWindowBuilder::kWindow));
  // Buttons that stepped away for the inventory come back when it closes.
  EXPECT_EQ(scene().Find(GameServicesButtonsBuilder::kAchievementsButton), nullptr);
  PressBack();
  Run(0.5f);
  EXPECT_NE(scene().Find(GameServicesButtonsBuilder::kAchievementsButton), nullptr);
}

// A question of the services keeps every button inside its panel's frame, however many it has.
TEST_F(DesktopKeysTest, EveryQuestionKeepsItsButtonsInsideItsPanel) {
  StartGame();
  constexpr float kFrame = 24.0f;  // the panel's border
  for (const std::vector<std::string>& buttons :
       {std::vector<std::string>{"OK"}, std::vector<std::string>{"Yes", "No"},
        std::vector<std::string>{"Rate", "Later", "No, thanks"}}) {
    SCOPED_TRACE(buttons.size());
    const OverlayId id =
        overlays.Show(OverlayKind::Dialog, "Title", "A message", buttons, [](int) {});
    Run(0.1f);
    const GameObject& panel = *Object("Overlay_" + std::to_string(id)).FindChild("Panel");
    const Rect frame = panel.WorldRect();
    float lastRight = frame.x;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      const Rect button = panel.FindChild("Button_" + std::to_string(i))->WorldRect();
      EXPECT_GE(button.x, frame.x + kFrame);
      EXPECT_LE(button.x + button.width, frame.x + frame.width - kFrame);
      EXPECT_LE(button.y + button.height, frame.y + frame.height - kFrame);
      EXPECT_GT(button.x, lastRight) << "the buttons do not overlap";
      lastRight = button.x + button.width;
    }
    overlays.Close(id, 0);
    Run(0.1f);
  }
}

// Every window the scene has, opened over the bare shop, leaves each HUD button it would cover
// hidden and every other one whole; closing it brings back exactly what was there.
TEST_F(DesktopKeysTest, EveryWindowOfTheSceneLeavesEveryHudButtonWhole) {
  StartGame();
  const GameObject& hud = Object(HudBuilder::kCanvas);
  const auto shownButtons = [&hud] {
    std::vector<const GameObject*> shown;
    for (const Button* button : hud.GetComponentsInChildren<Button>()) {
      // A buyer may reach a counter while the windows are tried; the game shows its button.
      if (button->gameObject().name.starts_with("CustomerButton_")) continue;
      shown.push_back(&button->gameObject());
    }
    return shown;
  };
  const std::vector<const GameObject*> before = shownButtons();
  ASSERT_GE(before.size(), 7u) << "the HUD's buttons, the achievements and the leaderboards";
  std::vector<UIWindow*> windows;
  for (UIWindow* window : scene().root().GetComponentsInChildren<UIWindow>(true)) {
    if (!window->gameObject().IsDescendantOf(&hud)) windows.push_back(window);
  }
  ASSERT_GE(windows.size(), 4u) << "the inventory, the skills, the vendor, the options ...";
  for (UIWindow* window : windows) {
    SCOPED_TRACE(window->gameObject().name);
    window->Show();
    Run(0.5f);
    const Rect covered = window->gameObject().WorldRect();
    for (const GameObject* button : shownButtons()) {
      if (!hud.activeInHierarchy()) break;  // the whole HUD stepped away
      EXPECT_FALSE(button->WorldRect().Overlaps(covered)) << button->name << " is half-hidden";
    }
    window->Hide();
    Run(0.5f);
    EXPECT_EQ(shownButtons(), before) << "the HUD is back as it was";
  }
}

}  // namespace
}  // namespace anvil
