// The loading door and the black fade through the real scenes: the door's states and callbacks,
// the words and tips, the battle's loading sign, a second copy, and the black reload.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "app/flow/control_click_pobup.h"
#include "app/flow/loading_door.h"
#include "app/flow/time_scale_in_game.h"
#include "app/services/sound_service.h"
#include "data/data_map_exp_star.h"
#include "engine/input.h"
#include "engine/world.h"
#include "scenes/app_services.h"
#include "scenes/loading_door_prefab.h"
#include "tests/support/game_fixture.h"
#include "text/tex.h"

namespace {

using engine::GameObject;
using engine::Time;

class DoorTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    engine::Input::Install();
    engine::Input::Reset();
  }

  static Sub_DoorLoading* Door() { return Sub_DoorLoading::instan.Get(); }
  static GameObject* DoorObject() { return Door()->doorLoadingScript->gameObject; }
  static engine::Animation* Ani() { return Door()->aniDoor.Get(); }
  static bool Open() { return Sub_DoorLoading::IsOpenFinish(); }
  static std::string Word() { return Find("TexDoor")->GetComponent<engine::TextRenderer>()->text; }
  static std::shared_ptr<engine::AudioClip> Clip(const std::string& name) {
    auto c = std::make_shared<engine::AudioClip>();
    c->name = name;
    c->length = 2;
    return c;
  }
  static bool Playing(const std::shared_ptr<engine::AudioClip>& clip) {
    for (auto* src : engine::World::Get().FindObjectsOfType<engine::AudioSource>())
      if (src->clip == clip && src->isPlaying()) return true;
    return false;
  }

  // The first start of a returning player: the title behind a door that has opened.
  void StartAtOpenTitle() {
    engine::Storage::SetInt("FirstInstallApp", 1);
    StartApp();
    ASSERT_GE(RunUntil([] { return Open(); }, 200), 0);
    ASSERT_EQ(Scene(), "StartGame");
  }

  // Closes the door toward `scene` and runs until its callback has loaded it; returns the frames.
  int CloseTo(TypeCloseDoor type, const std::string& scene) {
    auto loaded = std::make_shared<bool>(false);
    Sub_DoorLoading::CloseDoorStatic(type, [scene, loaded] {
      engine::SceneManager::LoadScene(scene);
      *loaded = true;
    });
    return RunUntil([loaded] { return *loaded; }, 200);
  }
};

TEST_F(DoorTest, FirstDoorStartsClosedAndOpensOnTheTitleAfterItsStartDelay) {
  engine::Storage::SetInt("FirstInstallApp", 1);
  StartApp();
  ASSERT_NE(Door(), nullptr);
  EXPECT_TRUE(DoorObject()->activeSelf());
  EXPECT_FALSE(Open());
  EXPECT_EQ(Door()->gameObject->transform.Parent(), nullptr);

  RunFrames(34);  // the selector loads the title behind the closed door
  EXPECT_EQ(Scene(), "StartGame");
  EXPECT_NE(Door(), nullptr);
  EXPECT_TRUE(DoorObject()->activeSelf());

  // The title opens the door as soon as it starts; the door's own opening at 1 s must not restart
  // the title clip half-way (it used to shut and reopen, open only at about 1.8 s).
  ASSERT_GE(RunUntil([] { return Ani()->IsPlaying("Load_StartGame"); }, 5), 0);
  int frames = RunUntil([] { return Open(); }, 200);
  EXPECT_LE(frames, 40);  // the 0.8 s title clip, played once
  EXPECT_FALSE(DoorObject()->activeSelf());
}

