#pragma once
// Sound clips and the sources that play them.
//
// A source's playing state runs on the real clock of the frame loop (Time::unscaledTime), whether
// or not an audio device is open: a clip of 1.5 s started now stops being played 75 frames later
// in the headless loop exactly as it does in the window. The mixer, when Audio::Init opened one,
// only makes the sound heard. Main thread only.
#include <memory>
#include <string>

#include "engine/object.h"

struct Mix_Chunk;

namespace engine {

/// A named sound. `length` (seconds) comes from the asset "Audio/clips", so it is known even when
/// the sound file is missing; `chunk` holds the decoded sound only while an audio device is open.
class AudioClip {
 public:
  AudioClip() = default;
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;
  ~AudioClip();

  std::string name;
  float length = 0;            // seconds
  Mix_Chunk* chunk = nullptr;  // owned; null without a device or a file
  bool fileTried = false;      // the file was looked for while a device was open
};

/// Clips by name, loaded once and shared.
class AudioClips {
 public:
  AudioClips() = delete;
  /// The clip of that name: its length from the JSON object "Audio/clips" (name -> seconds), its
  /// sound from <asset root>/Audio/<name>.ogg or .wav when present. A clip missing from the list
  /// takes its file's length, which is known only while a device is open (else 0): list every clip.
  /// nullptr, logged once, for a name known to neither (and for "").
  static std::shared_ptr<AudioClip> Get(const std::string& name);
  /// Forgets every cached clip and the length table (they load again from the current root).
  static void Clear();
};

/// Plays one clip at a time.
class AudioSource : public Component {
 public:
  std::shared_ptr<AudioClip> clip;  // setting another clip (or none) stops the one playing
  float volume = 1;                 // 0 to 1
  bool loop = false;

  /// Starts the clip from its beginning (a null clip plays as silence). Ignored while the source
  /// is disabled or its object hidden.
  void Play();
  /// Holds the clip where it is; isPlaying() reads false until UnPause. Only while playing.
  void Pause();
  /// Goes on from where Pause held the clip. Only after Pause.
  void UnPause();
  void Stop();
  /// True from Play until the clip's length has passed on the real clock (forever when looping),
  /// except while paused; false once stopped, disabled or given another clip.
  bool isPlaying() const;

  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  double Elapsed() const;
  void HaltChannel();
  bool OwnsChannel() const;

  std::shared_ptr<AudioClip> playingClip;
  bool playing = false;
  bool paused = false;
  double startedAt = 0;     // Time::unscaledTime at the last start or resume
  double playedBefore = 0;  // seconds played before the last pause
  int channel = -1;         // mixer channel, -1 when none
};

/// The audio device. Everything works without one: Init failing (no device, no driver) only makes
/// the game silent.
class Audio {
 public:
  Audio() = delete;
  /// Opens the mixer; false (logged) when it cannot, and nothing is heard.
  static bool Init();
  static void Shutdown();
  static bool DeviceOpen();
};

}  // namespace engine
