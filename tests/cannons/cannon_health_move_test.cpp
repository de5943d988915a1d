// A placed cannon's health bar and death, the lock by an enemy's lock box, and moving it to
// another place through the panel's Move button.
#include <gtest/gtest.h>

#include "cannons/set_pos_fix_cannon.h"
#include "data/data_money_game.h"
#include "engine/world.h"
#include "tests/cannons/control_fixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;

class CannonHealthMoveTest : public ControlFixture {
 protected:
  // Reads the bar through the cannon's own health part, so the tests follow the object that part
  // scales, shows and hides.
  static GameObject* Bar(GameObject* c) { return c->GetComponent<Cannon_Attacked_Base>()->traHearPicture.Get(); }
};

TEST_F(CannonHealthMoveTest, TheBarShowsBelowFullBlinksLowAndTheCannonDiesAtOne) {
  StartWith({1});
  GameObject* gun = Place(1, Slots("Untagged").at(0));
  ASSERT_NE(gun, nullptr);
  Cannon_Data_InObj* d = Data(gun);
  const float full = d->GetHeartDefault();
  auto* part = gun->GetComponent<Cannon_Attacked_Base>();
  // Taken before any damage, this is the bar's width at full health. The x scale is expected to be
  // this width times the share of health left, so half health gives width / 2.
  const float width = part->scaleDefault;
  EXPECT_FALSE(Bar(gun)->activeSelf());
  gun->GetComponent<Sub_Cannon>()->AddHeart({}, -full / 2);
  EXPECT_TRUE(Bar(gun)->activeSelf());
  EXPECT_NEAR(Bar(gun)->transform.localScale.x, width / 2, 1e-4f);
  // Half health is still above the blink limit: full / 2.2 is about 45 % of full, so 50 % shows a
  // steady bar and the next hit, down to 40 %, starts the blinking.
  EXPECT_FALSE(part->isSetOnEfxDNed);
  gun->GetComponent<Sub_Cannon>()->AddHeart({}, -full * 0.1f);  // 40 %: below full / 2.2
  EXPECT_TRUE(part->isSetOnEfxDNed);
  bool hidden = false;
  // Blinking switches the renderer, not the object, and the hidden phase may fall on a later
  // frame, so up to 15 frames are polled one by one.
  for (int i = 0; i < 15 && !hidden; ++i) {
    RunFrames(1);
    hidden = !Bar(gun)->GetComponent<engine::SpriteRenderer>()->enabled();
  }
  EXPECT_TRUE(hidden);
  // The hit below leaves 1.5 - 0.6 = 0.9: still above zero, yet the cannon must be gone.
  d->SetHeart(1.5f);
  const int money = Data_MoneyGame::GetMoney();
  gun->GetComponent<Sub_Cannon>()->AddHeart({}, -0.6f);
  EXPECT_FALSE(gun->activeSelf());
  EXPECT_EQ(Data_MoneyGame::GetMoney(), money);  // destroyed, not sold
}

TEST_F(CannonHealthMoveTest, ALockOrderExpiresWithoutABoxAndALockBoxFreezesTheCannonForTwelveSeconds) {
  StartWith({1});
  GameObject* gun = Place(1, Slots("Untagged").at(0));
  ASSERT_NE(gun, nullptr);
  auto* adapter = gun->GetComponent<Sub_Cannon>();
  auto* lock = gun->GetComponent<Cannon_Lock>();
  adapter->LockThis();
  // The two waits bracket the expiry: the order still stands after 23 s and has lapsed by 24.5 s.
  RunGameSeconds(23);
  EXPECT_TRUE(lock->isCheckLock);
  RunGameSeconds(1.5f);
  EXPECT_FALSE(lock->isCheckLock);
  EXPECT_FALSE(Data(gun)->GetIsLock());

  // A fresh order is needed because the first has lapsed. The box arrives 20 s into it, while the
  // cannon still checks for one.
  adapter->LockThis();
  RunGameSeconds(20);
  GameObject* box = engine::World::Get().CreateObject("LockBox");
  box->layer = engine::LayerMask::NameToLayer("CheckLockCannon");
  box->transform.SetPosition(gun->transform.Position());
  box->AddComponent<engine::CircleCollider2D>()->radius = 0.2f;
  RunFrames(2);
  EXPECT_TRUE(Data(gun)->GetIsLock());
  EXPECT_TRUE(lock->objSprLock->activeSelf());
  // With the box gone the lock must run on by itself: it still holds 11.5 s later and has ended
  // after 12.5 s.
  engine::World::Get().Destroy(box);
  RunGameSeconds(11.5f);
  EXPECT_TRUE(Data(gun)->GetIsLock());
  RunGameSeconds(1);
  EXPECT_FALSE(Data(gun)->GetIsLock());
  // The lock picture is checked a frame after the flag, which leaves the lock part one more update
  // to hide it.
  RunFrames(1);
  EXPECT_FALSE(lock->objSprLock->activeSelf());
}

