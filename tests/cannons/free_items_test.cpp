// The free-item buttons' charging, and the drops of free and stocked items: what is made, what is
// counted down, and the drops that make nothing.
#include <gtest/gtest.h>

#include "app/flow/control_click_pobup.h"
#include "battle/sub_game_play.h"
#include "cannons/btn_item_free.h"
#include "cannons/creat_obj.h"
#include "cannons/data_item.h"
#include "cannons/sub_item.h"
#include "tests/cannons/placement_fixture.h"

namespace {

using engine::GameObject;

class FreeItemsTest : public PlacementFixture {
 protected:
  static BtnItemBoomFree* Bomb() { return BtnItemBoomFree::instan.Get(); }
  static BtnItemFlyFree* Fly() { return BtnItemFlyFree::instan.Get(); }
  // Finds the creator that follows the finger for an item. Stocked items count from 1 and free
  // ones from 111, each in its own list: item 4 is entry 3 of the first, item 111 is entry 0 of
  // the second. Numbers from 101 to 110 belong to neither list and must not be passed.
  static CreatObjItem* ItemCreator(int item) {
    auto* c = ChooseObjOnToPlayPutMap::instan.Get();
    GameObject* o = item > 100 ? c->lisItemFreeMoveFlowHand[static_cast<size_t>(item - 111)].Get()
                               : c->lisItemMoveFlowHand[static_cast<size_t>(item - 1)].Get();
    return o->GetComponent<CreatObjItem>();
  }
  static size_t ItemsOnMap() { return engine::World::Get().FindObjectsOfType<Sub_Item>().size(); }
};

// Follows one button through its whole cycle: empty and untappable, charged once by time, filled
// to its maximum by hand, emptied by two drops, then charging again.
TEST_F(FreeItemsTest, TheFreeBombChargesInOneHundredStepsAndHoldsUpToItsMaximum) {
  FillBar({1});
  StartBattle(1);
  BtnItemBoomFree* bomb = Bomb();
  ASSERT_NE(bomb, nullptr);
  EXPECT_FALSE(bomb->boxThis->enabled());
  // The first step 1 s after the start, then every 0.48 s: the 100th adds the charge.
  const double start = engine::Time::time;
  ASSERT_GT(RunUntil([&] { return bomb->GetNumberItem() == 1; }, 10000), 0);
  // The first step already counts as one of the hundred, so only 99 intervals follow it: 1 + 99 x
  // 0.48 = 48.52 s.
  EXPECT_NEAR(engine::Time::time - start, 1 + 99 * 0.48, 0.05);
  EXPECT_TRUE(bomb->boxThis->enabled());
  bomb->AddItem();
  EXPECT_EQ(bomb->GetNumberItem(), 2);  // numberMax: the percent empties and charging pauses
  EXPECT_EQ(bomb->texTime->GetTex(), "");
  // Ten seconds would be about twenty steps if charging went on, so an index still at 0 shows that
  // it is paused.
  RunSeconds(10);
  EXPECT_EQ(bomb->indexTime, 0);
  // Each PutOk takes one charge. With both gone the button's box goes off, and the steps start
  // again without any other call.
  bomb->PutOk();
  bomb->PutOk();
  EXPECT_EQ(bomb->GetNumberItem(), 0);
  EXPECT_FALSE(bomb->boxThis->enabled());
  RunSeconds(2);
  EXPECT_GT(bomb->indexTime, 0);
}

TEST_F(FreeItemsTest, TheFreeAirStrikeIsUsableAfterItsLastStepAndARestoreAboveNinetyEight) {
  FillBar({1});
  StartBattle(1);
  BtnItemFlyFree* fly = Fly();
  ASSERT_NE(fly, nullptr);
  // For this button the number is a charge level, not a count of items: 98 leaves it off and 99
  // turns it on.
  fly->SetNumberItem(98);
  EXPECT_FALSE(fly->boxThis->enabled());
  fly->SetNumberItem(99);
  EXPECT_TRUE(fly->boxThis->enabled());
  // Using the strike empties the whole charge, so the button goes off and the index returns to 0.
  fly->PutOkWhenItemAppear();
  EXPECT_FALSE(fly->boxThis->enabled());
  EXPECT_EQ(fly->GetIndexTime(), 0);
  fly->SetIndexTime(100);  // a video reward: usable at the next step
  // Setting the index does not switch the box on by itself; one second is long enough for the next
  // step to do it.
  RunSeconds(1);
  EXPECT_TRUE(fly->boxThis->enabled());
}

TEST_F(FreeItemsTest, TheFreeBombIsMadeWithoutTouchingAnyStoredStock) {
  FillBar({1});
  StartBattle(1);
  const int stock = Data_Item::GetNumberItem(111);
  CreatObjItem* creator = ItemCreator(111);
  creator->transform().SetPosition({-6, 3.5f, 0});
  // Two drops at the same point both succeed, so a free item already lying there does not block
  // the next one.
  ASSERT_NE(creator->CreatObjPrefabInThisPos(TypeObjToSetData::item, nullptr), nullptr);
  ASSERT_NE(creator->CreatObjPrefabInThisPos(TypeObjToSetData::item, nullptr), nullptr);
  EXPECT_EQ(Data_Item::GetNumberItem(111), stock);
  EXPECT_EQ(Int("NumberItemThis111", 1), 1);
  EXPECT_EQ(ItemsOnMap(), 2u);
}

TEST_F(FreeItemsTest, AnAirStrikeDroppedOnTheFreeAirStrikeButtonUsesNothing) {
  FillBar({1}, {4});
  StartBattle(1);
  // The stock and the uses in this battle are separate counters. Both are read before the first
  // drop, so the later checks compare changes and do not depend on the starting amounts.
  const int stock = Data_Item::GetNumberItem(4), uses = Data_Item::GetIngameNumberItems(4);
  CreatObjItem* creator = ItemCreator(4);
  // The button lives in the interface and the creator on the map, so the button's position is
  // converted to the map point beneath it first.
  creator->transform().SetPosition(ChooseObjOnToPlayPutMap::instan->MapPointOfUi(Fly()->transform().Position()));
  EXPECT_EQ(creator->CreatObjPrefabInThisPos(TypeObjToSetData::item, nullptr), nullptr);
  EXPECT_EQ(Data_Item::GetNumberItem(4), stock);
  EXPECT_EQ(Data_Item::GetIngameNumberItems(4), uses);
  // Elsewhere it starts 12 beyond the origin, opposite the drop point, and is counted down once.
  creator->transform().SetPosition({3, 4, 0});
  GameObject* strike = creator->CreatObjPrefabInThisPos(TypeObjToSetData::item, nullptr);
  ASSERT_NE(strike, nullptr);
  // The drop point (3, 4) is 5 from the origin. Going 5 + 12 = 17 back along the same line gives
  // (-7.2, -9.6), which is 12 from the origin on the far side.
  EXPECT_NEAR(strike->transform.Position().x, 3 - 3 * (5 + 12) / 5.f, 1e-3f);
  EXPECT_NEAR(strike->transform.Position().y, 4 - 4 * (5 + 12) / 5.f, 1e-3f);
  EXPECT_EQ(Data_Item::GetNumberItem(4), stock - 1);
  EXPECT_EQ(Data_Item::GetIngameNumberItems(4), uses - 1);
}

TEST_F(FreeItemsTest, MinesShowWhenTheItemAppearsAndEachHurtsOnce) {
  FillBar({1}, {1});
  StartBattle(1);
  CreatObjItem* creator = ItemCreator(1);
  creator->transform().SetPosition({-6, 3.5f, 0});
  GameObject* mines = creator->CreatObjPrefabInThisPos(TypeObjToSetData::item, nullptr);
  ASSERT_NE(mines, nullptr);
  ASSERT_EQ(mines->transform.ChildCount(), 4);
  for (GameObject* m : mines->transform.Children()) EXPECT_TRUE(m->activeSelf());
  auto* item = mines->GetComponent<Sub_Item>();
  GameObject* first = mines->transform.GetChild(0);
  // Asking for the damage uses the mine up: the call returns 46000 and hides that child, which was
  // still active in the loop above. Call it once per hit, not just to look at the value.
  EXPECT_FLOAT_EQ(item->GetDamage(first), 46000);
  EXPECT_FALSE(first->activeSelf());
  EXPECT_EQ(engine::LayerMask::LayerToName(first->layer), "BulletCannon");
  EXPECT_EQ(Data_Item::GetIngameNumberItems(1), 5);
}

TEST_F(FreeItemsTest, AnItemSlotWithNoUsesLeftStartsNoDrag) {
  FillBar({1}, {3});
  // The stock is emptied after the bar is filled and before the battle starts. The slot still gets
  // its button, which is why the test must check that choosing it begins nothing.
  Data_Item::SetNumberItem(3, 0);
  StartBattle(1);
  GameObject* button = ItemButton(3);
  ASSERT_NE(button, nullptr);
  ChooseObjOnToPlayPutMap::instan->ObjBtnChoosed(button);
  EXPECT_FALSE(ChooseObjOnToPlayPutMap::isPuttingObj);
}

TEST_F(FreeItemsTest, ATapOnTheButtonThenATapOnTheMapPutsTheCannonThere) {
  FillBar({1});
  StartBattle(1);
  RunFrames(400);
  GameObject* button = CannonButton(1);
  TapAt(ScreenOf(button));
  // Putting stays on after the finger has left the button, which is what lets a second tap on the
  // map finish the job.
  EXPECT_TRUE(ChooseObjOnToPlayPutMap::isPuttingObj);
  // The press, one frame held (the place is looked for while the finger is down), the release.
  const engine::Vector2 ground = ScreenOfWorld({-6, -3.5f, 0});
  engine::Input::QueuePointerDown(ground);
  RunFrames(2);
  engine::Input::QueuePointerUp(ground);
  RunFrames(1);
  EXPECT_FALSE(ChooseObjOnToPlayPutMap::isPuttingObj);
  ASSERT_EQ(CannonsOnMap().size(), 1u);
  // A second press on the selected button cancels.
  TapAt(ScreenOf(button));
  ASSERT_TRUE(ChooseObjOnToPlayPutMap::isPuttingObj);
  TapAt(ScreenOf(button));
  EXPECT_FALSE(ChooseObjOnToPlayPutMap::isPuttingObj);
  EXPECT_EQ(CannonsOnMap().size(), 1u);
}

TEST_F(FreeItemsTest, FromMapTwoAnOpenPopupCancelsEveryFrame) {
  FillBar({1});
  StartBattle(2);
  RunFrames(150);
  int cancels = 0;
  // The counter is attached before anything is chosen, so it catches the cancel of the very first
  // frame.
  ChooseObjOnToPlayPutMap::deleWhenCancel.Add(nullptr, [&cancels] { ++cancels; });
  engine::Input::QueuePointerMove(ScreenOfWorld({-8, 1, 0}));  // over the road: nothing there
  // One frame lets the queued pointer move take effect before the cannon is chosen.
  RunFrames(1);
  ChooseObjOnToPlayPutMap::instan->ObjBtnChoosed(CannonButton(1));
  ControlClickPobup::AddPobupDisplayingCheckClick(TypePobup::BoardSetting);
  RunFrames(5);
  // The cancel repeats on each of the five frames the popup is open; it is not a single event at
  // its opening.
  EXPECT_EQ(cancels, 5);
  EXPECT_TRUE(ChooseObjOnToPlayPutMap::isPuttingObj);  // the finger touches nothing yet
  // Popups are registered through static calls, so this one is closed here to keep it from
  // outlasting the test.
  ControlClickPobup::OffPobup(TypePobup::BoardSetting);
}

}  // namespace

namespace {

class SceneServicesTest : public PlacementFixture {};

// The battle's single services are handles: after a reload each names the new scene's object.
TEST_F(SceneServicesTest, AReloadedBattleHandsItsServicesToTheNewObjects) {
  FillBar({1});
  StartBattle(1);
  // These are handles, not raw pointers, so they can still be tested after the reload has
  // destroyed their objects.
  engine::Ref<GameObject> oldFly = BtnItemFlyFree::instan->gameObject;
  engine::Ref<GameObject> oldControl = ChooseObjOnToPlayPutMap::instan->gameObject;
  // Starting the battle a second time replaces the scene, and with it the objects behind the
  // handles above.
  StartBattle(1);
  RunFrames(1);
  ASSERT_TRUE(BtnItemFlyFree::instan);
  ASSERT_TRUE(ChooseObjOnToPlayPutMap::instan);
  ASSERT_TRUE(Control_LandPutCannon::instan);
  ASSERT_TRUE(ObjCannonManager::instan);
  EXPECT_FALSE(oldFly);  // gone with its scene, and nothing points at it any more
  EXPECT_FALSE(oldControl);
  EXPECT_EQ(BtnItemFlyFree::instan->gameObject->SceneName(), "PlayGame");
}

}  // namespace
