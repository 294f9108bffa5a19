#include <string>
#include <utility>
#include <vector>

#include "GameTestFixture.h"
#include "platform/ui/SpriteRenderer.h"
#include "scenes/stations/SceneLifeBuilder.h"
#include "scenes/stations/ShopFloorBuilder.h"

namespace anvil {
namespace {

class ShopFloorTest : public GameTestFixture {
 protected:
  void SetUp() override {
    GameTestFixture::SetUp();
    StartGame();
  }

  Vector3 CameraAt() const { return game().mainCamera->WorldPosition(); }
  Vector3 Station(std::size_t i) const { return game().cameraPosition.at(i)->WorldPosition(); }
  std::size_t Stations() const { return game().cameraPosition.size(); }
  bool Shown(int side) const { return game().customerButton[side]->activeSelf(); }
};

TEST_F(ShopFloorTest, CameraButtonsMoveBetweenTheStations) {
  ASSERT_EQ(Stations(), 8u);
  Click("Button_Right");
  EXPECT_EQ(game().positionNum, 1);
  Run(1.0f);
  EXPECT_EQ(CameraAt(), Station(1)) << "one Right from Home reaches the furnace";
  for (int i = 0; i < 3; ++i) Click("Button_Right");
  Run(1.0f);
  EXPECT_EQ(game().positionNum, 4) << "three more Rights reach the anvil";
  Click("Button_Left");
  EXPECT_EQ(game().positionNum, 3) << "one Left from the anvil reaches the chopping block";
  Click("Button_Home");
  Run(1.0f);
  EXPECT_EQ(game().positionNum, 0);
  EXPECT_EQ(CameraAt(), Station(0));
  Click("Button_Left");
  EXPECT_EQ(game().positionNum, 7) << "Left from Home reaches the workstation";
}

TEST_F(ShopFloorTest, CustomerButtonsShowOnlyAtHome) {
  game().customer_LeftOn = true;
  Click("Button_Left");
  EXPECT_FALSE(Shown(0));
  // Right from the last station wraps to Home and shows the waiting customer at once.
  Click("Button_Right");
  EXPECT_EQ(game().positionNum, 0);
  EXPECT_TRUE(Shown(0));
  EXPECT_FALSE(Shown(1));
  // Left from Home goes to the last station and hides it.
  Click("Button_Left");
  EXPECT_FALSE(Shown(0));
}

TEST_F(ShopFloorTest, HomeAtHomeMovesNothingAndShowsNoCustomer) {
  game().customer_RightOn = true;
  Click("Button_Home");
  Run(1.0f);
  EXPECT_FALSE(Shown(1));
  EXPECT_EQ(CameraAt(), Station(0));
}

TEST_F(ShopFloorTest, HomeAfterAMoveShowsTheCustomersWhenTheCameraArrives) {
  game().customer_RightOn = true;
  Click("Button_Right");
  Run(1.0f);
  Click("Button_Home");
  EXPECT_FALSE(Shown(1)) << "not before the move ends";
  Run(1.0f);
  EXPECT_TRUE(Shown(1));
}

TEST_F(ShopFloorTest, PauseStopsGameTimeAndSwitchesTheMixer) {
  game().Game_Pause();
  EXPECT_EQ(session->engine().timeScale, 0.0f);
  EXPECT_EQ(audio.CurrentSnapshot(), "Paused");
  Click("Button_Right");
  Run(2.0f);
  EXPECT_EQ(CameraAt(), Station(0)) << "the camera does not move while paused";
  game().Game_Resume();
  EXPECT_EQ(audio.CurrentSnapshot(), "Unpaused");
  Run(1.0f);
  EXPECT_EQ(CameraAt(), Station(1));
}

// The counters are not a still picture: the smoke and the lantern glows at home move on their
// own, and rest while the game is paused.
TEST_F(ShopFloorTest, TheHomeStationMovesOnItsOwnAndRestsWhilePaused) {
  const GameObject& home = *game().cameraPosition.at(0)->parent()->children().front();
  std::vector<const SpriteRenderer*> life;
  for (const auto& child : home.children()) {
    if (child->name.rfind(SceneLifeBuilder::kPrefix, 0) == 0) {
      life.push_back(child->GetComponent<SpriteRenderer>());
    }
  }
  ASSERT_GE(life.size(), 2u) << "smoke and a lantern's glow at the counters";
  const auto looks = [&life] {
    std::vector<std::pair<Vector3, Color>> now;
    for (const SpriteRenderer* sprite : life) {
      now.emplace_back(sprite->gameObject().transform.localPosition, sprite->color);
    }
    return now;
  };
  const auto first = looks();
  Run(1.5f);
  const auto later = looks();
  EXPECT_NE(later, first);
  game().Game_Pause();
  Run(1.5f);
  EXPECT_EQ(looks(), later) << "a paused shop stands still";
}

// Birds cross the sky over the street now and then, flapping as they go, and hang still while
// the game is paused.
TEST_F(ShopFloorTest, BirdsFlyAcrossTheStreetAndRestWhilePaused) {
  const GameObject& home = *game().cameraPosition.at(0)->parent()->children().front();
  std::vector<const SpriteRenderer*> birds;
  for (const auto& child : home.children()) {
    if (child->name.rfind(std::string(SceneLifeBuilder::kPrefix) + "Bird", 0) == 0) {
      birds.push_back(child->GetComponent<SpriteRenderer>());
    }
  }
  ASSERT_GE(birds.size(), 2u) << "a few birds over the street";
  const auto flights = [&birds] {
    std::vector<std::pair<float, std::string>> now;
    for (const SpriteRenderer* bird : birds) {
      now.emplace_back(bird->gameObject().transform.localPosition.x, bird->sprite);
    }
    return now;
  };
  const auto first = flights();
  Run(0.5f);
  const auto later = flights();
  std::size_t flapped = 0;
  for (std::size_t i = 0; i < birds.size(); ++i) {
    EXPECT_GT(later[i].first, first[i].first) << "bird " << i << " flies to the right";
    flapped += later[i].second != first[i].second ? 1 : 0;
  }
  Run(0.1f);
  for (std::size_t i = 0; i < birds.size(); ++i) {
    flapped += flights()[i].second != later[i].second ? 1 : 0;
  }
  EXPECT_GT(flapped, 0u) << "their wings beat";
  game().Game_Pause();
  const auto paused = flights();
  Run(2.0f);
  EXPECT_EQ(flights(), paused) << "a paused sky stands still";
}

// The street's birds climb out of its sky before they reach its right edge, so none is ever
// seen over the next station's room.
TEST_F(ShopFloorTest, NoBirdIsEverSeenOutsideTheStreet) {
  const GameObject& home = *game().cameraPosition.at(0)->parent()->children().front();
  std::vector<const GameObject*> birds;
  for (const auto& child : home.children()) {
    if (child->name.rfind(std::string(SceneLifeBuilder::kPrefix) + "Bird", 0) == 0) {
      birds.push_back(child.get());
    }
  }
  ASSERT_FALSE(birds.empty());
  // Positions are from the middle of the street's picture; the next room begins at its right
  // edge, and the sky ends at its top.
  constexpr float kRightEdge = ShopFloorBuilder::kStationWidth * 0.5f;
  constexpr float kTop = -ShopFloorBuilder::kStationHeight * 0.5f;
  int overTheEdge = 0;
  for (int step = 0; step < 160; ++step) {  // 40 game seconds: a whole flight of each bird
    Run(0.25f);
    for (const GameObject* bird : birds) {
      const Vector3 at = bird->transform.localPosition;
      const Vector2 size = bird->transform.size;
      if (at.x + size.x * 0.5f <= kRightEdge) continue;
      ++overTheEdge;
      EXPECT_LT(at.y + size.y * 0.5f, kTop)
          << bird->name << " seen over the next room at x " << at.x;
    }
  }
  EXPECT_GT(overTheEdge, 0) << "the flights do reach past the street, above its sky";
}

TEST_F(ShopFloorTest, StartSoundsPlayAndBirdsSingEveryInterval) {
  EXPECT_EQ(audio.PlayCount("PUZZLE_Success_Bell_Voice_Three_Note_Climb_Wet_stereo"), 1);
  EXPECT_EQ(audio.PlayCount("Village_Sound"), 1);
  EXPECT_EQ(audio.PlayCount("ANIMAL_Bird_Singing_Spring_mono"), 0);
  Run(game().birdSoundInterval);
  EXPECT_EQ(audio.PlayCount("ANIMAL_Bird_Singing_Spring_mono"), 1);
  game().Game_Pause();
  Run(game().birdSoundInterval * 2);
  EXPECT_EQ(audio.PlayCount("ANIMAL_Bird_Singing_Spring_mono"), 1) << "no song while paused";
}

}  // namespace
}  // namespace anvil
