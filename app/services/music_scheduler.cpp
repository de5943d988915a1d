/*
 * Keeps background music going from two scene components, each a coroutine that draws a clip,
 * plays it through Sub_Sound's track channel and sleeps for its length plus a random pause. Both
 * use Draw and Length. The map 1 component first runs a loop of opening clips, which the static
 * isFinishTalk ends, and then moves on to its background loop.
 */
#include "app/services/music_scheduler.h"

#include "data/data_map_exp_star.h"
#include "engine/random.h"
#include "engine/world.h"

engine::Ref<PlaySoundBackGround> PlaySoundBackGround::instan;

namespace {

// A clip drawn uniformly; null for an empty list (a scheduler given no clip plays nothing).
SoundInGame::Clip Draw(const SoundInGame::Clips& clips) {
  if (clips.empty()) return nullptr;
  return clips[static_cast<size_t>(engine::Random::EffectRange(0, static_cast<int>(clips.size())))];
}

float Length(const SoundInGame::Clip& clip) { return clip ? clip->length : 0.f; }

}  // namespace

// ---- PlaySoundBackGround ------------------------------------------------------------------------

void PlaySoundBackGround::Start() {
  // This exit comes before instan is claimed, so a copy hidden here does not count as the running
  // scheduler.
  if (engine::SceneManager::ActiveSceneName() == "PlayGame" && Data_MapExpStar::mapCurrent == 1) {
    gameObject->SetActive(false);
    return;
  }
  if (instan) {
    engine::Destroy(gameObject);
    return;
  }
  instan = this;
  StartCoroutine(PlayRoutine());
}

void PlaySoundBackGround::ResetRunState() { instan.Reset(); }

// With the default pauses of 15 and 25, a 60 second clip is followed by the next one 75 to 85
// seconds after it started.
engine::Routine PlaySoundBackGround::PlayRoutine() {
  co_await engine::WaitForSecondsRealtime(timeDelayWhenStart);
  SoundInGame::Clip clip = Draw(arrClipBG);
  if (!clip) co_return;
  while (true) {
    if (isClipRandom) clip = Draw(arrClipBG);
    Sub_Sound::PlaySoundTrackStatic(clip, true);
    const float L = Length(clip);
    co_await engine::WaitForSecondsRealtime(engine::Random::EffectRange(L + timeDelayMin, L + timeDelayMax));
  }
}

// ---- OnSoundBackGroundMap1 ----------------------------------------------------------------------

void OnSoundBackGroundMap1::Start() { StartCoroutine(PlayRoutine()); }

engine::Routine OnSoundBackGroundMap1::PlayRoutine() {
  // The flag is read between clips, so an opening clip still playing when the talk ends is not cut
  // short: background music waits for its length and pause.
  while (!isFinishTalk) {
    SoundInGame::Clip opening = Draw(arrClipStart);
    if (!opening) {
      // No opening clip to play: wait silently for the talk to end.
      co_await engine::WaitUntil([] { return isFinishTalk; });
      break;
    }
    Sub_Sound::PlaySoundTrackStatic(opening, true);
    const float L = Length(opening);
    co_await engine::WaitForSecondsRealtime(engine::Random::EffectRange(L, L + maxWhenStart));
  }
  SoundInGame::Clip clip = Draw(arrClipBG);
  if (!clip) co_return;
  while (true) {
    if (isClipRandom) clip = Draw(arrClipBG);
    Sub_Sound::PlaySoundTrackStatic(clip, true);
    const float L = Length(clip);
    co_await engine::WaitForSecondsRealtime(engine::Random::EffectRange(L, L + maxWhenPlay));
  }
}
