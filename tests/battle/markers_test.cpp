// Incoming-enemy markers and wave calls in a battle: announcing start points, taps that pay and
// release or send the wave, the enemies' 10.1 s wait after a release, the countdown ring on game
// time, the map-55 timer and where the marker sits at the edge of the view.
#include <gtest/gtest.h>

#include <cmath>

#include "app/ui/event_button.h"
#include "battle/roads/direction_enemy_control.h"
#include "battle/roads/time_to_off_this.h"
#include "battle/ui/zoom_camera.h"
#include "data/data_money_game.h"
#include "engine/input.h"
#include "tests/battle/road_fixture.h"
#include "text/text_in_obj.h"

namespace {

using engine::GameObject;
using engine::Time;
using engine::Vector3;

// Plays wave calls on a straight road: an enemy spawns, the marker announcing its start is tapped,
// and money, flags and the enemy's first step are watched. One tap sends the wave at once, or only
// starts the countdown if the static flag for a placed cannon is already set. Waits are measured
// in game time, where a frame is 0.02 s times the time scale. Other tests drive the marker control
// directly.
class MarkersTest : public RoadFixture {
 protected:
  static DirectionEnemyControl* Control() { return DirectionEnemyControl::instan.Get(); }
  // The list can hold hidden markers too, so the count goes by active objects, not by the list's
  // length.
  static int ShownMarkers() {
    int n = 0;
    for (const auto& m : Control()->lisDirectionEnemy) n += m->gameObject->activeSelf() ? 1 : 0;
    return n;
  }
  static DirectionEnemy* ShownMarker() {
    for (const auto& m : Control()->lisDirectionEnemy)
      if (m->gameObject->activeSelf()) return m.Get();
    return nullptr;
  }
  // A tap on the marker, as the battle's click dispatch hands it over.
  static void Tap(DirectionEnemy* marker) { marker->GetComponent<Event_Button>()->OnClick(TypeClick::ClickDown); }
  // Frames until the enemy takes its first step on the lane.
  int FramesUntilItWalks(GameObject* e, int maxFrames = 2000) {
    return RunUntil([&] { return Data(e)->isMoved; }, maxFrames);
  }
};

TEST_F(MarkersTest, ATapBeforeTheFirstCannonReleasesSendsAndPaysOnce) {
  StartOnRoads(StraightRoad(-12, 5), 0, 2, 0, 3);
  GameObject* e = Spawn(111);
  RunFrames(5);
  EXPECT_EQ(ShownMarkers(), 1);
  EXPECT_FALSE(Data(e)->isMoved);  // held at its start
  // This one tap both releases and sends the wave, yet it pays 30, not 60; with a cannon standing,
  // the two steps take a tap each and each pays.
  const int money = Data_MoneyGame::GetMoney();
  Tap(ShownMarker());
  EXPECT_EQ(Data_MoneyGame::GetMoney(), money + 30);
  EXPECT_TRUE(Sub_GamePlay::isAppearCannoned);
  EXPECT_TRUE(Sub_DirectionEnemyMove::isOkAppearEnemyNow);
  EXPECT_EQ(ShownMarkers(), 0);
  EXPECT_LE(FramesUntilItWalks(e), 2);
}

TEST_F(MarkersTest, APressOnTheMarkerInTheViewCallsTheWave) {
  StartOnRoads(StraightRoad(-12, 5));
  GameObject* e = Spawn(111);
  RunFrames(2);
  DirectionEnemy* marker = ShownMarker();
  ASSERT_NE(marker, nullptr);
  const int money = Data_MoneyGame::GetMoney();
  // Taken after some frames have run, because the marker's place follows the camera. Unlike Tap(),
  // the press goes through the input queue, and press and release together pay just once.
  const Vector3 screen = engine::Camera::main()->WorldToScreenPoint(marker->transform().Position());
  engine::Input::QueuePointerDown({screen.x, screen.y});
  RunFrames(1);
  engine::Input::QueuePointerUp({screen.x, screen.y});
  RunFrames(1);
  EXPECT_EQ(Data_MoneyGame::GetMoney(), money + 10);
  EXPECT_EQ(ShownMarkers(), 0);
  EXPECT_LE(FramesUntilItWalks(e), 2);
}

TEST_F(MarkersTest, TwoQuickTapsOnTheMarkerAreNoDoubleTapOfTheCamera) {
  StartOnRoads(StraightRoad(-12, 5));
  Spawn(111);
  RunFrames(2);
  // A zoom still running would change the camera size saved below and fail the final comparison
  // without any double tap.
  ZoomMoveCamera::ZoomCamera::instan->StopIEZoom();
  DirectionEnemy* marker = ShownMarker();
  ASSERT_NE(marker, nullptr);
  const float size = engine::Camera::main()->orthographicSize;
  const Vector3 screen = engine::Camera::main()->WorldToScreenPoint(marker->transform().Position());
  // The marker hides on the first press, so the later press and releases land on empty map.
  for (int tap = 0; tap < 2; ++tap) {
    // The second press comes four frames after the first, 0.08 s at normal speed, quick enough to
    // look like a double tap.
    engine::Input::QueuePointerDown({screen.x, screen.y});
    RunFrames(1);
    engine::Input::QueuePointerUp({screen.x, screen.y});
    RunFrames(3);
  }
  ASSERT_EQ(ShownMarkers(), 0);
  RunFrames(100);
  EXPECT_FLOAT_EQ(engine::Camera::main()->orthographicSize, size);
}

TEST_F(MarkersTest, WithACannonTheFirstTapReleasesAndTheSecondSendsEachPaying) {
  StartOnRoads(StraightRoad(-12, 5), 0, 2, 0, 3);
  Sub_GamePlay::isAppearCannoned = true;  // a cannon stands; the wave is held
  GameObject* e = Spawn(111);
  RunFrames(5);
  DirectionEnemy* marker = ShownMarker();
  ASSERT_NE(marker, nullptr);
  const int money = Data_MoneyGame::GetMoney();
  Tap(marker);
  EXPECT_EQ(Data_MoneyGame::GetMoney(), money + 30);
  EXPECT_TRUE(Sub_DirectionEnemyMove::isOkNextWaveAppearEnemy);
  // About a second at normal speed, far short of the 10 s countdown, so marker and enemy must both
  // still be there.
  RunFrames(50);  // the countdown runs, the enemy waits
  EXPECT_EQ(ShownMarkers(), 1);
  EXPECT_FALSE(Data(e)->isMoved);
  Tap(marker);
  EXPECT_EQ(Data_MoneyGame::GetMoney(), money + 60);
  EXPECT_EQ(ShownMarkers(), 0);
  EXPECT_LE(FramesUntilItWalks(e), 2);
}

TEST_F(MarkersTest, AReleasedWaveStillWaitsTenSecondsAndATenthWhileTheRingRunsOnGameTime) {
  StartOnRoads(StraightRoad(-12, 5));
  // Each pass starts afresh: the announced start points are reset, since the enemy spawns at the
  // same place again and needs a new marker, and the enemy is killed at the end.
  for (float speed : {1.f, 0.2f, 2.f}) {
    Time::timeScale = speed;
    DirectionEnemyControl::ResetLisPosAppearEnemy();
    Release();
    GameObject* e = Spawn(111);
    DirectionEnemy* marker = ShownMarker();
    ASSERT_NE(marker, nullptr);
    const double t0 = Time::time;
    // -1 means the ring is still running, so only the first frame with the marker hidden is
    // recorded.
    double ringEnd = -1;
    ASSERT_GE(RunUntil(
                  [&] {
                    if (ringEnd < 0 && !marker->gameObject->activeSelf()) ringEnd = Time::time;
                    return Data(e)->isMoved;
                  },
                  6000),
              0);
    // The tolerance scales with the game time of one frame. At speed 0.2 the windows are 10.092 to
    // 10.108 and 9.992 to 10.008, which clearly separates the enemy's wait from the ring's.
    const double frame = 0.02 * speed;
    EXPECT_NEAR(Time::time - t0, 10.1, 2 * frame) << speed;
    EXPECT_NEAR(ringEnd - t0, 10.0, 2 * frame) << speed;
    e->GetComponent<Enemy_Die_Parent>()->Die(TypeEnemyDie::heartZero);
  }
}

TEST_F(MarkersTest, ACountdownStartedWhilePausedEndsOnceTheGameRuns) {
  StartOnRoads(StraightRoad(-12, 5));
  Release();
  Time::timeScale = 0;
  GameObject* e = Spawn(111);
  DirectionEnemy* marker = ShownMarker();
  RunFrames(100);
  EXPECT_TRUE(marker->gameObject->activeSelf());
  EXPECT_FALSE(Data(e)->isMoved);
  Time::timeScale = 1;
  // All 10 s are still left, 500 frames of 0.02 s. Had the 100 paused frames counted, about 400
  // would remain.
  EXPECT_NEAR(RunUntil([&] { return !marker->gameObject->activeSelf(); }, 1000), 500, 3);
}

TEST_F(MarkersTest, StartPointsWithinThreeTenthsShareOneMarker) {
  StartOnRoads(StraightRoad(-12, 5));
  auto* c = Control();
  int handed = 0;
  auto count = [&](GameObject*) { ++handed; };
  c->SetDirectionEnemy({-12, 0, 0}, "land", count);
  c->SetDirectionEnemy({-12, 0.29f, 0}, "land", count);
  EXPECT_EQ(ShownMarkers(), 1);
  // This point is only 0.02 from the previous one at 0.29, yet it gets a new marker. Distance is
  // measured to the point a marker was made for; a point that merely shares a marker is not
  // remembered.
  c->SetDirectionEnemy({-12, 0.31f, 0}, "sea", count);
  EXPECT_EQ(ShownMarkers(), 2);
  EXPECT_EQ(handed, 2);
  // Before each check isNew holds the opposite of the expected answer, so a callback that did not
  // run would be noticed.
  bool isNew = true;
  c->CheckDirectionEnemy111({-12.2f, 0, 0}, "land", [&](bool b) { isNew = b; });
  EXPECT_FALSE(isNew);
  c->CheckDirectionEnemy111({-12, 0.62f, 0}, "land", [&](bool b) { isNew = b; });
  EXPECT_TRUE(isNew);
  // Icons by road class.
  EXPECT_EQ(c->lisDirectionEnemy[1]->srTerrain->sprite, c->arrSprTypeTerrain[1]);
  c->SetDirectionEnemy({0, 9, 0}, "sky", count);
  // The sky marker sits at index 2, so the two checks above only asked and took no marker.
  EXPECT_EQ(c->lisDirectionEnemy[2]->srTerrain->sprite, c->arrSprTypeTerrain[2]);
}

TEST_F(MarkersTest, TheMarkerSitsInsideTheViewEdgeAndFollowsTheZoom) {
  StartOnRoads(StraightRoad(-12, 5));
  auto* c = Control();
  engine::Camera* cam = c->CameraInUse();
  ASSERT_NE(cam, nullptr);
  // Inside the inset rectangle: 0.3 from the point toward the centre.
  const Vector3 start = cam->transform().Position();
  c->SetDirectionEnemy({start.x + 2, start.y, 0}, "land", nullptr);
  DirectionEnemy* inside = c->lisDirectionEnemy[0].Get();
  // Straight above the centre and outside: on the top edge at the camera's x, pointing up.
  c->SetDirectionEnemy({start.x, start.y + 40, 0}, "land", nullptr);
  DirectionEnemy* above = c->lisDirectionEnemy[1].Get();
  RunFrames(1);
  const Vector3 center = cam->transform().Position();
  const float half = cam->orthographicSize;
  EXPECT_NEAR(inside->transform().Position().x, start.x + 1.7f, 1e-4f);
  const float inset = above->disToSetPosWithCamera;
  EXPECT_NEAR(inset, half / DirectionEnemyControl::orthorDefault, 1e-5f);  // DisWithP1 is 1 in play
  const float aspect = static_cast<float>(engine::Screen::width) / static_cast<float>(engine::Screen::height);
  // The vertical share of an inset measured along the view's diagonal. For a 16:9 view the aspect
  // is 1.778 and the share 1 / sqrt(3.16 + 1) = 0.49, so the marker sits about half the inset
  // below the top edge.
  const float diagonalY = 1 / std::sqrt(aspect * aspect + 1);
  EXPECT_NEAR(above->transform().Position().x, center.x, 1e-4f);
  EXPECT_NEAR(above->transform().Position().y, center.y + half - inset * diagonalY, 1e-3f);
  EXPECT_NEAR(above->transform().RotationZ(), 0.f, 1e-3f);
  EXPECT_NEAR(above->transform().localScale.x, 0.5f * half, 1e-5f);
  // Zoomed out twice as far: twice the inset and twice the size.
  cam->orthographicSize = 2 * half;
  RunFrames(1);
  // Read back rather than assumed to be 2 * half, since the camera may limit its size during the
  // frame. The last check makes sure the zoom still grew enough to matter.
  const float zoomed = cam->orthographicSize;
  EXPECT_NEAR(above->disToSetPosWithCamera, inset * zoomed / half, 1e-4f);
  EXPECT_NEAR(above->transform().localScale.x, 0.5f * zoomed, 1e-5f);
  EXPECT_GT(zoomed, 1.5f * half);
}

TEST_F(MarkersTest, OnMapOneTheTextShowsUntilTheDialogueEndsElsewhereTheTapHint) {
  keepTutorial = true;  // the dialogue runs
  StartOnRoads(StraightRoad(-12, 5), 0, 1);
  Control()->SetDirectionEnemy({-12, 0, 0}, "land", nullptr);
  RunFrames(2);
  DirectionEnemy* m = ShownMarker();
  EXPECT_TRUE(m->texTabToCallEnemy->gameObject->activeSelf());
  EXPECT_FALSE(m->objEfxClick->activeSelf());
  StartOnRoads(StraightRoad(-12, 5), 0, 2);
  Control()->SetDirectionEnemy({-12, 0, 0}, "land", nullptr);
  RunFrames(2);
  m = ShownMarker();
  EXPECT_FALSE(m->texTabToCallEnemy->gameObject->activeSelf());
  EXPECT_TRUE(m->objEfxClick->activeSelf());
  // The release alone swaps the hint: the same marker goes from click effect to text.
  Release();
  RunFrames(1);
  EXPECT_TRUE(m->texTabToCallEnemy->gameObject->activeSelf());
  EXPECT_FALSE(m->objEfxClick->activeSelf());
}

TEST_F(MarkersTest, OnMap55TheWaveIsCalledEightySecondsAfterItsFirstMarker) {
  UseAssets({{"DataO_CallEnemy/MapNormal/Map55", kQuietWaves}});
  StartBattle(55, 0, 2);
  StopSchedule();
  Sub_GamePlay::isAppearCannoned = true;  // a cannon stands; the wave is held
  Control()->SetDirectionEnemy({-12, 0, 0}, "land", nullptr);
  Control()->SetDirectionEnemy({-12, 3, 0}, "land", nullptr);  // one automatic call only
  Sub_GamePlay::SetMoneyStatic(100);
  const int money = Data_MoneyGame::GetMoney();
  Time::timeScale = 1;
  // No frame has run since the first marker was made, so the 80 s begin here. They take 4000
  // frames, within the limit of 5000, and the tolerance is one and a half frames.
  const double t0 = Time::time;
  ASSERT_GE(RunUntil([] { return Sub_DirectionEnemyMove::isOkNextWaveAppearEnemy; }, 5000), 0);
  EXPECT_NEAR(Time::time - t0, 80, 0.03);
  EXPECT_EQ(Data_MoneyGame::GetMoney(), money + 20);
  // Another 10 s of game time, in which a repeated call would show up as a second payment.
  RunFrames(500);
  EXPECT_EQ(Data_MoneyGame::GetMoney(), money + 20);
}

}  // namespace