TEST_F(CannonHealthMoveTest, MovingACannonSetsItOnAPlainSlotAndSendsItBackFromAPowerSlot) {
  StartWith({1});
  // Two plain slots are needed: the first is the cannon's home, the second the target of the
  // accepted move.
  std::vector<GameObject*> plain = Slots("Untagged");
  ASSERT_GE(plain.size(), 2u);
  GameObject* gun = Place(1, plain[0]);
  ASSERT_NE(gun, nullptr);
  auto* anchor = gun->GetComponent<SetPosFixCannon>();
  ASSERT_NE(anchor, nullptr);
  EXPECT_EQ(anchor->GetObjLandParent(), plain[0]);  // stands under the slot it was put on
  // The tap selects the cannon first, as the panel's Move button acts on the selected one.
  Tap(gun);
  TapText(Ui().tex_ChangePosition);
  EXPECT_TRUE(Data(gun)->isChangePosition);
  EXPECT_TRUE(CheckCannonChangPos::isChangingPositionCannon);
  EXPECT_FALSE(BoardShown());

  // Onto a power slot: refused, it flies home.
  std::vector<GameObject*> power = Slots("LandPower");
  ASSERT_FALSE(power.empty());
  const Vector3 home = gun->transform.Position();
  DragTo(gun, power[0]->transform.Position());
  // The way home is seen: the anchor does not pull the cannon back at once.
  EXPECT_GT(engine::Vector2::Distance(engine::Vector2(gun->transform.Position()), engine::Vector2(home)), 0.5f);
  // A second is enough for the flight home, after which the move must be closed and the anchor
  // must hold the first slot again.
  RunSeconds(1);
  EXPECT_LT(engine::Vector2::Distance(engine::Vector2(gun->transform.Position()), engine::Vector2(home)), 1e-3f);
  EXPECT_FALSE(Data(gun)->isChangePosition);
  EXPECT_EQ(anchor->GetObjLandParent(), plain[0]);
  EXPECT_TRUE(anchor->isOnSetPos);

  Tap(gun);
  TapText(Ui().tex_ChangePosition);
  DragTo(gun, plain[1]->transform.Position());
  RunFrames(2);
  EXPECT_LT(engine::Vector2::Distance(engine::Vector2(gun->transform.Position()),
                                      engine::Vector2(plain[1]->transform.Position())),
            1e-3f);
  EXPECT_FALSE(Data(gun)->isChangePosition);
  EXPECT_FALSE(CheckCannonChangPos::isChangingPositionCannon);
  EXPECT_EQ(InfoCannonChoosed::objCannonChoosed.Get(), gun);  // shown on the panel again
  EXPECT_TRUE(BoardShown());
  EXPECT_EQ(anchor->GetObjLandParent(), plain[1]);
  // Sold and built again from its pool on the first slot: the anchor goes with it.
  TapText(Ui().tex_Sell);
  ASSERT_FALSE(gun->activeSelf());
  // The same pointer shows that the pooled object was reused. An anchor still tied to the second
  // slot would draw the rebuilt cannon back there, so both parent and position are checked after
  // two frames.
  EXPECT_EQ(Place(1, plain[0]), gun);
  RunFrames(2);
  EXPECT_EQ(anchor->GetObjLandParent(), plain[0]);
  EXPECT_LT(engine::Vector2::Distance(engine::Vector2(gun->transform.Position()),
                                      engine::Vector2(plain[0]->transform.Position())),
            1e-3f);
}

TEST_F(CannonHealthMoveTest, ACannonOnAPowerSlotCannotBeMoved) {
  StartWith({1});
  GameObject* gun = Place(1, Slots("LandPower").at(0));
  ASSERT_NE(gun, nullptr);
  Tap(gun);
  RunFrames(1);
  EXPECT_TRUE(Display()->lockMoveObj->activeSelf());
  EXPECT_FALSE(Live(Ui().tex_ChangePosition));
  // Calls the button's handler directly, past the dead text, to show that the handler itself
  // refuses the move as well.
  Display()->gameObject->GetComponent<Cannon_UI_Button_Common>()->ChooseMoveCannon();
  EXPECT_FALSE(Data(gun)->isChangePosition);
}

}  // namespace
