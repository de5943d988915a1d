// The back key: what a press does for each board on top of the popup stack and, with no board
// open, on each screen; the spacing between handled presses; the frames in which it is deaf.
#include "app/flow/back_key.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/flow/control_click_pobup.h"
#include "app/flow/loading_door.h"
#include "app/motion/move_obj_to_pos.h"
#include "battle/sub_data_map_play.h"
#include "battle/ui/sub_board_buyitem.h"
#include "battle/ui/sub_board_get_quarn_when_play.h"
#include "battle/ui/sub_board_setting.h"
#include "battle/ui/sub_info_detail_enemy.h"
#include "battle/ui/sub_save_scene.h"
#include "engine/input.h"
#include "engine/render.h"
#include "engine/world.h"
#include "rewards/sub_board_bounus.h"
#include "rewards/sub_board_gift_play.h"
#include "rewards/sub_board_gift_star.h"
#include "rewards/sub_board_vip.h"
#include "rewards/sub_daily_gift.h"
#include "rewards/sub_daily_play.h"
#include "rewards/sub_gift_first_inapp.h"
#include "rewards/sub_quest.h"
#include "rewards/sub_rank.h"
#include "rewards/sub_watch_video.h"
#include "screens/lis_icon_hero.h"
#include "screens/sub_board_exit_game.h"
#include "screens/sub_board_hero.h"
#include "screens/sub_setting.h"
#include "screens/sub_shop.h"
#include "screens/sub_show_info_detail_skill.h"
#include "screens/sub_ui_select_begin_play.h"
#include "tests/support/game_fixture.h"
#include "text/tex.h"

using engine::GameObject;
using engine::Input;
using engine::World;

namespace {

class BackKeyTest : public GameFixture {
 protected:
  void StartAtOpenTitle() {
    engine::Storage::SetInt("FirstInstallApp", 1);
    StartApp();
    ASSERT_GE(RunUntil([] { return Sub_DoorLoading::IsOpenFinish() && Scene() == "StartGame"; }, 300), 0);
  }
  /// Enough frames for a press to count (more than ten fixed steps of credit), then a press: the
  /// key goes down in one frame and up, which is when it acts, in the next.
  void Back() {
    RunFrames(11);
    Input::QueueBackKey();
    RunFrames(2);
  }
  static TypePobup Top() { return ControlClickPobup::GetPobupDisplaying(); }
  static std::string Word() { return Find("TexDoor")->GetComponent<engine::TextRenderer>()->text; }
  /// A board of class T shown in the current scene, with its kind pushed as if it had opened.
  template <class T>
  static GameObject* OpenStandIn(TypePobup kind) {
    GameObject* holder = World::Get().CreateObject(std::string("Holder") + std::to_string(static_cast<int>(kind)));
    GameObject* board = World::Get().CreateObject("Board", holder);
    holder->AddComponent<T>()->objBoard = board;
    ControlClickPobup::AddPobupDisplayingCheckClick(kind);
    return board;
  }
  /// The pre-battle board opened for map 1 through its own entry, with its close button.
  static GameObject* OpenPreBattleBoard() {
    GameObject* holder = World::Get().CreateObject("PreBattle");
    GameObject* board = World::Get().CreateObject("Board", holder, false);
    holder->AddComponent<Sub_UISelectBeginPlay>()->objUISelect = board;
    World::Get().CreateObject("Close", holder)->AddComponent<BtnOffUISelect>();
    Sub_UISelectBeginPlay::OnSelectBeginPlayStatic(1, 0);
    World::Get().RunFrames(2);
    return board;
  }
};

// Each board kind the key closes: the board of the kind on top is closed (its entry goes, it
// hides) and the entry under it stays. The map screen's own boards (shop, hero board, settings,
// avatar chooser, skill panel) slide or shrink out: tests/screens/map_boards_test.cpp closes them
// in the real scene.
TEST_F(BackKeyTest, EachBoardOnTopIsClosedByItsOwnOperation) {
  struct Case {
    TypePobup kind;
    std::function<GameObject*()> open;
  };
  using K = TypePobup;
  const std::vector<Case> cases = {
      {K::UISelectBeginFire, [] { return OpenPreBattleBoard(); }},
      {K::Quest, [] { return OpenStandIn<Sub_Quest>(K::Quest); }},
      {K::BoardRank, [] { return OpenStandIn<Sub_Rank>(K::BoardRank); }},
      {K::BoardDailyGift, [] { return OpenStandIn<Sub_DailyGift>(K::BoardDailyGift); }},
      {K::DailyPlay, [] { return OpenStandIn<Sub_DailyPlay>(K::DailyPlay); }},
      {K::InfoDetailEnemyWhenPlay, [] { return OpenStandIn<Sub_InfoDetailEnemy>(K::InfoDetailEnemyWhenPlay); }},
      {K::BoardGiftPlay8h, [] { return OpenStandIn<Sub_BoardGiftPlay>(K::BoardGiftPlay8h); }},
      {K::BoardInAppBonus, [] { return OpenStandIn<Sub_BoardBounus>(K::BoardInAppBonus); }},
      {K::BoardVIP, [] { return OpenStandIn<SubBoardVip>(K::BoardVIP); }},
      {K::BoardGiftStar, [] { return OpenStandIn<Sub_BoardGiftStar>(K::BoardGiftStar); }},
      {K::BoardGiftFirstInapp, [] { return OpenStandIn<Sub_GiftFirstInapp>(K::BoardGiftFirstInapp); }},
  };
  StartAtOpenTitle();
  // Under each board lies a kind the key never acts on, so every press meets the board on top.
  ControlClickPobup::AddPobupDisplayingCheckClick(TypePobup::Tutorial);
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    GameObject* board = c.open();
    RunFrames(1);
    Back();
    RunUntil([board] { return !board->activeSelf(); }, 100);  // boards that slide away hide on arrival
    EXPECT_FALSE(board->activeSelf());
    ASSERT_EQ(ControlClickPobup::lisPobDisplaying.size(), 1u);
    EXPECT_EQ(Top(), TypePobup::Tutorial);
  }
}

