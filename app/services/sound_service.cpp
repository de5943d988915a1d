/*
 * Plays the game's sounds on three channels: single sounds, loops and the music track. A call
 * enters through a static method of Sub_Sound, goes to the live instance, from there to the
 * SoundController and on to a channel, which picks an audio source; a missing link makes the call
 * do nothing. Each channel keeps its own pause flag, which the play calls consult on request. Two
 * volumes, one for the track and one for singles and loops together, live in storage, and
 * SoundController puts them back on the channels when it awakes.
 */
#include "app/services/sound_service.h"

#include "engine/random.h"
#include "engine/storage.h"
#include "engine/world.h"

namespace SoundInGame {

// ---- DataSound ----

void DataSound::SaveVolumeTrack(float volume) { engine::Storage::SetFloat("SaveVolumetrack", volume); }
// Full volume until a value has been saved. The key must match the one in SaveVolumeTrack letter
// for letter, and changing it would lose the players' stored setting.
float DataSound::GetVolumeTrack() { return engine::Storage::GetFloat("SaveVolumetrack", 1.f); }
void DataSound::SaveVolumeSingle(float volume) { engine::Storage::SetFloat("SaveVolumSingle", volume); }
float DataSound::GetVolumeSingle() { return engine::Storage::GetFloat("SaveVolumSingle", 1.f); }

// ---- SoundParent ----

void SoundParent::PlayClips(const Clips& clips) {
  // One clip is drawn from the list and played with the pause check on, so on a paused channel it
  // is held until Continue.
  if (clips.empty()) return;
  PlayClips(clips[static_cast<size_t>(engine::Random::EffectRange(0, static_cast<int>(clips.size())))], true);
}

// Changes the sources only; saving the value is left to SoundController. Sources that are gone
// from the scene are skipped.
void SoundParent::AidustVolume(float volume) {
  for (auto& s : arrAudioSource)
    if (auto* src = s.Get()) src->volume = volume;
}

void SoundParent::Pause() {
  for (auto& s : arrAudioSource)
    if (auto* src = s.Get()) src->Pause();
  // Pausing the sources stops what plays now; the flag is what makes CheckASourceToPlay hold back
  // clips asked for later.
  isPause = true;
}

void SoundParent::Continue() {
  for (auto& s : arrAudioSource)
    if (auto* src = s.Get()) src->UnPause();
  isPause = false;
}

void SoundParent::CheckASourceToPlay(engine::AudioSource* source, const Clip& clip) {
  // A null source is a normal case: a channel may have none to offer, and the clip is then
  // dropped.
  if (!source) return;
  source->clip = clip;
  if (!isPause) {
    source->Play();
    return;
  }
  // Started and held at once, silent, so that resuming the channel starts it from its beginning.
  const float kept = source->volume;
  source->volume = 0;
  source->Play();
  source->Pause();
  // The volume has to be back before the channel resumes: a source at 0.8 goes to 0 for the start
  // and returns to 0.8 while held, so UnPause makes it heard.
  source->volume = kept;
}

// ---- SoundSingle ----

void SoundSingle::PlayClips(const Clip& clip, bool isCheckPause) {
  if (!clip) return;
  engine::AudioSource* source = GetAs(clip);
  // Without the check the clip starts at once even while the channel is paused; with it, the clip
  // waits for Continue.
  if (isCheckPause) {
    CheckASourceToPlay(source, clip);
  } else if (source) {
    source->clip = clip;
    source->Play();
  }
}

// Gives a source for the clip and moves it from the free list to the handed-out list. Null means
// that the clip already plays on kMaxCopies sources or that no source is free; a sound that is
// playing is not cut off to make room.
engine::AudioSource* SoundSingle::GetAs(const Clip& clip) {
  int copies = 0;
  for (auto& s : lisAsOn) {
    auto* src = s.Get();
    // The counter stands last in the condition so that it rises only for a source that is really
    // playing this clip. With a limit of 3, the third match refuses a fourth copy.
    if (src && src->isPlaying() && src->clip == clip && ++copies >= kMaxCopies) return nullptr;
  }
  // Rebuilding only on an empty list saves a scan of the pool for most sounds. If the list is
  // still empty afterwards, the loop is skipped and null returned.
  if (lisAsOff.empty()) RebuildLists();
  while (!lisAsOff.empty()) {
    engine::Ref<engine::AudioSource> s = lisAsOff.front();
    lisAsOff.erase(lisAsOff.begin());
    if (!s) continue;  // a source removed from the scene is dropped from the pool
    lisAsOn.push_back(s);
    return s.Get();
  }
  return nullptr;
}

// Sources that finished stay handed out until the free list runs dry; then the real state of the
// whole pool decides again, in array order.
void SoundSingle::RebuildLists() {
  lisAsOn.clear();
  lisAsOff.clear();
  for (auto& s : arrAudioSource) {
    auto* src = s.Get();
    if (!src) continue;
    // A source without a clip counts as free, as does one that is not playing. Removed sources
    // enter neither list.
    if (!src->clip || !src->isPlaying()) {
      lisAsOff.push_back(s);
    } else {
      lisAsOn.push_back(s);
    }
  }
}

// Stops every copy of the clip. The lists are left alone: a stopped source becomes free again at
// the next RebuildLists.
void SoundSingle::StopSoundSingle(const Clip& clip) {
  for (auto& s : arrAudioSource)
    if (auto* src = s.Get(); src && src->clip == clip) src->Stop();
}

void SoundSingle::StopAllSoundSinggle() {
  for (auto& s : arrAudioSource)
    if (auto* src = s.Get(); src && src->isPlaying()) src->Stop();
}

// ---- SoundLoop ----

void SoundLoop::PlayClips(const Clip& clip, bool isCheckPause) {
  engine::AudioSource* source = nullptr;
  // Takes the first source in array order that is empty or already holds this clip. Here a source
  // counts as occupied because it has a clip, whether or not it is playing.
  for (auto& s : arrAudioSource) {
    auto* src = s.Get();
    if (src && (!src->clip || src->clip == clip)) {
      source = src;
      break;
    }
  }
  // With all sources taken, the first one is taken over: if three sources hold A, B and C, a
  // request for D replaces A.
  if (!source && !arrAudioSource.empty()) source = arrAudioSource.front().Get();
  if (isCheckPause) {
    CheckASourceToPlay(source, clip);
  } else if (source) {
    source->clip = clip;
    source->Play();
  }
}

// For each clip in the list, the first source holding it is stopped and the search ends there.
void SoundLoop::StopSoundLoop(const Clips& clips) {
  for (const Clip& clip : clips) {
    for (auto& s : arrAudioSource) {
      auto* src = s.Get();
      if (src && src->clip == clip) {
        // Clearing the clip is what frees the source for PlayClips; one that was merely stopped
        // would still look occupied by its old clip.
        src->clip = nullptr;
        src->Stop();
        break;
      }
    }
  }
}

void SoundLoop::StopAllSoundLoop() {
  for (auto& s : arrAudioSource)
    if (auto* src = s.Get()) {
      src->clip = nullptr;
      src->Stop();
    }
}

// ---- SoundTrack ----

engine::AudioSource* SoundTrack::Source0() const {
  return arrAudioSource.empty() ? nullptr : arrAudioSource.front().Get();
}

void SoundTrack::PlayClips(const Clip& clip, bool isCheckPause) {
  engine::AudioSource* source = Source0();
  if (!source) return;
  // Brings back the saved volume after a fade has left the source at 0. It must come before
  // CheckASourceToPlay, which remembers the current volume and restores it.
  source->volume = DataSound::GetVolumeTrack();
  if (isCheckPause) {
    CheckASourceToPlay(source, clip);
  } else {
    source->clip = clip;
    source->Play();
  }
}

void SoundTrack::FadeVolumeToZero() {
  // An earlier fade is ended first; two running together would both write the volume.
  corFade.Stop();
  corFade = StartCoroutine(Fade());
}

// Lowers the volume by speedFade once per frame, so the length of the fade depends on the frame
// rate. From 1 with a speedFade of 0.25 it takes four steps: 0.75, 0.5, 0.25, 0. The saved volume
// is not touched.
engine::Routine SoundTrack::Fade() {
  engine::AudioSource* source = Source0();
  if (!source) co_return;
  float v = source->volume;
  while (v > 0.01f) {
    v -= speedFade;
    source->volume = v;
    co_await engine::NextFrame();
    // Fetched again after each wait, since the source can leave the scene between frames.
    if (!(source = Source0())) co_return;
  }
  // The last step can end slightly above or below zero, so the volume is set to exactly 0.
  source->volume = 0;
}

// ---- SoundController ----

void SoundController::Awake() {
  // Applies the stored volumes to the channels; the setters also write the same values back to
  // storage.
  AdjustVolumeSoundTrack(DataSound::GetVolumeTrack());
  AdiustVolumeOtherSoundTrack(DataSound::GetVolumeSingle());
}

void SoundController::AdjustVolumeSoundTrack(float volume) {
  // Saved before the channel is looked up, so the setting is kept even when the track channel is
  // missing.
  DataSound::SaveVolumeTrack(volume);
  if (auto* t = soundTrackScript.Get()) t->AidustVolume(volume);
}

// One stored value serves both loops and single sounds, so the two cannot be set apart from here.
void SoundController::AdiustVolumeOtherSoundTrack(float volume) {
  DataSound::SaveVolumeSingle(volume);
  if (auto* l = soundLoopScripts.Get()) l->AidustVolume(volume);
  if (auto* s = soundSingleScript.Get()) s->AidustVolume(volume);
}

void SoundController::FadeVolumSoundTrack() {
  if (auto* t = soundTrackScript.Get()) t->FadeVolumeToZero();
}

void SoundController::StopSoundSinger(const Clip& clip) {
  if (auto* s = soundSingleScript.Get()) s->StopSoundSingle(clip);
}

void SoundController::StopAllSoundSinger() {
  if (auto* s = soundSingleScript.Get()) s->StopAllSoundSinggle();
}

void SoundController::PlaySoundSingle(const Clips& clips) {
  if (auto* s = soundSingleScript.Get()) s->PlayClips(clips);
}

void SoundController::PlaySoundSingle(const Clip& clip, bool isCheckPause) {
  if (auto* s = soundSingleScript.Get()) s->PlayClips(clip, isCheckPause);
}

void SoundController::PlaySoundLoop(const Clips& clips) {
  if (auto* l = soundLoopScripts.Get()) l->PlayClips(clips);
}

void SoundController::StopSoundLoop(const Clips& clips) {
  if (auto* l = soundLoopScripts.Get()) l->StopSoundLoop(clips);
}

void SoundController::StopAllSoundLoop() {
  if (auto* l = soundLoopScripts.Get()) l->StopAllSoundLoop();
}

void SoundController::PlaySoundTrack(const Clips& clips) {
  if (auto* t = soundTrackScript.Get()) t->PlayClips(clips);
}

void SoundController::PlaySoundTrack(const Clip& clip, bool isCheckPause) {
  if (auto* t = soundTrackScript.Get()) t->PlayClips(clip, isCheckPause);
}

namespace {
// Accepts null, so the callers can pass a channel that does not exist.
void PauseChannel(SoundParent* channel) {
  if (channel) channel->Pause();
}
}  // namespace

void SoundController::PauseSound() {
  PauseChannel(soundSingleScript.Get());
  PauseChannel(soundLoopScripts.Get());
  PauseChannel(soundTrackScript.Get());
}

// Pauses the two channels other than the kept one. The kept channel is left as it is: if it was
// already paused, it stays paused. A value outside the three cases pauses everything.
void SoundController::PauseSound(TypeSound kept) {
  switch (kept) {
    case TypeSound::SoundSinggle:
      PauseChannel(soundLoopScripts.Get());
      PauseChannel(soundTrackScript.Get());
      break;
    case TypeSound::SoundLoop:
      PauseChannel(soundTrackScript.Get());
      PauseChannel(soundSingleScript.Get());
      break;
    case TypeSound::SoundBackGround:
      PauseChannel(soundSingleScript.Get());
      PauseChannel(soundLoopScripts.Get());
      break;
    default:
      PauseSound();
      break;
  }
}

// Resumes all three channels, whichever PauseSound was used. Pauses are not counted, so one call
// ends any number of them.
void SoundController::ContinueSound() {
  if (auto* s = soundSingleScript.Get()) s->Continue();
  if (auto* l = soundLoopScripts.Get()) l->Continue();
  if (auto* t = soundTrackScript.Get()) t->Continue();
}

}  // namespace SoundInGame

