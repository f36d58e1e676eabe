/*
 * Checks that pooled objects are reused, counted and destroyed correctly. The pools are reached
 * through static calls, with the template as the key.
 */
#include "foundation/pool/qen_object_pool_manager.h"

#include "support/engine_test.h"

namespace zubo {
namespace {

using Pools = QenObjectPoolManager;

class PoolTest : public EngineTest {
 protected:
  const PoolTemplate _tile{"Tile", [](Object& tile) { tile.SetLocalScale(3); }};
};

TEST_F(PoolTest, ReusesTheOldestCopyAndGrowsByRecycling) {
  Pools::CreatePool(_tile, 2);
  const std::vector<Object*> idle = Pools::GetPooled(_tile);
  Object& parent = Object::Create("Parent");
  Object& first = Pools::Spawn(_tile, &parent, {4, 5});
  EXPECT_EQ(&first, idle.at(0));
  EXPECT_TRUE(first.IsActive() && first.Parent() == &parent);
  EXPECT_EQ(first.LocalPosition(), Vec2(4, 5));
  // The template's setup made the scale 3, but spawning sets it back to 1.
  EXPECT_EQ(first.LocalScale(), Vec2(1));

  // The pool already exists, so this adds no copies. The third spawn finds it empty and makes one,
  // which is why 3 are pooled after recycling.
  Pools::CreatePool(_tile, 5);
  EXPECT_EQ(&Pools::Spawn(_tile), idle.at(1));
  Pools::Spawn(_tile);
  EXPECT_EQ(Pools::CountSpawned(_tile), 3);
  Pools::RecycleAll(_tile);
  EXPECT_EQ(Pools::CountPooled(_tile), 3);
  EXPECT_FALSE(first.IsActive() || Pools::IsSpawned(first));
}

TEST_F(PoolTest, DestroysWhatItDoesNotKnowAndSkipsTheDestroyed) {
  // Spawned before there is a pool, so recycling destroys it. Handles are used because they turn
  // false once their object is gone.
  const Handle<Object> stray = Pools::Spawn(_tile);
  Pools::CreatePool(_tile, 0);
  const Handle<Object> twice = Pools::Spawn(_tile);
  Pools::Recycle(*stray);
  Pools::Recycle(*twice);
  // The copy is no longer spawned, so this second call destroys it. The next Spawn has to pass
  // over it.
  Pools::Recycle(*twice);
  RunFrames();
  EXPECT_FALSE(stray || twice);
  EXPECT_TRUE(Pools::IsSpawned(Pools::Spawn(_tile)));
  Pools::DestroyAll(_tile);
  EXPECT_EQ(Pools::CountAllPooled() + Pools::CountSpawned(_tile), 0);
}

}  // namespace
}  // namespace zubo
