// Land slots: the set the difficulty chooses, snapping within disCheck, slots held by a cannon or
// the hero, free ground and the extra check points of a dragged object, and the slot ids.
#include <gtest/gtest.h>

#include "cannons/land_put_cannon.h"
#include "engine/physics.h"
#include "heroes/sub_hero.h"
#include "tests/battle/battle_fixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;

class LandSlotsTest : public BattleFixture {
 protected:
  static LandToPutCannon* Use() { return Control_LandPutCannon::instan->landUse.Get(); }
  static GameObject* At(const Vector3& p, const std::string& name = "Dragged") {
    GameObject* o = engine::World::Get().CreateObject(name);
    o->transform.localPosition = p;
    return o;
  }
  static GameObject* CannonAt(const Vector3& p) {
    GameObject* o = At(p, "Cannon_Test");
    o->layer = engine::LayerMask::NameToLayer("Cannon");
    o->AddComponent<engine::BoxCollider2D>()->size = {0.8f, 0.8f};
    return o;
  }
  static bool Put(GameObject* o, ObjCanPut& out) { return Control_LandPutCannon::instan->GetObjCanPutCannon(o, out); }
};

TEST_F(LandSlotsTest, VeryHardUsesTheReducedSetTheOthersTheFullOne) {
  for (int difficulty : {1, 2, 3}) {
    StartBattle(1, 0, difficulty);
    auto* c = Control_LandPutCannon::instan.Get();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->landUse.Get(), difficulty == 3 ? c->landNormal.Get() : c->landAll.Get()) << difficulty;
    EXPECT_EQ(Use()->lisLand.size(), difficulty == 3 ? 3u : 6u);
    EXPECT_FALSE(c->landAll->gameObject->activeSelf());
    c->OnOffThis(true);
    EXPECT_TRUE(Use()->gameObject->activeSelf());
    EXPECT_FALSE((difficulty == 3 ? c->landAll : c->landNormal)->gameObject->activeSelf());
  }
}

TEST_F(LandSlotsTest, AnObjectSnapsWithinHalfAUnitOfAFreeSlot) {
  StartBattle(1);
  GameObject* slot = Use()->GetObjLandCanPut(0);
  const Vector3 s = slot->transform.Position();
  ObjCanPut out;
  ASSERT_TRUE(Put(At({s.x + 0.5f, s.y, 0}), out));
  EXPECT_EQ(out.objLand.Get(), slot);
  EXPECT_TRUE(out.isFixPos);
  EXPECT_FLOAT_EQ(out.disCheck, 0.5f);
  EXPECT_FALSE(Put(At({s.x + 0.51f, s.y, 0}), out));  // no slot, no placing ground there
  // A slot holding the hero is free; one cannon sends the test to the ground, which fails there;
  // the hero and a cannon together refuse at once.
  GameObject* hero = CannonAt(s);
  hero->AddComponent<Sub_Hero>();
  EXPECT_TRUE(Put(At(s), out));
  engine::Destroy(hero);
  RunFrames(1);
  GameObject* cannon = CannonAt(s);
  EXPECT_FALSE(Put(At(s), out));
  CannonAt(s)->AddComponent<Sub_Hero>();
  EXPECT_FALSE(Put(At(s), out));
  (void)cannon;
}

TEST_F(LandSlotsTest, FreeGroundTakesAnObjectWhenAllItsCheckPointsAreFree) {
  StartBattle(1);
  ObjCanPut out;
  GameObject* dragged = At({-6, -3.5f, 0});
  ASSERT_TRUE(Put(dragged, out));
  EXPECT_FALSE(out.isFixPos);
  EXPECT_EQ(engine::LayerMask::LayerToName(out.objLand->layer), "PutCannon");
  // A check point off the ground refuses the drop, also after another object was asked.
  GameObject* withPoints = At({-6, -3.5f, 0});
  auto* extra = withPoints->AddComponent<LisPosToCheckCanPut>();
  GameObject* off = engine::World::Get().CreateObject("Point", withPoints);
  off->transform.localPosition = {5, 0, 0};
  extra->lisTraPosToCheck.emplace_back(off);
  EXPECT_FALSE(Put(withPoints, out));
  EXPECT_TRUE(Put(dragged, out));
  EXPECT_FALSE(Put(withPoints, out));
  EXPECT_EQ(extra->lisTraPosToCheck.size(), 1u);
  // A cannon on the ground takes its place.
  CannonAt({-6, -3.5f, 0});
  EXPECT_FALSE(Put(dragged, out));
}

TEST_F(LandSlotsTest, SlotIdsAreFirstIndexesAndOutOfRangeIdsGiveNone) {
  StartBattle(1);
  LandToPutCannon* set = Use();
  GameObject* s0 = set->GetObjLandCanPut(0);
  set->lisLand.emplace_back(s0);
  EXPECT_EQ(set->GetIDLand(s0), 0);
  EXPECT_EQ(set->GetIDLand(nullptr), -1);
  EXPECT_EQ(set->GetIDLand(At({})), -1);
  EXPECT_EQ(set->GetObjLandCanPut(-1), nullptr);
  EXPECT_EQ(set->GetObjLandCanPut(static_cast<int>(set->lisLand.size())), nullptr);
  EXPECT_EQ(set->GetObjLandCanPut(5)->tag, "Untagged");
  EXPECT_EQ(set->GetObjLandCanPut(1)->tag, "LandPower");
}

}  // namespace
