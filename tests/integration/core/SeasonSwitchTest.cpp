#include "core/Controller.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "tests/integration/GameTestFixture.h"

namespace anvil {
namespace {

// The street's season switch in the real game scene: E turns it to winter when the key is let
// go, Q back to spring, and holding a key changes nothing until it is released.
class SeasonSwitchTest : public GameTestFixture {
 protected:
  void Press(KeyCode key) {
    session->engine().input().PressKey(key);
    Run(0.05f);
  }
  void Release(KeyCode key) {
    session->engine().input().ReleaseKey(key);
    Run(0.05f);
  }
};

TEST_F(SeasonSwitchTest, EAndQSwitchTheStreetOnRelease) {
  StartGame();
  const Controller& seasons = *Object("Shop").GetComponent<Controller>();
  EXPECT_FALSE(seasons.seasonState) << "the game starts in spring";
  EXPECT_EQ(scene().Find("Winter_Home"), nullptr) << "no snow in spring";

  Press(KeyCode::E);
  EXPECT_FALSE(seasons.seasonState) << "a held key changes nothing yet";
  Release(KeyCode::E);
  EXPECT_TRUE(seasons.seasonState);
  EXPECT_NE(scene().Find("Winter_Home"), nullptr) << "the winter scenery shows";

  Release(KeyCode::E);  // a key that is not down goes up no more
  Press(KeyCode::Q);
  Release(KeyCode::Q);
  EXPECT_FALSE(seasons.seasonState);
  EXPECT_EQ(scene().Find("Winter_Home"), nullptr);
}

}  // namespace
}  // namespace anvil
