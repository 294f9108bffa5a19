#include "items/ItemManager.h"

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"

namespace anvil {
namespace {

// Unlike the managers that remove a second copy of themselves, a second price sheet stays in
// its scene; it only becomes the sheet of the run once the first has gone and someone asks.
TEST(ItemManagerTest, TheFirstSheetStaysTheInstanceAndASecondWaitsUntilAskedFor) {
  {
    Engine engine;
    engine.RegisterScene("Sheets", [](Scene& scene) {
      scene.CreateObject("First")->AddComponent<ItemManager>();
      scene.CreateObject("Second")->AddComponent<ItemManager>();
    });
    engine.LoadSceneNow("Sheets");
    Scene& scene = *engine.scenes().back();
    engine.AdvanceBy(0.1f);
    ASSERT_NE(scene.Find("Second"), nullptr);
    const ItemManager* second = scene.Find("Second")->GetComponent<ItemManager>();
    ASSERT_NE(ItemManager::Current(), nullptr);
    EXPECT_EQ(&ItemManager::Current()->gameObject(), scene.Find("First"));
    EXPECT_EQ(&ItemManager::INSTANCE(engine), ItemManager::Current());

    scene.Destroy(scene.Find("First"));
    engine.AdvanceBy(0.1f);
    EXPECT_EQ(ItemManager::Current(), nullptr);
    EXPECT_EQ(&ItemManager::INSTANCE(engine), second);  // found in the scene, not made anew
    EXPECT_EQ(ItemManager::Current(), second);
    EXPECT_EQ(engine.persistentScene().Find("ItemManager"), nullptr);
  }
  EXPECT_EQ(ItemManager::Current(), nullptr);  // the sheet went with its engine
}

TEST(ItemManagerTest, WithNoSheetAnywhereOneIsMadeInThePersistentScene) {
  Engine engine;
  ItemManager& made = ItemManager::INSTANCE(engine);
  EXPECT_EQ(ItemManager::Current(), &made);
  EXPECT_EQ(engine.persistentScene().Find("ItemManager"), &made.gameObject());
  EXPECT_EQ(&ItemManager::INSTANCE(engine), &made);
}

}  // namespace
}  // namespace anvil
