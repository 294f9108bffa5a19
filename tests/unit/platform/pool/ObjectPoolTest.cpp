/*
 * Checks a pool that builds game objects through named factories, parks them inactive under a
 * storage object and hands them out again. Spawn gives an active, placed object, Take gives an
 * inactive one, and Despawn brings either back. The fixture registers Farmer with two objects
 * built in advance and Knight with none, and the counts in the tests start from there. Some tests
 * also destroy objects or the pool itself, where the order of those steps and of engine.Advance
 * matters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/pool/ObjectPool.h"
#include "platform/pool/PooledObject.h"
#include "tests/unit/platform/MotionFixture.h"

namespace anvil {
namespace {

using motion_test::MotionFixture;

// Counts the walkers' life-cycle calls, so tests see a reused walker wake again.
class WalkerBody : public Component {
 public:
  int enables = 0;
  int disables = 0;

 protected:
  void OnEnable() override { ++enables; }
  void OnDisable() override { ++disables; }
};

class ObjectPoolTest : public MotionFixture {
 protected:
  void SetUp() override {
    // Storage and street are created while the scene is being built, so they exist before the
    // pool, which takes the storage by reference.
    Build([this](Scene& built) {
      storage = built.CreateObject("Pool");
      street = built.CreateObject("Street");
    });
    pool = std::make_unique<ObjectPool>(*storage);
    ASSERT_TRUE(pool->Register("Farmer", Factory(), 2));
    ASSERT_TRUE(pool->Register("Knight", Factory()));
  }

  // Builds the walker under the parent it is given and calls it "built". The pool is expected to
  // replace that name with the entry's, so a test that finds "built" has found an object the pool
  // did not rename.
  ObjectPool::Factory Factory() {
    return [](GameObject& parent) {
      GameObject* walker = parent.CreateChild("built");
      walker->AddComponent<WalkerBody>();
      return walker;
    };
  }

  GameObject* storage = nullptr;
  GameObject* street = nullptr;
  std::unique_ptr<ObjectPool> pool;
};

TEST_F(ObjectPoolTest, PrewarmedObjectsWaitInactiveUnderTheStorageNamedAfterTheirEntry) {
  EXPECT_EQ(pool->IdleCount("Farmer"), 2u);
  EXPECT_EQ(pool->BuiltCount("Knight"), 0u);
  ASSERT_EQ(storage->children().size(), 2u);
  for (const auto& walker : storage->children()) {
    EXPECT_EQ(walker->name, "Farmer");
    EXPECT_FALSE(walker->activeSelf());
  }
  EXPECT_EQ(pool->EntryCount(), 2u);
  EXPECT_EQ(pool->EntryName(1), "Knight");
}

// Two farmers are ready from the start, so the third call has to build one: the built count goes
// from 2 to 3.
TEST_F(ObjectPoolTest, SpawnReusesIdleObjectsFirstThenBuilds) {
  GameObject* first = pool->Spawn("Farmer", street, {10.0f, 20.0f, 0.0f});
  GameObject* second = pool->Spawn("Farmer", street, {0.0f, 0.0f, 0.0f});
  GameObject* third = pool->Spawn("Farmer", street, {0.0f, 0.0f, 0.0f});
  ASSERT_TRUE(first && second && third);
  EXPECT_EQ(pool->BuiltCount("Farmer"), 3u);
  EXPECT_TRUE(first->activeInHierarchy());
  EXPECT_EQ(first->parent(), street);
  EXPECT_EQ(first->WorldPosition(), (Vector3{10.0f, 20.0f, 0.0f}));
  EXPECT_EQ(pool->InUseCount("Farmer"), 3u);

  const WalkerBody* body = second->GetComponent<WalkerBody>();
  ASSERT_NE(body, nullptr);
  // The counts are read just before the return and compared as differences, so the calls made by
  // earlier building and spawning do not matter.
  const int enables = body->enables;
  const int disables = body->disables;
  EXPECT_TRUE(pool->Despawn(*second));
  EXPECT_FALSE(second->activeSelf());
  EXPECT_EQ(second->parent(), storage);
  EXPECT_EQ(body->disables, disables + 1);
  // No other farmer is idle, so the same pointer must come back and the built count must stay at
  // 3.
  EXPECT_EQ(pool->Spawn("Farmer", street, {}), second);
  EXPECT_EQ(body->enables, enables + 1) << "a reused walker wakes again";
  EXPECT_EQ(pool->BuiltCount("Farmer"), 3u);
  EXPECT_EQ(pool->IdleCount("Farmer"), 0u);
}

// The walkers return as b then a and leave in that order, first in, first out. A last-in pool
// would give a first. The repeated return of a must not list it twice, or two later callers could
// hold the same object.
TEST_F(ObjectPoolTest, TakeHandsOutInactiveObjectsInTheOrderTheyCameBack) {
  GameObject* a = pool->Take("Knight", street);
  GameObject* b = pool->Take("Knight", street);
  ASSERT_TRUE(a && b);
  EXPECT_FALSE(a->activeSelf());
  pool->Despawn(*b);
  pool->Despawn(*a);
  pool->Despawn(*a);  // twice changes nothing
  EXPECT_EQ(pool->IdleCount("Knight"), 2u);
  EXPECT_EQ(pool->Take("Knight"), b);
  EXPECT_EQ(pool->Take("Knight"), a);
}

// The stranger bears the name of an entry, but that does not make it a member; the caller has to
// name the entry. The refused calls leave it active. Once accepted it goes under the parent given
// instead of the storage, and the idle count rises from 2 to 3.
TEST_F(ObjectPoolTest, NamedReturnTakesForeignObjectsAndRefusesUnknownEntries) {
  GameObject* stranger = scene().CreateObject("Farmer");
  EXPECT_FALSE(pool->Despawn(*stranger)) << "not built by the pool and no entry named";
  EXPECT_FALSE(pool->Despawn(*stranger, "Dragon"));
  EXPECT_TRUE(stranger->activeSelf());
  EXPECT_TRUE(pool->Despawn(*stranger, "Farmer", street));
  EXPECT_FALSE(stranger->activeSelf());
  EXPECT_EQ(stranger->parent(), street);
  EXPECT_EQ(pool->IdleCount("Farmer"), 3u);
  EXPECT_EQ(pool->Take("Dragon"), nullptr);
  EXPECT_EQ(pool->Spawn("Dragon", street, {}), nullptr);
}

TEST_F(ObjectPoolTest, EntriesNeedAFreshNameAndAFactory) {
  EXPECT_FALSE(pool->Register("Farmer", Factory()));
  EXPECT_FALSE(pool->Register("Ghost", nullptr));
  // A factory that returns null can be registered, since the result is not known until it runs.
  // The failure shows when an object is asked for.
  EXPECT_TRUE(pool->Register("Builder", [](GameObject&) -> GameObject* { return nullptr; }));
  EXPECT_EQ(pool->Take("Builder"), nullptr);
}

// Destroy only marks the object until the frame ends, so Take must pass over it while it still
// exists. It gives out the other farmer, which leaves one member and none idle after the advance.
// The next Spawn then has to build, which raises the total built to 3, as that count does not drop
// with destruction.
TEST_F(ObjectPoolTest, DestroyedObjectsAreForgottenAndNeverHandedOut) {
  GameObject* idle = storage->children().front().get();
  scene().Destroy(idle);
  EXPECT_NE(pool->Take("Farmer"), idle) << "marked for destruction this frame";
  engine.Advance(0.02f);
  EXPECT_EQ(pool->MemberCount("Farmer"), 1u);
  EXPECT_EQ(pool->IdleCount("Farmer"), 0u);
  GameObject* fresh = pool->Spawn("Farmer", street, {});
  EXPECT_NE(fresh, nullptr);
  EXPECT_EQ(pool->BuiltCount("Farmer"), 3u);
}

TEST_F(ObjectPoolTest, ObjectsOutliveTheirPoolSafely) {
  GameObject* walker = pool->Spawn("Farmer", street, {});
  // The pool goes first while its walker still stands under the street, so the destruction below
  // happens with no pool left to tell.
  pool.reset();
  scene().Destroy(walker);
  engine.Advance(0.02f);  // the marker must not reach the pool that is gone (ASan)
  EXPECT_EQ(street->children().size(), 0u);
}

}  // namespace
}  // namespace anvil
