// Pause locks by id and the game speed of the battle scene.
#include <gtest/gtest.h>

#include "app/flow/time_scale_in_game.h"
#include "battle/btn_pause.h"
#include "battle/btn_x2_speed.h"
#include "engine/render.h"
#include "tests/battle/battle_fixture.h"

namespace {

using engine::Time;

class PauseSpeedTest : public BattleFixture {
 protected:
  static Btn_X2Speed* Speed() { return Find("Btn_X2Speed")->GetComponent<Btn_X2Speed>(); }
  static Btn_Pause* PauseButton() { return Btn_Pause::instan.Get(); }
  static std::string SpriteOf(const std::string& name) {
    return Find(name)->GetComponent<engine::SpriteRenderer>()->sprite;
  }
};

TEST_F(PauseSpeedTest, DefaultSpeedIs135BelowMap6AndOneFrom6) {
  struct Case {
    int map;
    float speed;
  };
  for (const Case& c : {Case{1, 1.35f}, Case{3, 1.35f}, Case{5, 1.35f}, Case{6, 1.f}, Case{12, 1.f}}) {
    StartBattle(c.map);
    EXPECT_EQ(TimeScaleInGame::timeScaleDefault(), c.speed) << "map " << c.map;
    EXPECT_EQ(Time::timeScale, c.speed) << "map " << c.map;
    EXPECT_EQ(Btn_X2Speed::timeScaleOld(), c.speed);
  }
  // The map-choice screen records its own scene name: after map 2 it runs at speed 1.
  StartBattle(2);
  engine::SceneManager::LoadScene("ChooseMap");
  RunFrames(1);
  EXPECT_EQ(TimeScaleInGame::timeScaleDefault(), 1.f);
  EXPECT_EQ(Time::timeScale, 1.f);
}

TEST_F(PauseSpeedTest, SpeedButtonTogglesAndPressedWhilePausedChangesOnlyTheRememberedSpeed) {
  StartBattle(3);
  Find("Btn_X2Speed")->SendMessage("X2Speed");
  EXPECT_EQ(Time::timeScale, 2.5f);
  EXPECT_EQ(SpriteOf("Btn_X2Speed"), "UI/BtnX2SpeedPressed");
  PauseButton()->PauseThis();
  EXPECT_EQ(Time::timeScale, 0.f);
  EXPECT_EQ(SpriteOf("Btn_Pause"), "UI/BtnPausePressed");
  Speed()->X2Speed();  // back to the default while paused
  EXPECT_EQ(Time::timeScale, 0.f);
  EXPECT_EQ(Btn_X2Speed::timeScaleOld(), 1.35f);
  PauseButton()->PauseThis();  // the same lock a second time resumes
  EXPECT_EQ(Time::timeScale, 1.35f);
  EXPECT_EQ(SpriteOf("Btn_Pause"), "UI/BtnPause");
  EXPECT_EQ(SpriteOf("Btn_X2Speed"), "UI/BtnX2Speed");
}

TEST_F(PauseSpeedTest, LocksByIdIgnoreOtherIds) {
  StartBattle(1);
  Sub_GamePlay::Pause("idPauseBoardSetting");
  EXPECT_EQ(Time::timeScale, 0.f);
  PauseButton()->PauseThis();             // the pause button is ignored under the board's lock
  Sub_GamePlay::UnPause("BtnPauseGame");  // and so is its release
  Sub_GamePlay::Pause("OnBoardBuyItem");  // another board's request does not take it
  EXPECT_EQ(Time::timeScale, 0.f);
  EXPECT_EQ(PauseButton()->idPauseOld, "idPauseBoardSetting");
  Sub_GamePlay::UnPause("OnBoardBuyItem");  // nor does its release lift it
  RunFrames(50);
  EXPECT_EQ(Time::timeScale, 0.f);
  Sub_GamePlay::UnPause("idPauseBoardSetting");
  EXPECT_EQ(Time::timeScale, 1.35f);
  EXPECT_TRUE(PauseButton()->idPauseOld.empty());

  Sub_GamePlay::Pause("PauseShowInfoDetailEnemy");
  Sub_GamePlay::UnPauseNotId();  // whatever the lock
  EXPECT_EQ(Time::timeScale, 1.35f);
  EXPECT_EQ(PauseButton()->indexWithIdLock, 0);
}

// A board that asks for the pause while another board holds it still needs the game stopped:
// when the holder closes first, the pause passes to it, and only its own release resumes.
TEST_F(PauseSpeedTest, TheGameStaysPausedWhileAnyPausingBoardIsOpen) {
  struct Case {
    const char* first;
    const char* second;
  };
  for (const Case& c : {Case{"idPauseBoardSetting", "PauseShowInfoDetailEnemy"},
                        Case{"OnBoardBuyItem", "idPauseWhenAppearBoardShop"},
                        Case{"PauseShowInfoDetailEnemy", "strPauseWatchVideo"}}) {
    SCOPED_TRACE(std::string(c.first) + " then " + c.second);
    StartBattle(1);
    Sub_GamePlay::Pause(c.first);
    Sub_GamePlay::Pause(c.second);
    Sub_GamePlay::UnPause(c.first);
    RunFrames(5);
    EXPECT_EQ(Time::timeScale, 0.f);
    EXPECT_EQ(PauseButton()->idPauseOld, c.second);
    PauseButton()->PauseThis();             // the pause button still cannot lift it
    Sub_GamePlay::UnPause("BtnPauseGame");
    EXPECT_EQ(Time::timeScale, 0.f);
    Sub_GamePlay::UnPause(c.second);
    EXPECT_EQ(Time::timeScale, 1.35f);
    EXPECT_TRUE(PauseButton()->idPauseOld.empty());
    EXPECT_EQ(SpriteOf("Btn_Pause"), "UI/BtnPause");
  }
  // The later board closing first leaves the holder in place.
  Sub_GamePlay::Pause("idPauseBoardSetting");
  Sub_GamePlay::Pause("OnBoardBuyItem");
  Sub_GamePlay::UnPause("OnBoardBuyItem");
  EXPECT_EQ(Time::timeScale, 0.f);
  Sub_GamePlay::UnPause("idPauseBoardSetting");
  EXPECT_EQ(Time::timeScale, 1.35f);
  // The pause button pressed under a board is not a board: closing the board resumes.
  Sub_GamePlay::Pause("idPauseBoardSetting");
  PauseButton()->PauseThis();
  Sub_GamePlay::UnPause("idPauseBoardSetting");
  EXPECT_EQ(Time::timeScale, 1.35f);
  // A resume whatever the lock (the loading door) forgets the waiting boards too.
  Sub_GamePlay::Pause("idPauseBoardSetting");
  Sub_GamePlay::Pause("OnBoardBuyItem");
  Sub_GamePlay::UnPauseNotId();
  EXPECT_EQ(Time::timeScale, 1.35f);
  Sub_GamePlay::Pause("idPauseBoardSetting");
  Sub_GamePlay::UnPause("idPauseBoardSetting");
  EXPECT_EQ(Time::timeScale, 1.35f);
}

TEST_F(PauseSpeedTest, PauseStopsTheBattleClock) {
  StartBattle(1);
  Sub_GamePlay::Pause("strPauseWatchVideo");
  const double t = Time::time;
  RunSeconds(30);  // far past the 5 s start of the schedule in real time
  EXPECT_EQ(Time::time, t);
  EXPECT_EQ(Spawner()->waveMax, 0);  // the schedule has not started
  Sub_GamePlay::UnPause("strPauseWatchVideo");
  RunSeconds(5.f / 1.35f + 0.1f);
  EXPECT_EQ(Spawner()->waveMax, 3);
}

TEST_F(PauseSpeedTest, FastSpeedChosenBeforeTheFirstWaveIsReturnedToDefaultButRemembered) {
  StartBattle(2);
  Speed()->X2Speed();
  EXPECT_EQ(Time::timeScale, 2.5f);
  // The first wave begins 7.5 s of game time after the start: the schedule sets the default speed.
  ASSERT_GE(RunUntil([] { return Time::timeScale == 1.35f; }, 400), 0);
  EXPECT_EQ(Btn_X2Speed::timeScaleOld(), 2.5f);
  EXPECT_EQ(SpriteOf("Btn_X2Speed"), "UI/BtnX2SpeedPressed");
  PauseButton()->PauseThis();
  PauseButton()->PauseThis();
  EXPECT_EQ(Time::timeScale, 2.5f);  // resume brings back the remembered speed
  Speed()->X2Speed();
  EXPECT_EQ(Time::timeScale, 1.35f);
}

TEST_F(PauseSpeedTest, WithoutAPauseServiceTheHubDoesNothing) {
  engine::SceneManager::LoadScene("ChooseMap");
  RunFrames(1);
  const float speed = Time::timeScale;
  Sub_GamePlay::Pause("BtnPauseGame");
  EXPECT_EQ(Time::timeScale, speed);
  Sub_GamePlay::UnPauseNotId();
  EXPECT_EQ(Time::timeScale, speed);
}

}  // namespace
