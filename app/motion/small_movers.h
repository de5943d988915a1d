#pragma once
// Components that move or turn their object by themselves: a ballistic throw (MoveCurve), a
// patrol between two markers (MoveInLineAB), a follower of its former parent
// (ParentNullSetPosParentOld) and a spinner (RotateThisObj). Per-frame steps are tied to 50 frames
// per second.
#include <functional>

#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/routine.h"

class MoveCurve : public engine::Component {
 public:
  using CallBack = std::function<void(engine::GameObject*)>;

  float gravityScale = 4.9f;  // height lost is gravityScale x t^2
  engine::RoutineHandle controlMove;

  /// Throws the object along an arc to the point, replacing a running flight (whose callback never
  /// runs). A larger _ratioAngle (at least 1.1) gives a flatter arc; _speedMove scales the flight's
  /// clock. The callback runs when the flight time is up.
  void Fire(const engine::Vector3& _positionTarget, float _ratioAngle, float _speedMove, CallBack _callBack);

 private:
  engine::Routine Flight(float angleRad, float u, float tEnd, float speed, CallBack cb);
};

class MoveInLineAB : public engine::Component {
 public:
  float speedMove = 0.1f;  // world units per frame
  float timeIdle = 0.1f;   // seconds of game time resting at each end
  engine::Ref<engine::GameObject> traPosA;
  engine::Ref<engine::GameObject> traPosB;
  engine::Vector3 posA, posB, posTarget;
  double countTimeIdle = 0;  // game time until which the object rests

  void Start() override;
  void Update() override;
};

class ParentNullSetPosParentOld : public engine::Component {
 public:
  engine::Ref<engine::GameObject> traParent;

  void Start() override;
  void Update() override;
};

class RotateThisObj : public engine::Component {
 public:
  bool isUnTimeScale = false;              // a fixed amount per frame whatever the game speed
  bool isStopWhenTimeScaleSmall1f = true;  // stand still below game speed 0.99
  float speedRotate = 0.1f;                // degrees per frame

  void Update() override;
};
