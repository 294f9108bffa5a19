/*
 * Drives trigger volumes through an engine and checks the enter, stay and exit calls they cause,
 * along with overlap tests, ray casts and point queries. Tests place objects with Box and Circle,
 * move them through their transforms and call Step, after which the shared list of lines holds the
 * calls in the order they were made. Tests clear that list between phases, so each comparison
 * covers one phase alone. Overlaps is asked directly without a step, while contacts come into
 * being during one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/TriggerVolume.h"
#include "tests/unit/platform/MotionFixture.h"

namespace anvil {
namespace {

using motion_test::MotionFixture;

// Writes every trigger call its object gets, with the other object's name.
class ContactLog : public Component {
 public:
  // Keeps a reference to the caller's vector, so the logs of several objects write into one list
  // and the order of calls across objects can be compared.
  explicit ContactLog(std::vector<std::string>& lines) : lines_(lines) {}

 protected:
  void OnTriggerEnter(TriggerVolume& other) override { Note("enter", other); }
  void OnTriggerStay(TriggerVolume& other) override { Note("stay", other); }
  void OnTriggerExit(TriggerVolume& other) override { Note("exit", other); }

 private:
  // Puts the hearing object first and the other one last: "Walker enter Buyer" is the call that
  // Walker got.
  void Note(const char* what, const TriggerVolume& other) {
    lines_.push_back(gameObject().name + " " + what + " " + other.gameObject().name);
  }
  std::vector<std::string>& lines_;
};

// Deactivates its own object when it enters anything: a walker parked by the exit volume.
class ParkOnEnter : public Component {
 protected:
  // This happens inside the enter call, while the step is still handing out calls for the pair.
  void OnTriggerEnter(TriggerVolume&) override { gameObject().SetActive(false); }
};

class PhysicsTest : public MotionFixture {
 protected:
  // The size is the full width and height around the position: 10 x 10 at the origin spans -5 to 5
  // on both axes. With logged false the object still takes part in contacts, but its own calls do
  // not appear in lines.
  GameObject* Box(const std::string& name, Vector2 at, Vector2 size, bool logged = true) {
    GameObject* object = scene().CreateObject(name);
    object->transform.localPosition = {at.x, at.y, 0.0f};
    object->AddComponent<TriggerVolume>()->SetBox(size);
    if (logged) object->AddComponent<ContactLog>(lines);
    return object;
  }

  // Adds no ContactLog, so what a circle hears is not recorded.
  GameObject* Circle(const std::string& name, Vector2 at, float radius) {
    GameObject* object = scene().CreateObject(name);
    object->transform.localPosition = {at.x, at.y, 0.0f};
    object->AddComponent<TriggerVolume>()->SetCircle(radius);
    return object;
  }

  // Advances by exactly one fixed interval, so that one call stands for one round of trigger
  // calls.
  void Step() { engine.Advance(engine.fixedDeltaTime); }

  void SetUp() override { Build(); }

  PhysicsWorld& physics() { return engine.Physics(); }

  std::vector<std::string> lines;
};

TEST_F(PhysicsTest, EnterOnceStayEachStepExitWhenApart) {
  GameObject* walker = Box("Walker", {0.0f, 0.0f}, {10.0f, 10.0f});
  Box("Buyer", {100.0f, 0.0f}, {20.0f, 20.0f});
  Step();
  EXPECT_TRUE(lines.empty());
  // The walker now reaches to 97 and the buyer starts at 90, so they overlap by 7. Before the move
  // the walker ended at 5, far short of it.
  walker->transform.localPosition.x = 92.0f;
  Step();
  // Both sides are told, the object created first being told first.
  EXPECT_EQ(lines, (std::vector<std::string>{"Walker enter Buyer", "Buyer enter Walker"}));
  lines.clear();
  Step();
  Step();
  EXPECT_EQ(lines, (std::vector<std::string>{"Walker stay Buyer", "Buyer stay Walker",
                                             "Walker stay Buyer", "Buyer stay Walker"}));
  lines.clear();
  walker->transform.localPosition.x = 200.0f;
  Step();
  EXPECT_EQ(lines, (std::vector<std::string>{"Walker exit Buyer", "Buyer exit Walker"}));
  lines.clear();
  Step();
  EXPECT_TRUE(lines.empty());
}

TEST_F(PhysicsTest, NoCallsWhileTheGameIsPaused) {
  Box("A", {0.0f, 0.0f}, {10.0f, 10.0f});
  Box("B", {5.0f, 0.0f}, {10.0f, 10.0f});
  // The boxes overlap from 0 to 5, so a step that ran in spite of the zero time scale would write
  // enter lines.
  engine.timeScale = 0.0f;
  engine.Advance(0.1f);
  EXPECT_TRUE(lines.empty());
}

TEST_F(PhysicsTest, DeactivatedVolumeExitsAtOnceAndEntersAgainWhenBack) {
  GameObject* walker = Box("Walker", {0.0f, 0.0f}, {10.0f, 10.0f});
  Box("Exit", {0.0f, 0.0f}, {10.0f, 10.0f});
  Step();
  lines.clear();
  walker->SetActive(false);
  // The exit comes out of SetActive itself, with no step in between. Just the box named "Exit"
  // hears it, because the walker's own log is inactive by then.
  EXPECT_EQ(lines, std::vector<std::string>{"Exit exit Walker"});
  EXPECT_EQ(physics().ContactCount(), 0u);
  lines.clear();
  Step();
  EXPECT_TRUE(lines.empty());
  walker->SetActive(true);
  Step();
  // The order is the reverse of what creation order would give: after coming back, the walker is
  // told second.
  EXPECT_EQ(lines, (std::vector<std::string>{"Exit enter Walker", "Walker enter Exit"}));
}

TEST_F(PhysicsTest, DisabledVolumeComponentLetsItsObjectHearTheExit) {
  GameObject* walker = Box("Walker", {0.0f, 0.0f}, {10.0f, 10.0f});
  Box("Zone", {0.0f, 0.0f}, {10.0f, 10.0f});
  Step();
  lines.clear();
  // Switches off the volume alone. The object stays active, so its ContactLog still hears the
  // exit, unlike when the whole object is deactivated.
  walker->GetComponent<TriggerVolume>()->SetEnabled(false);
  EXPECT_EQ(lines, (std::vector<std::string>{"Walker exit Zone", "Zone exit Walker"}));
}

TEST_F(PhysicsTest, DestroyedVolumeExitsAndLeavesNoContactBehind) {
  GameObject* walker = Box("Walker", {0.0f, 0.0f}, {10.0f, 10.0f});
  Box("Zone", {0.0f, 0.0f}, {10.0f, 10.0f});
  Step();
  lines.clear();
  scene().Destroy(walker);
  Step();  // the walker goes at the end of this frame
  EXPECT_EQ(lines, std::vector<std::string>{"Zone exit Walker"});
  // The zone is the one volume left, so the destroyed one has also been taken off the world's own
  // list.
  EXPECT_EQ(physics().VolumeCount(), 1u);
  lines.clear();
  Step();  // would read the freed walker if its contact were kept (ASan)
  EXPECT_TRUE(lines.empty());
}

TEST_F(PhysicsTest, VolumeDeactivatedByAnEnterCallIsToldNothingMore) {
  // Built without a log because the lines compared below are about what the other two hear.
  // ParkOnEnter switches the walker off at its first enter call.
  GameObject* walker = Box("Walker", {0.0f, 0.0f}, {10.0f, 10.0f}, false);
  walker->AddComponent<ParkOnEnter>();
  Box("Exit", {0.0f, 0.0f}, {10.0f, 10.0f});
  Box("Marker", {0.0f, 0.0f}, {10.0f, 10.0f});
  Step();
  EXPECT_FALSE(walker->activeSelf());
  // The walker left while hearing of the exit, before the exit heard of it: the exit hears
  // neither an enter nor an exit of the walker. Exit and Marker meet as usual.
  EXPECT_EQ(lines, (std::vector<std::string>{"Exit enter Marker", "Marker enter Exit"}));
  // The one contact left is between Exit and Marker; the pair cut short by the deactivation is not
  // kept.
  EXPECT_EQ(physics().ContactCount(), 1u);
}

TEST_F(PhysicsTest, VolumesOfOneObjectNeverMeetEachOther) {
  // The circle lies wholly inside the box and both belong to Shield, so just the shared owner
  // keeps them from meeting.
  GameObject* shield = Box("Shield", {0.0f, 0.0f}, {40.0f, 40.0f});
  shield->AddComponent<TriggerVolume>()->SetCircle(10.0f);
  Step();
  EXPECT_TRUE(lines.empty());
}

// The box ends at 10 on each axis, so a circle at x 19 is 9 away and touches, and at 21 it is 11
// away. At the corner the diagonal counts: from (18, 18) the distance to (10, 10) is about 11.3,
// too far, and from (16, 16) about 8.5, close enough.
TEST_F(PhysicsTest, ShapesOverlapByTheirOutlines) {
  struct Case {
    const char* what;
    Vector2 at;
    bool overlaps;
  };
  // A circle of radius 10 against a 20 x 20 box centred on the origin.
  const Case cases[] = {
      {"centre inside", {5.0f, 0.0f}, true},
      {"side overlap", {19.0f, 0.0f}, true},
      {"beside", {21.0f, 0.0f}, false},
      {"near the corner, outside it", {18.0f, 18.0f}, false},
      {"on the corner", {16.0f, 16.0f}, true},
  };
  GameObject* box = Box("Box", {0.0f, 0.0f}, {20.0f, 20.0f}, false);
  GameObject* circle = Circle("Circle", {0.0f, 0.0f}, 10.0f);
  for (const Case& c : cases) {
    // No step follows the move, so Overlaps has to work from the transform as it stands now.
    circle->transform.localPosition = {c.at.x, c.at.y, 0.0f};
    EXPECT_EQ(box->GetComponent<TriggerVolume>()->Overlaps(*circle->GetComponent<TriggerVolume>()),
              c.overlaps)
        << c.what;
  }
  // Two circles touch when their centres are closer than the two radii together, here 20: 19 apart
  // overlaps, 21 does not.
  GameObject* other = Circle("Other", {19.0f, 0.0f}, 10.0f);
  circle->transform.localPosition = {};
  EXPECT_TRUE(
      circle->GetComponent<TriggerVolume>()->Overlaps(*other->GetComponent<TriggerVolume>()));
  other->transform.localPosition.x = 21.0f;
  EXPECT_FALSE(
      circle->GetComponent<TriggerVolume>()->Overlaps(*other->GetComponent<TriggerVolume>()));
}

TEST_F(PhysicsTest, AStepMeetsExactlyThePairsWhoseOutlinesOverlap) {
  // The step places each volume once and compares the boxes around two volumes before their
  // shapes: near the edge, inside the slack of that compare and beyond it, the contacts it
  // makes must be the pairs that Overlaps says touch, with a volume on a moved parent too.
  struct Case {
    const char* what;
    bool circle;  // the second volume: a circle of radius 10, or a 20 x 20 box
    Vector2 at;   // where the second stands; the first is a 20 x 20 box at the origin
    bool overlaps;
  };
  // At (17.5, 17.5) the square around the circle begins at 7.5 and so overlaps the box, but the
  // corner is about 10.6 from the centre, beyond the radius of 10. Comparing surrounding boxes
  // alone would wrongly report a contact. Boxes that merely share an edge do not overlap.
  const Case cases[] = {
      {"boxes overlapping by a hair", false, {19.9f, 0.0f}, true},
      {"boxes edge to edge", false, {20.0f, 0.0f}, false},
      {"boxes half a pixel apart", false, {20.5f, 0.0f}, false},
      {"boxes far apart", false, {200.0f, -50.0f}, false},
      {"circle into the box's side", true, {19.5f, 0.0f}, true},
      {"circle off the corner, inside the slack", true, {17.5f, 17.5f}, false},
      {"circle on the corner", true, {16.0f, 16.0f}, true},
      {"circle above, half a pixel off", true, {0.0f, -20.5f}, false},
  };
  GameObject* still = Box("Still", {0.0f, 0.0f}, {20.0f, 20.0f}, false);
  auto* first = still->GetComponent<TriggerVolume>();
  for (const Case& c : cases) {
    GameObject* holder = scene().CreateObject("Holder");
    // The holder is shifted by (-3, 2) and the child by (3, -2), which cancel out, so the mover
    // stands at c.at in the world. Reading the local position by mistake would place it near the
    // origin, where it overlaps.
    holder->transform.localPosition = {c.at.x - 3.0f, c.at.y + 2.0f, 0.0f};
    GameObject* mover = holder->CreateChild("Mover");
    mover->transform.localPosition = {3.0f, -2.0f, 0.0f};
    auto* second = mover->AddComponent<TriggerVolume>();
    if (c.circle) {
      second->SetCircle(10.0f);
    } else {
      second->SetBox({20.0f, 20.0f});
    }
    // Checks the expected value against Overlaps first, so a failure of the next check points to
    // the step and not to the table.
    ASSERT_EQ(first->Overlaps(*second), c.overlaps) << c.what;
    Step();
    EXPECT_EQ(physics().InContact(*first, *second), c.overlaps) << c.what;
    // Destruction takes effect at the end of a frame; the extra step clears this mover before the
    // next case puts another one near the same box.
    scene().Destroy(holder);
    Step();
  }
}

// The direction (2, 0) is not of unit length, yet the distance is 45: the circle's centre at 50
// less its radius of 5. Distances are thus in world units, not multiples of the direction. Aside
// spans y 35 to 45 and is missed; Far begins at 95.
TEST_F(PhysicsTest, RayHitsTheNearestVolumeAndRaycastAllSortsByDistance) {
  Box("Far", {100.0f, 0.0f}, {10.0f, 10.0f}, false);
  Circle("Near", {50.0f, 0.0f}, 5.0f);
  Box("Aside", {50.0f, 40.0f}, {10.0f, 10.0f}, false);
  const auto hit = physics().Raycast({0.0f, 0.0f}, {2.0f, 0.0f});
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->volume->gameObject().name, "Near");
  EXPECT_FLOAT_EQ(hit->distance, 45.0f);
  EXPECT_FLOAT_EQ(hit->point.x, 45.0f);
  const auto all = physics().RaycastAll({0.0f, 0.0f}, {1.0f, 0.0f});
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[1].volume->gameObject().name, "Far");
  EXPECT_FLOAT_EQ(all[1].distance, 95.0f);
  // The limit of 40 ends short of the nearest hit at 45, and the ray after it points away from the
  // volumes.
  EXPECT_FALSE(physics().Raycast({0.0f, 0.0f}, {1.0f, 0.0f}, 40.0f).has_value());
  EXPECT_FALSE(physics().Raycast({0.0f, 0.0f}, {-1.0f, 0.0f}).has_value());
}

TEST_F(PhysicsTest, RayFromInsideHitsAtOnceAndLayersFilter) {
  GameObject* dagger = Box("Dagger", {0.0f, 0.0f}, {4.0f, 4.0f}, false);
  dagger->layer = 2;
  GameObject* shield = Circle("Shield", {0.0f, 30.0f}, 20.0f);
  shield->layer = 5;
  // The origin lies inside the dagger, which counts as a hit at distance 0 instead of being
  // skipped or measured to the far side.
  const auto first = physics().Raycast({0.0f, 0.0f}, {0.0f, 1.0f});
  ASSERT_TRUE(first.has_value());
  EXPECT_EQ(first->volume->gameObject().name, "Dagger");
  EXPECT_FLOAT_EQ(first->distance, 0.0f);
  // The mask has one bit per layer; this one has every bit set but that of layer 2, so the ray
  // passes the dagger. The shield's edge is then met at 30 - 20 = 10.
  const auto past = physics().Raycast({0.0f, 0.0f}, {0.0f, 1.0f}, 100.0f, ~(1u << 2));
  ASSERT_TRUE(past.has_value());
  EXPECT_EQ(past->volume->gameObject().name, "Shield");
  EXPECT_FLOAT_EQ(past->distance, 10.0f);
  shield->SetActive(false);
  // The mask picks out the shield's layer, so being inactive is the sole reason it is not hit.
  EXPECT_FALSE(physics().Raycast({0.0f, 0.0f}, {0.0f, 1.0f}, 100.0f, 1u << 5).has_value());
}

TEST_F(PhysicsTest, OverlapPointFindsTheVolumesUnderATap) {
  Box("Chest_1", {0.0f, 0.0f}, {10.0f, 10.0f}, false);
  Circle("Chest_2", {8.0f, 0.0f}, 4.0f);
  // The point lies exactly on the right edge of Chest_1, which counts as inside, and within
  // Chest_2, which spans 4 to 12 on this line.
  const auto under = physics().OverlapPoint({5.0f, 0.0f});
  ASSERT_EQ(under.size(), 2u);
  EXPECT_EQ(under[0]->gameObject().name, "Chest_1");
  EXPECT_TRUE(physics().OverlapPoint({50.0f, 50.0f}).empty());
}

}  // namespace
}  // namespace anvil