// With the battle's settings board in the scene, BoardSetting closes that board, not the map
// screen's; without any board of the kind on top nothing is called and the entry stays.
TEST_F(BackKeyTest, SettingsKindPrefersTheBattleBoardAndMissingBoardsAreNotCalled) {
  StartAtOpenTitle();
  GameObject* mapBoard = World::Get().CreateObject("MapSetting");
  mapBoard->AddComponent<MoveObjToPos>();
  World::Get().CreateObject("MapSettingHolder")->AddComponent<Sub_Setting>()->moveBoardSetting =
      mapBoard->GetComponent<MoveObjToPos>();
  ControlClickPobup::AddPobupDisplayingCheckClick(TypePobup::BoardSetting);
  auto* battleBoard = World::Get().CreateObject("Sub_BoardSetting")->AddComponent<Sub_BoardSetting>();
  RunFrames(1);
  battleBoard->AppearBoard();
  ASSERT_EQ(ControlClickPobup::lisPobDisplaying.size(), 2u);
  Back();
  EXPECT_FALSE(battleBoard->IsOpen());
  EXPECT_TRUE(mapBoard->activeSelf());
  EXPECT_EQ(ControlClickPobup::lisPobDisplaying.size(), 1u);
  // Once the battle's board is gone the kind goes to the map screen's board.
  engine::Destroy(battleBoard->gameObject);
  Back();
  RunFrames(30);  // the map screen's board slides out, then hides
  EXPECT_FALSE(mapBoard->activeSelf());
  EXPECT_EQ(Top(), TypePobup::None);

  for (TypePobup kind : {TypePobup::Shop, TypePobup::BoardVIP, TypePobup::BoardBackUp}) {
    ControlClickPobup::AddPobupDisplayingCheckClick(kind);
    Back();
    EXPECT_EQ(Top(), kind);
    ControlClickPobup::OffPobupTop(kind);
  }
}

