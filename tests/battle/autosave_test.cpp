// The mid-battle autosave and the load-wave board through the headless loop: where saves are
// written, what they hold, the board and the defeat board's choice, and a player who plays map 3
// to wave 5, quits, starts the game again and continues at wave 3 from the defeat board.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/flow/control_click_pobup.h"
#include "app/flow/loading_door.h"
#include "battle/roads/direction_enemy_control.h"
#include "battle/roads/sub_direction_enemy_move.h"
#include "battle/save/save_format.h"
#include "battle/save/save_scene.h"
#include "battle/ui/sub_save_scene.h"
#include "cannons/btn_item_free.h"
#include "cannons/cannon_parts.h"
#include "cannons/control/cannon_control_parts.h"
#include "cannons/sub_item.h"
#include "data/data_money_game.h"
#include "engine/input.h"
#include "heroes/hero_life.h"
#include "screens/on_to_play_buttons.h"
#include "tests/cannons/placement_fixture.h"

namespace {

using engine::GameObject;
using engine::Storage;
using engine::Vector2;
using engine::Vector3;
using P = Cannon_GetDataCommond::TypePowerUp;

class AutosaveTest : public PlacementFixture {
 protected:
  void SetUp() override {
    PlacementFixture::SetUp();
    Storage::SetInt("FirstInstallApp", 1);
  }
  void TearDown() override {
    Data_MapExpStar::SetMapBranch(false);
    Data_MapExpStar::SetPlayMapGift(false);
    PlacementFixture::TearDown();
  }

  static std::string Stored(int wave) { return Storage::GetString(SaveScene::SaveScene::KeyOfWave(wave)); }
  static IntityWaveSave Read(int wave) {
    IntityWaveSave s;
    std::string error;
    std::vector<std::string> skipped;
    EXPECT_TRUE(SaveScene::ParseSaveString(Stored(wave), wave, s, error, skipped)) << error;
    return s;
  }
  static GameObject* BarCannon(int kind) {
    for (auto* b : engine::World::Get().FindObjectsOfType<ObjButtonOnToPlayCannon>())
      if (b->sub_OnToPlay && b->sub_OnToPlay->indexThis == kind) return b->gameObject;
    return nullptr;
  }
  static GameObject* BarItem(int item) {
    for (auto* b : engine::World::Get().FindObjectsOfType<ObjButtonOnToPlayItem>())
      if (b->sub_OnToPlay && b->sub_OnToPlay->indexThis == item) return b->gameObject;
    return nullptr;
  }
  /// The active cannon standing on the point, or nullptr.
  static GameObject* CannonAt(const Vector3& at) {
    for (auto* c : engine::World::Get().FindObjectsOfType<Sub_Cannon>())
      if (c->gameObject->ActiveInHierarchy() &&
          Vector2::Distance(Vector2(c->transform().Position()), Vector2(at)) < 1e-3f)
        return c->gameObject;
    return nullptr;
  }
  GameObject* Place(int kind, int slot) {
    GameObject* s = Slot(slot);
    DragTo(BarCannon(kind), s->transform.Position());
    return CannonAt(s->transform.Position());
  }
  /// An active item of the kind standing on the point (the map's own items stand elsewhere).
  static bool ItemAt(int kind, const Vector2& at) {
    for (auto* i : engine::World::Get().FindObjectsOfType<Sub_Item>())
      if (i->gameObject->ActiveInHierarchy() && i->GetIndexToGetData() == kind &&
          Vector2::Distance(Vector2(i->transform().Position()), at) < 1e-3f)
        return true;
    return false;
  }

