#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "GameTestFixture.h"
#include "crafting/Hammer.h"
#include "platform/ui/Button.h"
#include "scenes/hud/HudBuilder.h"
#include "scenes/stations/AnvilBuilder.h"
#include "scenes/stations/ShopFloorBuilder.h"

namespace anvil {
namespace {

// What each station shows under the HUD: its props (turned about their pivots as they rest,
// shown or still to come out) and the furniture painted into its picture, measured from the built
// scene. The HUD is laid out on the logical 1280x720 screen and letterboxed at every window size,
// so one size measures them all.
class StationArtTest : public GameTestFixture {
 protected:
  void SetUp() override {
    GameTestFixture::SetUp();
    StartGame();
  }

  struct Thing {
    std::string name;
    Rect rect;  // on the screen while the camera stands at the station
  };

  // A prop's rectangle turned about its pivot (clockwise degrees, y down), as it is drawn.
  static Rect Drawn(const GameObject& object) {
    const Transform& t = object.transform;
    const float left =
        t.localPosition.x + ShopFloorBuilder::kStationWidth * 0.5f - t.pivot.x * t.size.x;
    const float top =
        t.localPosition.y + ShopFloorBuilder::kStationHeight * 0.5f - t.pivot.y * t.size.y;
    const float px = left + t.pivot.x * t.size.x;
    const float py = top + t.pivot.y * t.size.y;
    const float radians = t.localEulerAngles.z * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const float cx : {left, left + t.size.x}) {
      for (const float cy : {top, top + t.size.y}) {
        const float x = px + (cx - px) * c - (cy - py) * s;
        const float y = py + (cx - px) * s + (cy - py) * c;
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
      }
    }
    return {x0, y0, x1 - x0, y1 - y0};
  }

  // Every prop and painted piece of the station the camera stands at.
  std::vector<Thing> ThingsAt(std::size_t station) const {
    std::vector<Thing> things;
    std::vector<const GameObject*> views;
    for (const auto& child : game().cameraPosition.at(station)->parent()->children()) {
      if (child->name.rfind("Station_", 0) == 0) views.push_back(child.get());
    }
    for (const auto& child : views.at(station)->children()) {
      const std::string& name = child->name;
      if (name.rfind(ShopFloorBuilder::kPropPrefix, 0) == 0 ||
          name.rfind(ShopFloorBuilder::kPiecePrefix, 0) == 0) {
        things.push_back({name, Drawn(*child)});
      }
    }
    return things;
  }

  std::vector<const GameObject*> HudButtons() const {
    std::vector<const GameObject*> shown;
    for (const Button* button :
         Object(HudBuilder::kCanvas).GetComponentsInChildren<Button>(false)) {
      if (button->gameObject().activeInHierarchy()) shown.push_back(&button->gameObject());
    }
    return shown;
  }
};

TEST_F(StationArtTest, NoHudButtonCoversAPropOrThePaintedFurniture) {
  // Things each room must have measured, so that a room without its furniture fails too.
  const std::vector<std::vector<std::string>> expected = {
      {},
      {"Prop_furnace_bellows_open", "Piece_quench_barrel"},
      {"Prop_grinding_wheel", "Piece_stool"},
      {"Prop_chopping_axe", "Prop_chopping_axe_resting", "Piece_woodpile"},
      {"Prop_anvil_hammer", "Piece_quench_barrel"},
      {"Prop_enchant_rune_circle", "Piece_potion_shelf", "Piece_bookshelf"},
      {"Prop_roulette_shield", "Piece_coin_stack"},
      {"Piece_planks", "Piece_crate_2"}};
  // Customers waiting show their buttons at the counters too.
  game().customer_LeftOn = true;
  game().customer_RightOn = true;
  Click("Button_Home");
  Run(1.0f);
  const std::size_t stations = game().cameraPosition.size();
  ASSERT_EQ(stations, 8u);
  for (std::size_t station = 0; station < stations; ++station) {
    SCOPED_TRACE("station " + std::to_string(station));
    ASSERT_EQ(game().positionNum, static_cast<int>(station));
    const std::vector<const GameObject*> buttons = HudButtons();
    ASSERT_GE(buttons.size(), 7u) << "the arrows, home, the bag, the options and the services";
    const std::vector<Thing> things = ThingsAt(station);
    for (const std::string& name : expected.at(station)) {
      EXPECT_TRUE(std::any_of(things.begin(), things.end(),
                              [&name](const Thing& thing) { return thing.name == name; }))
          << name << " is measured";
    }
    for (const GameObject* button : buttons) {
      for (const Thing& thing : things) {
        EXPECT_FALSE(button->WorldRect().Overlaps(thing.rect))
            << button->name << " covers " << thing.name;
      }
    }
    Click("Button_Right");
    Run(1.0f);
  }
}

// While the smith hammers, the anvil's shape buttons, its hammer and Cancel and the button that
// takes the formed part stand over the room: none of them may hide its tool rack, its shelf of
// blades or its quench barrel. The anvil's own hit area is the anvil and is left out.
TEST_F(StationArtTest, TheAnvilsButtonsKeepClearOfItsFurniture) {
  constexpr std::size_t kAnvil = 4;
  std::vector<Thing> pieces;
  for (const Thing& thing : ThingsAt(kAnvil)) {
    if (thing.name.rfind(ShopFloorBuilder::kPiecePrefix, 0) == 0) pieces.push_back(thing);
  }
  for (const char* name : {"Piece_tool_rack", "Piece_blade_shelf", "Piece_quench_barrel"}) {
    EXPECT_TRUE(std::any_of(pieces.begin(), pieces.end(),
                            [name](const Thing& thing) { return thing.name == name; }))
        << name << " is measured";
  }
  const Hammer* hammer = scene().FindObjectOfType<Hammer>();
  ASSERT_NE(hammer, nullptr);
  ASSERT_NE(hammer->UI, nullptr);
  // The anvil's controls, hidden until the smith stands there.
  const GameObject* controls = hammer->UI->parent();
  ASSERT_NE(controls, nullptr);
  EXPECT_EQ(controls->name, AnvilBuilder::kControls);
  std::vector<const Button*> buttons;
  for (const Button* button : controls->GetComponentsInChildren<Button>(true)) {
    if (button->gameObject().name != AnvilBuilder::kAnvilButton) buttons.push_back(button);
  }
  // The six shapes, the hammer, Cancel and the take button, shown or not yet.
  ASSERT_GE(buttons.size(), 9u);
  for (const Button* button : buttons) {
    for (const Thing& piece : pieces) {
      EXPECT_FALSE(button->gameObject().WorldRect().Overlaps(piece.rect))
          << button->gameObject().name << " covers " << piece.name;
    }
  }
}

}  // namespace
}  // namespace anvil