TEST_F(BackKeyTest, BoardsWithoutABackActionStayOnTop) {
  StartAtOpenTitle();
  for (TypePobup kind :
       {TypePobup::RewarShow, TypePobup::Language, TypePobup::Tutorial, TypePobup::BoardCircleWell,
        TypePobup::BoardUpNewVersion, TypePobup::BackUpConfirm, TypePobup::DelayOnPurchar, TypePobup::MoreGame}) {
    SCOPED_TRACE(static_cast<int>(kind));
    ControlClickPobup::AddPobupDisplayingCheckClick(kind);
    Back();
    EXPECT_EQ(Top(), kind);
    EXPECT_EQ(ControlClickPobup::lisPobDisplaying.size(), 1u);
    ControlClickPobup::OffPobupTop(kind);
    // The press was handled: the credit starts again from nothing.
    EXPECT_LT(BackAndroid::instan->countTime, 12 * engine::Time::fixedDeltaTime);
  }
}

TEST_F(BackKeyTest, OnTheTitleTheQuitBoardOpensAndTheNextPressClosesIt) {
  StartAtOpenTitle();
  GameObject* board = Find("BoardExitGame");
  ASSERT_NE(board, nullptr);
  EXPECT_FALSE(board->activeSelf());
  Back();
  EXPECT_TRUE(board->activeSelf());
  EXPECT_EQ(Top(), TypePobup::ExitGame);
  EXPECT_EQ(BackAndroid::instan->nameSceneCurrent, "StartGame");
  RunFrames(30);
  Back();
  EXPECT_EQ(Top(), TypePobup::None);  // removed at once
  RunFrames(30);                      // slid out, then hidden
  EXPECT_FALSE(board->activeSelf());
}

// The key acts when it is released, not while it is held; a release counts only with more than
// ten fixed steps of credit since the last handled one, and an ignored one keeps the credit.
TEST_F(BackKeyTest, ActsOnReleaseAndReleasesTenStepsApartCountOnce) {
  StartAtOpenTitle();
  OpenStandIn<Sub_Quest>(TypePobup::Quest);
  OpenStandIn<Sub_Rank>(TypePobup::BoardRank);
  RunFrames(11);
  Input::QueueKeyDown(SDLK_ESCAPE);
  RunFrames(20);
  EXPECT_EQ(Top(), TypePobup::BoardRank) << "held: nothing yet";
  Input::QueueKeyUp(SDLK_ESCAPE);
  RunFrames(1);
  EXPECT_EQ(Top(), TypePobup::Quest) << "released";
  RunFrames(4);
  Input::QueueBackKey();  // down with 5 steps of credit, up with 6: ignored, the credit is kept
  RunFrames(2);
  EXPECT_EQ(Top(), TypePobup::Quest);
  RunFrames(2);
  Input::QueueBackKey();  // up with 10 steps: still not more than ten
  RunFrames(2);
  EXPECT_EQ(Top(), TypePobup::Quest);
  Input::QueueBackKey();  // up with 12
  RunFrames(2);
  EXPECT_EQ(Top(), TypePobup::None);
}

TEST_F(BackKeyTest, DeafUntilTheDoorIsFirstOpen) {
  engine::Storage::SetInt("FirstInstallApp", 1);
  StartApp();
  ASSERT_GE(RunUntil([] { return Scene() == "StartGame"; }, 100), 0);
  ASSERT_FALSE(Sub_DoorLoading::IsOpenFinish());
  Input::QueueBackKey();
  RunFrames(2);
  EXPECT_EQ(Top(), TypePobup::None);
  EXPECT_FALSE(Find("BoardExitGame")->activeSelf());
  EXPECT_EQ(BackAndroid::instan->countTime, 0);  // no credit while the door is closed
}