  /// Runs the battle as a player who taps every wave's markers and whose cannons kill whatever
  /// comes, until the new-wave hooks of the 0-based wave have fired.
  void PlayUntilWaveHooks(int waveIndex, int maxFrames = 30000) {
    int fired = -1;
    Sub_GamePlay::deleWhenNewWave.Add(nullptr, [&fired](int w) { fired = w; });
    for (int f = 0; f < maxFrames; ++f) {
      RunFrames(1);
      if (fired >= waveIndex) break;
      if (f % 10 != 0) continue;
      for (auto* markers : engine::World::Get().FindObjectsOfType<DirectionEnemyControl>())
        for (auto& m : markers->lisDirectionEnemy)
          if (m && m->gameObject->activeSelf()) {
            markers->OffAllDirec();
            break;
          }
      KillAll();
    }
    ASSERT_GE(fired, waveIndex) << "time " << engine::Time::time << " scale " << engine::Time::timeScale << " wave "
                                << Sub_GamePlay::GetWaveCurrent() << " frames " << engine::Time::frameCount << " live "
                                << CheckLisEnemy::lisEnemyOn.size() << " released "
                                << Sub_DirectionEnemyMove::isOkNextWaveAppearEnemy << " cannoned "
                                << Sub_GamePlay::isAppearCannoned << " marker " << (Find("DirectionEnemy0") != nullptr)
                                << " finish " << CallEnemyAppear::isCallEnemyFinish;
  }
  void Back() {
    RunFrames(11);
    engine::Input::QueueBackKey();
    RunFrames(2);
  }
  static GameObject* Board() { return Find("BoardSaveScene"); }
  static SaveScene::Btn_ChooseWave* WaveButton(int wave) {
    GameObject* o = Find("WAVE " + std::to_string(wave));
    return o ? o->GetComponent<SaveScene::Btn_ChooseWave>() : nullptr;
  }
  /// Loses the battle and waits for the defeat board.
  void LoseBattle() {
    Sub_GamePlay::SetHeartStatic(1);
    Sub_GamePlay::AddHeartControlStatic(-1);
    ASSERT_GE(RunUntil([] { return EndGame::isEndGame; }, 400), 0);
    RunFrames(5);
  }
};

// Map 1 (protect-ship stage 1 and castle map 1 alike), branch maps and gift maps write nothing and
// hide the auto-save label; map 3 writes wave 1 as its hooks fire.
TEST_F(AutosaveTest, SavesAreWrittenOnlyWhereTheyMayBe) {
  struct Case {
    const char* name;
    int map, mode;
    bool branch, gift, saves;
  };
  const Case cases[] = {{"map 1", 1, 0, false, false, false},
                        {"protect-ship stage 1", 1, 1, false, false, false},
                        {"branch map", 3, 0, true, false, false},
                        {"gift map", 3, 0, false, true, false},
                        {"map 3", 3, 0, false, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Data_MapExpStar::SetMapBranch(c.branch);
    Data_MapExpStar::SetPlayMapGift(c.gift);
    StartBattle(c.map, c.mode);
    PlayUntilWaveHooks(0);
    EXPECT_EQ(!Stored(1).empty(), c.saves);
    EXPECT_EQ(Find("ObjAutoSave")->activeSelf(), c.saves);
    Data_MapExpStar::SetMapBranch(false);
    Data_MapExpStar::SetPlayMapGift(false);
  }
}

// A save holds the live cannons with their state and slot, the items that stay on the map, the
// counters and 0_0_0 for a battle without its hero; a sold cannon is left out of later saves.
TEST_F(AutosaveTest, AWaveSaveHoldsWhatStandsOnTheMap) {
  FillBar({1, 4, 2}, {1});
  StartBattle(3);
  WithoutHero();
  RunFrames(400);
  Sub_GamePlay::SetMoneyStatic(5000);
  GameObject* gun = Place(1, 0);
  GameObject* rocket = Place(4, 5);
  GameObject* slow = Place(2, 2);
  ASSERT_TRUE(gun && rocket && slow);
  auto* s = slow->GetComponent<Sub_Cannon>();
  s->Setlevel(2);
  s->SetIsAutoHellfire(true);
  s->SetTypeTargetAttack(3);
  DragTo(BarItem(1), {-8, 4, 0});
  PlayUntilWaveHooks(1);
  const IntityWaveSave w1 = Read(2);
  EXPECT_EQ(w1.heartWave, Sub_GamePlay::GetHeartStatic());
  EXPECT_EQ(w1.money, Data_MoneyGame::GetMoney());
  EXPECT_EQ(w1.posHeroAppear.x, 0);
  EXPECT_EQ(w1.posHeroAppear.y, 0);
  ASSERT_EQ(w1.lisIntityCannon.size(), 3u);
  EXPECT_EQ(w1.lisIntityCannon[0].index, 1);
  EXPECT_EQ(w1.lisIntityCannon[0].idLandParent, 0);
  EXPECT_EQ(w1.lisIntityCannon[1].idLandParent, 5);
  const IntityCannonSave& c = w1.lisIntityCannon[2];
  EXPECT_EQ(c.index, 2);
  EXPECT_EQ(c.level, 2);
  EXPECT_TRUE(c.isAutoHellfire);
  EXPECT_EQ(c.typeTarget, 3);
  EXPECT_EQ(c.idLandParent, 2);
  ASSERT_EQ(w1.lisIntityItemSave.size(), 1u);
  EXPECT_EQ(w1.lisIntityItemSave[0].index, 1);

  rocket->GetComponent<Cannon_Control_Base>()->SellThisCannon();
  PlayUntilWaveHooks(2);
  const IntityWaveSave w2 = Read(3);
  ASSERT_EQ(w2.lisIntityCannon.size(), 2u);
  EXPECT_EQ(w2.lisIntityCannon[1].index, 2);
}

// The board opens by itself 5 s into a battle started from the map screen when wave 2 has a save,
// lists the map's five waves (off without a save, or with a refused one), and the back key slides
// it out; a Retry does not open it again.
TEST_F(AutosaveTest, TheBoardOpensFromTheMapScreenAndListsTheWaves) {
  Data_MapExpStar::mapCurrent = 3;
  Data_MapExpStar::SetTypeLevelPlay(1);
  Storage::SetString(SaveScene::SaveScene::KeyOfWave(2), "0;0;300;12;0_0_0;");
  Storage::SetString(SaveScene::SaveScene::KeyOfWave(4), "0;0;300;12;0_0_0");  // five fields: refused
  // The old key form, without the separator, is not read.
  Storage::SetString("PKVRT133", "0;0;300;9;0_0_0;");
  CaptureLog();
  // Through the title, so the app's loading door and back key are there.
  StartApp();
  ASSERT_GE(RunUntil([] { return Scene() == "StartGame" && Sub_DoorLoading::IsOpenFinish(); }, 400), 0);
  Sub_SaveScene::isPlayFromBtnPlayChooseMap = true;
  StartBattle(3);
  EXPECT_FALSE(Sub_SaveScene::isPlayFromBtnPlayChooseMap);
  const double start = engine::Time::time;
  RunUntil([] { return Board()->activeSelf(); }, 1000);
  EXPECT_NEAR(engine::Time::time - start, 5, 0.05);
  EXPECT_EQ(ControlClickPobup::GetPobupDisplaying(), TypePobup::BoardSaveScene);
  RunFrames(40);
  for (int wave = 1; wave <= 5; ++wave) {
    SCOPED_TRACE(wave);
    ASSERT_NE(WaveButton(wave), nullptr);
    EXPECT_EQ(WaveButton(wave)->IsOn(), wave == 2);
    EXPECT_EQ(WaveButton(wave)->objDark->activeSelf(), wave != 2);
  }
  EXPECT_EQ(WaveButton(2)->texHeartGame->GetTex(), "Heart 12");
  EXPECT_EQ(WaveButton(2)->texNameWave->GetTex(), "WAVE 2");
  EXPECT_FALSE(WaveButton(6)->gameObject->activeSelf());
  EXPECT_EQ(LogCount("refused"), 1);
  Tap(Under(Board(), "BtnClose"));
  RunFrames(60);
  EXPECT_FALSE(Board()->activeSelf());
  EXPECT_EQ(ControlClickPobup::GetPobupDisplaying(), TypePobup::None);
  // The back key closes it too.
  Sub_SaveScene::instan->OnBoardSaveScene();
  RunFrames(40);
  ASSERT_TRUE(Sub_DoorLoading::IsOpenFinish());
  Back();
  RunFrames(60);
  EXPECT_FALSE(Board()->activeSelf());
  EXPECT_EQ(ControlClickPobup::GetPobupDisplaying(), TypePobup::None);

  engine::SceneManager::LoadScene("PlayGame");  // as Retry does
  RunSeconds(8);
  EXPECT_FALSE(Board()->activeSelf());
}

// The defeat board offers Retry where no save can exist, and the load-wave button where wave 1
// has a save; a first install's board has no way back to the map.
TEST_F(AutosaveTest, TheDefeatBoardOffersRetryOrTheLoadWaveButton) {
  struct Case {
    const char* name;
    int map;
    bool save, gift, firstInstall, loadWave;
  };
  const Case cases[] = {{"map 1", 1, true, false, false, false},
                        {"map 3 without a save", 3, false, false, false, false},
                        {"map 3 gift map", 3, true, true, false, false},
                        {"map 3 with a save", 3, true, false, false, true},
                        {"first install", 3, true, false, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Storage::SetInt("FirstInstallApp", c.firstInstall ? 0 : 1);
    Data_MapExpStar::SetPlayMapGift(c.gift);
    Data_MapExpStar::mapCurrent = c.map;
    if (c.save) Storage::SetString(SaveScene::SaveScene::KeyOfWave(1), "0;0;300;20;0_0_0;");
    StartBattle(c.map);
    LoseBattle();
    GameObject* defeat = Find("Defeat");
    EXPECT_EQ(Under(defeat, "BtnLoadWave")->activeSelf(), c.loadWave);
    EXPECT_EQ(Under(defeat, "BtnPlayAgain")->activeSelf(), !c.loadWave);
    EXPECT_EQ(Under(defeat, "BtnContinue")->activeSelf(), !c.firstInstall);
    Storage::DeleteKey(SaveScene::SaveScene::KeyOfWave(1));
    Data_MapExpStar::SetPlayMapGift(false);
  }
}

// What must work: map 3 played to wave 5, the game quit and started again, the load-wave board
// opened from the defeat board, and the battle continued at wave 3 with what that save held.
TEST_F(AutosaveTest, ContinueAtWaveThreeAfterTheGameWasStartedAgain) {
  FillBar({1, 4, 2}, {1});
  StartBattle(3);
  RunFrames(400);
  Sub_GamePlay::SetMoneyStatic(5000);
  GameObject* gun = Place(1, 0);     // damage slot
  GameObject* rocket = Place(4, 5);  // range slot
  GameObject* slow = Place(2, 2);
  ASSERT_TRUE(gun && rocket && slow);
  const float gunDamage = gun->GetComponent<Cannon_Data_InObj>()->GetDamage(-1);
  const float rocketRange = rocket->GetComponent<Cannon_Data_InObj>()->GetRangerShort(-1);
  DragTo(BarItem(1), {-8, 4, 0});
  PlayUntilWaveHooks(1);
  // Between waves 2 and 3 the player loses hearts, spends money, levels a cannon and has a free
  // bomb ready.
  Sub_GamePlay::SetHeartStatic(17);
  Sub_GamePlay::SetMoneyStatic(1234);
  slow->GetComponent<Sub_Cannon>()->Setlevel(1);
  slow->GetComponent<Sub_Cannon>()->SetTypeTargetAttack(4);
  BtnItemBoomFree::instan->SetNumberItem(1);
  PlayUntilWaveHooks(2);
  const std::string wave3 = Stored(3);
  const IntityWaveSave saved = Read(3);
  // What the player had as wave 3 began (kills pay after the money was set).
  EXPECT_EQ(saved.heartWave, 17);
  EXPECT_GE(saved.money, 1234);
  EXPECT_EQ(saved.lisIntityCannon.size(), 3u);
  Sub_GamePlay::SetHeartStatic(9);
  PlayUntilWaveHooks(4);
  ASSERT_FALSE(Stored(5).empty());
  EXPECT_EQ(Read(5).heartWave, 9);

  Restart();
  Storage::SetInt("FirstInstallApp", 1);
  StartBattle(3);
  RunSeconds(3);
  LoseBattle();
  ASSERT_TRUE(Find("BtnLoadWave")->activeSelf());
  Tap(Find("BtnLoadWave"));
  RunFrames(40);
  ASSERT_TRUE(Board()->activeSelf());
  for (int wave = 1; wave <= 5; ++wave) EXPECT_TRUE(WaveButton(wave)->IsOn()) << wave;
  EXPECT_EQ(WaveButton(3)->texHeartGame->GetTex(), "Heart " + std::to_string(saved.heartWave));
  Tap(WaveButton(3)->gameObject);
  RunSeconds(0.5f);

  EXPECT_FALSE(EndGame::isEndGame);
  EXPECT_EQ(Spawner()->waveStart, 2);
  EXPECT_EQ(Sub_GamePlay::GetHeartStatic(), saved.heartWave);
  EXPECT_EQ(Data_MoneyGame::GetMoney(), saved.money);
  EXPECT_EQ(BtnItemBoomFree::instan->GetNumberItem(), saved.numberItemBoomFree);
  EXPECT_EQ(BtnItemBoomFree::instan->GetNumberItem(), 1);
  // The hero's first walk goes to where it stood.
  EXPECT_EQ(PosFirstAppearHero::instan->GetPosMoveToTarget().x, saved.posHeroAppear.x);
  EXPECT_EQ(PosFirstAppearHero::instan->GetPosMoveToTarget().y, saved.posHeroAppear.y);
  EXPECT_FALSE(saved.posHeroAppear.x == 0 && saved.posHeroAppear.y == 0);
  const std::vector<Vector3> at = {Slot(0)->transform.Position(), Slot(5)->transform.Position(),
                                   Slot(2)->transform.Position()};
  GameObject* gun2 = CannonAt(at[0]);
  GameObject* rocket2 = CannonAt(at[1]);
  GameObject* slow2 = CannonAt(at[2]);
  ASSERT_TRUE(gun2 && rocket2 && slow2);
  // The slots' powers, as placement gives them: the cannons keep their damage and range, and a
  // cannon on a power slot cannot be moved off it.
  EXPECT_EQ(gun2->GetComponent<Cannon_Ranger_Base>()->typePowerUp, P::damage);
  EXPECT_FLOAT_EQ(gun2->GetComponent<Cannon_Data_InObj>()->GetDamage(-1), gunDamage);
  EXPECT_EQ(rocket2->GetComponent<Cannon_Ranger_Base>()->typePowerUp, P::ranger);
  EXPECT_FLOAT_EQ(rocket2->GetComponent<Cannon_Data_InObj>()->GetRangerShort(-1), rocketRange);
  EXPECT_EQ(slow2->GetComponent<Sub_Cannon>()->GetLevel(), 1);
  EXPECT_EQ(slow2->GetComponent<Sub_Cannon>()->GetTypeTarget(), 4);
  EXPECT_TRUE(ItemAt(1, {-8, 4}));
  // The wave starts at 3 and its save is written again with the restored state.
  PlayUntilWaveHooks(2);
  EXPECT_EQ(Control()->waveCurrent, 3);
  EXPECT_EQ(Read(3).heartWave, saved.heartWave);
  EXPECT_EQ(Read(3).lisIntityCannon.size(), saved.lisIntityCannon.size());
  EXPECT_FALSE(wave3.empty());
}

// A restored upgrade runs again without being paid twice, a save without a hero leaves the hero
// its map's own first walk, and a save whose records do not read keeps the rest.
TEST_F(AutosaveTest, RestoreResumesAnUpgradeFreeAndKeepsTheHerosOwnFirstWalk) {
  Data_MapExpStar::mapCurrent = 3;
  Data_MapExpStar::SetTypeLevelPlay(1);
  const Vector3 slot1{-2, 1.5f, 5};
  Storage::SetString(SaveScene::SaveScene::KeyOfWave(2),
                     "0;40;500;11;0_0_0;3:-2_1.5_5:0:100:False:1:1:True/42:1_1_5:0:100;4:0_0_5/7:-3_-2_5");
  CaptureLog();
  StartBattle(3);
  const Vector3 walk = PosFirstAppearHero::instan->GetPosMoveToTarget();
  Sub_SaveScene::instan->OnBoardSaveScene();
  RunFrames(40);
  Tap(WaveButton(2)->gameObject);
  RunSeconds(0.5f);
  EXPECT_EQ(Data_MoneyGame::GetMoney(), 500);
  EXPECT_EQ(BtnItemFlyFree::instan->GetIndexTime(), 40);
  GameObject* laser = CannonAt(slot1);
  ASSERT_NE(laser, nullptr);
  EXPECT_TRUE(laser->GetComponent<Sub_Cannon>()->GetIsUpLeving());
  RunUntil([laser] { return !laser->GetComponent<Sub_Cannon>()->GetIsUpLeving(); }, 1000);
  EXPECT_EQ(laser->GetComponent<Sub_Cannon>()->GetLevel(), 1);
  EXPECT_EQ(Data_MoneyGame::GetMoney(), 500);
  const Vector3 walkAfter = PosFirstAppearHero::instan->GetPosMoveToTarget();
  EXPECT_EQ(walkAfter.x, walk.x);
  EXPECT_EQ(walkAfter.y, walk.y);
  EXPECT_EQ(LogCount("record skipped"), 2);  // cannon kind 42, item kind 4
  EXPECT_TRUE(ItemAt(7, {-3, -2}));
}

// The 300-money video offer: no video is ever ready, so the first tap uses it up and pays nothing.
TEST_F(AutosaveTest, TheVideoOfferIsUsedUpWithoutAVideo) {
  StartBattle(3);
  RunFrames(5);
  const int money = Data_MoneyGame::GetMoney();
  Sub_SaveScene* board = Sub_SaveScene::instan.Get();
  board->ShowVideoAddMoney();
  EXPECT_TRUE(board->isRunShowVideoAddMoney);
  EXPECT_EQ(Data_MoneyGame::GetMoney(), money);
}

}  // namespace

namespace {

// Map 3's locked cannon is the map's, not the player's: a saved cannon on its spot is left out of
// the restore, the map puts its own cannon up again, locked behind the countdown of the restored
// wave, and the lock opens with the wave that opens it in play; other saved cannons come back.
TEST_F(AutosaveTest, ARestoredWaveLeavesTheMapsLockedCannonItsSpot) {
  Data_MapExpStar::mapCurrent = 3;
  Data_MapExpStar::SetTypeLevelPlay(1);
  const Vector3 mapSpot{4, 0, 5}, own{-2, 1.5f, 5};
  Storage::SetString(SaveScene::SaveScene::KeyOfWave(2),
                     "0;0;500;11;0_0_0;2:4_0_5:0:100:False:1:-1:False/2:-2_1.5_5:0:100:False:1:-1:False;");
  CaptureLog();
  StartBattle(3);
  Sub_SaveScene::instan->OnBoardSaveScene();
  RunFrames(40);
  Tap(WaveButton(2)->gameObject);
  RunSeconds(1.5f);
  int atMapSpot = 0;
  for (auto* c : engine::World::Get().FindObjectsOfType<Sub_Cannon>())
    if (c->gameObject->ActiveInHierarchy() &&
        Vector2::Distance(Vector2(c->transform().Position()), Vector2(mapSpot)) < 0.68f)
      ++atMapSpot;
  EXPECT_EQ(atMapSpot, 1) << "one cannon on the map's spot";
  GameObject* locked = CannonAt(mapSpot);
  ASSERT_NE(locked, nullptr);
  EXPECT_TRUE(locked->GetComponent<Cannon_Data_InObj>()->GetIsLock()) << "the map's own cannon, locked";
  EXPECT_EQ(locked->GetComponent<Sub_Cannon>()->GetIndexToGetData(), 1);
  ASSERT_NE(CannonAt(own), nullptr);
  EXPECT_EQ(LogCount("map's own cannon spot"), 1);
  PlayUntilWaveHooks(2);
  EXPECT_FALSE(locked->GetComponent<Cannon_Data_InObj>()->GetIsLock()) << "opened by the third wave";
  // The save of wave 3 keeps the player's cannon only.
  ASSERT_EQ(Read(3).lisIntityCannon.size(), 1u);
  EXPECT_EQ(Read(3).lisIntityCannon[0].posCannon.x, own.x);
}

}  // namespace