TEST_F(DoorTest, ClosingFromAPausedBattleResumesAtBaseSpeedAndRunsTheCallbackAtTheClipsEnd) {
  StartAtOpenTitle();
  engine::SceneManager::LoadScene("PlayGame");
  TimeScaleInGame::nameScene = "PlayGame";
  Data_MapExpStar::SetMapCurrent(3);
  if (!Sub_Sound::instan) scenes::AddSoundService();
  auto* door = Door()->doorLoadingScript->GetComponent<DoorLoading_Sound>();
  door->clipClose = Clip("close");
  door->clipOpen = Clip("open");
  auto music = Clip("music");
  Sub_Sound::PlaySoundTrackStatic(music, false);
  engine::AudioSource* track = Sub_Sound::instan->soundControlScript->soundTrackScript->arrAudioSource[0].Get();
  Time::timeScale = 0;  // paused
  int calls = 0;
  Sub_DoorLoading::CloseDoorStatic(TypeCloseDoor::loading, [&calls] { ++calls; });
  EXPECT_FLOAT_EQ(Time::timeScale, 1.35f);
  EXPECT_FALSE(Open());
  EXPECT_TRUE(DoorObject()->activeSelf());
  EXPECT_FALSE(Door()->objRunLoading->activeSelf());
  EXPECT_TRUE(Ani()->IsPlaying("Ani_LoadClose"));
  RunFrames(1);
  EXPECT_TRUE(Playing(door->clipClose));
  EXPECT_LT(track->volume, 1.f);  // the music fades out
  // 0.5 s of game time at 1.35: 19 frames.
  RunFrames(17);
  EXPECT_EQ(calls, 0);
  RunFrames(1);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(Word(), Tex::Loading());
  RunFrames(30);
  EXPECT_EQ(calls, 1);
}

TEST_F(DoorTest, EverySceneChangeOfTheTableLoadsBehindTheDoorWithItsWord) {
  struct Row {
    const char* from;
    TypeCloseDoor type;
    const char* to;
    std::string word;
  };
  const Row rows[] = {
      {"StartGame", TypeCloseDoor::selectMap, "ChooseMap", Tex::SelectMap()},
      {"ChooseMap", TypeCloseDoor::loading, "StartGame", Tex::Loading()},
      {"ChooseMap", TypeCloseDoor::loading, "PlayGame", Tex::Loading()},
      {"PlayGame", TypeCloseDoor::loading, "ChooseMap", Tex::Loading()},
      {"PlayGame", TypeCloseDoor::loading, "PlayGame", Tex::Loading()},
  };
  StartAtOpenTitle();
  ControlClickPobup::AddPobupDisplayingCheckClick(TypePobup::BoardSetting);  // the stack now opens doors
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.from) + " -> " + r.to);
    if (Scene() != r.from) {
      ASSERT_GE(CloseTo(TypeCloseDoor::loading, r.from), 0);
    }
    ASSERT_GE(RunUntil([] { return Open(); }, 300), 0);
    EXPECT_GE(CloseTo(r.type, r.to), 0);
    EXPECT_EQ(Scene(), r.to);
    EXPECT_EQ(Word(), r.word);
    EXPECT_FALSE(Open());
    EXPECT_GE(RunUntil([] { return Open(); }, 300), 0);
    // Only the first battle's tutorial (map 1 at difficulty 1) puts its popup up at once.
    const std::vector<TypePobup> tutorialOnly{TypePobup::Tutorial};
    EXPECT_TRUE(ControlClickPobup::lisPobDisplaying.empty() ||
                (std::string(r.to) == "PlayGame" && ControlClickPobup::lisPobDisplaying == tutorialOnly));
  }
}

TEST_F(DoorTest, OpeningWaitsTwoSecondsWithTheLoadingSignOnlyInTheBattle) {
  struct Case {
    const char* scene;
    double wait;  // seconds of game time before the open clip plays
    const char* clip;
  };
  const Case cases[] = {
      {"PlayGame", 2, "Ani_LoadOpen1"}, {"StartGame", 0, "Load_StartGame"}, {"ChooseMap", 0, "Ani_LoadOpen1"}};
  StartAtOpenTitle();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    ASSERT_GE(CloseTo(TypeCloseDoor::loading, c.scene), 0);
    // The title and the map screen ask for their own opening when they start; the battle waits for
    // the popup stack's handler, so the test asks for it there.
    const bool selfOpening = std::string(c.scene) != "PlayGame";
    int opened = 0;
    const double t0 = Time::time;
    if (!selfOpening) Sub_DoorLoading::OpenDoorStatic([&opened] { ++opened; });
    // The battle may run at its own base speed: the wait is counted in game time.
    int frames = RunUntil([] { return Ani()->isPlaying(); }, 300);
    ASSERT_GE(frames, 1);  // even a wait of 0 lasts one frame
    EXPECT_EQ(Door()->objRunLoading->activeSelf(), !selfOpening);
    const double waited = Time::time - t0;
    EXPECT_GE(waited + 1e-6, c.wait);
    EXPECT_LT(waited - 2 * Time::deltaTime, c.wait + 1e-6);
    EXPECT_TRUE(Ani()->IsPlaying(c.clip));
    ASSERT_GE(RunUntil([] { return Open(); }, 100), 0);
    EXPECT_EQ(opened, selfOpening ? 0 : 1);
    EXPECT_FALSE(DoorObject()->activeSelf());
  }
}

