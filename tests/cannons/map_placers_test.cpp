// Cannons and items a map carries ready-made: a cannon locked behind a wave countdown, a cannon
// that comes with a wave unless its spot is taken, an item at the start, built from a map file
// and from placer objects put on map 1. Also the panel's slide and the first battle's tutorial
// holding the panel up.
#include "cannons/placers/map_placers.h"

#include <gtest/gtest.h>

#include "battle/intro/tutorial_play_game.h"
#include "battle/roads/sub_direction_enemy_move.h"
#include "cannons/set_pos_fix_cannon.h"
#include "cannons/sub_item.h"
#include "data/data_money_game.h"
#include "engine/world.h"
#include "tests/cannons/control_fixture.h"
#include "text/tex.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

class MapPlacersTest : public ControlFixture {
 protected:
  template <class T>
  static T* Placer(const Vector3& at) {
    GameObject* o = engine::World::Get().CreateObject("Placer");
    o->transform.SetPosition(at);
    return o->AddComponent<T>();
  }
  // The placer's countdown: a parent with `n` pips.
  static void AddPips(SetCannonInMap* placer, int n) {
    GameObject* row = engine::World::Get().CreateObject("Countdown", placer->gameObject);
    for (int i = 0; i < n; ++i)
      placer->lisObjSpr.emplace_back(engine::World::Get().CreateObject("Pip" + std::to_string(i), row, false));
  }
  static int PipsShown(const SetCannonInMap* placer) {
    int n = 0;
    for (const auto& p : placer->lisObjSpr)
      if (p && p->ActiveInHierarchy()) ++n;
    return n;
  }
  static GameObject* CannonAt(const Vector3& at) {
    for (GameObject* c : CannonsOnMap())
      if (c->ActiveInHierarchy() && Vector2::Distance(Vector2(c->transform.Position()), Vector2(at)) < 1e-3f) return c;
    return nullptr;
  }
  static int CannonsAt(const Vector3& at) {
    int n = 0;
    for (GameObject* c : CannonsOnMap())
      if (c->ActiveInHierarchy() && Vector2::Distance(Vector2(c->transform.Position()), Vector2(at)) < 0.3f) ++n;
    return n;
  }
  static bool ShapeOn(GameObject* c) { return c->GetComponent<engine::BoxCollider2D>()->enabled(); }
};

TEST_F(MapPlacersTest, ALockedCannonCountsDownItsWavesAndStandsWithTenThousandHealthOnMapOne) {
  StartWith({1});
  GameObject* slot = Slots("Untagged").at(0);
  auto* placer = Placer<SetCannonInMap>(slot->transform.Position());
  placer->cannonPrefab = "Cannon/Cannon_1";
  placer->waveAppear = 3;
  AddPips(placer, 5);
  RunGameSeconds(0.5);
  EXPECT_EQ(CannonAt(slot->transform.Position()), nullptr);  // 1 s after the start
  RunGameSeconds(0.7);
  GameObject* gun = CannonAt(slot->transform.Position());
  ASSERT_NE(gun, nullptr);
  EXPECT_EQ(placer->maxToShowSprLoad, 2);
  EXPECT_EQ(PipsShown(placer), 2);
  EXPECT_EQ(placer->lisObjSpr[0]->transform.Parent()->transform.Parent(), gun);  // the countdown hangs on it
  EXPECT_TRUE(Data(gun)->GetIsLock());
  EXPECT_FALSE(ShapeOn(gun));
  EXPECT_FLOAT_EQ(Data(gun)->GetHeart(), 10000);
  EXPECT_EQ(Data(gun)->GetLevelCannon(), 1);
  EXPECT_EQ(gun->GetComponent<SetPosFixCannon>()->GetObjLandParent(), slot);
  // Without its shape it still holds its slot: a drag onto it builds nothing.
  const int money = Data_MoneyGame::GetMoney();
  DragTo(CannonButton(1), slot->transform.Position());
  EXPECT_EQ(CannonsAt(slot->transform.Position()), 1);
  EXPECT_EQ(Data_MoneyGame::GetMoney(), money);

  Sub_GamePlay::deleWhenNewWave.Invoke(1);
  EXPECT_EQ(PipsShown(placer), 1);
  EXPECT_TRUE(Data(gun)->GetIsLock());
  Sub_GamePlay::deleWhenNewWave.Invoke(2);
  EXPECT_EQ(PipsShown(placer), 0);
  EXPECT_FALSE(Data(gun)->GetIsLock());
  EXPECT_TRUE(ShapeOn(gun));
}

