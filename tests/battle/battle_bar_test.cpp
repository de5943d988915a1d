// The battle bar and the battle's tap dispatch: the cannon buttons sorted by price, their price
// lighting with owned money handlers, the item list's slide on a tap on nothing, and what a
// press and a release reach.
#include "battle/ui/battle_bar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/flow/control_click_pobup.h"
#include "app/ui/event_button.h"
#include "battle/ui/check_click_down_btn_when_play_game.h"
#include "cannons/choose_obj_on_to_play_put_map.h"
#include "data/data_money_game.h"
#include "engine/physics.h"
#include "engine/storage.h"
#include "tests/battle/end_fixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// A map without land areas: a tap between its objects lands on nothing.
constexpr const char* kOpenMap = R"({
  "roads": [{"kind": "land", "points": [{"x": -10, "y": 1}, {"x": 10, "y": 1}]}],
  "landAll": [{"x": 3, "y": -2}],
  "cameraBounds": {"x": 9.6, "y": 5.4}
})";

/// Counts the calls of its named method "Hit".
class HitProbe : public engine::Component {
 public:
  int hits = 0;
  void Awake() override {
    RegisterMethod("Hit", [this] { ++hits; });
  }
};

class BattleBarTest : public EndFixture {
 protected:
  // Five cannons on the bar, as after Play on the pre-battle board.
  void SetUp() override {
    EndFixture::SetUp();
    engine::Storage::SetInt("FirstInstallApp", 1);
    engine::Storage::SetInt("BtnIsPlayGame", 1);
    for (int n = 0; n < 5; ++n) engine::Storage::SetInt("idCannonBtnOnToPlay" + std::to_string(n), n + 1);
  }
  void StartOpenBattle() {
    UseAssets({{"Map/MapNormal/Map2", kOpenMap}});
    StartBattle(2);
  }
  static GameObject* Bar() { return Find("BtnOnToPlay"); }
  // The bar's cannon slots as built (their order before the sort).
  GameObject* Slot(int n) {
    if (slots.empty())
      for (int i = 0; i < 5; ++i) slots.push_back(Bar()->transform.GetChild(i));
    return slots[static_cast<size_t>(n - 1)];
  }
  std::vector<GameObject*> slots;
  void SetPrice(int n, int price) { Slot(n)->GetComponent<CheckMoneyToOnOffBtn>()->moneyToCheck = price; }
  static MoveObjToPos* ItemList() { return ControlMoveBuyLisItem::instan->moveLisBtnBuyItem.Get(); }
  // Runs the sort (2 s of game time after the start on maps other than 1).
  void RunSort() { RunFrames(80); }
  static Vector3 Place(int i) { return Bar()->GetComponent<SortBtnOnToPlay>()->lisPos[static_cast<size_t>(i)]; }
};

TEST_F(BattleBarTest, ActiveCannonButtonsAreSortedByPriceAndTheOthersCloseUp) {
  StartBattle(2);
  SetPrice(1, 300);
  SetPrice(2, 100);
  SetPrice(3, 200);
  Slot(4)->SetActive(false);
  Slot(5)->SetActive(false);
  RunSort();
  engine::Transform& bar = Bar()->transform;
  EXPECT_EQ(bar.GetChild(0), Slot(2));
  EXPECT_EQ(bar.GetChild(1), Slot(3));
  EXPECT_EQ(bar.GetChild(2), Slot(1));
  for (int i = 0; i < 3; ++i) EXPECT_EQ(bar.GetChild(i)->transform.localPosition.x, Place(i).x);
  GameObject* split = Find("LineSplit");
  GameObject* items = Find("BtnLisItem");
  EXPECT_EQ(items->transform.localPosition.x, Place(4).x);  // one place left free after the buttons
  EXPECT_FLOAT_EQ(split->transform.localPosition.x, (Place(2).x + Place(4).x) / 2);
}

TEST_F(BattleBarTest, EqualPricesKeepTheOrderOfTheStrictSwapSort) {
  StartBattle(2);
  SetPrice(1, 200);
  SetPrice(2, 100);
  SetPrice(3, 100);
  SetPrice(4, 400);
  SetPrice(5, 400);
  RunSort();
  engine::Transform& bar = Bar()->transform;
  const GameObject* order[] = {Slot(2), Slot(3), Slot(1), Slot(4), Slot(5)};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(bar.GetChild(i), order[i]) << i;
}

TEST_F(BattleBarTest, ABarWithoutAnActiveCannonButtonStillSorts) {
  StartBattle(2);
  for (int n = 1; n <= 5; ++n) Slot(n)->SetActive(false);
  RunSort();
  EXPECT_EQ(Find("BtnLisItem")->transform.localPosition.x, Place(1).x);
  EXPECT_EQ(Find("LineSplit")->transform.localPosition.x, Place(0).x);
}

