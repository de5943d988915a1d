// The sound service on the engine's audio sources: channels, pause, copies, loops, fade, volumes.
// Headless, sources keep their playing state on the real clock and clips keep their lengths.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/services/sound_service.h"
#include "engine/storage.h"
#include "engine/world.h"
#include "scenes/app_services.h"
#include "tests/support/game_fixture.h"

namespace {

using SoundInGame::Clip;
using SoundInGame::TypeSound;
using engine::AudioSource;

// Tests drive the service through its static calls and then inspect the audio sources behind it.
// The one-shot, loop and music channels each own their sources, and a clip is recognised by its
// pointer, so two clips made with the same name count as different sounds.
class SoundService : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    scenes::AddSoundService();
    // The frame lets the new service wake and set up its channels before a test reaches for them.
    RunFrames(1);
  }

  static Clip MakeClip(const std::string& name, float length) {
    auto c = std::make_shared<engine::AudioClip>();
    c->name = name;
    c->length = length;
    return c;
  }
  // These accessors follow the live instance on every call, so they still reach the right sources
  // after a restart. They need a service to exist: with none, the first dereference has nothing to
  // point at.
  static SoundInGame::SoundController& Controller() { return *Sub_Sound::instan->soundControlScript.Get(); }
  static SoundInGame::SoundSingle& Single() { return *Controller().soundSingleScript.Get(); }
  static SoundInGame::SoundLoop& Loop() { return *Controller().soundLoopScripts.Get(); }
  static AudioSource& Music() { return *Controller().soundTrackScript->arrAudioSource[0].Get(); }

  // Counts sources that are sounding the clip now. Holding, below, also counts those that merely
  // have it assigned, which is how a clip kept back by a pause is told from one that was dropped.
  static int Playing(const SoundInGame::SoundParent& channel, const Clip& clip) {
    int n = 0;
    for (auto& s : channel.arrAudioSource)
      if (s->isPlaying() && s->clip == clip) ++n;
    return n;
  }
  static int Holding(const SoundInGame::SoundParent& channel, const Clip& clip) {
    int n = 0;
    for (auto& s : channel.arrAudioSource)
      if (s->clip == clip) ++n;
    return n;
  }
};

TEST_F(SoundService, AtMostThreeCopiesOfOneClip) {
  const Clip boom = MakeClip("boom", 1.f), click = MakeClip("click", 1.f);
  // Four requests leave three copies: the last is dropped, not queued. The limit is per clip, so
  // click still finds a source.
  for (int i = 0; i < 4; ++i) Sub_Sound::PlaySoundSingleStatic(boom, true);
  EXPECT_EQ(Playing(Single(), boom), 3);
  Sub_Sound::PlaySoundSingleStatic(click, true);
  EXPECT_EQ(Playing(Single(), click), 1);
  RunSeconds(1.1f);  // the copies end; the clip may play again
  Sub_Sound::PlaySoundSingleStatic(boom, true);
  EXPECT_EQ(Playing(Single(), boom), 1);
}

TEST_F(SoundService, FullPoolRebuildsFromRealStateOrStaysSilent) {
  const int n = static_cast<int>(Single().arrAudioSource.size());
  // The pool must be larger than the three-copy limit, and every clip below is different, so a
  // refusal can only come from a lack of free sources.
  ASSERT_GT(n, 3);
  std::vector<Clip> clips;
  // Only the first clip is short. After 0.2 s source 0 is the one that has ended, so the extra
  // clip must land there.
  for (int i = 0; i < n; ++i) clips.push_back(MakeClip("c" + std::to_string(i), i == 0 ? 0.1f : 5.f));
  for (const Clip& c : clips) Sub_Sound::PlaySoundSingleStatic(c, true);
  const Clip extra = MakeClip("extra", 1.f);
  Sub_Sound::PlaySoundSingleStatic(extra, true);
  EXPECT_EQ(Playing(Single(), extra), 0) << "every source busy";
  RunSeconds(0.2f);  // the first clip has ended: the rebuild frees its source
  Sub_Sound::PlaySoundSingleStatic(extra, true);
  EXPECT_EQ(Playing(Single(), extra), 1);
  EXPECT_EQ(Single().arrAudioSource[0]->clip, extra);
}