TEST_F(MapPlacersTest, ALockedCannonOfTheFirstWaveOrOnATakenSpot) {
  struct Case {
    int waveAppear;
    bool spotTaken;
  };
  for (const Case c : {Case{1, false}, Case{3, true}}) {
    SCOPED_TRACE(c.waveAppear);
    StartWith({1});
    GameObject* slot = Slots("Untagged").at(0);
    GameObject* mine = c.spotTaken ? Place(1, slot) : nullptr;
    auto* placer = Placer<SetCannonInMap>(slot->transform.Position());
    placer->cannonPrefab = "Cannon/Cannon_1";
    placer->waveAppear = c.waveAppear;
    AddPips(placer, 3);
    RunGameSeconds(1.2);
    GameObject* there = CannonAt(slot->transform.Position());
    ASSERT_NE(there, nullptr);
    EXPECT_EQ(there == mine, c.spotTaken);                                 // a taken spot gets no second cannon
    EXPECT_FALSE(Data(there)->GetIsLock());                                // free at once, or the player's own
    EXPECT_FALSE(placer->lisObjSpr[0]->transform.Parent()->activeSelf());  // no countdown
  }
}

TEST_F(MapPlacersTest, WithoutPipsALockedCannonStillWaitsForItsWave) {
  StartWith({1});
  GameObject* slot = Slots("Untagged").at(0);
  auto* placer = Placer<SetCannonInMap>(slot->transform.Position());
  placer->cannonPrefab = "Cannon/Cannon_1";
  placer->waveAppear = 2;
  RunGameSeconds(1.2);
  GameObject* gun = CannonAt(slot->transform.Position());
  ASSERT_NE(gun, nullptr);
  EXPECT_TRUE(Data(gun)->GetIsLock());
  Sub_GamePlay::deleWhenNewWave.Invoke(1);
  EXPECT_FALSE(Data(gun)->GetIsLock());
}

TEST_F(MapPlacersTest, AWaveCannonComesOneSecondAfterItsWaveUnlessItsSpotIsTaken) {
  StartWith({1});
  std::vector<GameObject*> plain = Slots("Untagged");
  auto* free = Placer<SetCannonDisplayFlowWave>(plain.at(0)->transform.Position());
  free->cannonPrefab = "Cannon/Cannon_1";
  free->waveAppear = 2;
  free->lvSetup = 2;
  free->isAutoHellfire = true;
  GameObject* mine = Place(1, plain.at(1));
  auto* taken = Placer<SetCannonDisplayFlowWave>(plain.at(1)->transform.Position());
  taken->cannonPrefab = "Cannon/Cannon_1";
  taken->waveAppear = 2;
  RunFrames(2);

  Sub_GamePlay::deleWhenNewWave.Invoke(0);
  RunGameSeconds(1.2);
  EXPECT_EQ(CannonAt(plain[0]->transform.Position()), nullptr);  // its wave is the second
  Sub_GamePlay::deleWhenNewWave.Invoke(1);
  RunGameSeconds(0.8);
  EXPECT_EQ(CannonAt(plain[0]->transform.Position()), nullptr);
  RunGameSeconds(0.4);
  GameObject* gun = CannonAt(plain[0]->transform.Position());
  ASSERT_NE(gun, nullptr);
  EXPECT_EQ(Data(gun)->GetLevelCannon(), 2);
  EXPECT_TRUE(Data(gun)->GetIsAutoHellFire());
  EXPECT_FALSE(Data(gun)->GetIsLock());
  EXPECT_LT(Data(gun)->GetHeart(), 10000);  // only the locked kind stands with 10000 on map 1

  // The taken spot keeps only the player's cannon, also when the spot is freed later.
  EXPECT_EQ(CannonAt(plain[1]->transform.Position()), mine);
  Tap(mine);
  TapText(Ui().tex_Sell);
  Sub_GamePlay::deleWhenNewWave.Invoke(2);
  RunGameSeconds(1.5);
  EXPECT_EQ(CannonAt(plain[1]->transform.Position()), nullptr);
}

TEST_F(MapPlacersTest, AnItemPlacerPutsItsItemDownAfterOneSecond) {
  StartWith({1});
  auto* placer = Placer<SetItemInMap>({-3, -3, 0});
  placer->objItemPrefab = "Item/Item_1";
  auto* missing = Placer<SetItemInMap>({3, 3, 0});
  missing->objItemPrefab = "Item/Item_999";
  CaptureLog();
  RunGameSeconds(1.2);
  Sub_Item* mines = nullptr;
  for (auto* item : engine::World::Get().FindObjectsOfType<Sub_Item>())
    if (item->gameObject->ActiveInHierarchy() && item->GetIndexToGetData() == 1) mines = item;
  ASSERT_NE(mines, nullptr);
  EXPECT_LT(Vector2::Distance(Vector2(mines->transform().Position()), Vector2{-3, -3}), 1e-3f);
  for (GameObject* mine : mines->transform().Children()) EXPECT_TRUE(mine->activeSelf());
  EXPECT_EQ(LogCount("no template \"Item/Item_999\""), 1);
}

