#pragma once
// The battle bar's placement controller. So far only its two drag events, which the scene
// teardown clears so that no listener of an old scene is called, and its placing flag.
#include "cannons/type_obj_moving.h"
#include "engine/events.h"
#include "engine/math.h"

class ChooseObjOnToPlayPutMap {
 public:
  /// Raised every frame of a drag with what is dragged and the finger's world position.
  static engine::Event<TypeObjMoving, engine::Vector3> deleWhenMoveMouse;
  /// Raised when a drag is cancelled.
  static engine::Event<> deleWhenCancel;
  /// A cannon or item is being dragged onto the map (the controller owns the pointer).
  static inline bool isPuttingObj = false;
};
