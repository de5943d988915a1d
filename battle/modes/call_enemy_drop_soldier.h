#pragma once
// The two soldier-drop callers of the battle scene, new-wave hooks of the battle hub. The sea
// caller keeps one drop-soldier boat on every complete sea/land drop-road pair of the map: the
// first sending (from the second wave on) serves every pair, later sendings serve the pairs whose
// boat was sunk since, and a pair left unsent when the next wave stops a sending stays listed for
// the next one. The air caller sends a growing number of flying droppers along the map's air drop
// roads (w/6 to w/3 of them in wave w, 0-based). A map without the matching roads switches the
// caller off when it starts. All waits are game time. Main thread only.
#include <vector>

#include "battle/roads/intity_path.h"
#include "engine/handle.h"
#include "engine/object.h"
#include "engine/routine.h"

class CallEnemySeaDropSoldierAppear : public engine::Component {
 public:
  /// The battle's sea caller: the first that starts while none is set.
  static inline engine::Ref<CallEnemySeaDropSoldierAppear> instan;
  /// Seconds before each boat of a sending (scene value).
  float timeOneBoadAppear = 3;
  /// Enemy ids of the boats; each boat takes one at random (scene value).
  std::vector<int> lisIndexToGetDataBoadDropSoldier;
  /// Pair numbers (1 to 5) of the map's complete pairs, ascending; filled at start.
  std::vector<int> lisIndexRoadSeaDropSoldier;
  /// Pairs whose boat was sunk (or left unsent) and that wait for the next sending.
  std::vector<int> lisIndexRoadDropSoldierNull;
  bool isFistCall = true;
  engine::RoutineHandle corIEDropSoldier;

  /// The sea hook (0-based index of the wave that starts): nothing in the first wave; otherwise a
  /// running sending is stopped (its unsent pairs are kept listed) and the first sending serves
  /// every pair, later ones the listed pairs.
  void StartCallBoadDropSoldier(int waveIndex);
  /// The boat of the pair of this road kind was sunk: the pair is listed for the next sending.
  /// The pair is (value − 2) / 2 for the kinds 4..13, so the land kind of a pair names it too;
  /// any other kind is logged and ignored.
  void BoardDropSoldierDie(TypeRoadDraw type);
  /// One boat on the sea road of pair 1..5; any other number does nothing.
  void CallNewEnemyBoadDropSoldier(int pair);
  /// One boat on a random lane of a random road of the kind, from point 0.
  void CallNewEnemyBoadDropSoldier(TypeRoadDraw type);
  /// The map has a road of both kinds; a pair with only one of them is logged as a level fault.
  bool IsLandSeaDropSoldier(TypeRoadDraw land, TypeRoadDraw sea) const;
  bool IsRoadDropSoldier(TypeRoadDraw type) const;

  void Start() override;
  static void ResetRunState() { instan.Reset(); }

 private:
  void StartSending(const std::vector<int>& pairs);
  engine::Routine SendIE();
  /// The pairs of the running sending not sent yet.
  std::vector<int> lisPending;
};

class CallEnemyFlyDropSoldierAppear : public engine::Component {
 public:
  static inline engine::Ref<CallEnemyFlyDropSoldierAppear> instan;
  /// Seconds between two flying droppers of a wave.
  float timeOneFlyAppear = 10;
  /// Enemy ids of the flying droppers; each one takes one at random (scene value).
  std::vector<int> lisIndexToGetDataFlyDropSoldier;
  engine::RoutineHandle corIEDropSoldier;

  /// The air hook: a running sending is stopped and a new one sends a random count drawn from
  /// waveIndex / 6 (included) to waveIndex / 3 (excluded), the first at once.
  void StartCallFlyDropSoldier(int waveIndex);
  /// The number of droppers of a wave, as drawn by the hook.
  static int CountForWave(int waveIndex);

  void Start() override;
  static void ResetRunState() { instan.Reset(); }

 private:
  engine::Routine SendIE(int count);
};
