#pragma once
// Background-music schedulers: a scene component plays one background clip on the sound service's
// music channel, waits the clip's length plus a random pause, and plays again. All waits are in
// real time, so neither the game speed nor a pause stretches them. Main thread only.
#include <vector>

#include "app/services/sound_service.h"
#include "engine/handle.h"
#include "engine/object.h"
#include "engine/routine.h"

/// The scheduler of the title, map-choice and battle scenes. In the battle of map 1 it hides
/// itself (OnSoundBackGroundMap1 plays there). One per scene: a second copy destroys its object.
class PlaySoundBackGround : public engine::Component {
 public:
  /// A new clip for every round; false repeats the clip drawn first.
  bool isClipRandom = false;
  /// Seconds of real time before the first clip.
  float timeDelayWhenStart = 0;
  /// The pause after a clip, drawn between these (seconds, both ends included).
  float timeDelayMin = 15;
  float timeDelayMax = 25;
  SoundInGame::Clips arrClipBG;
  static engine::Ref<PlaySoundBackGround> instan;

  void Start() override;
  static void ResetRunState();

 private:
  engine::Routine PlayRoutine();
};

/// The scheduler of the battle on map 1: opening clips while the first battle's opening talk
/// runs, background clips after it. Every copy runs.
class OnSoundBackGroundMap1 : public engine::Component {
 public:
  /// The first battle's opening talk has ended: set by the talk, which clears it when a talk
  /// begins. The scheduler plays opening clips until it is set.
  static inline bool isFinishTalk = false;
  bool isClipRandom = false;
  /// Longest extra pause after an opening clip / after a background clip (seconds).
  float maxWhenStart = 0;
  float maxWhenPlay = 0;
  SoundInGame::Clips arrClipStart;
  SoundInGame::Clips arrClipBG;

  void Start() override;

 private:
  engine::Routine PlayRoutine();
};
