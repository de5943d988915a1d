// A dropped item as the enemies meet it: item 1's mines hurt the enemy that touches one, once each.
#include <gtest/gtest.h>

#include "cannons/sub_item.h"
#include "enemies/enemy_data_in_obj.h"
#include "engine/world.h"
#include "scenes/cannon_builders.h"
#include "tests/battle/road_fixture.h"

namespace {

using engine::GameObject;

class ItemContactTest : public RoadFixture {};

TEST_F(ItemContactTest, AMineHurtsTheEnemyOnItOnceAndTheOthersStay) {
  StartOnRoads(StraightRoad(-10, 10));
  GameObject* enemy = Spawn(112);
  ASSERT_NE(enemy, nullptr);
  RunFrames(1);
  auto* data = enemy->GetComponent<Enemy_Data_InObj>();
  const float full = data->heart;
  // Mine 0 stands at (-0.4, 0.4) from the item: put it on the enemy, the others 0.8 away.
  const engine::Vector3 at = enemy->transform.Position();
  GameObject* mines = engine::Prefabs::Instantiate(scenes::ItemPrefabName(1));
  mines->GetComponent<Sub_Item>()->Appear({at.x + 0.4f, at.y - 0.4f, 5});
  mines->transform.SetPosition({at.x + 0.4f, at.y - 0.4f, 5});
  RunFrames(3);
  EXPECT_LT(data->heart, full);
  EXPECT_FALSE(mines->transform.GetChild(0)->activeSelf());
  for (int i = 1; i < 4; ++i) EXPECT_TRUE(mines->transform.GetChild(i)->activeSelf()) << i;
}

}  // namespace