// ---- Sub_Sound ----

using SoundInGame::DataSound;

engine::Ref<Sub_Sound> Sub_Sound::instan;

void Sub_Sound::Awake() {
  // The first copy stays for the whole run; a later one, for example from a scene loaded again,
  // removes its own object.
  if (instan) {
    engine::Destroy(gameObject);
    return;
  }
  instan = this;
  // Detached first, so that the object kept across scene loads does not hang under a parent
  // belonging to the scene.
  transform().SetParent(nullptr);
  engine::DontDestroyOnLoad(gameObject);
}

void Sub_Sound::ResetRunState() { instan.Reset(); }

namespace {
// Null before the first Awake and after ResetRunState; the static methods that go through it then
// do nothing.
Sub_Sound* Live() { return Sub_Sound::instan.Get(); }
}  // namespace

void Sub_Sound::PlaySoundSingleStatic(const Clips& clips) {
  if (auto* s = Live(); s && !clips.empty()) s->PlaySoundSingle(clips);
}
void Sub_Sound::PlaySoundSingleStatic(const Clip& clip, bool isCheckPause) {
  if (auto* s = Live(); s && clip) s->PlaySoundSingle(clip, isCheckPause);
}
void Sub_Sound::StopSoundSingleStatic(const Clip& clip) {
  if (auto* s = Live(); s && clip) s->StopSoundSingle(clip);
}
void Sub_Sound::StopAllSoundSingleStatic() {
  if (auto* s = Live()) s->StopAllSoundSingle();
}
void Sub_Sound::PlaySoundLoopStatic(const Clips& clips) {
  if (auto* s = Live(); s && !clips.empty()) s->PlaySoundLoop(clips);
}
void Sub_Sound::StopSoundLoopStatic(const Clips& clips) {
  if (auto* s = Live(); s && !clips.empty()) s->StopSoundLoop(clips);
}
void Sub_Sound::StopAllSoundLoopStatic() {
  if (auto* s = Live()) s->StopAllSoundLoop();
}
void Sub_Sound::PlaySoundTrackStatic(const Clips& clips) {
  if (auto* s = Live(); s && !clips.empty()) s->PlaySoundTrack(clips);
}
// Unlike the single form, this one does not filter out a null clip: it is passed on to the track's
// source.
void Sub_Sound::PlaySoundTrackStatic(const Clip& clip, bool isCheckPause) {
  if (auto* s = Live()) s->PlaySoundTrack(clip, isCheckPause);
}
void Sub_Sound::PauseSoundStatic() {
  if (auto* s = Live()) s->PauseSound();
}
void Sub_Sound::PauseSoundStatic(TypeSound kept) {
  if (auto* s = Live()) s->PauseSound(kept);
}
void Sub_Sound::ContinueSoundStatic() {
  if (auto* s = Live()) s->ContinueSound();
}
void Sub_Sound::AdiustVolumeSoundTrackStatic(float volume) {
  if (auto* s = Live()) s->AdiustVolumeSoundTrack(volume);
}
void Sub_Sound::AdiustVolumeSoundNormalStatic(float volume) {
  if (auto* s = Live()) s->AdiustVolumeSoundNormal(volume);
}
void Sub_Sound::AdjustVolumeAllStatic(float volume) {
  if (auto* s = Live()) s->AdjustVolumeAll(volume);
}
void Sub_Sound::OnSoundTrackStatic() {
  if (auto* s = Live()) s->OnSoundTrack();
}
void Sub_Sound::OffSoundTrackStatic() {
  if (auto* s = Live()) s->OffSoundTrack();
}
void Sub_Sound::OnSoundNormalStatic() {
  if (auto* s = Live()) s->OnSoundNormal();
}
void Sub_Sound::OffSoundNormalStatic() {
  if (auto* s = Live()) s->OffSoundNormal();
}
// Read straight from storage, so the volume is known even when no service is alive.
float Sub_Sound::GetVolumeSoundTrackStatic() { return DataSound::GetVolumeTrack(); }
float Sub_Sound::GetVolumeSoundNormalStatic() { return DataSound::GetVolumeSingle(); }
void Sub_Sound::FadeVolumeSoundTrackStatic() {
  if (auto* s = Live()) s->FadeVolumeSoundTrack();
}