TEST_F(BattleBarTest, AButtonIsUsableFromItsPriceAndItsMoneyHandlerGoesWithIt) {
  StartBattle(2);
  SetPrice(1, 300);
  auto* price = Slot(1)->GetComponent<CheckMoneyToOnOffBtn>();
  Sub_GamePlay::SetMoneyStatic(300);
  EXPECT_TRUE(price->colliThis->enabled());
  EXPECT_FALSE(price->objSpr->activeSelf());
  Sub_GamePlay::AddMoneyControlStatic(-1, nullptr);
  EXPECT_FALSE(price->colliThis->enabled());
  EXPECT_TRUE(price->objSpr->activeSelf());
  Sub_GamePlay::AddMoneyControlStatic(-1000, nullptr);  // refused, and the buttons are told again
  EXPECT_FALSE(price->colliThis->enabled());

  const int handlers = Data_MoneyGame::deleWhenChangeMoney.Count();
  engine::Destroy(Slot(1));
  RunFrames(1);
  EXPECT_EQ(Data_MoneyGame::deleWhenChangeMoney.Count(), handlers - 1);
  engine::SceneManager::LoadScene("ChooseMap");
  RunFrames(1);
  Data_MoneyGame::SetMoney(50);  // no handler of the battle is left to call
  EXPECT_EQ(Data_MoneyGame::deleWhenChangeMoney.Count(), handlers - 5);
}

TEST_F(BattleBarTest, ATapOnNothingSlidesTheItemListUnlessAnotherBoardIsOpen) {
  StartOpenBattle();
  RunFrames(2);
  MoveObjToPos* list = ItemList();
  ASSERT_TRUE(list->IsNearestPosThisWhenNotMove());
  const engine::Vector2 empty{640, 300};
  ASSERT_EQ(engine::Physics2D::PickAtPoint(InterfacePoint(empty)), nullptr);
  ASSERT_EQ(engine::Physics2D::PickAtPoint(engine::Vector2(engine::Camera::main()->ScreenToWorldPoint({640, 300, 0}))),
            nullptr);
  TapAt(empty);
  RunFrames(40);
  EXPECT_TRUE(list->IsNearestPosTarget());
  TapAt(empty);
  RunFrames(40);
  EXPECT_TRUE(list->IsNearestPosThisWhenNotMove());

  ControlClickPobup::AddPobupDisplayingCheckClick(TypePobup::BoardSetting);
  TapAt(empty);
  RunFrames(40);
  EXPECT_TRUE(list->IsNearestPosThisWhenNotMove());
  ControlClickPobup::OffPobup(TypePobup::BoardSetting);

  // The item board opening sends the list back from its target.
  TapAt(empty);
  RunFrames(40);
  ControlClickPobup::AddPobupDisplayingCheckClick(TypePobup::BoardBuyItemOnPlay);
  ControlMoveBuyLisItem::instan->MoveBtnBuyItem();
  RunFrames(40);
  EXPECT_TRUE(list->IsNearestPosThisWhenNotMove());
}

TEST_F(BattleBarTest, AReleaseHalfAUnitOrFartherFromThePressReachesNoButton) {
  StartOpenBattle();
  GameObject* ui = Find("BattleInterface");
  GameObject* target = engine::World::Get().CreateObject("TestButton", ui);
  target->transform.localPosition = {0, 1, 0};
  target->AddComponent<engine::BoxCollider2D>()->size = {3, 3};
  auto* probe = target->AddComponent<HitProbe>();
  auto* button = target->AddComponent<Event_Button>();
  button->typeClick = TypeClick::ClickUp;
  button->myEvent.push_back(BoundAction{probe, "Hit", {}});
  RunFrames(1);
  const engine::Vector2 at = ScreenOf(target);
  // 0.5 in the interface camera's world (10 units over 720 pixels) is 36 pixels.
  engine::Input::QueuePointerDown(at);
  RunFrames(1);
  engine::Input::QueuePointerUp({at.x + 40, at.y});
  RunFrames(1);
  EXPECT_EQ(probe->hits, 0);
  engine::Input::QueuePointerDown(at);
  RunFrames(1);
  engine::Input::QueuePointerUp({at.x + 30, at.y});
  RunFrames(1);
  EXPECT_EQ(probe->hits, 1);
}

TEST_F(BattleBarTest, TappingASecondCannonClearsTheRememberedOne) {
  StartOpenBattle();
  auto* dispatch = engine::World::Get().FindObjectOfType<CheckClickDownBtnWhenPlayGame>();
  ASSERT_NE(dispatch, nullptr);
  GameObject* a = engine::World::Get().CreateObject("Cannon_A");
  GameObject* b = engine::World::Get().CreateObject("Cannon_B");
  a->layer = b->layer = engine::LayerMask::NameToLayer("Cannon");
  GameObject* other = engine::World::Get().CreateObject("NotACannon");
  dispatch->CheckResetChooseCannon(a);
  EXPECT_EQ(dispatch->objClickOld.Get(), a);
  dispatch->CheckResetChooseCannon(other);  // not on the cannon layer: nothing
  EXPECT_EQ(dispatch->objClickOld.Get(), a);
  dispatch->CheckResetChooseCannon(b);
  EXPECT_EQ(dispatch->objClickOld.Get(), nullptr);
  dispatch->CheckResetChooseCannon(b);
  EXPECT_EQ(dispatch->objClickOld.Get(), b);
  dispatch->CheckResetChooseCannon(nullptr);
  EXPECT_EQ(dispatch->objClickOld.Get(), b);
}

TEST_F(BattleBarTest, WhilePlacingTheDispatcherLeavesThePointerAlone) {
  StartOpenBattle();
  RunFrames(2);
  ChooseObjOnToPlayPutMap::isPuttingObj = true;
  TapAt({640, 300});
  RunFrames(40);
  EXPECT_TRUE(ItemList()->IsNearestPosThisWhenNotMove());
}

}  // namespace
