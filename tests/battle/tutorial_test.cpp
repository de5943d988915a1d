// The first battle's tutorial and the first-play dialogue as a new player meets them: a fresh
// install opens map 1, the dialogue is tapped through, the intro ship lands and the tutorial leads
// through the hero, the machine gun, its slot, its selection, automatic fire and the upgrade.
// Also when they do not run, the skip button, the one-step slot check, the ship's fallback and
// shakes. With BRAKMOOR_SHOTS=<folder> the walk-through writes a picture of every step in English,
// Vietnamese and Russian.
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "app/flow/control_click_pobup.h"
#include "app/flow/loading_door.h"
#include "app/motion/move_obj_to_pos.h"
#include "app/motion/vibrate_camera.h"
#include "battle/intro/load_sceen_when_first_play.h"
#include "battle/intro/space_ship_map1.h"
#include "battle/intro/tutorial_play_game.h"
#include "battle/intro/tutorial_steps.h"
#include "battle/roads/direction_enemy_control.h"
#include "battle/ui/zoom_camera.h"
#include "cannons/cannon_data_in_obj.h"
#include "cannons/cannon_parts.h"
#include "cannons/choose_obj_on_to_play_put_map.h"
#include "cannons/creat_obj.h"
#include "cannons/info_cannon_choosed.h"
#include "data/player_old.h"
#include "engine/render_sdl.h"
#include "engine/storage.h"
#include "heroes/sub_hero.h"
#include "tests/battle/end_fixture.h"
#include "text/tex.h"
#include "text/text_in_obj.h"
#include "text/typewriter.h"

namespace {

using engine::GameObject;
using engine::Input;
using engine::Vector2;
using engine::Vector3;

class TutorialTest : public EndFixture {
 protected:
  static Tutorial_PlayGame* Tuto() {
    GameObject* o = Find("Tutorial_PlayGame");
    return o ? o->GetComponent<Tutorial_PlayGame>() : nullptr;
  }
  static LoadSceenWhenFirstPlay* Talk() { return engine::World::Get().FindObjectOfType<LoadSceenWhenFirstPlay>(true); }
  static GameObject* TalkRoot() { return Find("TalkRoot"); }
  static bool Shown(const engine::Ref<GameObject>& o) { return o && o->ActiveInHierarchy(); }
  static std::vector<GameObject*> Cannons() {
    std::vector<GameObject*> out;
    for (GameObject* o : engine::World::Get().FindAllWithTag("deadly"))
      if (o->name.find("Cannon_") != std::string::npos) out.push_back(o);
    return out;
  }
  static std::string OneLine(std::string s) {
    for (char& c : s)
      if (c == '\n') c = ' ';
    return s;
  }
  static Vector2 ScreenOfWorld(const Vector3& w) { return Vector2(engine::Camera::main()->WorldToScreenPoint(w)); }

  /// Taps the dialogue on through both lines until its closing has run.
  void TalkThrough(const std::function<void(const std::string&)>& shot) {
    LoadSceenWhenFirstPlay* d = Talk();
    ASSERT_NE(d, nullptr);
    ASSERT_GE(RunUntil([d] { return Shown(d->objHand); }, 1500), 0);
    EXPECT_EQ(OneLine(d->enemyTalk.texRun->tex->text), Tex::EnemyTalk1());
    shot("1_enemy_line");
    Tap(Find("BtnNextTalk"));
    EXPECT_EQ(d->indexTalk, 1);
    RunFrames(1);
    EXPECT_FALSE(Shown(d->objHand));  // hidden while the hero's line comes
    ASSERT_GE(RunUntil([d] { return Shown(d->objHand); }, 1500), 0);
    EXPECT_EQ(OneLine(d->heroTalk.texRun->tex->text), Tex::HeroTalk3());
    EXPECT_EQ(d->indexTalk, 2);  // the hero's animation has asked for the last tap
    shot("2_hero_line");
    Tap(Find("BtnNextTalk"));
    ASSERT_GE(RunUntil([] { return LoadSceenWhenFirstPlay::isFinishTalk; }, 300), 0);
    EXPECT_TRUE(LoadSceenWhenFirstPlay::isStartZoomStatic);
    EXPECT_TRUE(LoadSceenWhenFirstPlay::isStartHeroMoveStatic);
    EXPECT_FALSE(TalkRoot()->activeSelf());
  }

