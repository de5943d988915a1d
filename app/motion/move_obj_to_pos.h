#pragma once
// The slide tween: MoveObjToPos slides its object to a destination one step per frame and then
// runs its finish actions. Boards open by sliding from their resting place (the origin, taken at
// wake) to a target and close by sliding back; short flights (rockets, shots, icons) use it with a
// start and an end. Also MoveInLight, which drifts its object along its own up direction.
#include <functional>
#include <vector>

#include "app/ui/event_button.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/routine.h"

/// What a finish deactivates when the start's deactivation flag is set (stored scene values).
enum class TypeMoveFnish { parrentOff = 0, thisObjOff = 1, noOff = 2 };
enum class TypeMoveStart { moveAutoWhenAwake = 0, moveNotAuto = 1 };
/// typeLerp: a fixed fraction of the remaining way per step; typeMoveToWar: a fixed distance;
/// typeLerpReverse: starts slowly and ends fast (a lerp path played backwards).
enum class TypeMoving { typeLerp = 0, typeMoveToWar = 1, typeLerpReverse = 2 };

struct TypeMoveObj {
  TypeMoveFnish typeMoveFinish = TypeMoveFnish::thisObjOff;
  TypeMoveStart typeMoveStart = TypeMoveStart::moveNotAuto;
  TypeMoving typeMoving = TypeMoving::typeLerp;
};

class MoveObjToPos : public engine::Component {
 public:
  /// Receives the moved object; may be empty.
  using CallBack = std::function<void(engine::GameObject*)>;

  TypeMoveObj typeMoveObj;
  engine::Ref<engine::GameObject> traPosTarget;  // optional target marker
  float speedMove = 0.3f;                // fraction of the remaining way, or world units per step (typeMoveToWar)
  float epsilon = 0.01f;                 // arrival distance in x and y
  float timeDelayOffWhenMoveFinish = 0;  // seconds of game time between arrival and finish
  bool isUnscaleTime = true;             // true: a step every frame, also while paused; false: game time
  std::vector<BoundAction> evenWhenMoveFinish;  // run at every finish
  engine::Vector3 posTarget;
  engine::Vector3 posThisWhenNotMove;  // the origin
  engine::Vector3 posToMove;           // the destination of the current or last move
  engine::RoutineHandle corMove;
  bool isScale = false;  // set by StartMoveAndScale and never cleared
  float scaleStart = 0, scaleEnd = 0, speedScale = 0;
  engine::Ref<engine::GameObject> objTargetToCheck;  // a move ends at once when it dies
  engine::RoutineHandle corMoveBullet;

  void Awake() override;

  // Every start does nothing on an object that is not active in the scene (except a toggle with
  // isSureMove, which activates it first). `_isOffThisWhenComeTarget` lets the finish deactivate
  // by typeMoveFinish. Every start except StartMoveEnemyBullet drops the running move without
  // its finish.

  /// Toggle: to posTarget when the last destination was the origin, else back to the origin.
  void StartMove(bool _isOffThisWhenComeTarget, CallBack _callBack, bool isSureMove = false);
  /// Places the object at _posStart and moves it to _posTarget.
  void StartMove(bool _isOffThisWhenComeTarget, const engine::Vector3& _posTarget, const engine::Vector3& _posStart,
                 CallBack _callBack);
  /// Stores _posTarget as posTarget, then toggles.
  void StartMove(bool _isOffThisWhenComeTarget, const engine::Vector3& _posTarget, CallBack _callBack);
  /// As the placing StartMove, while the local x and y scale go from _scaleStart to _scaleEnd.
  void StartMoveAndScale(bool _isOffThisWhenComeTarget, const engine::Vector3& _posTarget,
                         const engine::Vector3& _posStart, float _scaleStart, float _scaleEnd, float _speedScale,
                         CallBack _callBack);
  /// From the origin to _posTarget (or posTarget).
  void StartMoveFromPosOrigin(bool _isOffThisWhenComeTarget, const engine::Vector3& _posTarget, CallBack _callBack);
  void StartMoveFromPosOrigin(bool _isOffThisWhenComeTarget, CallBack _callBack);
  /// Stores _isUnTimeScale into isUnscaleTime (it stays), then from the origin to posTarget.
  void StartMoveFromPosOrigin(bool _isOffThisWhenComeTarget, bool _isUnTimeScale, CallBack _callBack);
  /// From where the object is back to the origin.
  void StartMoveWithTargetIsPosOrigin(bool _isOffThisWhenComeTarget, CallBack _callBack);
  /// To the marker's current position (posTarget unchanged); needs traPosTarget.
  void StartMoveToTargetInThis(bool _isOffThisWhenComeTarget, CallBack _callBack);
  /// A straight flight of 0.08 world units per frame in x and y (z = 0), whatever the game speed;
  /// drops only a running flight of its own kind.
  void StartMoveEnemyBullet(bool _isOffThisWhenComeTarget, const engine::Vector3& _posTarget,
                            const engine::Vector3& _posStart, CallBack _callBack);

  void SetPosTargetInThis();
  bool IsNearestPosTarget() const;
  bool IsNearestPosThisWhenNotMove() const;
  void SetPosEqualPosThisWhenNotMove();
  void SetPosEqualPosTarget();
  bool IsThisOn() const;
  /// Stops the corMove move; nothing finishes.
  void StopCorutineMove();
  void SetCheckObjTargetLife(const engine::Ref<engine::GameObject>& _objToCheck);
  /// The step in force: speedMove, doubled under game time while the game runs faster than its
  /// base speed.
  float speedMoveOk() const;

 private:
  void ToggleMove(bool off, CallBack cb);
  void BeginMove(const engine::Vector3& dest, bool off, CallBack cb);
  engine::Routine MoveToPosTarget(engine::Vector3 dest, bool off, CallBack cb);
  engine::Routine MoveBulletEnemy(engine::Vector3 dest, bool off, CallBack cb);
  engine::detail::WaitAwaiter StepWait() const;
  bool TrackedTargetDied(bool tracked, bool off, const CallBack& cb);
  void StepScaleToward();
  void WriteScale();
  void Finish(bool off, const CallBack& cb);
  float scaleValue = 0;
};

/// Drifts its object along its own up direction by speedMove world units per second of game time.
class MoveInLight : public engine::Component {
 public:
  float speedMove = 0;
  void Update() override;
};
