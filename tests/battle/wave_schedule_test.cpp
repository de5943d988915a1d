// The wave schedule of a real battle on the sample map 1, checked to the frame, and the release
// rule that holds it after every enemy.
#include <gtest/gtest.h>

#include "battle/end/end_game.h"
#include "battle/roads/sub_direction_enemy_move.h"
#include "data/data_money_game.h"
#include "tests/battle/battle_fixture.h"

namespace {

constexpr float kSpeed = 1.35f;  // the default speed of maps below 6

class WaveScheduleTest : public BattleFixture {
 protected:
  // Frame and time of the first enemy of wave 0, replaying the schedule's waits: 5 s to the
  // schedule, 2.5 s to the first wave, 2.68 s to its event, 3.69 s to its groups, then one frame
  // for the first group and one for its first enemy.
  WaitEnd FirstEnemy(long& eventFrame) const {
    long frame = engine::Time::frameCount;
    double t = startTime;
    for (float s : {5.f, 2.5f, 2.68f}) {
      WaitEnd w = Wait(t, s, kSpeed);
      frame += w.frames;
      t = w.time;
    }
    eventFrame = frame;
    for (float s : {3.69f, 0.f, 0.f}) {
      WaitEnd w = Wait(t, s, kSpeed);
      frame += w.frames;
      t = w.time;
    }
    return {frame, t};
  }
};

TEST_F(WaveScheduleTest, FirstEnemyOfMap1ComesAtTheScheduledFrame) {
  StartBattle(1);
  ASSERT_NE(Control(), nullptr);
  EXPECT_EQ(engine::Time::timeScale, kSpeed);
  long expectedEvent = 0;
  const WaitEnd first = FirstEnemy(expectedEvent);
  long eventFrame = -1;
  int eventWave = -1;
  Sub_GamePlay::deleWhenNewWave.Add(nullptr, [&](int w) {
    eventFrame = engine::Time::frameCount;
    eventWave = w;
  });

  EXPECT_EQ(RunUntilSpawned(1), first.frames);
  EXPECT_EQ(eventFrame, expectedEvent);
  EXPECT_EQ(eventWave, 0);
  EXPECT_EQ(Control()->waveCurrent, 1);
  EXPECT_EQ(Sub_GamePlay::GetTimeCountNextWave(), 0);
  // 13.87 s of game time plus the two one-frame waits, each wait rounded up to a whole frame.
  EXPECT_NEAR(engine::Time::time - startTime, 13.87 + 2 * 0.027, 4 * 0.027);
}

TEST_F(WaveScheduleTest, FirstCannonReleasesTheWaveAndTheGapsFollow) {
  StartBattle(1);
  ASSERT_GT(RunUntilSpawned(1), 0);
  // Held: no second enemy however long the player waits.
  EXPECT_EQ(RunUntilSpawned(2, 500), -1);

  Sub_GamePlay::NextWaveFromCannon();  // the battle's first cannon
  EXPECT_TRUE(Sub_GamePlay::isAppearCannoned);
  EXPECT_TRUE(Sub_DirectionEnemyMove::isOkNextWaveAppearEnemy);
  // The hold ends in the next frame; the land gap is 1.5 × 1.0 s.
  WaitEnd second = Wait(engine::Time::time + 0.02 * kSpeed, 1.5f, kSpeed);
  const long releaseFrame = engine::Time::frameCount + 1;
  EXPECT_EQ(RunUntilSpawned(2), releaseFrame + second.frames);
  // Then 0.05 s to settle and the 1.5 s gap, with no hold (the release lasts the wave).
  WaitEnd settle = Wait(second.time, 0.05f, kSpeed);
  WaitEnd third = Wait(settle.time, 1.5f, kSpeed);
  const long secondFrame = engine::Time::frameCount;
  EXPECT_EQ(RunUntilSpawned(3), secondFrame + settle.frames + third.frames);
  ASSERT_GT(RunUntilSpawned(5), 0);  // the rest of the wave comes without a hold
  EXPECT_EQ(SpawnedCount(), 5);
}

TEST_F(WaveScheduleTest, LaterWavesWaitForClearingAndForAMarkerCall) {
  StartBattle(1);
  WithoutHero();  // its kills would change the counts
  ASSERT_GT(RunUntilSpawned(1), 0);
  Sub_GamePlay::NextWaveFromCannon();
  ASSERT_GT(RunUntilSpawned(5), 0);
  // Wave 1 does not begin while enemies of wave 0 are alive.
  RunSeconds(20);
  EXPECT_EQ(Spawner()->waveCurrent, 0);
  KillAll();
  EXPECT_EQ(Data_MoneyGame::GetMoney(), 500 + 5 * 2);  // five 111 at 2 each, through the hub

  long beganFrame = -1;
  auto began = [&] { return Spawner()->waveCurrent == 1; };
  for (int i = 0; i < 10 && !began(); ++i) RunFrames(1);
  ASSERT_TRUE(began());
  beganFrame = engine::Time::frameCount;
  ASSERT_GT(RunUntilSpawned(6), 0);
  EXPECT_FALSE(Sub_DirectionEnemyMove::isOkNextWaveAppearEnemy);  // cleared when the groups began
  // A second cannon releases nothing: the wave waits for a marker.
  Sub_GamePlay::NextWaveFromCannon();
  EXPECT_EQ(RunUntilSpawned(7, 400), -1);
  Sub_DirectionEnemyMove::isOkNextWaveAppearEnemy = true;  // a marker tap
  ASSERT_GT(RunUntilSpawned(11), 0);                       // six 111
  // Group 2 (112, top 3 s, gap 1.5 × 1.3 s, under 4 s): 0.05 s settle, 3 s top, then 1.95 s.
  const double t = engine::Time::time;
  const long frame = engine::Time::frameCount;
  WaitEnd settle = Wait(t, 0.05f, kSpeed);
  WaitEnd top = Wait(settle.time, 3.f, kSpeed);
  WaitEnd gap = Wait(top.time, 1.5f * 1.3f, kSpeed);
  EXPECT_EQ(RunUntilSpawned(12), frame + settle.frames + top.frames + gap.frames);
  EXPECT_GT(beganFrame, 0);
}

TEST_F(WaveScheduleTest, CannonBeforeTheFirstGroupsReleasesNothing) {
  StartBattle(1);
  RunSeconds(6);  // the schedule has started, the first wave's groups have not
  Sub_GamePlay::NextWaveFromCannon();
  EXPECT_TRUE(Sub_GamePlay::isAppearCannoned);
  ASSERT_GT(RunUntilSpawned(1), 0);
  EXPECT_FALSE(Sub_DirectionEnemyMove::isOkNextWaveAppearEnemy);
  EXPECT_EQ(RunUntilSpawned(2, 500), -1);  // held: the early release was cleared
  Sub_DirectionEnemyMove::isOkNextWaveAppearEnemy = true;
  EXPECT_GT(RunUntilSpawned(2), 0);
}

TEST_F(WaveScheduleTest, AMarkerCallBeforeAnyCannonCountsAsTheFirstCannon) {
  StartBattle(1);
  ASSERT_GT(RunUntilSpawned(1), 0);
  // A marker tap calls the hub's release like a cannon does.
  Sub_GamePlay::NextWaveFromCannon();
  EXPECT_GT(RunUntilSpawned(2), 0);
  EXPECT_TRUE(Sub_GamePlay::isAppearCannoned);
}

TEST_F(WaveScheduleTest, PauseStretchesAGapInRealTimeOnly) {
  StartBattle(1);
  ASSERT_GT(RunUntilSpawned(1), 0);
  RunFrames(5);  // past the 0.05 s settle: the schedule holds
  Sub_GamePlay::NextWaveFromCannon();
  const long releaseFrame = engine::Time::frameCount + 1;
  WaitEnd second = Wait(engine::Time::time + 0.02 * kSpeed, 1.5f, kSpeed);
  RunFrames(10);
  Sub_GamePlay::Pause("BtnPauseGame");
  EXPECT_EQ(engine::Time::timeScale, 0.f);
  RunFrames(100);
  EXPECT_EQ(SpawnedCount(), 1);
  Sub_GamePlay::UnPause("BtnPauseGame");
  EXPECT_EQ(engine::Time::timeScale, kSpeed);
  // The frames spent paused add to the gap; the game time does not.
  EXPECT_EQ(RunUntilSpawned(2), releaseFrame + second.frames + 100);
}

TEST_F(WaveScheduleTest, LastWaveClearedGivesVictoryThreeSecondsLater) {
  StartBattle(1);
  WithoutHero();  // its kills would change the counts
  ASSERT_GT(RunUntilSpawned(1), 0);
  Sub_GamePlay::NextWaveFromCannon();
  const int perWave[] = {5, 9, 14};
  int total = 0;
  for (int w = 0; w < 3; ++w) {
    total += perWave[w];
    if (w > 0) {
      KillAll();
      ASSERT_GT(RunUntilSpawned(total - perWave[w] + 1), 0);
      Sub_DirectionEnemyMove::isOkNextWaveAppearEnemy = true;
    }
    ASSERT_GT(RunUntilSpawned(total), 0) << "wave " << w;
  }
  // The last enemy is called but the schedule has not finished yet (its settle wait): no victory
  // may start while the last wave is not completely called. The fast speed is on.
  Find("Btn_X2Speed")->SendMessage("X2Speed");
  ASSERT_EQ(engine::Time::timeScale, 2.5f);
  KillAll();
  auto* blocker = Find("CheckNotClickButtonToEndGame");
  ASSERT_NE(blocker, nullptr);
  int frames = RunUntil([&] { return blocker->activeSelf(); }, 20);
  ASSERT_GE(frames, 0);
  EXPECT_TRUE(CallEnemyAppear::isCallEnemyFinish);
  EXPECT_TRUE(Control()->isRunWinOk);
  EXPECT_FALSE(EndGame::isEndGame);
  EXPECT_EQ(engine::Time::timeScale, kSpeed);  // the victory returns to the default speed
  const double wonAt = engine::Time::time;
  ASSERT_GE(RunUntil([] { return EndGame::isEndGame; }, 400), 0);
  EXPECT_NEAR(engine::Time::time - wonAt, 3.0, 0.03);
  EXPECT_FALSE(blocker->activeSelf());
  EXPECT_EQ(Sub_GamePlay::countEnemiesDie, 28);
}

TEST_F(WaveScheduleTest, VictoryInterceptorHoldsTheBoardUntilItContinues) {
  StartBattle(1);
  std::function<void()> held;
  Sub_GamePlay::DeleWhenWin.Add(nullptr, [&](std::function<void()> go) { held = std::move(go); });
  // A battle with its last wave fully called and no enemy left.
  Control()->waveCurrent = Control()->waveMax;
  CallEnemyAppear::isCallEnemyFinish = true;
  RunFrames(1);
  ASSERT_TRUE(held);
  RunSeconds(10);
  EXPECT_FALSE(EndGame::isEndGame);
  held();
  RunSeconds(2.9f / kSpeed);
  EXPECT_FALSE(EndGame::isEndGame);
  RunSeconds(0.2f);
  EXPECT_TRUE(EndGame::isEndGame);
}

}  // namespace
