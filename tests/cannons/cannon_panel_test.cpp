// The cannon panel as a player uses it: a tap on a placed cannon opens it, its texts show the
// prices and the buttons that can be used, and its buttons upgrade, sell, repair, change the
// target mode and fire the special.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "battle/roads/sub_direction_enemy_move.h"
#include "battle/save/save_scene.h"
#include "cannons/attack/cannon_targeting.h"
#include "cannons/creat_obj.h"
#include "data/data_money_game.h"
#include "enemies/enemy_data_in_obj.h"
#include "tests/cannons/control_fixture.h"
#include "text/tex.h"

namespace {

using engine::GameObject;

class CannonPanelTest : public ControlFixture {};

TEST_F(CannonPanelTest, ATapOnACannonOpensItsPanelWithPricesAndLiveButtons) {
  StartWith({1});
  GameObject* gun = Place(1, Slots("Untagged").at(0));
  ASSERT_NE(gun, nullptr);
  EXPECT_FALSE(BoardShown());
  Tap(gun);
  RunFrames(2);
  ASSERT_EQ(InfoCannonChoosed::objCannonChoosed.Get(), gun);
  EXPECT_TRUE(BoardShown());
  EXPECT_EQ(Text(Ui().tex_Name), Tex::NameCannonMachineGun());
  EXPECT_EQ(Text(Ui().tex_Sell), "Sell +12$");  // level 0 -> 1 costs 20; three fifths back
  EXPECT_EQ(Text(Ui().tex_UpLevel), "Level Up - 20$");
  EXPECT_TRUE(Live(Ui().tex_UpLevel));
  EXPECT_EQ(Text(Ui().tex_FixHeart), "Full Blood");
  EXPECT_FALSE(Live(Ui().tex_FixHeart));
  EXPECT_EQ(Text(Ui().tex_HellFire), "HellFire");  // level 0: no special yet
  EXPECT_FALSE(Live(Ui().tex_HellFire));
  EXPECT_TRUE(Live(Ui().tex_ChangePosition));

  Sub_GamePlay::SetMoneyStatic(19);  // short of the upgrade
  RunFrames(1);
  EXPECT_FALSE(Live(Ui().tex_UpLevel));
  Data(gun)->AddHeart(-500);
  Sub_GamePlay::SetMoneyStatic(0);
  RunFrames(1);
  EXPECT_EQ(Text(Ui().tex_FixHeart), "");  // damaged but no money to pay with
  Sub_GamePlay::SetMoneyStatic(7);
  RunFrames(1);
  EXPECT_EQ(Text(Ui().tex_FixHeart), "  -7$");
  EXPECT_TRUE(Live(Ui().tex_FixHeart));

  Data(gun)->SetLevelCannon(4);
  RunFrames(1);
  EXPECT_EQ(Text(Ui().tex_UpLevel), "Max");
  EXPECT_FALSE(Live(Ui().tex_UpLevel));
  EXPECT_EQ(Text(Ui().tex_DamageUp), Text(Ui().tex_Damage) + "+" + Tex::Laze());

  // A tap on the empty map closes the panel.
  TapAt(ScreenOfWorld({-20, -20, 0}));
  RunFrames(2);
  EXPECT_EQ(InfoCannonChoosed::objCannonChoosed.Get(), nullptr);
  EXPECT_FALSE(BoardShown());
}

// The screen rectangle (pixels) of a sprite as its camera draws it.
engine::Rect ScreenRectOf(const engine::SpriteRenderer& sr, const engine::Camera& cam) {
  const engine::Transform& t = sr.gameObject->transform;
  const engine::Vector3 half{sr.size.x * 0.5f, sr.size.y * 0.5f, 0};
  const engine::Vector3 a = cam.WorldToScreenPoint(t.TransformPoint(-half));
  const engine::Vector3 b = cam.WorldToScreenPoint(t.TransformPoint(half));
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST_F(CannonPanelTest, ThePanelNeverCoversTheCannonItDescribes) {
  StartWith({1});
  Sub_GamePlay::SetMoneyStatic(9999);
  GameObject* board = Cannon_UI_Control_Common::instan->moveBoardUI.Get();
  ASSERT_NE(board, nullptr);
  int right = 0, left = 0;
  for (int i = 0; i < 12; ++i) {
    GameObject* slot = Slot(i);
    if (!slot) continue;
    GameObject* gun = Place(1, slot);
    ASSERT_NE(gun, nullptr) << "slot " << i;
    Tap(gun);
    WaitPanelAtRest();
    ASSERT_TRUE(BoardShown()) << "slot " << i;
    ASSERT_EQ(InfoCannonChoosed::objCannonChoosed.Get(), gun) << "slot " << i;
    const engine::Camera* mapCam = engine::Camera::main();
    const engine::Camera* uiCam = engine::Camera::ForLayer(board->layer);
    const engine::Rect cannon = ScreenRectOf(*gun->GetComponent<engine::SpriteRenderer>(), *mapCam);
    const engine::Rect panel = ScreenRectOf(*board->GetComponent<engine::SpriteRenderer>(), *uiCam);
    (cannon.x + cannon.width / 2 > static_cast<float>(engine::Screen::width) / 2 ? right : left)++;
    EXPECT_FALSE(Overlap(cannon, panel)) << "slot " << i << ": cannon at x " << cannon.x << ".."
                                         << cannon.x + cannon.width << " px, panel at x " << panel.x << ".."
                                         << panel.x + panel.width << " px";
    // Inside the screen, whichever side it takes.
    EXPECT_GE(panel.x, 0.f) << "slot " << i;
    EXPECT_LE(panel.x + panel.width, static_cast<float>(engine::Screen::width)) << "slot " << i;
    gun->GetComponent<Cannon_Control_Base>()->SellThisCannon();
    RunFrames(2);
  }
  EXPECT_GT(right, 0);  // the map has cannons on both halves of the view
  EXPECT_GT(left, 0);
}

TEST_F(CannonPanelTest, UpgradingStepByStepToTheTopLevelWithUpNowAndTheBarAgreeingWithItsPercent) {
  StartWith({1});
  GameObject* gun = Place(1, Slots("Untagged").at(0));
  ASSERT_NE(gun, nullptr);
  Tap(gun);
  const int before = Data_MoneyGame::GetMoney();
  TapText(Ui().tex_UpLevel);
  EXPECT_TRUE(Data(gun)->GetIsUpLeveling());
  EXPECT_EQ(Data_MoneyGame::GetMoney(), before - 20);
  RunGameSeconds(2);  // 4 s for level 0: about half way
  EXPECT_EQ(Data(gun)->GetLevelCannon(), 0);
  const float progress = Data(gun)->timeUpLevel;
  EXPECT_GT(progress, 0.2f);
  EXPECT_LT(progress, 0.7f);
  Sub_GamePlay::SetMoneyStatic(0);  // short of finishing now: the percent, never above 99
  RunFrames(1);
  // The text and the bar are drawn from the same progress, filling the same way.
  const float bar = Ui().tra_TimeUplevel->transform.localScale.x / Cannon_DisplayInformaiton_Common::scaleXTimeUp;
  const int shown = Cannon_DisplayInformaiton_Common::PercentShown(bar);
  EXPECT_EQ(Text(Ui().tex_UpLevel), Tex::PercentUp() + ": " + std::to_string(shown) + "%");
  EXPECT_NEAR(bar, Data(gun)->timeUpLevel, 0.011f);
  EXPECT_NEAR(shown / 100.f, bar, 0.011f);
  for (float p : {0.f, 0.5f, 0.995f, 1.f, 1.01f}) EXPECT_LE(Cannon_DisplayInformaiton_Common::PercentShown(p), 99) << p;
  RunGameSeconds(5);  // each step lasts whole frames: a little longer than 4 s
  EXPECT_EQ(Data(gun)->GetLevelCannon(), 1);

  Sub_GamePlay::SetMoneyStatic(5000);
  for (int level = 1; level < 4; ++level) {
    RunGameSeconds(1);  // the badge shrinks
    TapText(Ui().tex_UpLevel);
    ASSERT_TRUE(Data(gun)->GetIsUpLeveling()) << level;
    RunFrames(3);
    EXPECT_EQ(Text(Ui().tex_UpLevel).rfind(Tex::UpNow(), 0), 0u) << Text(Ui().tex_UpLevel);
    const int money = Data_MoneyGame::GetMoney();
    const int now = Data(gun)->GetMoneyUpNow();
    TapText(Ui().tex_UpLevel);  // finish now
    EXPECT_EQ(Data_MoneyGame::GetMoney(), money - now);
    EXPECT_EQ(Data(gun)->GetLevelCannon(), level);  // still ten steps to wait
    RunGameSeconds(1.5f);
    EXPECT_EQ(Data(gun)->GetLevelCannon(), level + 1);
  }
  RunFrames(1);
  EXPECT_EQ(Text(Ui().tex_UpLevel), "Max");
}

TEST_F(CannonPanelTest, FinishNowWithoutTheMoneyChangesNothing) {
  StartWith({1});
  GameObject* gun = Place(1, Slots("Untagged").at(0));
  ASSERT_NE(gun, nullptr);
  gun->GetComponent<Cannon_Control_Base>()->ChooseUpLevel();
  RunGameSeconds(0.5f);
  Sub_GamePlay::SetMoneyStatic(0);
  gun->GetComponent<Cannon_Control_Base>()->ChooseUpNow();
  RunGameSeconds(1.5f);
  EXPECT_EQ(Data(gun)->GetLevelCannon(), 0);  // a paid finish would have ended by now
  EXPECT_TRUE(Data(gun)->GetIsUpLeveling());
  RunGameSeconds(3);
  EXPECT_EQ(Data(gun)->GetLevelCannon(), 1);
}

TEST_F(CannonPanelTest, TheTopVipTierUpgradesInElevenStepsAndShowsAtMostAFullBar) {
  Data_MoneyGame::SetVip(3);
  StartWith({1});
  GameObject* gun = Place(1, Slots("Untagged").at(0));
  ASSERT_NE(gun, nullptr);
  Tap(gun);
  TapText(Ui().tex_UpLevel);
  RunFrames(20);  // the badge has grown: one step shown
  EXPECT_LE(Data(gun)->timeUpLevel, 1.f);
  EXPECT_LE(Ui().tra_TimeUplevel->transform.localScale.x, Cannon_DisplayInformaiton_Common::scaleXTimeUp + 1e-5f);
  RunGameSeconds(0.6f);  // 11 steps of 0.04 s
  EXPECT_EQ(Data(gun)->GetLevelCannon(), 1);
}

TEST_F(CannonPanelTest, SellingPaysThreeFifthsOfTheUpgradePriceAndFreesTheSlot) {
  StartWith({1});
  struct Case {
    int level, refund;
  };
  for (const Case& c : {Case{0, 12}, Case{2, 48}, Case{4, 96}}) {
    GameObject* gun = Place(1, Slots("Untagged").at(0));
    ASSERT_NE(gun, nullptr) << c.level;
    Data(gun)->SetLevelCannon(c.level);
    Tap(gun);
    const int before = Data_MoneyGame::GetMoney();
    TapText(Ui().tex_Sell);
    EXPECT_EQ(Data_MoneyGame::GetMoney(), before + c.refund) << c.level;
    EXPECT_FALSE(gun->activeSelf());
    EXPECT_EQ(InfoCannonChoosed::objCannonChoosed.Get(), nullptr);
    RunFrames(2);
    EXPECT_FALSE(BoardShown());
    EXPECT_EQ(Data(gun)->GetLevelCannon(), 0);  // back in its pool, reset
  }
}

TEST_F(CannonPanelTest, SellingItemSixsCannonClearsItsSelectionAndSpecial) {
  StartWith({1});
  GameObject* c = engine::Prefabs::Instantiate("Cannon/Cannon_106");
  c->GetComponent<Sub_Cannon>()->Appear({0, 0, 5});
  Data(c)->SetLevelCannon(1);
  auto* control = c->GetComponent<Cannon_Control_Base>();
  control->ChooseThisCannon();
  control->ChooseHellFire();
  EXPECT_TRUE(Data(c)->isHellfiring);
  const int before = Data_MoneyGame::GetMoney();
  control->SellThisCannon();
  EXPECT_EQ(Data_MoneyGame::GetMoney(), before);
  EXPECT_FALSE(c->activeSelf());
  EXPECT_EQ(InfoCannonChoosed::objCannonChoosed.Get(), nullptr);
  EXPECT_FALSE(Data(c)->isHellfiring);
  Sub_CreatNewObj::OnOffLandStatic(false);  // must not pick the sold cannon again
  EXPECT_EQ(InfoCannonChoosed::objCannonChoosed.Get(), nullptr);
}

TEST_F(CannonPanelTest, RepairHealsWhatTheMoneyBuysOrToFull) {
  StartWith({3});
  GameObject* laser = Place(3, Slots("Untagged").at(0));
  ASSERT_NE(laser, nullptr);
  Tap(laser);
  Cannon_Data_InObj* d = Data(laser);
  const float full = d->GetHeartDefault();
  d->AddHeart(-600);
  Sub_GamePlay::SetMoneyStatic(10);
  RunFrames(1);
  TapText(Ui().tex_FixHeart);
  EXPECT_EQ(Data_MoneyGame::GetMoney(), 0);
  EXPECT_FLOAT_EQ(d->GetHeart(), full - 600 + 200);  // 10 x 20 / (5 / 5)
  Sub_GamePlay::SetMoneyStatic(5000);
  const int price = d->GetMoneyToFixFullHeart();
  RunFrames(1);
  TapText(Ui().tex_FixHeart);
  EXPECT_EQ(Data_MoneyGame::GetMoney(), 5000 - price);
  EXPECT_FLOAT_EQ(d->GetHeart(), full);
  bool answered = true;
  laser->GetComponent<Cannon_Control_Base>()->FixHeart([&answered](bool done) { answered = done; });
  EXPECT_FALSE(answered);  // at full health nothing is paid
  EXPECT_EQ(Data_MoneyGame::GetMoney(), 5000 - price);
}

// The button the player taps, the text lit on the panel, the enemy the cannon then shoots at
// and the code the autosave writes all agree. Two enemies stand inside the machine gun's range:
// `weak` is nearer and weaker, `strong` farther, stronger and further along its lane.
TEST_F(CannonPanelTest, EachTargetButtonLightsItselfAimsThatWayAndSavesItsCode) {
  StartWith({1});
  GameObject* gun = Place(1, Slots("Untagged").at(0));
  ASSERT_NE(gun, nullptr);
  auto enemyAt = [this, gun](engine::Vector3 offset, float heart) {
    Sub_GamePlay::CallNewEnemyAppearWhenPlaying(111, 0, nullptr, false);
    auto& kind = Spawner()->lisEnemyLandOn[static_cast<size_t>(
        CallEnemyAppear::GetIndexSortEnemy(TypeTerrain{true, false, false}, 111))];
    GameObject* e = kind.lisNumberEnemy.back().Get();
    RunFrames(1);
    e->transform.SetPosition(gun->transform.Position() + offset);
    auto* d = e->GetComponent<Enemy_Data_InObj>();
    d->heart = heart;
    d->heartDefault = 100000;
    return e;
  };
  GameObject* weak = enemyAt({-0.5f, -0.6f, 0}, 3000);
  GameObject* strong = enemyAt({0.9f, -0.9f, 0}, 5000);
  // Both past the first 500 lane points, where an enemy is no target yet.
  auto* weakData = weak->GetComponent<Enemy_Data_InObj>();
  auto* strongData = strong->GetComponent<Enemy_Data_InObj>();
  weakData->indexInLisMoveCurrent += 520;
  // Lanes differ in length: `strong` is put 60 lane points nearer its exit than `weak` is to its own.
  strongData->indexInLisMoveCurrent += std::max(
      580, strongData->GetDistanIndexFromCurrentToEndPoint() - weakData->GetDistanIndexFromCurrentToEndPoint() + 60);
  Sub_DirectionEnemyMove::isOkNextWaveAppearEnemy = false;  // both stand where they are put
  auto* save = engine::World::Get().FindObjectOfType<SaveScene::SaveScene>();
  ASSERT_NE(save, nullptr);
  Tap(gun);
  struct Case {
    const char* button;
    TypeTarget mode;
    GameObject* pick;
    int saveCode;
  };
  const Case cases[4] = {{"Nearest Target", TypeTarget::TargetNearest, weak, 1},
                         {"Nearest Exit Target", TypeTarget::TargetNearExitMost, strong, 2},
                         {"Weakest Target", TypeTarget::TargetWeak, weak, 4},
                         {"Strongest Target", TypeTarget::TargetStrong, strong, 3}};
  for (int i : {2, 3, 1, 0, 3, 2}) {
    const Case& c = cases[i];
    ASSERT_EQ(Text(Ui().tex_Target[i]), c.button);
    TapText(Ui().tex_Target[i]);
    EXPECT_EQ(Data(gun)->GetTypeTargetAttack(), c.mode) << c.button;
    RunFrames(2);
    for (int j = 0; j < 4; ++j)
      EXPECT_EQ(Ui().tex_Target[j]->textThis->color == Display()->cannonUIData.colorTargetCanChoose, j == i)
          << c.button << " lights " << cases[j].button;
    // The turret re-chooses every frame until it is aimed: choose once more, as its next frame does.
    gun->GetComponent<Cannon_FindChooseTargetAttack_Base>()->ChoseNewTarget();
    EXPECT_EQ(Data(gun)->GetObjTarget(), c.pick) << c.button;
    const IntityWaveSave state = save->CollectState();
    ASSERT_EQ(state.lisIntityCannon.size(), 1u);
    EXPECT_EQ(state.lisIntityCannon[0].typeTarget, c.saveCode) << c.button;
    // A save read back gives the same mode.
    Data(gun)->SetTypeTargetAttack(TypeTarget::TargetNearest);
    gun->GetComponent<Sub_Cannon>()->SetTypeTargetAttack(c.saveCode);
    EXPECT_EQ(Data(gun)->GetTypeTargetAttack(), c.mode) << c.button;
  }
}

TEST_F(CannonPanelTest, TerrainFiltersFollowTheButtons) {
  StartWith({1});
  GameObject* gun = Place(1, Slots("Untagged").at(0));
  ASSERT_NE(gun, nullptr);
  Tap(gun);
  WaitPanelAtRest();
  // Land is the machine gun's terrain: turning it off leaves no flag.
  RunFrames(1);
  ASSERT_TRUE(Ui().objTerrainOn[1]->ActiveInHierarchy());
  Tap(Ui().objTerrainOn[1].Get());
  EXPECT_FALSE(Data(gun)->GetTypeTerrain(false).isLand);
  RunFrames(1);
  EXPECT_TRUE(Ui().objTerrainOff[1]->ActiveInHierarchy());
  Tap(Ui().objTerrainOff[1].Get());
  EXPECT_TRUE(Data(gun)->GetTypeTerrain(false).isLand);
}

TEST_F(CannonPanelTest, TheSpecialBoostsForEightSecondsThenRecharges) {
  StartWith({1});
  GameObject* gun = Place(1, Slots("Untagged").at(0));
  ASSERT_NE(gun, nullptr);
  Tap(gun);
  gun->GetComponent<Cannon_Control_Base>()->ChooseHellFire();
  EXPECT_FALSE(Data(gun)->isHellfiring);  // level 0
  EXPECT_FALSE(Live(Ui().tex_HellFire));
  Data(gun)->SetLevelCannon(1);
  gun->GetComponent<Cannon_Hellfire_Base>()->CheckHellfire();
  RunFrames(1);
  EXPECT_TRUE(Live(Ui().tex_HellFire));
  TapText(Ui().tex_HellFire);
  EXPECT_TRUE(Data(gun)->isHellfiring);
  RunFrames(2);
  EXPECT_EQ(Text(Ui().tex_HellFire), Tex::HellFiring());
  RunGameSeconds(8.2f);
  EXPECT_FALSE(Data(gun)->isHellfiring);
  EXPECT_LT(Data(gun)->GetPersentHellFire(), 99.f);
  RunGameSeconds(21);  // level 1 recharges in 20 s
  EXPECT_FLOAT_EQ(Data(gun)->GetPersentHellFire(), 100);
  EXPECT_TRUE(Data(gun)->isCanClickHellfire);
  // Automatic: fired at the next check once ready.
  RunFrames(1);
  Tap(Ui().objBtnAutoHellfireOff.Get());
  EXPECT_TRUE(Data(gun)->GetIsAutoHellFire());
  gun->GetComponent<Cannon_Hellfire_Base>()->CheckHellfire();
  EXPECT_TRUE(Data(gun)->isHellfiring);
  RunFrames(1);
  Tap(Ui().objBtnAutoHellfireOn.Get());
  EXPECT_FALSE(Data(gun)->GetIsAutoHellFire());
}

}  // namespace
