// Placement through the battle bar, as a player drags: a cannon snapped onto a slot, paid and
// standing there; items dropped; drags cancelled near their button; the first cannon releasing
// the waiting wave; slow motion while a land object is dragged.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/services/effect_pool.h"
#include "battle/roads/sub_direction_enemy_move.h"
#include "battle/sub_game_play.h"
#include "cannons/btn_item_free.h"
#include "cannons/cannon_parts.h"
#include "cannons/creat_obj.h"
#include "cannons/data_item.h"
#include "cannons/sub_item.h"
#include "data/data_money_game.h"
#include "tests/cannons/placement_fixture.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// Compares x and y only, so a different depth does not count as distance.
float DistXY(const Vector3& a, const Vector3& b) { return Vector2::Distance(Vector2(a), Vector2(b)); }

class PlacementTest : public PlacementFixture {};

// The bar has five cannon slots, so the ten kinds take two battles: kinds 1 to 5 in the first, 6
// to 10 in the second.
TEST_F(PlacementTest, EachCannonKindDraggedOntoASlotStandsThereAndIsPaid) {
  for (int half = 0; half < 2; ++half) {
    std::vector<int> kinds;
    for (int k = 1; k <= 5; ++k) kinds.push_back(k + 5 * half);
    FillBar(kinds);
    StartBattle(1);
    RunFrames(400);  // past the bar's sort
    Sub_GamePlay::SetMoneyStatic(9999);
    for (int i = 0; i < 5; ++i) {
      const int kind = kinds[static_cast<size_t>(i)];
      GameObject* button = CannonButton(kind);
      ASSERT_NE(button, nullptr) << kind;
      // Each cannon gets a slot of its own, since a slot that already holds one would not take the
      // next.
      GameObject* slot = Slot(i);
      // Read again for each drag, so the difference checked below is the price of this one cannon.
      const int before = Data_MoneyGame::GetMoney();
      DragTo(button, slot->transform.Position());
      std::vector<GameObject*> cannons = CannonsOnMap();
      // One drag must add exactly one cannon: after the third (i = 2) three stand on the map.
      ASSERT_EQ(cannons.size(), static_cast<size_t>(i + 1)) << kind;
      GameObject* placed = nullptr;
      // The kinds within a round differ, so the index alone tells the new cannon from those placed
      // earlier.
      for (auto* c : cannons)
        if (c->GetComponent<Sub_Cannon>()->GetIndexToGetData() == kind) placed = c;
      ASSERT_NE(placed, nullptr) << kind;
      EXPECT_LT(DistXY(placed->transform.Position(), slot->transform.Position()), 1e-4f) << kind;
      EXPECT_NE(placed->name.find("Cannon_"), std::string::npos);
      EXPECT_EQ(placed->tag, "deadly");
      const int price = Sub_DataCannon::GetDataCannon(kind)->GetIntityCannon(-1).moneyUpNormal[0];
      EXPECT_EQ(Data_MoneyGame::GetMoney(), before - price) << kind;
      EXPECT_FALSE(ChooseObjOnToPlayPutMap::isPuttingObj);
    }
    // The second round counts its cannons from one again, so those of the first battle must be
    // gone before it starts.
    engine::SceneManager::LoadScene("ChooseMap");
    RunFrames(2);
  }
}

// The level-up effects shown now, at most 0.05 units from the point.
int LevelUpEffectsShownAt(const Vector3& at) {
  // A count and not a yes or no, so that an effect shown twice at one spot gives 2 and fails a
  // check for 1.
  int n = 0;
  // The search can also return effects that are not showing, so each must be active, carry exactly
  // this name and lie near the point.
  for (auto* reuse : engine::World::Get().FindObjectsOfType<Effect::ReuseEfx>())
    if (reuse->gameObject->ActiveInHierarchy() && reuse->gameObject->name == "Efx/UpLevelCannon" &&
        DistXY(reuse->transform().Position(), at) < 0.05f)
      ++n;
  return n;
}