TEST_F(SoundService, PausedOneShotChannelHoldsPauseAwareClipsOnly) {
  const Clip a = MakeClip("a", 0.5f), b = MakeClip("b", 0.5f);
  Sub_Sound::PauseSoundStatic();
  // The flag decides what a pause does: true assigns the clip to a source and holds it silent,
  // false plays it at once.
  Sub_Sound::PlaySoundSingleStatic(a, true);
  Sub_Sound::PlaySoundSingleStatic(b, false);
  EXPECT_EQ(Playing(Single(), a), 0);
  EXPECT_EQ(Playing(Single(), b), 1) << "clicks play even while paused";
  // The wait is four times the clip's length, so a hold that let its time run would have lost the
  // clip by now.
  RunSeconds(2);
  EXPECT_EQ(Holding(Single(), a), 1);
  Sub_Sound::ContinueSoundStatic();
  EXPECT_EQ(Playing(Single(), a), 1);
  // 0.48 s is just inside the 0.5 s clip and the next 0.04 s takes it past the end, so playback
  // must have begun at the resume.
  RunSeconds(0.48f);
  EXPECT_EQ(Playing(Single(), a), 1) << "it starts from its beginning";
  RunSeconds(0.04f);
  EXPECT_EQ(Playing(Single(), a), 0);
  // The held source kept its own volume.
  for (auto& s : Single().arrAudioSource) EXPECT_FLOAT_EQ(s->volume, 1.f);
}

TEST_F(SoundService, PauseKeepsTheChosenChannel) {
  struct Case {
    int kept;
    bool single, loop, music;  // still playing afterwards
  };
  // Values 0, 1 and 2 spare the one-shot, loop and music channels in turn; 3 and 7 match none of
  // them, so everything pauses.
  const Case cases[] = {{0, true, false, false}, {1, false, true, false}, {2, false, false, true},
                        {3, false, false, false}, {7, false, false, false}};
  for (const Case& c : cases) {
    // Clips are new in each round so counts can't pick up an earlier round's sources, and ten
    // seconds long so that none ends by itself during the checks.
    const Clip fx = MakeClip("fx", 10), loop = MakeClip("loop", 10), song = MakeClip("song", 10);
    Sub_Sound::PlaySoundSingleStatic(fx, true);
    Sub_Sound::PlaySoundLoopStatic({loop});
    Sub_Sound::PlaySoundTrackStatic(song, true);
    Sub_Sound::PauseSoundStatic(static_cast<TypeSound>(c.kept));
    EXPECT_EQ(Playing(Single(), fx) == 1, c.single) << c.kept;
    EXPECT_EQ(Playing(Loop(), loop) == 1, c.loop) << c.kept;
    EXPECT_EQ(Music().isPlaying(), c.music) << c.kept;
    Sub_Sound::ContinueSoundStatic();
    EXPECT_EQ(Playing(Single(), fx), 1);
    EXPECT_TRUE(Music().isPlaying());
    // One-shots and loops are cleared so they don't fill the pools over the rounds. Music needs no
    // stop, as the next song takes over its source.
    Sub_Sound::StopAllSoundSingleStatic();
    Sub_Sound::StopAllSoundLoopStatic();
  }
}

TEST_F(SoundService, LoopsAreSharedByTheirUsers) {
  const Clip laser = MakeClip("laser", 1.f);
  Sub_Sound::PlaySoundLoopStatic({laser});
  Sub_Sound::PlaySoundLoopStatic({laser});
  EXPECT_EQ(Holding(Loop(), laser), 1);
  RunSeconds(3);
  EXPECT_EQ(Playing(Loop(), laser), 1) << "loop sources repeat";
  // One stop ends the loop although it was started twice: requests share a source but aren't
  // counted, so the first user to stop silences it for the others.
  Sub_Sound::StopSoundLoopStatic({laser});
  EXPECT_EQ(Holding(Loop(), laser), 0);

  std::vector<Clip> held;
  for (size_t i = 0; i < Loop().arrAudioSource.size(); ++i) {
    held.push_back(MakeClip("l" + std::to_string(i), 1.f));
    Sub_Sound::PlaySoundLoopStatic({held.back()});
  }
  const Clip fresh = MakeClip("fresh", 1.f);
  // With every source taken, a new loop replaces the one on source 0, unlike the one-shot channel,
  // which refuses the newcomer.
  Sub_Sound::PlaySoundLoopStatic({fresh});
  EXPECT_EQ(Loop().arrAudioSource[0]->clip, fresh) << "source 0 gives up its loop";
  EXPECT_EQ(Holding(Loop(), held[0]), 0);
}

