/*
 * Drives scenes through the engine and checks the order of life-cycle calls, physics steps,
 * destruction, scene changes, world placement, kept searches and canvas draw order. Most tests
 * build a small tree through the fixture, change it, advance the engine by a chosen time and
 * compare what the components wrote into a shared list of lines. The tests of kept answers instead
 * make one change after another and compare each answer with a fresh search or an expected list.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

namespace anvil {
namespace {

// Writes every life-cycle call it gets into a shared journal.
class Journal : public Component {
 public:
  Journal(std::vector<std::string>& lines, std::string label)
      : lines_(lines), label_(std::move(label)) {}

 protected:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update(float) override { Note("Update"); }
  void FixedUpdate(float) override { Note("FixedUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  // Joins label and call with a dot, so a component labelled "a" writes "a.Awake". The tests match
  // these strings exactly.
  void Note(const char* call) { lines_.push_back(label_ + "." + call); }
  std::vector<std::string>& lines_;
  std::string label_;
};

class SceneTest : public ::testing::Test {
 protected:
  // The build callback has run by the time this returns, so pointers it assigns to a test's locals
  // are ready for use, and the components on active objects have had Awake and OnEnable.
  Scene& Build(const std::function<void(Scene&)>& build) {
    engine.RegisterScene("Test", build);
    engine.LoadSceneNow("Test");
    return *engine.activeScene();
  }

  std::vector<std::string> lines;  // outlives the engine, whose teardown still writes
  Engine engine;
};

TEST_F(SceneTest, NoLifeCycleCallsWhileBuildingThenAwakeAndEnableOnLoad) {
  Build([this](Scene& scene) {
    scene.CreateObject("A")->AddComponent<Journal>(lines, "a");
    EXPECT_TRUE(lines.empty());
  });
  EXPECT_EQ(lines, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
  lines.clear();
  // 0.02 seconds is one physics step, so a single frame shows the full order: Start first, then
  // the step, then the frame call.
  engine.Advance(0.02f);
  EXPECT_EQ(lines, (std::vector<std::string>{"a.Start", "a.FixedUpdate", "a.Update"}));
}

TEST_F(SceneTest, InactiveObjectWakesWhenActivatedAndSleepsWithItsParent) {
  GameObject* parent = nullptr;
  GameObject* child = nullptr;
  Build([&](Scene& scene) {
    parent = scene.CreateObject("Parent");
    child = parent->CreateChild("Child");
    child->AddComponent<Journal>(lines, "child");
    // Switched off while the scene is still being built, so the load passes the component over and
    // its Awake is put off until the first activation.
    child->SetActive(false);
  });
  EXPECT_TRUE(lines.empty());
  child->SetActive(true);
  EXPECT_EQ(lines, (std::vector<std::string>{"child.Awake", "child.OnEnable"}));
  lines.clear();
  parent->SetActive(false);
  EXPECT_EQ(lines, std::vector<std::string>{"child.OnDisable"});
  // Only the parent was switched off: the child keeps its own flag and is inactive through its
  // parent alone.
  EXPECT_TRUE(child->activeSelf());
  EXPECT_FALSE(child->activeInHierarchy());
  lines.clear();
  engine.Advance(0.02f);
  EXPECT_TRUE(lines.empty()) << "an inactive object gets no frame calls";
}

TEST_F(SceneTest, DestroyTakesEffectAtTheEndOfTheFrame) {
  GameObject* doomed = nullptr;
  Scene& scene = Build([&](Scene& s) {
    doomed = s.CreateObject("Doomed");
    doomed->tag = "Walker";
    doomed->AddComponent<Journal>(lines, "d");
  });
  // Gets Awake, OnEnable and Start out of the way, so that what is logged after the clear belongs
  // to the destruction.
  engine.Advance(0.01f);
  lines.clear();
  scene.Destroy(doomed);
  EXPECT_EQ(scene.FindWithTag("Walker"), nullptr) << "a doomed object is no longer found";
  engine.Advance(0.01f);
  // The exact match also shows that a doomed object gets no Update in its last frame.
  EXPECT_EQ(lines, (std::vector<std::string>{"d.OnDisable", "d.OnDestroy"}));
  EXPECT_EQ(scene.Find("Doomed"), nullptr);
  EXPECT_TRUE(scene.root().children().empty());
}

TEST_F(SceneTest, PhysicsStepsFollowGameTime) {
  Build([this](Scene& scene) { scene.CreateObject("A")->AddComponent<Journal>(lines, "a"); });
  lines.clear();
  // 0.1 seconds hold five steps of 0.02.
  engine.Advance(0.1f);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "a.FixedUpdate"), 5);
  lines.clear();
  engine.timeScale = 0.0f;
  engine.Advance(0.1f);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "a.FixedUpdate"), 0);
  // Stopped game time holds back the physics steps but not the frame call.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "a.Update"), 1);
}

// Kinds of component as the game writes them: a hook of their own declared protected, one
// inherited from a base that has it, none at all.
class Stepper : public Component {
 public:
  explicit Stepper(std::vector<std::string>& lines) : lines_(lines) {}
  std::function<void()> onStep;

 protected:
  void FixedUpdate(float) override {
    // Logged before onStep runs, so the step is on record even when the callback then changes the
    // scene.
    lines_.push_back(gameObject().name + ".step");
    if (onStep) onStep();
  }

 private:
  std::vector<std::string>& lines_;
};
// Overrides nothing itself; it must still be counted among the components that take physics steps
// because its base has the hook.
class InheritedStepper : public Stepper {
 public:
  using Stepper::Stepper;
};
class FrameOnly : public Component {
 protected:
  void Update(float) override {}
};

TEST_F(SceneTest, PhysicsStepsGoToTheComponentsThatTakeThemEvenWhenAddedOrGoneDuringAStep) {
  GameObject* first = nullptr;
  GameObject* doomed = nullptr;
  Stepper* stepper = nullptr;
  Scene& scene = Build([&](Scene& s) {
    first = s.CreateObject("First");
    stepper = first->AddComponent<Stepper>(lines);
    first->AddComponent<FrameOnly>();
    // A bare Component has neither hook and must appear in neither count.
    first->AddComponent<Component>();
    doomed = s.CreateObject("Doomed");
    doomed->AddComponent<InheritedStepper>(lines);
  });
  EXPECT_EQ(scene.PhysicsStepCount(), 2u) << "only the two steppers take physics steps";
  EXPECT_EQ(scene.FrameCallCount(), 1u) << "only the one with an Update takes frame calls";
  // Lets both steppers start, so the next step tests only the changes made during it.
  engine.Advance(0.02f);
  lines.clear();
  // During a step the first stepper adds a stepper to a new object and destroys the second: the
  // new one steps from the next step on, the doomed one no more from this very step.
  bool done = false;
  stepper->onStep = [&] {
    // The exchange returns the old value while setting the flag, so the changes are made in the
    // first step only, although the callback stays in place for later ones.
    if (std::exchange(done, true)) return;
    scene.CreateObject("Late")->AddComponent<Stepper>(lines);
    scene.Destroy(doomed);
  };
  engine.Advance(0.02f);
  EXPECT_EQ(lines, std::vector<std::string>{"First.step"});
  lines.clear();
  engine.Advance(0.02f);
  EXPECT_EQ(lines, (std::vector<std::string>{"First.step", "Late.step"}));
  // Still two, but now First and Late.
  EXPECT_EQ(scene.PhysicsStepCount(), 2u) << "the destroyed stepper left the list";
  // A stepper switched off and on again goes on stepping.
  stepper->SetEnabled(false);
  lines.clear();
  engine.Advance(0.02f);
  EXPECT_EQ(lines, std::vector<std::string>{"Late.step"});
  stepper->SetEnabled(true);
  lines.clear();
  engine.Advance(0.02f);
  EXPECT_EQ(lines, (std::vector<std::string>{"First.step", "Late.step"}));
}

TEST_F(SceneTest, AComponentWokenDuringAStepStepsInItIfItComesLaterAndStartedBefore) {
  // Five steppers in creation order; the middle one switches the others on and off while the
  // step is under way.
  std::vector<GameObject*> objects;
  // Shares its indexes with objects: 0 is A, 1 is B, 2 is Mid, 3 is D and 4 is E.
  std::vector<Stepper*> steppers;
  Build([&](Scene& s) {
    for (const char* name : {"A", "B", "Mid", "D", "E"}) {
      objects.push_back(s.CreateObject(name));
      steppers.push_back(objects.back()->AddComponent<Stepper>(lines));
    }
  });
  engine.Advance(0.02f);  // every stepper has started
  struct Case {
    const char* what;
    std::function<void()> before;  // before the step
    std::function<void()> during;  // in the middle stepper's step
    std::vector<std::string> stepped;
  };
  // What counts is whether a component's turn is still to come when Mid changes it. D or E woken
  // by Mid still steps in the same step, while A, whose turn has passed, waits for the next one,
  // so that case begins with B.step.
  const std::vector<Case> cases = {
      {"nothing changes", [] {}, [] {}, {"A.step", "B.step", "Mid.step", "D.step", "E.step"}},
      {"a later one switched off",
       [] {},
       [&] { steppers[3]->SetEnabled(false); },
       {"A.step", "B.step", "Mid.step", "E.step"}},
      {"a later one switched back on",
       [&] { steppers[3]->SetEnabled(false); },
       [&] { steppers[3]->SetEnabled(true); },
       {"A.step", "B.step", "Mid.step", "D.step", "E.step"}},
      {"an earlier one woken",
       [&] { objects[0]->SetActive(false); },
       [&] { objects[0]->SetActive(true); },
       {"B.step", "Mid.step", "D.step", "E.step"}},
      {"a later one deactivated and another woken",
       [&] { objects[4]->SetActive(false); },
       [&] {
         // One leaves and one joins within the same step, so D must be skipped and E still
         // reached.
         objects[3]->SetActive(false);
         objects[4]->SetActive(true);
       },
       {"A.step", "B.step", "Mid.step", "E.step"}},
      {"a later one woken twice over",
       [&] { objects[4]->SetActive(false); },
       [&] {
         // On, off and on again must not enter the component twice: E.step is expected once.
         objects[4]->SetActive(true);
         objects[4]->SetActive(false);
         objects[4]->SetActive(true);
       },
       {"A.step", "B.step", "Mid.step", "D.step", "E.step"}},
  };
  for (const Case& each : cases) {
    // Gives each case the same start, with all five active and enabled, before its own
    // preparation.
    for (std::size_t i = 0; i < objects.size(); ++i) {
      objects[i]->SetActive(true);
      steppers[i]->SetEnabled(true);
    }
    each.before();
    bool done = false;
    // Mid is third in order, so its callback runs with A and B already stepped and D and E still
    // waiting. The flag limits the change to one step.
    steppers[2]->onStep = [&] {
      if (!std::exchange(done, true)) each.during();
    };
    lines.clear();
    engine.Advance(0.02f);
    EXPECT_EQ(lines, each.stepped) << each.what;
    // The callback refers to done, which is local to this pass of the loop, so it has to be
    // removed before the pass ends.
    steppers[2]->onStep = nullptr;
    lines.clear();
    // Some cases leave a stepper off, such as D after "a later one switched off"; with all five
    // back on, the next step must reach each of them once.
    for (std::size_t i = 0; i < objects.size(); ++i) {
      objects[i]->SetActive(true);
      steppers[i]->SetEnabled(true);
    }
    engine.Advance(0.02f);
    EXPECT_EQ(lines.size(), 5u) << "every stepper steps in the next step, after " << each.what;
  }
}

TEST_F(SceneTest, WorldPlacementComposesParentsAndPivot) {
  GameObject* child = nullptr;
  Build([&](Scene& scene) {
    GameObject* parent = scene.CreateObject("Parent");
    parent->transform.localPosition = {100.0f, 50.0f, 0.0f};
    parent->transform.localScale = {2.0f, 2.0f, 1.0f};
    child = parent->CreateChild("Child");
    child->transform.localPosition = {10.0f, 5.0f, 0.0f};
    child->transform.size = {20.0f, 10.0f};
  });
  // The child's offset is scaled by its parent and then added: 100 + 10 * 2 = 120 and 50 + 5 * 2 =
  // 60.
  EXPECT_EQ(child->WorldPosition(), (Vector3{120.0f, 60.0f, 0.0f}));
  // The size of 20 by 10 doubles to 40 by 20. The position is the middle of the rectangle here, so
  // the corner lies half a size back: 120 - 20 = 100 and 60 - 10 = 50.
  EXPECT_EQ(child->WorldRect(), (Rect{100.0f, 50.0f, 40.0f, 20.0f}));
  child->SetWorldPosition({0.0f, 0.0f, 0.0f});
  // Setting a world position undoes the parent's placement: (0 - 100) / 2 = -50 and (0 - 50) / 2 =
  // -25.
  EXPECT_EQ(child->transform.localPosition, (Vector3{-50.0f, -25.0f, 0.0f}));
}

TEST_F(SceneTest, SceneLoadReplacesTheActiveSceneButKeepsThePersistentOne) {
  engine.persistentScene().CreateObject("Keeper")->AddComponent<Journal>(lines, "keeper");
  engine.RegisterScene(
      "First", [this](Scene& s) { s.CreateObject("F")->AddComponent<Journal>(lines, "first"); });
  engine.RegisterScene("Second", [](Scene& s) { s.CreateObject("S"); });
  engine.LoadSceneNow("First");
  lines.clear();
  engine.LoadScene("Second");
  // The requested change is checked after a full frame, whereas LoadSceneNow has finished by the
  // time it returns.
  engine.Advance(0.01f);
  // Searched for and not compared as a whole list, because the keeper writes its own calls into
  // the same lines.
  EXPECT_NE(std::find(lines.begin(), lines.end(), "first.OnDestroy"), lines.end());
  EXPECT_EQ(engine.activeScene()->name(), "Second");
  EXPECT_NE(engine.persistentScene().Find("Keeper"), nullptr);
}

// Activates an object from its Start.
class Activator : public Component {
 public:
  explicit Activator(GameObject*& target) : target_(target) {}

 protected:
  void Start() override { target_->SetActive(true); }

 private:
  // A reference to the caller's pointer, not a copy, because the target doesn't exist yet when the
  // activator is built. It must be set before Start runs.
  GameObject*& target_;
};

TEST_F(SceneTest, ComponentsWokenLaterStillStartAndInTheOrderTheyWereCreated) {
  // An object activated by a Start starts in the same frame when its component was created
  // after the activator's; objects activated after quiet frames start on the next frame, in
  // the order they were created, and once only.
  GameObject* early = nullptr;
  GameObject* late = nullptr;
  GameObject* quiet = nullptr;
  Build([&](Scene& scene) {
    early = scene.CreateObject("Early");
    early->AddComponent<Journal>(lines, "early");
    early->SetActive(false);
    // Created before Late on purpose: its Start then comes first and can wake Late in time for the
    // same frame.
    scene.CreateObject("Activator")->AddComponent<Activator>(late);
    late = scene.CreateObject("Late");
    late->AddComponent<Journal>(lines, "late");
    late->SetActive(false);
    quiet = scene.CreateObject("Quiet");
    quiet->AddComponent<Journal>(lines, "quiet");
    quiet->SetActive(false);
  });
  // A frame of zero length still runs the pending Starts, so these tests need no game time.
  engine.Advance(0.0f);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "late.Start"), lines.end());
  // Frames with nothing left to start, so the later activations are met by an engine that has
  // settled.
  for (int frame = 0; frame < 3; ++frame) engine.Advance(0.0f);
  lines.clear();
  early->SetActive(true);
  quiet->SetActive(true);
  engine.Advance(0.0f);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "early.Start"), 1);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "quiet.Start"), 1);
  const auto earlyAt = std::find(lines.begin(), lines.end(), "early.Start");
  EXPECT_LT(earlyAt, std::find(lines.begin(), lines.end(), "quiet.Start")) << "creation order";
  lines.clear();
  engine.Advance(0.0f);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "early.Start"), 0) << "started once only";
}

TEST_F(SceneTest, KeptSearchesFollowEveryChangeToTheTree) {
  GameObject* shelf = nullptr;
  GameObject* box = nullptr;
  GameObject* attic = nullptr;
  Scene& scene = Build([&](Scene& s) {
    shelf = s.CreateObject("Shelf");
    box = shelf->CreateChild("Box");
    box->AddComponent<Journal>(lines, "box");
    s.CreateObject("Jar")->AddComponent<Journal>(lines, "jar");
    attic = s.CreateObject("Attic");
    attic->SetActive(false);
  });
  // The changes build on each other in this order, each applied to the tree the previous one left.
  // The box, for instance, has to move to the attic before the shelf is destroyed.
  const std::vector<std::pair<const char*, std::function<void()>>> changes = {
      {"an object added", [&] { shelf->CreateChild("Tin")->AddComponent<Journal>(lines, "tin"); }},
      {"a component added", [&] { shelf->AddComponent<Journal>(lines, "shelf"); }},
      {"a parent deactivated", [&] { shelf->SetActive(false); }},
      {"a parent activated", [&] { shelf->SetActive(true); }},
      {"siblings reordered", [&] { box->SetAsLastSibling(); }},
      {"moved under an inactive object", [&] { box->SetParent(attic); }},
      {"the inactive object activated", [&] { attic->SetActive(true); }},
      {"an object destroyed",
       [&] {
         scene.Destroy(shelf);
         // Destroy alone only marks the object; the flush removes it now, without waiting for the
         // end of a frame.
         scene.FlushDestroyed();
       }},
  };
  // Asked once before any change so that there are kept answers which a later change could leave
  // stale.
  EXPECT_EQ(scene.ComponentsInTree<Journal>(), scene.root().GetComponentsInChildren<Journal>());
  EXPECT_EQ(scene.FindKept("Box"), box);
  for (const auto& [change, make] : changes) {
    make();
    // The right side walks the tree anew and serves as the reference, so both the members and
    // their order have to match.
    EXPECT_EQ(scene.ComponentsInTree<Journal>(), scene.root().GetComponentsInChildren<Journal>())
        << "after " << change;
    for (const char* name : {"Box", "Tin", "Shelf"})
      EXPECT_EQ(scene.FindKept(name), scene.Find(name)) << name << " after " << change;
  }
  // The tin and the shelf's own journal went with the shelf. The box survived because it had been
  // moved out earlier.
  EXPECT_EQ(scene.ComponentsInTree<Journal>().size(), 2u) << "the jar and the box in the attic";
}

// Whether every ancestor and the object itself are active, asked of each in turn: what an
// object's own answer must always agree with.
bool ActiveUpTheTree(const GameObject& object) {
  // Starts at the object itself and ends above the root, where the parent is null.
  for (const GameObject* at = &object; at; at = at->parent()) {
    if (!at->activeSelf()) return false;
  }
  return true;
}

TEST_F(SceneTest, KeptFindsAndActivityFollowNamesakesMovesRenamesAndDestroys) {
  // Two lamps of one name: the first in tree order that is live is the one found.
  GameObject* hall = nullptr;
  GameObject* cellar = nullptr;
  GameObject* hallLamp = nullptr;
  GameObject* cellarLamp = nullptr;
  GameObject* wick = nullptr;
  Scene& scene = Build([&](Scene& s) {
    hall = s.CreateObject("Hall");
    hallLamp = hall->CreateChild("Lamp");
    wick = hallLamp->CreateChild("Wick");
    cellar = s.CreateObject("Cellar");
    cellarLamp = cellar->CreateChild("Lamp");
    // Leaves the lamp in the hall first in tree order but not live, so the first search must pass
    // it over and find the one in the cellar.
    hall->SetActive(false);
  });
  // Objects whose activity is compared after each change. The list has to follow the tree, since
  // the loop below reads every object in it.
  std::vector<GameObject*> everyObject = {hall, cellar, hallLamp, cellarLamp, wick};
  // Each change again starts from the result of the one before.
  const std::vector<std::pair<const char*, std::function<void()>>> changes = {
      {"the first namesake woken", [&] { hall->SetActive(true); }},
      {"namesakes reordered", [&] { hall->SetAsLastSibling(); }},
      {"a namesake moved under the other's parent", [&] { hallLamp->SetParent(cellar); }},
      {"the moved branch deactivated", [&] { hallLamp->SetActive(false); }},
      {"its parent deactivated and the branch woken",
       [&] {
         // The lamp becomes active in itself under a parent that is not, so it must still count as
         // inactive in the hierarchy and not be found.
         cellar->SetActive(false);
         hallLamp->SetActive(true);
       }},
      {"moved back under an active parent", [&] { hallLamp->SetParent(hall); }},
      {"the parent woken", [&] { cellar->SetActive(true); }},
      {"an object added and renamed as it is built",
       [&] {
         GameObject* spare = cellar->CreateChild("Spare");
         // Named only after creation, so a search that noted the object as "Spare" would give a
         // wrong answer for both names.
         spare->name = "Lamp";
         everyObject.push_back(spare);
       }},
      {"an object renamed after it was found", [&] { cellarLamp->name = "Candle"; }},
      {"marked for destruction", [&] { scene.Destroy(hall); }},
      {"destroyed",
       [&] {
         scene.FlushDestroyed();
         // The lamp was moved back under the hall, and its wick with it, so all three are
         // destroyed together and must leave the list before it is read again.
         std::erase_if(everyObject, [&](const GameObject* object) {
           return object == hall || object == hallLamp || object == wick;
         });
       }},
  };
  EXPECT_EQ(scene.FindKept("Lamp"), cellarLamp);
  for (const auto& [change, make] : changes) {
    make();
    for (const char* name : {"Lamp", "Wick", "Hall", "Candle", "Spare"})
      EXPECT_EQ(scene.FindKept(name), scene.Find(name)) << name << " after " << change;
    for (const GameObject* object : everyObject)
      EXPECT_EQ(object->activeInHierarchy(), ActiveUpTheTree(*object))
          << object->name << " after " << change;
  }
  // The cellar's lamp lives on under its new name.
  EXPECT_EQ(scene.FindKept("Candle"), cellarLamp);
}

TEST_F(SceneTest, ACanvasDrawOrderFollowsNestedCanvasesAndActivity) {
  Canvas* screen = nullptr;
  Canvas* nested = nullptr;
  GameObject* label = nullptr;
  Build([&](Scene& s) {
    screen = s.CreateObject("Screen")->AddComponent<Canvas>();
    label = screen->gameObject().CreateChild("Label");
    nested = screen->gameObject().CreateChild("Popup")->AddComponent<Canvas>();
    // Missing from the first expected order along with Popup, which shows that the whole branch
    // below a nested canvas is left out.
    nested->gameObject().CreateChild("Body");
  });
  const auto names = [&screen] {
    std::vector<std::string> out;
    for (const GameObject* object : screen->DrawOrder()) out.push_back(object->name);
    return out;
  };
  EXPECT_EQ(names(), (std::vector<std::string>{"Screen", "Label"}))
      << "the nested canvas is a layer of its own";
  // Once disabled, the nested canvas is no layer any more, and its objects join the outer canvas
  // in tree order.
  nested->SetEnabled(false);
  EXPECT_EQ(names(), (std::vector<std::string>{"Screen", "Label", "Popup", "Body"}));
  label->SetActive(false);
  EXPECT_EQ(names(), (std::vector<std::string>{"Screen", "Popup", "Body"}));
  // A disabled canvas with no enabled canvas above it has nothing to draw.
  screen->SetEnabled(false);
  EXPECT_TRUE(names().empty());
}

TEST_F(SceneTest, ACanvasKeepsItsDrawOrderAndGraphicsThroughChangesAboveAndBesideIt) {
  GameObject* stage = nullptr;
  GameObject* label = nullptr;
  Canvas* screen = nullptr;
  Build([&](Scene& s) {
    stage = s.CreateObject("Stage");
    screen = stage->CreateChild("Screen")->AddComponent<Canvas>();
    label = screen->gameObject().CreateChild("Label");
    s.CreateObject("Beside");
  });
  // The canvas's own object comes first, then its child; Stage and Beside lie outside the canvas
  // and never belong to the order.
  const std::vector<GameObject*> shown = {&screen->gameObject(), label};
  EXPECT_EQ(screen->DrawOrder(), shown);
  stage->SetActive(false);
  EXPECT_TRUE(screen->DrawOrder().empty()) << "a canvas under an inactive object draws nothing";
  stage->SetActive(true);
  EXPECT_EQ(screen->DrawOrder(), shown) << "the same order once its parent is back";
  // Changes the tree outside the canvas, which must leave its order as it was.
  engine.activeScene()->Find("Beside")->CreateChild("Elsewhere");
  EXPECT_EQ(screen->DrawOrder(), shown);
  // The index is the place in the draw order: 0 is the screen's own object and 1 is the label.
  EXPECT_TRUE(screen->GraphicsAt(1).empty());
  Image* picture = label->AddComponent<Image>();
  ASSERT_EQ(screen->DrawOrder(), shown);
  // Stops the test on a wrong size, since the next check reads the first element.
  ASSERT_EQ(screen->GraphicsAt(1).size(), 1u) << "a graphic added to a drawn object";
  EXPECT_EQ(screen->GraphicsAt(1)[0], picture);
  EXPECT_TRUE(screen->GraphicsAt(0).empty());
}

}  // namespace
}  // namespace anvil