TEST_F(PlacementTest, EachLevelUpShowsTheLevelUpEffectAtTheCannonForItsTimeOnly) {
  FillBar({1});
  StartBattle(1);
  RunFrames(400);  // past the bar's sort
  Sub_GamePlay::SetMoneyStatic(9999);
  GameObject* slot = Slot(0);
  DragTo(CannonButton(1), slot->transform.Position());
  ASSERT_EQ(CannonsOnMap().size(), 1u);
  GameObject* gun = CannonsOnMap().front();
  // Without this wait the effect of the cannon's appearance could still be showing and be counted
  // as the one for levelling up.
  RunFrames(60);  // past the effect of its first appearance
  auto* control = gun->GetComponent<Cannon_Control_Base>();
  control->ChooseUpLevel();
  control->ChooseUpNow();
  // Levelling takes time, so frames run until it ends. A negative result, when 2000 frames were
  // not enough, stops the test here.
  ASSERT_GE(RunUntil([control] { return !control->IsUpLeveling(); }, 2000), 0);
  EXPECT_EQ(LevelUpEffectsShownAt(gun->transform.Position()), 1) << "on levelling up";
  RunFrames(60);
  EXPECT_EQ(LevelUpEffectsShownAt(gun->transform.Position()), 0);  // gone after its second
}

TEST_F(PlacementTest, ANewCannonAppearsWithTheLevelUpEffectWhereItStands) {
  FillBar({1, 2});
  StartBattle(1);
  RunFrames(400);
  Sub_GamePlay::SetMoneyStatic(9999);
  for (int kind = 1; kind <= 2; ++kind) {
    // The cannons standing before the drag are kept, so that the new one can be found by leaving
    // them out.
    const std::vector<GameObject*> before = CannonsOnMap();
    // Kind 1 goes to slot 0 and kind 2 to slot 1.
    DragTo(CannonButton(kind), Slot(kind - 1)->transform.Position());
    RunFrames(2);  // the new cannon's first frame
    std::vector<GameObject*> now = CannonsOnMap();
    ASSERT_EQ(now.size(), before.size() + 1);
    // What remains is the new cannon. In the second pass two cannons stand, the first is erased,
    // and front() is the one of kind 2. The size check above makes sure there is something left to
    // read.
    std::erase_if(now, [&before](GameObject* c) { return std::find(before.begin(), before.end(), c) != before.end(); });
    EXPECT_EQ(LevelUpEffectsShownAt(now.front()->transform.Position()), 1) << "cannon kind " << kind;
  }
  RunFrames(60);
  for (GameObject* c : CannonsOnMap()) EXPECT_EQ(LevelUpEffectsShownAt(c->transform.Position()), 0);
}

TEST_F(PlacementTest, AReleaseNearTheButtonOrOffEveryPlaceCancelsWithoutCost) {
  FillBar({1});
  StartBattle(1);
  RunFrames(400);
  int cancels = 0;
  ChooseObjOnToPlayPutMap::deleWhenCancel.Add(nullptr, [&cancels] { ++cancels; });
  const int money = Data_MoneyGame::GetMoney();
  GameObject* button = CannonButton(1);
  // The pointer passes over slot 0, where a release would build, so only the return to the button
  // can be what cancels the drag.
  DragAndBack(button, Slot(0)->transform.Position());
  EXPECT_TRUE(CannonsOnMap().empty());
  EXPECT_EQ(Data_MoneyGame::GetMoney(), money);
  EXPECT_FALSE(ChooseObjOnToPlayPutMap::isPuttingObj);
  // At least one call is asked for, since the exact number of cancel calls is not part of what is
  // checked.
  EXPECT_GE(cancels, 1);
  // Over the road: no slot within 0.5 and no placing ground.
  DragTo(button, {-8, 1.5f, 0});
  EXPECT_TRUE(CannonsOnMap().empty());
  EXPECT_EQ(Data_MoneyGame::GetMoney(), money);
}

