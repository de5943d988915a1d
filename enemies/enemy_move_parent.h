#pragma once
// The base of enemy movement along a lane. So far only what the rest of the battle asks of a
// mover: the walk itself, its zones and the road choice come with the lane walk.
#include <memory>
#include <vector>

#include "enemies/enemy_data_in_obj.h"
#include "engine/math.h"

class Enemy_Move_Parent : public Enemy_GetComponentData {
 public:
  /// Road start points whose arrow was announced; emptied when the battle scene is torn down.
  static std::vector<engine::Vector3> lisPosDelay;

  /// Resets the mover for a new appearance.
  virtual void Appear() {}
  /// Starts walking the lane from `indexPosInLisToMove` (the lane may be none: the mover picks one).
  virtual void StartMove(int /*indexPosInLisToMove*/, std::shared_ptr<const IntityPath> /*intityPathMove*/,
                         bool /*isAppearFromFly*/) {}
  /// In a tunnel zone or on the first 500 lane points (not a target).
  virtual bool IsCheckIndexPosWithLis() const { return false; }
  /// The position one speed step further along the lane; the current position until it walks.
  virtual engine::Vector3 GetPosMoveNext() const { return transform().Position(); }
};