TEST_F(SoundService, MusicFadeTakesTenFramesAndPlayRestoresTheVolume) {
  const Clip song = MakeClip("song", 60);
  Sub_Sound::PlaySoundTrackStatic(song, true);
  Sub_Sound::FadeVolumeSoundTrackStatic();  // 0.1 off at once, then 0.1 per frame
  // The call itself takes the volume from 1 to 0.9 and eight frames bring it to 0.1. The ninth
  // reaches 0 only within rounding, so the exact zero is checked a frame later.
  RunFrames(8);
  EXPECT_NEAR(Music().volume, 0.1f, 1e-5f);
  RunFrames(1);
  EXPECT_NEAR(Music().volume, 0.f, 1e-5f);
  RunFrames(1);
  EXPECT_EQ(Music().volume, 0.f);
  EXPECT_TRUE(Music().isPlaying()) << "the clip runs on silently";

  Sub_Sound::PlaySoundTrackStatic(song, true);
  EXPECT_FLOAT_EQ(Music().volume, 1.f);
  Sub_Sound::FadeVolumeSoundTrackStatic();
  RunFrames(4);
  EXPECT_NEAR(Music().volume, 0.5f, 1e-5f);
  Sub_Sound::FadeVolumeSoundTrackStatic();  // restarts from the current volume
  // The first fade stood at 0.5 and the new call takes its step at once. If both fades were
  // running, the next frame would give 0.2, not 0.3.
  EXPECT_NEAR(Music().volume, 0.4f, 1e-5f);
  RunFrames(1);
  EXPECT_NEAR(Music().volume, 0.3f, 1e-5f) << "one fade at a time";
  RunFrames(4);
  EXPECT_EQ(Music().volume, 0.f);
  // A fade changes the source's volume only, which is why playing again can bring back the stored
  // one.
  EXPECT_FLOAT_EQ(Sub_Sound::GetVolumeSoundTrackStatic(), 1.f) << "the stored volume is kept";
}

TEST_F(SoundService, VolumesAreStoredAppliedAndReappliedAtStart) {
  EXPECT_FLOAT_EQ(Sub_Sound::GetVolumeSoundTrackStatic(), 1.f);
  EXPECT_FLOAT_EQ(Sub_Sound::GetVolumeSoundNormalStatic(), 1.f);
  Sub_Sound::AdiustVolumeSoundTrackStatic(0.25f);
  Sub_Sound::AdiustVolumeSoundNormalStatic(0.5f);
  EXPECT_FLOAT_EQ(engine::Storage::GetFloat("SaveVolumetrack"), 0.25f);
  EXPECT_FLOAT_EQ(engine::Storage::GetFloat("SaveVolumSingle"), 0.5f);
  EXPECT_FLOAT_EQ(Music().volume, 0.25f);
  for (auto& s : Single().arrAudioSource) EXPECT_FLOAT_EQ(s->volume, 0.5f);
  // The normal volume covers both the one-shot and the loop sources; music has its own key.
  for (auto& s : Loop().arrAudioSource) EXPECT_FLOAT_EQ(s->volume, 0.5f);

  Sub_Sound::OffSoundTrackStatic();
  EXPECT_FLOAT_EQ(Sub_Sound::GetVolumeSoundTrackStatic(), 0.f);
  Sub_Sound::AdjustVolumeAllStatic(1.5f);  // stored as given; the mixer clamps what it plays
  EXPECT_FLOAT_EQ(Sub_Sound::GetVolumeSoundNormalStatic(), 1.5f);
  // The two volumes are left different, 0.25 for music and full for the rest, so the checks after
  // the restart would show if they were swapped or not read back.
  Sub_Sound::AdiustVolumeSoundTrackStatic(0.25f);
  Sub_Sound::OnSoundNormalStatic();

  Restart();
  StartApp();
  RunFrames(1);
  ASSERT_TRUE(Sub_Sound::instan);
  EXPECT_FLOAT_EQ(Music().volume, 0.25f);
  EXPECT_FLOAT_EQ(Single().arrAudioSource.back()->volume, 1.f);
  const Clip song = MakeClip("song", 5);
  Sub_Sound::PlaySoundTrackStatic(song, false);
  // Playing restores the stored volume, not full volume.
  EXPECT_FLOAT_EQ(Music().volume, 0.25f);
}

