// The scene teardown: a scene's listeners and lists do not outlive it.
#include <gtest/gtest.h>

#include "app/flow/loading_door.h"
#include "battle/check_lis_enemy.h"
#include "cannons/choose_obj_on_to_play_put_map.h"
#include "data/data_money_game.h"
#include "enemies/enemy_move_parent.h"
#include "engine/world.h"
#include "screens/map_to_select.h"
#include "screens/sub_ui_select_begin_play.h"
#include "tests/support/game_fixture.h"
#include "text/language_control.h"

namespace {

// Checks which static state survives a change of scene. One test enters the battle, fills static
// listener lists and two static data lists, leaves through the closing door and then fires each
// listener list it filled, expecting silence from all but the money one. The other narrows the
// moment of clearing to the scene load itself, by firing the language listeners before a load,
// right after it, and again after fifty frames of an undisturbed scene.
class TeardownTest : public GameFixture {};

TEST_F(TeardownTest, LeavingTheBattleClearsItsEventsAndListsButNotTheMoneyListeners) {
  engine::Storage::SetInt("FirstInstallApp", 1);
  StartApp();
  ASSERT_GE(RunUntil([] { return Sub_DoorLoading::IsOpenFinish(); }, 200), 0);
  engine::SceneManager::LoadScene("PlayGame");

  // Listeners without an owner would live for the whole run but for the teardown.
  int calls = 0;
  ChooseObjOnToPlayPutMap::deleWhenMoveMouse.Add(nullptr, [&calls](TypeObjMoving, engine::Vector3) { ++calls; });
  ChooseObjOnToPlayPutMap::deleWhenCancel.Add(nullptr, [&calls] { ++calls; });
  LanguageControl::deleWhenChangeChanguage.Add(nullptr, [&calls] { ++calls; });
  Sub_UISelectBeginPlay::deleWhenAppear.Add(nullptr, [&calls] { ++calls; });
  MapToSelect::deleOffSprPlayMapBranch.Add(nullptr, [&calls] { ++calls; });
  int money = 0;
  // Added with a null owner like the five above, so a different outcome can only come from how
  // this list is treated at the teardown.
  Data_MoneyGame::deleWhenChangeMoney.Add(nullptr, [&money] { ++money; });
  Enemy_Move_Parent::lisPosDelay = {{1, 2, 0}, {3, 4, 0}};
  CheckLisEnemy* registry = engine::World::Get().CreateObject("CheckLisEnemy")->AddComponent<CheckLisEnemy>();
  CheckLisEnemy::instan = registry;
  CheckLisEnemy::lisEnemyOn = {engine::World::Get().CreateObject("Enemy1")};

  // The load runs from the door's close callback, so frames have to pass before the scene name
  // changes.
  Sub_DoorLoading::CloseDoorStatic(TypeCloseDoor::loading, [] { engine::SceneManager::LoadScene("ChooseMap"); });
  ASSERT_GE(RunUntil([] { return Scene() == "ChooseMap"; }, 100), 0);

  // The five lists share one counter, so a single surviving listener is enough to lift it above 0.
  ChooseObjOnToPlayPutMap::deleWhenMoveMouse.Invoke(TypeObjMoving::cannon, {});
  ChooseObjOnToPlayPutMap::deleWhenCancel.Invoke();
  LanguageControl::deleWhenChangeChanguage.Invoke();
  Sub_UISelectBeginPlay::deleWhenAppear.Invoke();
  MapToSelect::deleOffSprPlayMapBranch.Invoke();
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(Enemy_Move_Parent::lisPosDelay.empty());
  EXPECT_TRUE(CheckLisEnemy::lisEnemyOn.empty());
  int before = money;  // the new scene may have changed the money already
  Data_MoneyGame::deleWhenChangeMoney.Invoke();
  EXPECT_EQ(money, before + 1);
}

TEST_F(TeardownTest, ALanguageListenerOfOneSceneIsNotCalledInTheNext) {
  engine::Storage::SetInt("FirstInstallApp", 1);
  StartApp();
  RunUntil([] { return Scene() == "StartGame"; });
  int calls = 0;
  LanguageControl::deleWhenChangeChanguage.Add(nullptr, [&calls] { ++calls; });
  LanguageControl::deleWhenChangeChanguage.Invoke();
  EXPECT_EQ(calls, 1);
  engine::SceneManager::LoadScene("ChooseMap");
  // Fired with no frame in between: the load itself must have dropped the listener, or calls would
  // be 2.
  LanguageControl::deleWhenChangeChanguage.Invoke();
  EXPECT_EQ(calls, 1);
  // Nothing is cleared while a scene runs.
  LanguageControl::deleWhenChangeChanguage.Add(nullptr, [&calls] { ++calls; });
  RunFrames(50);
  LanguageControl::deleWhenChangeChanguage.Invoke();
  EXPECT_EQ(calls, 2);
}

}  // namespace