// Each special slot must change one value and leave the other as the record has it: power raises
// damage only, ranger raises range only.
TEST_F(PlacementTest, APlacedCannonOnAPowerSlotTakesItsPowerAndFreeGroundGivesNone) {
  FillBar({1, 2});
  StartBattle(1);
  RunFrames(400);
  Sub_GamePlay::SetMoneyStatic(9999);
  GameObject* power = Slot(1);   // "LandPower" on map 1
  GameObject* ranger = Slot(3);  // "LandRanger"
  ASSERT_EQ(power->tag, "LandPower");
  ASSERT_EQ(ranger->tag, "LandRanger");
  DragTo(CannonButton(1), power->transform.Position());
  DragTo(CannonButton(2), ranger->transform.Position());
  auto cannons = CannonsOnMap();
  ASSERT_EQ(cannons.size(), 2u);
  // The order of the list is not relied on; the kind tells which slot a cannon was dragged to.
  for (auto* c : cannons) {
    auto* data = c->GetComponent<Cannon_Data_InObj>();
    const IntityCannon& rec = data->GetIntityCannon();
    if (data->indexCannonToGetData == 1) {
      // A record damage of 10 would have to read 16 here, while the range stays at the record's
      // value.
      EXPECT_FLOAT_EQ(data->GetDamage(), rec.damage[0] * 1.6f);
      EXPECT_FLOAT_EQ(data->GetRangerShort(), rec.ranger[0]);
    } else {
      EXPECT_FLOAT_EQ(data->GetDamage(), rec.damage[0]);
      // The range is doubled on this slot: a record range of 3 would have to read 6.
      EXPECT_FLOAT_EQ(data->GetRangerShort(), rec.ranger[0] * 2);
    }
  }
  // Passing over the power slot on the way to free ground leaves no power behind.
  DragTo(CannonButton(1), {-6, -3.5f, 0}, 12);
  cannons = CannonsOnMap();
  ASSERT_EQ(cannons.size(), 3u);
  GameObject* onGround = nullptr;
  // Two cannons of kind 1 stand now, so the new one is found by its position and not by its kind.
  for (auto* c : cannons)
    if (DistXY(c->transform.Position(), {-6, -3.5f, 0}) < 0.05f) onGround = c;
  ASSERT_NE(onGround, nullptr);
  auto* data = onGround->GetComponent<Cannon_Data_InObj>();
  // The plain record value, without the factor 1.6 that the same kind has on the power slot.
  EXPECT_FLOAT_EQ(data->GetDamage(), data->GetIntityCannon().damage[0]);
}

TEST_F(PlacementTest, TheFirstCannonOfTheBattleReleasesTheWaitingWave) {
  FillBar({1});
  StartBattle(1);
  RunFrames(400);
  // Both flags must be off before the drag, or their being on afterwards would not show that the
  // cannon set them.
  EXPECT_FALSE(Sub_GamePlay::isAppearCannoned);
  EXPECT_FALSE(Sub_DirectionEnemyMove::isOkNextWaveAppearEnemy);
  DragTo(CannonButton(1), Slot(0)->transform.Position());
  ASSERT_EQ(CannonsOnMap().size(), 1u);
  EXPECT_TRUE(Sub_GamePlay::isAppearCannoned);
  EXPECT_TRUE(Sub_DirectionEnemyMove::isOkNextWaveAppearEnemy);
}

// The drag is written out step by step because the checks fall between the move and the release,
// which DragTo does in one go.
TEST_F(PlacementTest, DraggingACannonSlowsTheGameAndTheSlotsShowUntilTheDrop) {
  FillBar({1});
  StartBattle(1);
  RunFrames(400);
  const float speed = engine::Time::timeScale;
  // Guards the check for 0.2 below: the normal speed must be clearly higher for the slowdown to
  // mean anything.
  ASSERT_GT(speed, 0.5f);
  GameObject* button = CannonButton(1);
  const Vector2 a = ScreenOf(button);
  engine::Input::QueuePointerDown(a);
  RunFrames(1);
  engine::Input::QueuePointerMove(ScreenOfWorld(Slot(0)->transform.Position()));
  RunFrames(3);
  EXPECT_FLOAT_EQ(engine::Time::timeScale, 0.2f);
  EXPECT_TRUE(Control_LandPutCannon::instan->landUse->gameObject->activeSelf());
  engine::Input::QueuePointerUp(ScreenOfWorld(Slot(0)->transform.Position()));
  RunFrames(1);
  // The drop must bring back the speed read before the press, whatever it was, and hide the slots
  // again.
  EXPECT_FLOAT_EQ(engine::Time::timeScale, speed);
  EXPECT_FALSE(Control_LandPutCannon::instan->landUse->gameObject->activeSelf());
}