TEST_F(SoundService, WithoutTheServiceCallsDoNothing) {
  Restart();  // no scene, no service
  ASSERT_FALSE(Sub_Sound::instan);
  // Written straight to storage, because the getter must still answer from there when no service
  // exists, while the setters store nothing.
  engine::Storage::SetFloat("SaveVolumSingle", 0.3f);
  const Clip c = MakeClip("c", 1);
  Sub_Sound::PlaySoundSingleStatic(c, true);
  Sub_Sound::PlaySoundSingleStatic({c});
  Sub_Sound::PlaySoundLoopStatic({c});
  Sub_Sound::PlaySoundTrackStatic(c, true);
  Sub_Sound::PauseSoundStatic(TypeSound::None);
  Sub_Sound::FadeVolumeSoundTrackStatic();
  Sub_Sound::AdiustVolumeSoundTrackStatic(0.7f);
  EXPECT_FLOAT_EQ(engine::Storage::GetFloat("SaveVolumetrack"), 1.f) << "nothing stored";
  EXPECT_FLOAT_EQ(Sub_Sound::GetVolumeSoundNormalStatic(), 0.3f);
  // Running on gives anything the calls might have left behind, such as a fade, a chance to act
  // without a service.
  RunFrames(2);
}

TEST_F(SoundService, NullAndEmptyRequestsAreIgnored) {
  Sub_Sound::PlaySoundSingleStatic(nullptr, true);
  // The list type is spelled out to pick the overload that takes several clips.
  Sub_Sound::PlaySoundSingleStatic(SoundInGame::Clips{});
  Sub_Sound::PlaySoundLoopStatic({});
  Sub_Sound::StopSoundLoopStatic({});
  for (auto& s : Single().arrAudioSource) EXPECT_EQ(s->clip, nullptr);
  for (auto& s : Loop().arrAudioSource) EXPECT_EQ(s->clip, nullptr);
  const Clip song = MakeClip("song", 5);
  Sub_Sound::PlaySoundTrackStatic(song, true);
  // Music is the exception to ignoring null: the request goes through and replaces the song.
  Sub_Sound::PlaySoundTrackStatic(nullptr, true);  // plays silence: the music stops
  EXPECT_FALSE(Music().isPlaying());
}

TEST_F(SoundService, FirstServiceSurvivesSceneChangesAndLaterCopiesGo) {
  Sub_Sound* first = Sub_Sound::instan.Get();
  const Clip song = MakeClip("song", 60);
  Sub_Sound::PlaySoundTrackStatic(song, true);
  // This scene's builder adds a second service, which has to give way to the one carried over from
  // before.
  engine::SceneManager::Register("SoundCopyScene", [] { scenes::AddSoundService(); });
  engine::SceneManager::LoadScene("SoundCopyScene");
  // The frames let the scene change happen and the surplus copy be discarded; objects still
  // awaiting destruction are skipped in the count.
  RunFrames(2);
  ASSERT_EQ(Scene(), "SoundCopyScene");
  EXPECT_EQ(Sub_Sound::instan.Get(), first);
  EXPECT_TRUE(Music().isPlaying());
  int services = 0;
  for (auto& o : engine::World::Get().Objects())
    if (!o->IsDestroyPending() && o->GetComponent<Sub_Sound>()) ++services;
  EXPECT_EQ(services, 1);
}

}  // namespace
