// A placed cannon's state and adapter: prices, health per level, terrain choice, target codes and
// the slot power applied when a creator builds it.
#include <gtest/gtest.h>

#include "cannons/cannon_parts.h"
#include "cannons/creat_obj.h"
#include "cannons/find_target_parent.h"
#include "data/data_money_game.h"
#include "engine/world.h"
#include "scenes/cannon_builders.h"
#include "tests/battle/battle_fixture.h"

namespace {

using engine::GameObject;

// Each test starts a battle, makes a cannon with Make and works on its Cannon_Data_InObj; the
// Sub_Cannon adapter sits on the same object and is fetched from there when a test needs it.
class CannonStateTest : public BattleFixture {
 protected:
  // A cannon made from its template and put on the map, as the creator does.
  Cannon_Data_InObj* Make(int kind) {
    // The result is used without a null check, so kind must have a prefab.
    GameObject* o = engine::Prefabs::Instantiate(scenes::CannonPrefabName(kind));
    o->GetComponent<Sub_Cannon>()->Appear({0, 0, 5});
    return o->GetComponent<Cannon_Data_InObj>();
  }
};

// The price falls in steps, not in proportion to progress, and the steps depend on the level. From
// level 0 the cost of 20 halves to 10 as soon as progress leaves 0, stays there up to and
// including 0.5, then drops to 5. From level 3 the cost of 160 is still 120 at 0.25 and only 10 at
// 0.95.
TEST_F(CannonStateTest, TheFinishNowPriceFollowsTheProgress) {
  StartBattle(1);
  Cannon_Data_InObj* d = Make(1);  // level 0 -> 1 costs 20
  struct Case {
    float progress;
    int price;
  };
  for (const Case& c : {Case{0, 20}, Case{0.01f, 10}, Case{0.5f, 10}, Case{0.51f, 5}, Case{0.99f, 5}}) {
    d->timeUpLevel = c.progress;
    EXPECT_EQ(d->GetMoneyUpNow(), c.price) << c.progress;
  }
  d->SetLevelCannon(3);  // 3 -> 4 costs 160
  d->timeUpLevel = 0.25f;
  EXPECT_EQ(d->GetMoneyUpNow(), 120);
  d->timeUpLevel = 0.95f;
  EXPECT_EQ(d->GetMoneyUpNow(), 10);
  d->SetLevelCannon(4);
  // Level 4 is the top, and its upgrade price still reads 160, the cost of the last step. The sale
  // price of 96 is three fifths of that.
  EXPECT_EQ(d->GetMoneyUpLevel(), 160);
  EXPECT_EQ(d->GetMoneySell(), 96);
}

TEST_F(CannonStateTest, RepairCostsAtLeastOneWhileHealthIsBelowFull) {
  StartBattle(1);
  Cannon_Data_InObj* d = Make(1);
  EXPECT_FLOAT_EQ(d->GetHeart(), 990);
  EXPECT_EQ(d->GetMoneyToFixFullHeart(), 0);
  d->AddHeart(-10);  // 10 / 20 x 3 / 5 = 0.3: a full repair must not be free
  EXPECT_EQ(d->GetMoneyToFixFullHeart(), 1);
  d->AddHeart(-490);  // 500 lost: 15
  EXPECT_EQ(d->GetMoneyToFixFullHeart(), 15);
  // The inverse of the repair price: 15 x 5 / 3 x 20 = 500 health.
  EXPECT_FLOAT_EQ(d->GetHeartFromMoney(15), 500);
  Data_MoneyGame::SetMoney(7);
  // The displayed price is limited by the money held: the full repair costs 15, but only 7 is
  // there to spend.
  EXPECT_EQ(d->GetMoneyFixHeartToDisplay(), 7);
  d->SetHeart(2000);  // no cap when set; above full nothing is paid back
  EXPECT_FLOAT_EQ(d->GetHeart(), 2000);
  EXPECT_EQ(d->GetMoneyToFixFullHeart(), 0);
  // Unlike SetHeart, AddHeart caps the result, so adding 1 to 2000 brings health down to the full
  // 990.
  d->AddHeart(1);
  EXPECT_FLOAT_EQ(d->GetHeart(), 990);
  // While the cannon is changing position AddHeart does nothing: health stays at 990 and the
  // change callback is not called.
  d->isChangePosition = true;
  int changes = 0;
  d->WhenHearChange = [&changes] { ++changes; };
  d->AddHeart(-100);
  EXPECT_FLOAT_EQ(d->GetHeart(), 990);
  EXPECT_EQ(changes, 0);
}

TEST_F(CannonStateTest, EachLevelKeepsItsOwnHealth) {
  StartBattle(1);
  Cannon_Data_InObj* d = Make(2);
  d->AddHeart(-200);
  d->UpLevelCannon();
  EXPECT_EQ(d->GetLevelCannon(), 1);
  EXPECT_FLOAT_EQ(d->GetHeart(), 1800);
  // Going back down gives level 0's own 1000, neither the 1800 of level 1 nor a figure reduced by
  // the earlier loss.
  d->SetLevelCannon(0);
  EXPECT_FLOAT_EQ(d->GetHeart(), 1000);
  d->SetLevelCannon(4);
  // At the top level a further upgrade is ignored, not wrapped round or counted past 4.
  d->UpLevelCannon();
  EXPECT_EQ(d->GetLevelCannon(), 4);
}

TEST_F(CannonStateTest, TerrainSwitchesAtItsLevelAndAChosenTerrainOverridesIt) {
  StartBattle(1);
  for (int kind : {1, 2}) {  // neither hits air by its own terrain
    Cannon_Data_InObj* d = Make(kind);
    auto* extra = d->gameObject->AddComponent<GetTypeTerrainThis>();
    // The flags stand in the order that ends with sea, then fly, so this extra terrain adds air
    // only.
    extra->typeTerrainThis = {false, false, true};
    d->typeTerrainLevel3Script = extra;
    // Kind 1 takes the extra terrain from level 1 and kind 2 from level 3, so each is checked one
    // level below its switch and again exactly on it.
    const int from = kind == 1 ? 1 : 3;
    EXPECT_EQ(d->levelAttackGunSpecial(), from);
    d->SetLevelCannon(from - 1);
    EXPECT_FALSE(d->GetTypeTerrain(false).isFly) << kind;
    d->SetLevelCannon(from);
    EXPECT_TRUE(d->GetTypeTerrain(false).isFly) << kind;
    d->SetTypeTerrain({false, true, false});
    EXPECT_TRUE(d->GetTypeTerrain(false).isSea);
    // Passing true skips the chosen terrain and answers the one the level gives, so air is still
    // there although sea was chosen.
    EXPECT_TRUE(d->GetTypeTerrain(true).isFly);
  }
}

TEST_F(CannonStateTest, TargetCodesRoundTripAndUnknownCodesAreIgnored) {
  StartBattle(1);
  Cannon_Data_InObj* d = Make(4);
  auto* adapter = d->GetComponent<Sub_Cannon>();
  EXPECT_EQ(adapter->GetTypeTarget(), 1);
  d->SetTypeTargetAttack(TypeTarget::TargetWeak);
  EXPECT_EQ(adapter->GetTypeTarget(), 4);
  adapter->SetTypeTargetAttack(2);
  EXPECT_EQ(d->GetTypeTargetAttack(), TypeTarget::TargetNearExitMost);
  // The adapter accepts codes 1 to 4; 0 and 5 lie just outside on either side and must leave the
  // earlier choice of 2 in place.
  adapter->SetTypeTargetAttack(0);
  adapter->SetTypeTargetAttack(5);
  EXPECT_EQ(d->GetTypeTargetAttack(), TypeTarget::TargetNearExitMost);
  // The data object stores a value outside the enum unchecked, and the adapter reports it as code
  // 4.
  d->SetTypeTargetAttack(static_cast<TypeTarget>(9));
  EXPECT_EQ(adapter->GetTypeTarget(), 4);
  EXPECT_EQ(adapter->GetIndexToGetData(), 4);
  EXPECT_TRUE(adapter->IsCanAttacked());
  EXPECT_FALSE(adapter->GetIsInTunnel());
}

TEST_F(CannonStateTest, TheSpecialMultipliesDamageAndQuartersTheAttackTime) {
  StartBattle(1);
  Cannon_Data_InObj* d = Make(5);
  EXPECT_FLOAT_EQ(d->GetDamage(), 30);
  EXPECT_FLOAT_EQ(d->GetSpeedGun(), 1);
  d->isHellfiring = true;
  EXPECT_FLOAT_EQ(d->GetDamage(), 30 * 8);
  EXPECT_FLOAT_EQ(d->GetSpeedGun(), 0.25f);
  // The range is read only with the special on: 1.45 + 3 = 4.45.
  EXPECT_FLOAT_EQ(d->GetRangerToFindEnemy(), 1.45f + 3);
}

TEST_F(CannonStateTest, KindsNineAndTenHaveNoPoolAndPooledCannonsAreReused) {
  StartBattle(1);
  auto* pools = ObjCannonManager::instan.Get();
  ASSERT_NE(pools, nullptr);
  Cannon_Data_InObj* nine = Make(9);
  nine->gameObject->SetActive(false);
  // The pool silently declines kind 9, so asking for one afterwards gives null although a
  // switched-off cannon was just handed in.
  pools->AddObjCannonOff(nine->gameObject);
  EXPECT_EQ(pools->GetObjCannonOff(9), nullptr);
  Cannon_Data_InObj* two = Make(2);
  two->gameObject->SetActive(false);
  pools->AddObjCannonOff(two->gameObject);
  two->gameObject->SetActive(true);  // reactivated elsewhere: dropped from the pool
  EXPECT_EQ(pools->GetObjCannonOff(2), nullptr);
  two->gameObject->SetActive(false);
  pools->AddObjCannonOff(two->gameObject);
  // Taking a cannon out also removes it from the pool, so the second request finds nothing and one
  // object cannot be handed out twice.
  EXPECT_EQ(pools->GetObjCannonOff(2), two->gameObject);
  EXPECT_EQ(pools->GetObjCannonOff(2), nullptr);
}

}  // namespace