// A close while an opening was still waiting let that opening play over the closing clip: the
// next scene then loaded in plain view with the door open, or, when the waiting opening was the
// first door's own, the load callback was dropped and the next scene never came.
TEST_F(DoorTest, ClosingStopsAPendingOpeningSoTheLoadStillHappens) {
  StartAtOpenTitle();
  ASSERT_GE(CloseTo(TypeCloseDoor::loading, "PlayGame"), 0);
  const double t0 = Time::time;
  Sub_DoorLoading::OpenDoorStatic(nullptr);           // waits 2 s of game time in the battle
  RunUntil([t0] { return Time::time - t0 >= 1.8; });  // the 0.5 s closing clip outlasts the wait
  EXPECT_GE(CloseTo(TypeCloseDoor::loading, "ChooseMap"), 0);
  EXPECT_EQ(Scene(), "ChooseMap");
  EXPECT_TRUE(DoorObject()->activeSelf());  // loaded behind the closed door
  EXPECT_FALSE(Open());

  // The same with the first door's own opening, still pending 0.8 s into a brand-new install's
  // first battle: it used to take the closing's callback, and the next scene never came.
  Restart();
  engine::Storage::DeleteAll();
  StartApp();
  RunFrames(40);
  ASSERT_EQ(Scene(), "PlayGame");
  ASSERT_FALSE(Open());
  EXPECT_GE(CloseTo(TypeCloseDoor::selectMap, "ChooseMap"), 0);
  EXPECT_EQ(Word(), Tex::SelectMap());
  RunFrames(60);
  EXPECT_EQ(Scene(), "ChooseMap");
}

TEST_F(DoorTest, OnlyAClosingTowardTheBattleShowsATip) {
  StartAtOpenTitle();
  GameObject* tip = Find("Tip");
  Sub_DoorLoading::hasTip = true;  // the pre-battle Play button sets it
  ASSERT_GE(CloseTo(TypeCloseDoor::loading, "PlayGame"), 0);
  EXPECT_TRUE(tip->activeSelf());
  const std::string shown = tip->GetComponent<engine::TextRenderer>()->text;
  bool isTip = std::any_of(Tex::listTipTexts.begin(), Tex::listTipTexts.end(),
                           [&shown](const std::vector<std::string>& row) { return row[0] == shown; });
  EXPECT_TRUE(isTip) << shown;

  Sub_DoorLoading::OpenDoorStatic(nullptr);
  EXPECT_FALSE(Sub_DoorLoading::hasTip);
  ASSERT_GE(RunUntil([] { return Open(); }, 300), 0);
  ASSERT_GE(CloseTo(TypeCloseDoor::loading, "ChooseMap"), 0);
  EXPECT_FALSE(tip->activeSelf());
}

TEST_F(DoorTest, ASecondCopyGoesAfterHalfItsDelayAndNeverActs) {
  StartAtOpenTitle();
  Sub_DoorLoading* first = Door();
  GameObject* copy = scenes::AddLoadingDoor();
  engine::Ref<GameObject> copyRef = copy;
  EXPECT_EQ(Door(), first);
  EXPECT_FALSE(copy->Find("Door")->activeSelf());
  RunFrames(24);
  EXPECT_TRUE(copyRef);
  RunFrames(1);  // 0.5 s
  EXPECT_FALSE(copyRef);
  EXPECT_EQ(Door(), first);
  EXPECT_GE(CloseTo(TypeCloseDoor::loading, "ChooseMap"), 0);
}