TEST_F(MapPlacersTest, MapThreeCarriesALockedCannonAWaveCannonAndMines) {
  FillBar({1});
  StartBattle(3);
  GameObject* group = Find("MapPlacers");
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->transform.Children().size(), 3u);
  RunGameSeconds(1.2);
  GameObject* locked = CannonAt({4, 0, 0});
  ASSERT_NE(locked, nullptr);
  EXPECT_TRUE(Data(locked)->GetIsLock());
  EXPECT_LT(Data(locked)->GetHeart(), 10000);  // not on map 1
  auto* placer = Find("LockedCannon0")->GetComponent<SetCannonInMap>();
  EXPECT_EQ(PipsShown(placer), 2);  // 3 waves to wait, 5 pips
  EXPECT_EQ(CannonAt({0, -2, 0}), nullptr);
  // The map's own cannon does not stand for the player's first one, which releases the first wave.
  EXPECT_FALSE(Sub_GamePlay::isAppearCannoned);
  Place(1, Slots("Untagged").at(0));
  EXPECT_TRUE(Sub_GamePlay::isAppearCannoned);
  // The real waves: the rocket cannon comes with the second, the lock opens with the third.
  int wave = -1;
  Sub_GamePlay::deleWhenNewWave.Add(nullptr, [&wave](int w) { wave = w; });
  // Each wave is cleared at once and the next called as a marker tap would, so it comes as soon
  // as the schedule allows.
  auto reach = [&](int w) {
    for (int i = 0; i < 20000 && wave < w; ++i) {
      RunFrames(1);
      KillAll();
      Sub_DirectionEnemyMove::isOkNextWaveAppearEnemy = true;
    }
    return wave >= w;
  };
  ASSERT_TRUE(reach(1));
  RunGameSeconds(1.2);
  GameObject* rocket = CannonAt({0, -2, 0});
  ASSERT_NE(rocket, nullptr);
  EXPECT_EQ(Data(rocket)->indexCannonToGetData, 4);
  ASSERT_TRUE(reach(2));
  EXPECT_FALSE(Data(locked)->GetIsLock());
}

TEST_F(MapPlacersTest, ABrokenPlacerEntryIsLoggedWithItsField) {
  UseAssets({{"Map/MapNormal/Map3",
              R"({"roads": [{"kind": "land", "points": [[-10, 0], [10, 0]]}],
                  "lockedCannons": [{"x": 1, "y": 0, "cannonPrefab": "Cannon/Cannon_1", "countdown": 2.5}]})"}});
  CaptureLog();
  FillBar({1});
  StartBattle(3);
  EXPECT_EQ(LogCount("field lockedCannons[0].countdown"), 1);
  EXPECT_EQ(Find("MapPlacers"), nullptr);
}

TEST_F(MapPlacersTest, ThePanelSlidesInFromTheRightAndBackOut) {
  StartWith({1});
  GameObject* gun = Place(1, Slots("Untagged").at(0));
  ASSERT_NE(gun, nullptr);
  MoveObjToPos* slide = Slide();
  ASSERT_NE(slide, nullptr);
  const float rest = slide->posThisWhenNotMove.x, place = slide->posTarget.x;
  ASSERT_GT(rest, place + 5);
  Tap(gun);
  const float first = slide->transform().Position().x;
  EXPECT_GT(first, place + 0.5f);  // on its way in, not there at once
  EXPECT_LT(first, rest);
  WaitPanelAtRest();
  EXPECT_NEAR(slide->transform().Position().x, place, 0.02f);
  EXPECT_TRUE(BoardShown());

  TapAt(ScreenOfWorld({-20, -20, 0}));
  EXPECT_TRUE(slide->gameObject->activeSelf());  // still sliding out
  EXPECT_FALSE(BoardShown());
  RunFrames(60);
  EXPECT_FALSE(slide->gameObject->activeSelf());
  // Opened again while sliding out: it turns back.
  Tap(gun);
  WaitPanelAtRest();
  TapAt(ScreenOfWorld({-20, -20, 0}));
  RunFrames(3);
  Tap(gun);
  WaitPanelAtRest();
  EXPECT_TRUE(BoardShown());
  EXPECT_NEAR(slide->transform().Position().x, place, 0.02f);
}

TEST_F(MapPlacersTest, FromItsFifthStepTheFirstBattleTutorialKeepsThePanelUpWithTheLastCannon) {
  StartWith({1});
  GameObject* gun = Place(1, Slots("Untagged").at(0));
  ASSERT_NE(gun, nullptr);
  Tap(gun);
  WaitPanelAtRest();
  Tutorial_PlayGame::isTutoFinish = false;  // map 1 at difficulty 1: the tutorial counts as running
  ASSERT_TRUE(Tutorial_PlayGame::IsTutorialPlayGame());
  Tutorial_PlayGame::indexNext = 4;
  InfoCannonChoosed::ResetCannonChoosed();  // the tutorial's own tap
  RunFrames(30);
  EXPECT_TRUE(Display()->isTutorial);
  EXPECT_TRUE(BoardShown());
  Data(gun)->SetLevelCannon(4);
  RunFrames(1);
  EXPECT_EQ(Text(Ui().tex_UpLevel), "Max");  // still drawn from the last cannon

  Tutorial_PlayGame::indexNext = 3;  // before that step the panel follows the selection
  RunFrames(30);
  EXPECT_FALSE(Display()->isTutorial);
  EXPECT_FALSE(BoardShown());
  Tutorial_PlayGame::isTutoFinish = true;
}

}  // namespace
