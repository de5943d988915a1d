#pragma once
// The app-wide sound service: one-shot effects, loops and music on three channels, each with a
// fixed pool of audio sources set up by the scene, and the two stored volumes.
//
// Every part of the game plays sounds through the static operations of Sub_Sound; with no live
// service they do nothing (the volume reads still work). Main thread only.
#include <memory>
#include <vector>

#include "engine/audio.h"
#include "engine/handle.h"
#include "engine/object.h"
#include "engine/routine.h"

namespace SoundInGame {

using Clip = std::shared_ptr<engine::AudioClip>;
using Clips = std::vector<Clip>;

/// The stored volumes, 0 to 1 as the settings sliders give them (stored unchanged; the audio
/// layer clamps what it plays). Both read 1 when absent.
class DataSound {
 public:
  DataSound() = delete;
  static void SaveVolumeTrack(float volume);  // "SaveVolumetrack": music
  static float GetVolumeTrack();
  static void SaveVolumeSingle(float volume);  // "SaveVolumSingle": one-shot effects and loops
  static float GetVolumeSingle();
};

/// Which channel keeps playing when the others are paused; any other value pauses all.
enum class TypeSound { SoundSinggle = 0, SoundLoop = 1, SoundBackGround = 2, None = 3 };

/// A channel: a pool of sources (its capacity) and the pause state.
class SoundParent : public engine::Component {
 public:
  std::vector<engine::Ref<engine::AudioSource>> arrAudioSource;
  bool isPause = false;

  /// A clip drawn uniformly from the array, played pause-aware. Callers pass a non-empty array.
  virtual void PlayClips(const Clips& clips);
  virtual void PlayClips(const Clip& clip, bool isCheckPause) = 0;
  virtual void StopAllSoundSinggle() {}
  virtual void StopSoundSingle(const Clip&) {}
  virtual void FadeVolumeToZero() {}

  void AidustVolume(float volume);
  /// Pauses every source and holds later pause-aware starts until Continue.
  void Pause();
  void Continue();
  /// Gives `source` the clip and plays it; while the channel is paused the clip waits at its
  /// beginning, silent, and starts when the channel resumes. Nothing without a source.
  void CheckASourceToPlay(engine::AudioSource* source, const Clip& clip);
};

/// One-shot effects: free and handed-out lists, at most kMaxCopies sources on one clip at once.
class SoundSingle : public SoundParent {
 public:
  static constexpr int kMaxCopies = 3;
  std::vector<engine::Ref<engine::AudioSource>> lisAsOff;
  std::vector<engine::Ref<engine::AudioSource>> lisAsOn;

  void PlayClips(const Clip& clip, bool isCheckPause) override;
  using SoundParent::PlayClips;
  /// Stops every source holding the clip.
  void StopSoundSingle(const Clip& clip) override;
  void StopAllSoundSinggle() override;
  /// A free source for the clip, or nullptr when kMaxCopies already play it or all are busy.
  engine::AudioSource* GetAs(const Clip& clip);

 private:
  void RebuildLists();
};

/// Loops: one source per clip, shared by every user of that clip. Its sources repeat (scene).
class SoundLoop : public SoundParent {
 public:
  void PlayClips(const Clip& clip, bool isCheckPause) override;
  using SoundParent::PlayClips;
  /// For each clip, clears the first source holding it (silent for every user of the loop).
  void StopSoundLoop(const Clips& clips);
  void StopAllSoundLoop();
};

/// Music on the first source of the pool, with a fade-out of speedFade volume per frame.
class SoundTrack : public SoundParent {
 public:
  float speedFade = 0.1f;
  engine::RoutineHandle corFade;

  /// Plays at the stored music volume (which undoes a fade).
  void PlayClips(const Clip& clip, bool isCheckPause) override;
  using SoundParent::PlayClips;
  /// Fades source 0 to silence from its current volume; the clip keeps running, the stored
  /// volume is kept. A new fade replaces a running one.
  void FadeVolumeToZero() override;

 private:
  engine::Routine Fade();
  engine::AudioSource* Source0() const;
};

/// The three channels; applies the stored volumes when it wakes.
class SoundController : public engine::Component {
 public:
  engine::Ref<SoundTrack> soundTrackScript;
  engine::Ref<SoundLoop> soundLoopScripts;
  engine::Ref<SoundSingle> soundSingleScript;

  void Awake() override;

