#include "platform/scene/SingleInstance.h"

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"

namespace anvil {
namespace {

class Keeper : public Component, public SingleInstance<Keeper> {
 protected:
  void Awake() override { ClaimInstance(*this); }
  void OnDestroy() override { Release(*this); }
};

// A second instance (a scene loaded again next to the running one) removes itself with its
// object; the first stays the instance until it goes.
TEST(SingleInstanceTest, TheFirstToWakeStaysTheInstanceAndASecondRemovesItsObject) {
  Engine engine;
  GameObject* first = nullptr;
  GameObject* second = nullptr;
  engine.RegisterScene("Keepers", [&](Scene& scene) {
    first = scene.CreateObject("First");
    first->AddComponent<Keeper>();
    second = scene.CreateObject("Second");
    second->AddComponent<Keeper>();
  });
  engine.LoadSceneNow("Keepers");
  Scene& scene = *engine.scenes().back();
  ASSERT_NE(Keeper::Instance(), nullptr);
  EXPECT_EQ(&Keeper::Instance()->gameObject(), first);
  engine.AdvanceBy(0.1f);
  EXPECT_EQ(scene.Find("Second"), nullptr);
  EXPECT_EQ(&Keeper::Instance()->gameObject(), scene.Find("First"));
  scene.Destroy(scene.Find("First"));
  engine.AdvanceBy(0.1f);
  EXPECT_EQ(Keeper::Instance(), nullptr);
}

}  // namespace
}  // namespace anvil