// The instance methods from here on pass the call to the controller and do nothing when there is
// none.
void Sub_Sound::PlaySoundSingle(const Clips& clips) {
  if (auto* c = Controller()) c->PlaySoundSingle(clips);
}
void Sub_Sound::PlaySoundSingle(const Clip& clip, bool isCheckPause) {
  if (auto* c = Controller()) c->PlaySoundSingle(clip, isCheckPause);
}
void Sub_Sound::StopSoundSingle(const Clip& clip) {
  if (auto* c = Controller()) c->StopSoundSinger(clip);
}
void Sub_Sound::StopAllSoundSingle() {
  if (auto* c = Controller()) c->StopAllSoundSinger();
}
void Sub_Sound::PlaySoundLoop(const Clips& clips) {
  if (auto* c = Controller()) c->PlaySoundLoop(clips);
}
void Sub_Sound::StopSoundLoop(const Clips& clips) {
  if (auto* c = Controller()) c->StopSoundLoop(clips);
}
void Sub_Sound::StopAllSoundLoop() {
  if (auto* c = Controller()) c->StopAllSoundLoop();
}
void Sub_Sound::PlaySoundTrack(const Clips& clips) {
  if (auto* c = Controller()) c->PlaySoundTrack(clips);
}
void Sub_Sound::PlaySoundTrack(const Clip& clip, bool isCheckPause) {
  if (auto* c = Controller()) c->PlaySoundTrack(clip, isCheckPause);
}
void Sub_Sound::PauseSound() {
  if (auto* c = Controller()) c->PauseSound();
}
void Sub_Sound::PauseSound(TypeSound kept) {
  if (auto* c = Controller()) c->PauseSound(kept);
}
void Sub_Sound::ContinueSound() {
  if (auto* c = Controller()) c->ContinueSound();
}
void Sub_Sound::AdiustVolumeSoundTrack(float volume) {
  if (auto* c = Controller()) c->AdjustVolumeSoundTrack(volume);
}
void Sub_Sound::AdiustVolumeSoundNormal(float volume) {
  if (auto* c = Controller()) c->AdiustVolumeOtherSoundTrack(volume);
}
// Writes both stored volumes, replacing any difference between music and other sounds.
void Sub_Sound::AdjustVolumeAll(float volume) {
  AdiustVolumeSoundTrack(volume);
  AdiustVolumeSoundNormal(volume);
}
// On means full volume, not the level before Off: a track at 0.4 that is switched off and on again
// ends at 1. Both values are saved, so the choice outlasts the session.
void Sub_Sound::OnSoundTrack() { AdiustVolumeSoundTrack(1); }
void Sub_Sound::OffSoundTrack() { AdiustVolumeSoundTrack(0); }
void Sub_Sound::OnSoundNormal() { AdiustVolumeSoundNormal(1); }
void Sub_Sound::OffSoundNormal() { AdiustVolumeSoundNormal(0); }
float Sub_Sound::GetVolumeSoundTrack() const { return DataSound::GetVolumeTrack(); }
float Sub_Sound::GetVolumeSoundNormal() const { return DataSound::GetVolumeSingle(); }
void Sub_Sound::FadeVolumeSoundTrack() {
  if (auto* c = Controller()) c->FadeVolumSoundTrack();
}

// ---- GetAudioClip ----

engine::Ref<GetAudioClip> GetAudioClip::instan;

void GetAudioClip::Awake() {
  // The first copy to awake is kept as instan; later ones stay in the scene without replacing it.
  if (!instan) instan = this;
}

void GetAudioClip::ResetRunState() { instan.Reset(); }