TEST_F(DoorTest, WithoutADoorBothOperationsRunTheirCallbackAtOnce) {
  int calls = 0;
  Sub_DoorLoading::CloseDoorStatic(TypeCloseDoor::selectMap, [&calls] { ++calls; });
  Sub_DoorLoading::OpenDoorStatic([&calls] { ++calls; });
  EXPECT_EQ(calls, 2);
  Sub_DoorLoading::CloseDoorStatic(TypeCloseDoor::loading, nullptr);  // no callback: nothing to run
}

class DarkNightTest : public DoorTest {
 protected:
  static DarkNight* Dark() { return DarkNight::instan.Get(); }
  static float Alpha() { return Dark()->sr->color.a; }
  static bool Swallows() { return Dark()->boxThis->enabled(); }
};

TEST_F(DarkNightTest, BlackReloadDarkensPerFrameReloadsAndFadesInWithTheDoorOpen) {
  StartAtOpenTitle();
  engine::Ref<DarkNight> old = Dark();
  Dark()->LoadSceneCurrent();
  EXPECT_TRUE(DarkNight::isDarkNighting);
  EXPECT_FLOAT_EQ(Alpha(), 0.05f);  // the first step is taken at once
  RunFrames(12);
  EXPECT_NEAR(Alpha(), 0.65f, 1e-4);
  EXPECT_FALSE(Swallows());
  RunFrames(1);
  EXPECT_NEAR(Alpha(), 0.70f, 1e-4);
  EXPECT_TRUE(Swallows());
  ASSERT_GE(RunUntil([&old] { return !old; }, 30), 0);  // the scene reloaded

  EXPECT_EQ(Scene(), "StartGame");
  RunFrames(1);  // the new overlay starts: black, door open without its animation
  EXPECT_FLOAT_EQ(Alpha(), 1.f);
  EXPECT_TRUE(Open());
  EXPECT_FALSE(DoorObject()->activeSelf());
  EXPECT_FALSE(DarkNight::isOffDoorLoad);
  ASSERT_GE(RunUntil([] { return !DarkNight::isDarkNighting; }, 40), 0);
  EXPECT_FLOAT_EQ(Alpha(), 0.f);
  EXPECT_FALSE(Swallows());
}

TEST_F(DarkNightTest, DarkNowGoesBlackAtOnceAndTheReloadedSceneFadesIn) {
  StartAtOpenTitle();
  int calls = 0;
  Dark()->DarkNow(true, [&calls] {
    ++calls;
    engine::SceneManager::LoadScene(engine::SceneManager::ActiveSceneName());
  });
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(DarkNight::isDarkNighting);
  RunFrames(2);
  EXPECT_TRUE(Open());
  EXPECT_GE(RunUntil([] { return !DarkNight::isDarkNighting; }, 40), 0);
  EXPECT_FLOAT_EQ(Alpha(), 0.f);
}

// A fade of one step or more used to end without touching the box, so a cleared overlay went on
// swallowing every tap.
TEST_F(DarkNightTest, AFadeOfOneWholeStepStillFreesTheTaps) {
  StartAtOpenTitle();
  Dark()->Dark(false, nullptr);
  ASSERT_GE(RunUntil([] { return Alpha() == 1.f; }, 40), 0);
  ASSERT_TRUE(Swallows());
  Dark()->speedNight = 1;
  Dark()->Night();
  EXPECT_FLOAT_EQ(Alpha(), 0.f);
  EXPECT_FALSE(Swallows());
  EXPECT_FALSE(DarkNight::isDarkNighting);

  Dark()->speedDark = 2;
  Dark()->Dark(false, nullptr);
  EXPECT_FLOAT_EQ(Alpha(), 1.f);
  EXPECT_TRUE(Swallows());
}

TEST_F(DarkNightTest, TheNewestOverlayOfASceneWins) {
  StartAtOpenTitle();
  engine::Ref<DarkNight> first = Dark();
  GameObject* second = scenes::AddDarkNight();
  EXPECT_EQ(Dark(), second->GetComponent<DarkNight>());
  RunFrames(1);
  EXPECT_FALSE(first);
}

}  // namespace