  /// The whole tutorial from the ship's arrival to the upgrade, one step after the other.
  void WalkThrough(const std::function<void(const std::string&)>& shot) {
    Tutorial_PlayGame* t = Tuto();
    ASSERT_NE(t, nullptr);
    ASSERT_GE(RunUntil([t] { return t->gameObject->activeSelf(); }, 600), 0);  // the ship has landed
    EXPECT_TRUE(SpaceShipMap1::instan->isArrived);
    EXPECT_TRUE(DirectionEnemyControl::instan->gameObject->activeSelf());
    EXPECT_EQ(Tutorial_PlayGame::indexNext, -1);
    EXPECT_EQ(ControlClickPobup::GetPobupDisplaying(), TypePobup::Tutorial);
    RunFrames(20);
    shot("3_hero_button");

    // Only the expected tap counts: the bar's machine gun does nothing yet.
    GameObject* bar = Find("BtnOnToPlay");
    GameObject* gunButton = bar->transform.GetChild(0);
    Tap(gunButton);
    EXPECT_FALSE(ChooseObjOnToPlayPutMap::isPuttingObj);
    EXPECT_EQ(Tutorial_PlayGame::indexNext, -1);

    Tap(t->posBtnHero.Get());
    EXPECT_EQ(Tutorial_PlayGame::indexNext, 0);
    EXPECT_TRUE(Shown(t->posTargetHeroMove));
    EXPECT_FALSE(Shown(t->posBtnHero));
    RunFrames(20);
    shot("4_hero_target");

    Sub_Hero* hero = Sub_Hero::instan.Get();
    GameObject* point = Find("TutorialHeroMovePoint");
    const float before = Vector2::Distance(Vector2(hero->transform().Position()), Vector2(point->transform.Position()));
    Tap(t->posTargetHeroMove.Get());
    EXPECT_EQ(Tutorial_PlayGame::indexNext, 1);
    RunFrames(40);
    EXPECT_LT(Vector2::Distance(Vector2(hero->transform().Position()), Vector2(point->transform.Position())),
              before - 0.5f);  // the hero walks there
    shot("5_machine_gun_button");

    // The press on the machine gun starts its drag; the drag ends on the marked slot.
    const Vector3 slot = t->posPutCannon1->transform.Position();
    const Vector2 from = ScreenOf(t->posBtnCannonMachineGun.Get());
    Input::QueuePointerDown(from);
    RunFrames(1);
    EXPECT_EQ(Tutorial_PlayGame::indexNext, 2);
    EXPECT_TRUE(ChooseObjOnToPlayPutMap::isPuttingObj);
    EXPECT_TRUE(t->isPuttingCannon);
    RunFrames(40);
    shot("6_drag_hint");
    const Vector3 near{slot.x + 1.6f, slot.y - 1.2f, 0};
    for (int i = 1; i <= 10; ++i) {
      Input::QueuePointerMove(from + (ScreenOfWorld(near) - from) * (static_cast<float>(i) / 10));
      RunFrames(1);
    }
    EXPECT_TRUE(Shown(t->objCheckPutCannon));  // the drag marker follows the finger away from the slot
    shot("7_drag_marker");
    for (int i = 1; i <= 6; ++i) {
      Input::QueuePointerMove(ScreenOfWorld(near) + (ScreenOfWorld(slot) - ScreenOfWorld(near)) * (i / 6.f));
      RunFrames(1);
    }
    EXPECT_FALSE(Shown(t->objCheckPutCannon));  // within 0.5 of the slot over a free place: gone for good
    EXPECT_FALSE(t->isPuttingCannon);
    Input::QueuePointerUp(ScreenOfWorld(slot));
    RunFrames(5);
    ASSERT_EQ(Cannons().size(), 1u);
    EXPECT_LT(Vector2::Distance(Vector2(Cannons()[0]->transform.Position()), Vector2(slot)), 0.01f);
    EXPECT_EQ(Tutorial_PlayGame::indexNext, 3);
    RunFrames(20);
    shot("8_select_cannon");

    Tap(t->posClickCannon1.Get());
    RunFrames(3);
    EXPECT_TRUE(InfoCannonChoosed::control);
    EXPECT_EQ(Tutorial_PlayGame::indexNext, 4);
    RunFrames(40);  // the panel slides in
    shot("9_auto_fire");

    auto* data = Cannons()[0]->GetComponent<Cannon_Data_InObj>();
    ASSERT_NE(data, nullptr);
    EXPECT_FALSE(data->GetIsAutoHellFire());
    Tap(t->posAutoHellfire.Get());
    EXPECT_EQ(Tutorial_PlayGame::indexNext, 5);
    EXPECT_TRUE(data->GetIsAutoHellFire());
    RunFrames(20);
    shot("10_upgrade");

    auto* control = Cannons()[0]->GetComponent<Cannon_Control_Base>();
    Tap(t->posPutUplevelCannon.Get());
    EXPECT_TRUE(control && control->IsUpLeveling());
    EXPECT_TRUE(Tutorial_PlayGame::isTutoFinish);
    EXPECT_FALSE(Tutorial_PlayGame::IsTutorialPlayGame());
    EXPECT_FALSE(t->gameObject->activeSelf());
    EXPECT_NE(ControlClickPobup::GetPobupDisplaying(), TypePobup::Tutorial);
    RunFrames(30);
    shot("11_done");
  }
};

TEST_F(TutorialTest, AFreshInstallIsTaughtTheFirstBattleToItsEnd) {
  StartApp();
  ASSERT_GE(RunUntil([] { return Scene() == "PlayGame" && Sub_DoorLoading::IsOpenFinish(); }, 600), 0);
  EXPECT_TRUE(Tutorial_PlayGame::IsTutorialPlayGame());
  EXPECT_FALSE(Shown(Talk()->objBtnSkipp));  // the first dialogue ever has no skip button
  EXPECT_EQ(Int("LoadSceenWhenFirstPlay111"), 1);
  // The opening zoom and the hero wait for the dialogue.
  RunSeconds(3);
  EXPECT_NEAR(engine::Camera::main()->orthographicSize, 4, 1e-3);
  EXPECT_FALSE(SpaceShipMap1::instan->isOnThis);
  TalkThrough([](const std::string&) {});
  WalkThrough([](const std::string&) {});
}

TEST_F(TutorialTest, ItRunsOnlyInCampaignBattlesOfMapOneAtDifficultyOne) {
  struct Case {
    int map, mode, difficulty;
    bool runs;
  };
  for (const Case c :
       {Case{1, 0, 1, true}, Case{1, 0, 2, false}, Case{2, 0, 1, false}, Case{1, 1, 1, false}, Case{1, 2, 1, false}}) {
    SCOPED_TRACE("map " + std::to_string(c.map) + " mode " + std::to_string(c.mode) + " difficulty " +
                 std::to_string(c.difficulty));
    keepTutorial = true;
    StartBattle(c.map, c.mode, c.difficulty);
    EXPECT_EQ(Tutorial_PlayGame::IsTutorialPlayGame(), c.runs);
    EXPECT_EQ(static_cast<bool>(Tutorial_PlayGame::instan), c.runs);
    EXPECT_EQ(ControlClickPobup::GetPobupDisplaying() == TypePobup::Tutorial, c.runs);
    RunSeconds(20);
    if (Tutorial_PlayGame* t = Tuto()) EXPECT_FALSE(t->gameObject->activeSelf());
  }
}

TEST_F(TutorialTest, EveryNewBattleOfMapOneStartsTheTutorialOverAndTheSkipEndsIt) {
  keepTutorial = true;
  StartBattle(1);
  Tuto()->FinishTutorialPlayGame();
  ASSERT_FALSE(Tutorial_PlayGame::IsTutorialPlayGame());
  // The next battle there: the finish of the last one no longer counts once the scene loads.
  engine::Storage::SetInt("LoadSceenWhenFirstPlay111", 1);
  StartBattle(1);
  EXPECT_TRUE(Tutorial_PlayGame::IsTutorialPlayGame());
  ASSERT_TRUE(Tutorial_PlayGame::instan);
  LoadSceenWhenFirstPlay* d = Talk();
  ASSERT_TRUE(Shown(d->objBtnSkipp));  // from the second dialogue on
  GameObject* old = PlayerOld::instan ? PlayerOld::instan->gameObject : nullptr;
  Tap(d->objBtnSkipp.Get());
  EXPECT_TRUE(Tutorial_PlayGame::isTutoFinish);
  EXPECT_FALSE(Tutorial_PlayGame::instan);
  EXPECT_NE(ControlClickPobup::GetPobupDisplaying(), TypePobup::Tutorial);
  EXPECT_FALSE(Shown(d->objBtnSkipp));
  if (old) EXPECT_FALSE(old->ActiveInHierarchy());
  // The dialogue goes on by itself; the zoom no longer waits for it.
  EXPECT_TRUE(TalkRoot()->activeSelf());
  ASSERT_GE(RunUntil([] { return SpaceShipMap1::instan->isOnThis; }, 600), 0);
  EXPECT_FALSE(LoadSceenWhenFirstPlay::isFinishTalk);
  EXPECT_TRUE(TalkRoot()->activeSelf());
}

TEST_F(TutorialTest, WithoutATutorialTheSkipEndsTheDialogueAndItsClosingRunsOnce) {
  engine::Storage::SetInt("LoadSceenWhenFirstPlay111", 1);
  keepTutorial = true;
  StartBattle(2);
  LoadSceenWhenFirstPlay* d = Talk();
  ASSERT_TRUE(Shown(d->objBtnSkipp));
  RunSeconds(5);  // the enemy's line has begun
  Tap(d->objBtnSkipp.Get());
  EXPECT_TRUE(d->isEndTalk);
  EXPECT_FALSE(d->enemyTalk.moveTalk->gameObject->activeSelf());
  ASSERT_GE(RunUntil([] { return LoadSceenWhenFirstPlay::isFinishTalk; }, 300), 0);
  EXPECT_TRUE(LoadSceenWhenFirstPlay::isStartZoomStatic);
  EXPECT_FALSE(TalkRoot()->activeSelf());
  // Later calls change nothing: the closing does not run again.
  d->NextTalk();
  d->NextTalk();
  EXPECT_EQ(d->aniHero->CurrentStateName(), "End");
}

TEST_F(TutorialTest, OnOtherDifficultiesTheDialogueClosesAtOnceAndStoresNothing) {
  keepTutorial = true;
  StartBattle(2, 0, 2);
  EXPECT_FALSE(TalkRoot()->activeSelf());
  EXPECT_EQ(Int("LoadSceenWhenFirstPlay111", -1), -1);
  RunSeconds(8);
  EXPECT_FALSE(LoadSceenWhenFirstPlay::isStartZoomStatic);
  EXPECT_FALSE(LoadSceenWhenFirstPlay::isStartHeroMoveStatic);
  EXPECT_FALSE(LoadSceenWhenFirstPlay::isFinishTalk);
  EXPECT_FALSE(LoadSceenWhenFirstPlay::IsTalkRunning());
}

TEST_F(TutorialTest, TheSlotTapAdvancesOneStepAndMakesACannonOnlyWhenNoneStands) {
  for (bool cannonFirst : {false, true}) {
    SCOPED_TRACE(cannonFirst ? "a cannon already stands" : "no cannon yet");
    keepTutorial = true;
    StartBattle(1);
    Tutorial_PlayGame* t = Tuto();
    auto* creator = Find("CannonMoveFlowHand1")->GetComponent<CreatObjBase>();
    if (cannonFirst) creator->CreatCannonTutorial({4, -0.5f, 0});
    for (int i = 0; i < 3; ++i) t->ClickOkay();  // at step 2
    auto* put = t->posPutCannon1->GetComponent<Tutorial_PosPutCannon>();
    put->ChooseThis();
    RunFrames(5);
    EXPECT_EQ(Tutorial_PlayGame::indexNext, 3);
    ASSERT_EQ(Cannons().size(), 1u);
    if (!cannonFirst)
      EXPECT_LT(Vector2::Distance(Vector2(Cannons()[0]->transform.Position()),
                                  Vector2(t->posPutCannon1->transform.Position())),
                0.01f);
  }
}

TEST_F(TutorialTest, TheShipShakesFortyThenEightyTicksAndAHungZoomStillBringsTheMarkers) {
  keepTutorial = true;
  StartBattle(1, 0, 2);  // map 1 without the tutorial
  SpaceShipMap1* ship = SpaceShipMap1::instan.Get();
  ASSERT_NE(ship, nullptr);
  ZoomMoveCamera::ZoomCamera::instan->StopIEZoom();  // the opening zoom never reaches the ship
  RunFrames(2);
  EXPECT_FALSE(DirectionEnemyControl::instan->gameObject->activeSelf());
  EXPECT_FALSE(ship->gameObject->activeSelf());
  ship->VibrateCamera1();
  EXPECT_EQ(VibrateCamera::timeVibrate, 40);
  ship->VibrateCamera1();
  EXPECT_EQ(VibrateCamera::timeVibrate, 80);
  const double t0 = engine::Time::time;
  ASSERT_GE(RunUntil([] { return DirectionEnemyControl::instan->gameObject->activeSelf(); }, 1000), 0);
  EXPECT_NEAR(engine::Time::time - t0, 12, 0.2);  // game time
  EXPECT_TRUE(ship->isArrived);
}

// ---- Pictures of every step ----

class TutorialShots : public TutorialTest {
 protected:
  void SetUp() override {
    TutorialTest::SetUp();
    const char* dir = std::getenv("BRAKMOOR_SHOTS");
    if (!dir) GTEST_SKIP() << "set BRAKMOOR_SHOTS to a folder to write the screenshots";
    folder = dir;
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(engine::Renderer2D::Init(nullptr));
  }
  void TearDown() override {
    engine::Renderer2D::Shutdown();
    TutorialTest::TearDown();
  }
  std::string folder;
};

TEST_F(TutorialShots, EveryStepInEveryLanguage) {
  for (int language : {0, 1, 2}) {
    Tex::SetLanguage(language);
    engine::Storage::SetInt("LanguageFirstInstallBrakmoor", 1);
    engine::Storage::SetInt("LoadSceenWhenFirstPlay111", 0);
    keepTutorial = true;
    StartBattle(1);
    auto shot = [this, language](const std::string& name) {
      RunFrames(1);
      EXPECT_TRUE(engine::Renderer2D::SavePng(folder + "/tutorial_" + std::to_string(language) + "_" + name + ".png"));
    };
    TalkThrough(shot);
    WalkThrough(shot);
  }
}

}  // namespace