// The refusal is tried on two paths: a direct call to the creator, which must return nullptr and
// take nothing, and then a whole drag, which must end as a cancel.
TEST_F(PlacementTest, ARefusedPaymentBuildsNothingAndActsAsACancelledDrop) {
  FillBar({1});
  StartBattle(1);
  RunFrames(400);
  int cancels = 0;
  ChooseObjOnToPlayPutMap::deleWhenCancel.Add(nullptr, [&cancels] { ++cancels; });
  auto* creator = ChooseObjOnToPlayPutMap::instan->lisCannonMoveFlowHand[0]->GetComponent<CreatObjBase>();
  Sub_GamePlay::SetMoneyStatic(10);  // the machine gun costs 20
  EXPECT_EQ(creator->CreatPrefabItem({0, 0, 0}, TypeObjCreat::cannon, TypeObjToSetData::cannon, nullptr), nullptr);
  EXPECT_TRUE(CannonsOnMap().empty());
  EXPECT_EQ(Data_MoneyGame::GetMoney(), 10);
  // Through a drag that got past the button's money check.
  ChooseObjOnToPlayPutMap::instan->ObjBtnChoosed(CannonButton(1));
  // Reset so that only cancels from the drag below count, not any raised by the steps before it.
  cancels = 0;
  const Vector2 to = ScreenOfWorld(Slot(0)->transform.Position());
  engine::Input::QueuePointerDown(ScreenOf(CannonButton(1)));
  RunFrames(1);
  engine::Input::QueuePointerMove(to);
  RunFrames(3);
  engine::Input::QueuePointerUp(to);
  RunFrames(1);
  EXPECT_TRUE(CannonsOnMap().empty());
  EXPECT_GE(cancels, 1);
  // A refused cannon must not count as the first of the battle, so the waiting wave stays held
  // back.
  EXPECT_FALSE(Sub_GamePlay::isAppearCannoned);
}

TEST_F(PlacementTest, AnItemDroppedOnTheMapIsMadeAndCountedDownOnceEach) {
  FillBar({1}, {2});
  StartBattle(1);
  RunFrames(400);
  // Starting from 2, the 1 expected after the drop means one item was taken; a drop counted twice
  // would leave 0.
  ASSERT_EQ(Data_Item::GetIngameNumberItems(2), 2);
  // The item list slides in on a tap on the open map.
  TapAt(ScreenOfWorld({6, -4, 0}));
  // DragTo reads the button's screen position once, at the press, so the list should have finished
  // sliding before the drag begins.
  RunFrames(40);
  GameObject* button = ItemButton(2);
  ASSERT_NE(button, nullptr);
  DragTo(button, {-6, 3.5f, 0});
  auto items = engine::World::Get().FindObjectsOfType<Sub_Item>();
  ASSERT_EQ(items.size(), 1u);
  EXPECT_LT(DistXY(items[0]->transform().Position(), {-6, 3.5f, 0}), 0.05f);
  EXPECT_EQ(Data_Item::GetIngameNumberItems(2), 1);
  // The count from GetNumberItem is kept apart from the in-game one, so it is checked too: both
  // must end at 1.
  EXPECT_EQ(Data_Item::GetNumberItem(2), 1);
  EXPECT_FLOAT_EQ(engine::Time::timeScale, Sub_GamePlay::timeScaleOld());
}

}  // namespace
