#pragma once
// The battle scene's default game speed.
#include <string>

#include "engine/object.h"

/// Records the active scene's name when it wakes; the base game speed depends on it.
class TimeScaleInGame : public engine::Component {
 public:
  /// The active scene's name when the last TimeScaleInGame woke; empty before. Not reset on scene
  /// changes.
  static std::string nameScene;
  /// The base game speed: 1.35 in "PlayGame" on maps below 6, else 1. Read at every use.
  static float timeScaleDefault();

  void Awake() override;
};
