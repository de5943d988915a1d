// Each battle item acting on a real enemy walking a straight road, frame by frame: the bomb's
// blast, the sweeping area, the air strike's bombs, the blade, the storm and the free bomb; and
// the strike that still completes when a bomb has left its plane.
#include "cannons/item_behaviours.h"

#include <gtest/gtest.h>

#include "cannons/sub_item.h"
#include "enemies/enemy_data_in_obj.h"
#include "engine/storage.h"
#include "engine/world.h"
#include "scenes/cannon_builders.h"
#include "tests/battle/road_fixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;

class ItemBehavioursTest : public RoadFixture {
 protected:
  /// A fresh enemy on a long road, and its full health.
  Enemy_Data_InObj* Enemy() {
    StartOnRoads(StraightRoad(-10, 10));
    enemy = Spawn(112);
    EXPECT_NE(enemy, nullptr);
    RunFrames(1);
    auto* data = enemy->GetComponent<Enemy_Data_InObj>();
    full = data->heart;
    return data;
  }
  /// Runs frames until `s` seconds of game time have passed.
  void RunGameSeconds(double s) {
    const double end = engine::Time::time + s;
    while (engine::Time::time < end - 1e-6) RunFrames(1);
  }
  static GameObject* Item(int index) { return engine::Prefabs::Instantiate(scenes::ItemPrefabName(index)); }
  Vector3 At() const { return enemy->transform.Position(); }
  GameObject* enemy = nullptr;
  float full = 0;
};

TEST_F(ItemBehavioursTest, TheBombBlastsOneSecondAfterTheDropAndGoesBackToItsPool) {
  Enemy_Data_InObj* data = Enemy();
  GameObject* bomb = Item(2);
  bomb->GetComponent<Sub_Item>()->Appear({At().x, At().y, 5});
  RunFrames(20);  // the fuse
  EXPECT_FLOAT_EQ(data->heart, full);
  RunSeconds(1.5f);
  EXPECT_LT(data->heart, full);
  EXPECT_FALSE(bomb->activeSelf());
  EXPECT_FLOAT_EQ(bomb->GetComponent<engine::CircleCollider2D>()->radius, bomb->GetComponent<Item2>()->radiusDefault);
}

TEST_F(ItemBehavioursTest, TheSweepingAreaCrossesTheMapHurtingWhatItPasses) {
  Enemy_Data_InObj* data = Enemy();
  GameObject* sweep = Item(5);
  const Vector3 from{At().x - 12, At().y, 5};
  sweep->transform.SetPosition(from);
  sweep->GetComponent<Item3_5>()->posTarget = {At().x + 12, At().y, 5};
  sweep->GetComponent<Sub_Item>()->Appear(from);
  RunSeconds(4);
  EXPECT_LT(data->heart, full);
  EXPECT_FALSE(sweep->activeSelf());
}

TEST_F(ItemBehavioursTest, TheAirStrikeDropsEveryBombAndLeavesOnceTheyHaveLanded) {
  Enemy_Data_InObj* data = Enemy();
  GameObject* strike = Item(4);
  auto* item4 = strike->GetComponent<Item4>();
  strike->transform.SetPosition({At().x + 12, At().y, 5});
  strike->GetComponent<Sub_Item>()->Appear(At());
  EXPECT_EQ(item4->numberBulletDefault, 3);
  EXPECT_EQ(item4->lisShadowScript.size(), 3u);
  int frames = 0;
  while (strike->activeSelf() && frames < 1000) {
    RunFrames(1);
    ++frames;
  }
  EXPECT_FALSE(strike->activeSelf());
  EXPECT_LT(data->heart, full);
  for (auto& b : item4->lisBulletObj) EXPECT_EQ(b->transform.Parent()->name.rfind("Plane", 0), 0u);

  // Reused with one bomb taken off its plane: counted as landed, the strike still ends, and the
  // shadows are not added again.
  item4->lisBulletObj[4]->transform.SetParent(nullptr);
  strike->SetActive(true);
  strike->transform.SetPosition({At().x + 12, At().y, 5});
  strike->GetComponent<Sub_Item>()->Appear(At());
  EXPECT_EQ(item4->lisShadowScript.size(), 3u);
  frames = 0;
  while (strike->activeSelf() && frames < 1000) {
    RunFrames(1);
    ++frames;
  }
  EXPECT_FALSE(strike->activeSelf());
}

TEST_F(ItemBehavioursTest, TheBladeFliesThroughTheEnemiesAtATapAndReloads) {
  Enemy_Data_InObj* data = Enemy();
  GameObject* blade = Item(7);
  blade->transform.SetPosition({At().x, At().y + 3, 5});
  RunFrames(2);
  auto* item7 = blade->GetComponent<Item7>();
  ASSERT_TRUE(item7->isReady);
  item7->Item7Attack();
  EXPECT_FALSE(item7->isReady);
  RunSeconds(2);
  EXPECT_LT(data->heart, full);
  item7->Item7Attack();  // reloading: ignored
  RunSeconds(7);
  EXPECT_TRUE(item7->isReady);
  EXPECT_TRUE(item7->objBlade->activeSelf());
}

TEST_F(ItemBehavioursTest, TheStormLoadsFifteenSecondsThenStrikesAtATap) {
  engine::Storage::SetInt("Item8Tutorial", 0);
  Enemy_Data_InObj* data = Enemy();
  GameObject* storm = Item(8);
  storm->transform.SetPosition({At().x, At().y, 5});
  RunFrames(1);
  auto* item8 = storm->GetComponent<Item8>();
  item8->Item8Attack();  // not loaded: ignored
  RunGameSeconds(14.5f);
  EXPECT_FALSE(item8->isCanGun);
  RunGameSeconds(1);
  ASSERT_TRUE(item8->isCanGun);
  EXPECT_EQ(engine::Storage::GetInt("Item8Tutorial", 0), 1);  // the hand shows once
  EXPECT_TRUE(item8->objHandTutorial->activeSelf());
  storm->transform.SetPosition({At().x, At().y, 5});
  item8->Item8Attack();
  EXPECT_EQ(engine::Storage::GetInt("Item8Tutorial", 0), 2);
  EXPECT_FALSE(item8->objHandTutorial->activeSelf());
  RunFrames(10);
  EXPECT_LT(data->heart, full);
  EXPECT_FALSE(item8->isCanGun);
}

TEST_F(ItemBehavioursTest, TheFreeBombBlastsAfterItsFuseThroughItsDamageArea) {
  Enemy_Data_InObj* data = Enemy();
  GameObject* bomb = Item(111);
  bomb->GetComponent<Sub_Item>()->Appear({At().x, At().y, 5});
  RunSeconds(1.2f);
  EXPECT_LT(data->heart, full);
  EXPECT_FALSE(bomb->activeSelf());
}

}  // namespace