TEST_F(BackKeyTest, OnTheMapScreenItLeadsBackToTheTitleUnlessTheMapTutorialRuns) {
  engine::Storage::DeleteKey("CheckTutorial");  // a new install
  StartAtOpenTitle();
  ControlClickPobup::AddPobupDisplayingCheckClick(TypePobup::BoardSetting);  // the door opens on every load
  Sub_DoorLoading::CloseDoorStatic(TypeCloseDoor::selectMap, [] { engine::SceneManager::LoadScene("ChooseMap"); });
  ASSERT_GE(RunUntil([] { return Scene() == "ChooseMap" && Sub_DoorLoading::IsOpenFinish(); }, 300), 0);
  Back();  // the map tutorial has not been finished on this install
  EXPECT_EQ(Scene(), "ChooseMap");
  EXPECT_TRUE(Sub_DoorLoading::IsOpenFinish());

  // Once the tutorial is done the key leads back to the title.
  engine::Storage::SetInt("CheckTutorial", 1);
  Sub_DoorLoading::CloseDoorStatic(TypeCloseDoor::selectMap, [] { engine::SceneManager::LoadScene("ChooseMap"); });
  ASSERT_GE(RunUntil([] { return Scene() == "ChooseMap" && Sub_DoorLoading::IsOpenFinish(); }, 300), 0);
  RunFrames(20);
  Back();
  EXPECT_FALSE(Sub_DoorLoading::IsOpenFinish());
  ASSERT_GE(RunUntil([] { return Scene() == "StartGame"; }, 200), 0);
  EXPECT_EQ(Word(), Tex::Loading());
  EXPECT_EQ(BackAndroid::instan->nameSceneCurrent, "ChooseMap");
}

TEST_F(BackKeyTest, TheEndOfBattleBoardLeadsToTheMapScreen) {
  StartAtOpenTitle();
  engine::Storage::SetInt("ContinueFirstD", 9);  // the visit to the title after map 1 is done
  ControlClickPobup::AddPobupDisplayingCheckClick(TypePobup::Endgame);
  Back();
  ASSERT_GE(RunUntil([] { return Scene() == "ChooseMap"; }, 200), 0);
  EXPECT_EQ(Word(), Tex::Loading());
}

TEST_F(BackKeyTest, InABattleItOpensThePauseBoardAndClosesItAgain) {
  StartAtOpenTitle();
  // Any popup shown in the run makes the next scene open the door by itself.
  ControlClickPobup::AddPobupDisplayingCheckClick(TypePobup::BoardSetting);
  Sub_DataMapPlay::SetDataMapPlay(2);  // map 1 would be the tutorial battle, where the key does nothing
  Sub_DoorLoading::CloseDoorStatic(TypeCloseDoor::loading, [] { engine::SceneManager::LoadScene("PlayGame"); });
  ASSERT_GE(RunUntil([] { return Scene() == "PlayGame" && Sub_DoorLoading::IsOpenFinish(); }, 600), 0);
  const float speed = engine::Time::timeScale;
  ASSERT_GT(speed, 0.f);
  Back();  // the battle's settings board opens and holds the pause
  GameObject* board = Find("BoardSetting");
  ASSERT_NE(board, nullptr);
  EXPECT_TRUE(board->activeSelf());
  EXPECT_EQ(Top(), TypePobup::BoardSetting);
  EXPECT_EQ(engine::Time::timeScale, 0.f);
  Back();
  EXPECT_EQ(Top(), TypePobup::None);
  EXPECT_EQ(engine::Time::timeScale, speed);
  RunFrames(40);  // slid out, then hidden
  EXPECT_FALSE(board->activeSelf());
}

TEST_F(BackKeyTest, LaterCopiesRemoveThemselves) {
  StartAtOpenTitle();
  engine::Ref<BackAndroid> first = BackAndroid::instan;
  engine::SceneManager::LoadScene("StartGame");  // carries its own copy
  RunFrames(2);
  EXPECT_EQ(BackAndroid::instan.Get(), first.Get());
  EXPECT_EQ(World::Get().FindObjectsOfType<BackAndroid>().size(), 1u);
}

}  // namespace