  void AdjustVolumeSoundTrack(float volume);
  void AdiustVolumeOtherSoundTrack(float volume);
  void FadeVolumSoundTrack();
  void StopSoundSinger(const Clip& clip);
  void StopAllSoundSinger();
  void PlaySoundSingle(const Clips& clips);
  void PlaySoundSingle(const Clip& clip, bool isCheckPause);
  void PlaySoundLoop(const Clips& clips);
  void StopSoundLoop(const Clips& clips);
  void StopAllSoundLoop();
  void PlaySoundTrack(const Clips& clips);
  void PlaySoundTrack(const Clip& clip, bool isCheckPause);
  /// One-shot, loop and music channel, in that order.
  void PauseSound();
  /// Pauses the two channels other than `kept`; a value outside 0..2 pauses all three.
  void PauseSound(TypeSound kept);
  void ContinueSound();
};

}  // namespace SoundInGame

/// The facade. The first service to wake registers itself and survives every scene load; a later
/// copy destroys its own object.
class Sub_Sound : public engine::Component {
 public:
  using Clip = SoundInGame::Clip;
  using Clips = SoundInGame::Clips;
  using TypeSound = SoundInGame::TypeSound;

  engine::Ref<SoundInGame::SoundController> soundControlScript;
  static engine::Ref<Sub_Sound> instan;

  void Awake() override;

  // Static operations: each forwards to the live service's twin below and does nothing without
  // one. Null clips and empty arrays are ignored except by PlaySoundTrackStatic(clip, ...), which
  // plays a null clip as silence.
  static void PlaySoundSingleStatic(const Clips& clips);
  static void PlaySoundSingleStatic(const Clip& clip, bool isCheckPause);
  static void StopSoundSingleStatic(const Clip& clip);
  static void StopAllSoundSingleStatic();
  static void PlaySoundLoopStatic(const Clips& clips);
  static void StopSoundLoopStatic(const Clips& clips);
  static void StopAllSoundLoopStatic();
  static void PlaySoundTrackStatic(const Clips& clips);
  static void PlaySoundTrackStatic(const Clip& clip, bool isCheckPause);
  static void PauseSoundStatic();
  static void PauseSoundStatic(TypeSound kept);
  static void ContinueSoundStatic();
  /// Stores "SaveVolumetrack" and sets it on the music source.
  static void AdiustVolumeSoundTrackStatic(float volume);
  /// Stores "SaveVolumSingle" and sets it on every loop and one-shot source.
  static void AdiustVolumeSoundNormalStatic(float volume);
  static void AdjustVolumeAllStatic(float volume);
  static void OnSoundTrackStatic();
  static void OffSoundTrackStatic();
  static void OnSoundNormalStatic();
  static void OffSoundNormalStatic();
  /// The stored volumes; these work without the service.
  static float GetVolumeSoundTrackStatic();
  static float GetVolumeSoundNormalStatic();
  static void FadeVolumeSoundTrackStatic();

  // Instance twins, on this service's controller.
  void PlaySoundSingle(const Clips& clips);
  void PlaySoundSingle(const Clip& clip, bool isCheckPause);
  void StopSoundSingle(const Clip& clip);
  void StopAllSoundSingle();
  void PlaySoundLoop(const Clips& clips);
  void StopSoundLoop(const Clips& clips);
  void StopAllSoundLoop();
  void PlaySoundTrack(const Clips& clips);
  void PlaySoundTrack(const Clip& clip, bool isCheckPause);
  void PauseSound();
  void PauseSound(TypeSound kept);
  void ContinueSound();
  void AdiustVolumeSoundTrack(float volume);
  void AdiustVolumeSoundNormal(float volume);
  void AdjustVolumeAll(float volume);
  void OnSoundTrack();
  void OffSoundTrack();
  void OnSoundNormal();
  void OffSoundNormal();
  float GetVolumeSoundTrack() const;
  float GetVolumeSoundNormal() const;
  void FadeVolumeSoundTrack();

  static void ResetRunState();

 private:
  SoundInGame::SoundController* Controller() const { return soundControlScript.Get(); }
};

/// The scene's default button sounds: `click` for a tap, `clickNotOk` for a refused action. Each
/// scene that plays them carries one; the first live one registers.
class GetAudioClip : public engine::Component {
 public:
  static engine::Ref<GetAudioClip> instan;
  SoundInGame::Clip click;
  SoundInGame::Clip clickNotOk;
  void Awake() override;
  static void ResetRunState();
};
