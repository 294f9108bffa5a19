#include <vector>

#include "core/Controller.h"
#include "core/GameManager.h"
#include "platform/animation/IdleMotion.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/scene/GameObject.h"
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

// Each season lets its own fall over the street: petals in spring, snow in winter (E), and
// petals again in spring (Q); what falls rests while the game is paused.
TEST_F(SeasonSwitchTest, EachSeasonLetsItsOwnFallOnTheStreetAndItRestsWhilePaused) {
  StartGame();
  const auto falling = [this](const char* season) {
    std::vector<const GameObject*> pieces;
    GameObject* group = scene().Find(season);
    if (!group) return pieces;
    for (const auto& child : group->children()) {
      if (child->activeInHierarchy() && child->GetComponent<IdleMotion>()) {
        pieces.push_back(child.get());
      }
    }
    return pieces;
  };
  const auto heights = [](const std::vector<const GameObject*>& pieces) {
    std::vector<float> at;
    for (const GameObject* piece : pieces) at.push_back(piece->transform.localPosition.y);
    return at;
  };
  const std::vector<const GameObject*> petals = falling("Spring_Home");
  ASSERT_GE(petals.size(), 3u) << "spring's petals fall over the street";
  EXPECT_TRUE(falling("Winter_Home").empty()) << "no snow in spring";
  const std::vector<float> before = heights(petals);
  Run(0.5f);
  EXPECT_NE(heights(petals), before);

  Press(KeyCode::E);
  Release(KeyCode::E);
  const std::vector<const GameObject*> snow = falling("Winter_Home");
  ASSERT_GE(snow.size(), 8u) << "it snows in winter";
  EXPECT_TRUE(falling("Spring_Home").empty()) << "no petals in winter";
  const std::vector<float> flakes = heights(snow);
  Run(0.5f);
  const std::vector<float> fallen = heights(snow);
  EXPECT_NE(fallen, flakes);
  game().Game_Pause();
  Run(2.0f);
  EXPECT_EQ(heights(snow), fallen) << "a paused street's snow hangs in the air";
  game().Game_Resume();

  Press(KeyCode::Q);
  Release(KeyCode::Q);
  EXPECT_EQ(falling("Spring_Home").size(), petals.size()) << "the petals are back in spring";
  EXPECT_TRUE(falling("Winter_Home").empty());
}

}  // namespace
}  // namespace anvil
