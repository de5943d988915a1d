// The background-music schedulers, on the real sound service's music channel, in real time.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/services/music_scheduler.h"
#include "app/services/sound_service.h"
#include "battle/intro/load_sceen_when_first_play.h"
#include "data/data_map_exp_star.h"
#include "engine/random.h"
#include "engine/world.h"
#include "scenes/app_services.h"
#include "tests/support/game_fixture.h"

using engine::World;

namespace {

class MusicTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    // A fixed seed makes the drawn clips and waits the same in each run.
    engine::Random::Seed(7);
    scenes::AddSoundService();
    // One frame lets the service start, so that its chain of objects is there for Music().
    RunFrames(1);
  }
  void TearDown() override {
    // The game speed is global and one test here leaves it at 0, which would freeze game time for
    // whatever runs next.
    engine::Time::timeScale = 1;
    GameFixture::TearDown();
  }
  // Only a name and a length, with no sound data: the tests identify clips by name and time them
  // by length.
  static SoundInGame::Clip Clip(const std::string& name, float length) {
    auto c = std::make_shared<engine::AudioClip>();
    c->name = name;
    c->length = length;
    return c;
  }
  static engine::AudioSource* Music() {
    // Looked up afresh at each call instead of being kept, and valid only while the sound service
    // is alive, since nothing on the way is checked for null.
    return Sub_Sound::instan->soundControlScript->soundTrackScript->arrAudioSource[0].Get();
  }
  /// Runs `frames` frames and lists every start of a clip on the music channel: (real time, clip).
  struct Start {
    double at;
    std::string clip;
  };
  // A start is a change from silent to playing between two frames, so its time is exact to one
  // frame of 0.02 s. A clip already playing on entry counts as a start at that moment.
  std::vector<Start> Watch(int frames) {
    std::vector<Start> starts;
    bool was = Music()->isPlaying();
    if (was) starts.push_back({engine::Time::unscaledTime, Music()->clip->name});
    for (int i = 0; i < frames; ++i) {
      RunFrames(1);
      const bool now = Music()->isPlaying();
      if (now && !was) starts.push_back({engine::Time::unscaledTime, Music()->clip ? Music()->clip->name : ""});
      was = now;
    }
    return starts;
  }
  static PlaySoundBackGround* Scheduler(const SoundInGame::Clips& clips) {
    auto* s = World::Get().CreateObject("Music")->AddComponent<PlaySoundBackGround>();
    // The clips are assigned after AddComponent has returned, so the scheduler may not read its
    // list before its first frame.
    s->arrClipBG = clips;
    return s;
  }
};

TEST_F(MusicTest, ASixtySecondClipComesAgainSeventyFiveToEightyFiveSecondsLaterWhateverTheGameSpeed) {
  Scheduler({Clip("Theme", 60)});
  engine::Time::timeScale = 0;  // a paused game does not stretch the waits
  // 9000 frames are 180 s. Two gaps of at most 85 s fit into that, so three starts are certain if
  // the first comes within 10 s.
  const auto starts = Watch(50 * 180);
  ASSERT_GE(starts.size(), 3u);
  for (size_t i = 1; i < starts.size(); ++i) {
    const double gap = starts[i].at - starts[i - 1].at;
    // The clip's 60 s plus a wait of 15 to 25 s, with one frame of slack for the sampling.
    EXPECT_GE(gap, 75 - 0.021);
    EXPECT_LE(gap, 85 + 0.021);
  }
}

TEST_F(MusicTest, WithoutRandomClipsTheFirstDrawnClipRepeats) {
  auto* s = Scheduler({Clip("A", 1), Clip("B", 1), Clip("C", 1)});
  // Clip and wait make a cycle of about 1.5 s, so 10 s hold more than the five starts asked for.
  s->timeDelayMin = s->timeDelayMax = 0.5f;
  auto starts = Watch(50 * 10);
  ASSERT_GE(starts.size(), 5u);
  for (const auto& st : starts) EXPECT_EQ(st.clip, starts[0].clip);
}

TEST_F(MusicTest, OneSchedulerPerSceneAndNoneForAnEmptyList) {
  Scheduler({Clip("A", 1)});
  auto* second = Scheduler({Clip("B", 1)});
  engine::Ref<engine::GameObject> secondObject(second->gameObject);
  const auto starts = Watch(50 * 3);
  // The second scheduler removes its whole object, not just the component, while the first goes on
  // playing.
  EXPECT_FALSE(secondObject);
  ASSERT_FALSE(starts.empty());
  for (const auto& st : starts) EXPECT_EQ(st.clip, "A");

  World::Get().Destroy(PlaySoundBackGround::instan->gameObject);
  // A clip still sounding would be listed by Watch as a start, so the channel is silenced before
  // the empty list is tried.
  Music()->Stop();
  RunFrames(1);
  Scheduler({});
  EXPECT_TRUE(Watch(50).empty());
}

TEST_F(MusicTest, TheFirstBattlePlaysOpeningClipsUntilTheTalkEnds) {
  Data_MapExpStar::mapCurrent = 1;
  // The load comes before the schedulers are created, as they must belong to the battle scene.
  engine::SceneManager::LoadScene("PlayGame");
  scenes::AddSoundService();  // the battle scene's own copy goes; the service stays
  auto* general = Scheduler({Clip("General", 1)});
  auto* map1 = World::Get().CreateObject("Map1Music")->AddComponent<OnSoundBackGroundMap1>();
  map1->arrClipStart = {Clip("Opening", 1)};
  map1->arrClipBG = {Clip("Battle", 1)};
  map1->maxWhenStart = 0.2f;
  map1->maxWhenPlay = 0.2f;
  RunFrames(50 * 3);
  EXPECT_FALSE(general->gameObject->activeSelf());  // hidden on map 1 of the battle
  ASSERT_TRUE(Music()->clip);
  EXPECT_EQ(Music()->clip->name, "Opening");
  LoadSceenWhenFirstPlay::isFinishTalk = true;
  // 2 s are enough: at most 1 s of clip and 0.2 s of wait pass before the flag is tested, and the
  // battle clip then follows.
  RunFrames(50 * 2);  // tested after each opening clip's wait
  EXPECT_EQ(Music()->clip->name, "Battle");
}

}  // namespace
