#pragma once
// The countdown ring of an incoming-enemy marker: a radially filled disc that empties once the
// wave is released and hides its objects when it runs out. The countdown runs on game time, so it
// lasts timeRun seconds of game time whatever the game speed when it started (paused meanwhile:
// it waits and then still ends) and matches the 10-second wait of the enemies it announces.
// Main thread only.
#include <functional>

#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/render.h"
#include "engine/routine.h"

/// A disc filled clockwise from the top by `fillAmount` (0 to 1), drawn as a fan of triangles by
/// the MeshRenderer on the same object (added when missing).
class RadialFillImage : public engine::Component {
 public:
  float fillAmount = 1;
  float radius = 0.5f;  // local units
  int segments = 32;    // triangles of a full disc
  engine::Color color{1, 1, 1, 0.8f};

  void SetFill(float fill);
  void Awake() override;

 private:
  void Rebuild();
  engine::Ref<engine::MeshRenderer> mesh;
};

class TimeToOffThis : public engine::Component {
 public:
  /// Hidden when the countdown ends (the second may be none).
  engine::Ref<engine::GameObject> objOff, objOff1;
  /// Fill lost per frame at game speed 1 by a countdown without a duration (or started by itself).
  float timeOneFrame = 0.01f;
  engine::Ref<RadialFillImage> image;
  /// Start a countdown of its own when the ring first starts.
  bool isAutoRun = true;
  /// Spawn the ring object's effect at its position when the countdown ends.
  bool isCallEfxWhenOff = true;
  /// The full fill.
  float timeMax = 1;
  engine::RoutineHandle corRunTime;

  /// Stops a running countdown and starts one of `timeRun` seconds of game time (a fixed step of
  /// timeOneFrame per frame when not above 0): full fill, then, with isWaitPutCannon, until the
  /// battle's first cannon has come; then until the wave is released; then down to 0, when the
  /// callback runs (may be empty) and objOff / objOff1 hide.
  void RunTime(float timeRun, bool isWaitPutCannon, std::function<void()> callBack);
  /// The remaining fill (timeMax when full, 0 when run out).
  float Remaining() const { return remaining; }

  void Start() override;

 private:
  engine::Routine RunTimeIE(float timeRun, bool isWaitPutCannon, std::function<void()> callBack);
  float remaining = 0;
};
