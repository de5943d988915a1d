#pragma once
// The terrain movers: which road an ordinary land, sea or air enemy walks. Early in a battle the
// enemies of one terrain share a narrow window of road indices, drawn anew at every wave start
// (a one-shot reset on the battle hub's new-wave event) and widened as the waves go on; late in
// the battle sea and air enemies, and fixed-road or plane-dropped land enemies, take any road open
// to their class. The state is per terrain (class-level) and belongs to one battle: every battle
// starts with it unset. Every draw(a, b) is uniform over a <= x < b, and gives a when b <= a.
#include <memory>

#include "enemies/enemy_move_parent.h"

/// The road-choice state of one terrain; −1 is unset.
struct RoadChoiceState {
  int roadIndex = -1;       // the last road drawn; unset when a new wave's window is due
  int indexRoadRdMin = -1;  // the current wave's window of road indices [min, max)
  int indexRoadRdMax = -1;
  int indexRoadMax = -1;    // roads of the kind admitting the class, counted once
};

class Enemy_Land_Move : public Enemy_Move_Parent {
 public:
  static inline RoadChoiceState state;
  /// A fixed road (template value; −1 = none).
  int indexRoadFix = -1;

  /// Fixed road: that road (random late in the battle). Given a lane: a random lane of the same
  /// road. Dropped by a plane: the terrain's drawn road. Otherwise the wave window (map 1: road 0;
  /// the first wave: the road the wave's first land enemy drew).
  void StartMove(int indexPosInLisMoveToAppear, std::shared_ptr<const IntityPath> intityPath,
                 bool isAppearFromFly) override;
  /// The per-wave reset (fired once by the next wave start): drawn road unset, a new window
  /// (width 1 in waves 0 to 2, up to 4 later; all roads in castle defense).
  void NewWaveResetRoadIndex() const;
  static void ResetRoadChoice() { state = {}; }
};

/// The sea and air movers, which differ only in their state (one per terrain; `T` is the mover
/// class) and in `T::kRateAnyRoad`, the share of the waves from which they take any admitting road.
template <class T>
class Enemy_Water_Air_Move : public Enemy_Move_Parent {
 public:
  static inline RoadChoiceState state;
  /// A road drawn from the window, from lane point 0 (any admitting road from `T::kRateAnyRoad`
  /// of the waves on).
  void StartMove(int indexPosInLisMoveToAppear, std::shared_ptr<const IntityPath> intityPath,
                 bool isAppearFromFly) override;
  void NewWaveResetRoadIndex() const;
  static void ResetRoadChoice() { state = {}; }
};

/// Any admitting road from the middle wave on.
class Enemy_Sea_Move : public Enemy_Water_Air_Move<Enemy_Sea_Move> {
 public:
  static constexpr float kRateAnyRoad = 0.5f;
};

/// As the sea mover, with any admitting road from the first quarter of the waves on.
class Enemy_Fly_Move : public Enemy_Water_Air_Move<Enemy_Fly_Move> {
 public:
  static constexpr float kRateAnyRoad = 0.25f;
};

// Defined in enemy_terrain_move.cpp.
extern template class Enemy_Water_Air_Move<Enemy_Sea_Move>;
extern template class Enemy_Water_Air_Move<Enemy_Fly_Move>;
