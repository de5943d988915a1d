/*
 * Moves an object between points with routines that rewrite its position step by step. Most start
 * methods prepare position, target, time base or scale and end in BeginMove, which replaces the
 * running move and records its destination in posToMove; ToggleMove reads that record to choose
 * the next direction. The bullet move has its own routine and handle, and leaves posToMove alone.
 * A completed move waits timeDelayOffWhenMoveFinish, then Finish runs the callback, the bound
 * actions and the switching off. MoveInLight is separate and drifts along its own up direction.
 */
#include "app/motion/move_obj_to_pos.h"

#include <cmath>

#include "app/flow/time_scale_in_game.h"
#include "app/geometry/static_function.h"
#include "app/ui/screen_fit.h"
#include "engine/world.h"

using engine::Vector2;
using engine::Vector3;

namespace {

// Ignores z, so a difference in depth alone does not keep a move running.
float MoveDistanceXY(const Vector3& a, const Vector3& b) { return Vector2::Distance(a, b); }

Vector3 MoveTowards3(const Vector3& from, const Vector3& to, float step) {
  Vector3 d = to - from;
  float len = d.Magnitude();
  // The zero test matters for a negative step, where `len <= step` fails at length 0 and the
  // division below would be by zero.
  if (len <= step || len == 0) return to;
  return from + d / len * step;
}

bool SamePoint(const Vector3& a, const Vector3& b) {
  Vector3 d = a - b;
  // Compares squared lengths, so points closer than 0.00001 units count as the same.
  return d.x * d.x + d.y * d.y + d.z * d.z < 1e-10f;
}

}  // namespace

void MoveObjToPos::Awake() {
  SetPosTargetInThis();
  if (traPosTarget)
    if (auto* anchor = traPosTarget->GetComponent<AnchorOnlyPostion>()) anchor->RunAnchorOnce();
  posThisWhenNotMove = transform().Position();
  // Marks the object as resting at its origin, so the first ToggleMove heads for posTarget.
  posToMove = posThisWhenNotMove;
  if (typeMoveObj.typeMoveStart == TypeMoveStart::moveAutoWhenAwake)
    StartMove(typeMoveObj.typeMoveFinish != TypeMoveFnish::noOff, nullptr, false);
}

float MoveObjToPos::speedMoveOk() const {
  if (isUnscaleTime) return speedMove;
  // Steps are taken per frame and not scaled by elapsed time, so a sped-up game needs larger ones.
  // The factor is 2 for any time scale above the default, not in proportion to it.
  return engine::Time::timeScale > TimeScaleInGame::timeScaleDefault() ? speedMove * 2 : speedMove;
}

bool MoveObjToPos::IsThisOn() const { return gameObject->ActiveInHierarchy(); }

// ---- Starts -----------------------------------------------------------------------------------

void MoveObjToPos::BeginMove(const Vector3& dest, bool off, CallBack cb) {
  corMove.Stop();
  posToMove = dest;
  corMove = StartCoroutine(MoveToPosTarget(dest, off, std::move(cb)));
}

void MoveObjToPos::ToggleMove(bool off, CallBack cb) {
  // Decides by the last requested destination, not by where the object is, so a call in mid-move
  // turns it round. After a move to some other point the next toggle goes back to the origin.
  Vector3 dest = SamePoint(posToMove, posThisWhenNotMove) ? posTarget : posThisWhenNotMove;
  BeginMove(dest, off, std::move(cb));
}

void MoveObjToPos::StartMove(bool _isOffThisWhenComeTarget, CallBack _callBack, bool isSureMove) {
  // A sure move activates the object first; otherwise an inactive object ignores the request and
  // its callback does not run.
  if (isSureMove)
    gameObject->SetActive(true);
  else if (!IsThisOn())
    return;
  ToggleMove(_isOffThisWhenComeTarget, std::move(_callBack));
}

void MoveObjToPos::StartMove(bool _isOffThisWhenComeTarget, const Vector3& _posTarget, const Vector3& _posStart,
                             CallBack _callBack) {
  if (!IsThisOn()) return;
  transform().SetPosition(_posStart);
  // The destination serves this move alone; posTarget keeps its value for later toggles.
  BeginMove(_posTarget, _isOffThisWhenComeTarget, std::move(_callBack));
}

void MoveObjToPos::StartMove(bool _isOffThisWhenComeTarget, const Vector3& _posTarget, CallBack _callBack) {
  if (!IsThisOn()) return;
  // Stored for later toggles as well. As the move is a toggle, the object goes to this point only
  // if its last destination was the origin; otherwise it returns to the origin.
  posTarget = _posTarget;
  ToggleMove(_isOffThisWhenComeTarget, std::move(_callBack));
}

void MoveObjToPos::StartMoveAndScale(bool _isOffThisWhenComeTarget, const Vector3& _posTarget, const Vector3& _posStart,
                                     float _scaleStart, float _scaleEnd, float _speedScale, CallBack _callBack) {
  if (!IsThisOn()) return;
  // Stays set after the move, so later moves through BeginMove scale again from scaleStart unless
  // it is cleared.
  isScale = true;
  scaleStart = _scaleStart;
  scaleEnd = _scaleEnd;
  speedScale = _speedScale;
  transform().localScale = {_scaleStart, _scaleStart, transform().localScale.z};
  transform().SetPosition(_posStart);
  BeginMove(_posTarget, _isOffThisWhenComeTarget, std::move(_callBack));
}

void MoveObjToPos::StartMoveFromPosOrigin(bool _isOffThisWhenComeTarget, const Vector3& _posTarget,
                                          CallBack _callBack) {
  if (!IsThisOn()) return;
  transform().SetPosition(posThisWhenNotMove);
  BeginMove(_posTarget, _isOffThisWhenComeTarget, std::move(_callBack));
}

void MoveObjToPos::StartMoveFromPosOrigin(bool _isOffThisWhenComeTarget, CallBack _callBack) {
  StartMoveFromPosOrigin(_isOffThisWhenComeTarget, posTarget, std::move(_callBack));
}

void MoveObjToPos::StartMoveFromPosOrigin(bool _isOffThisWhenComeTarget, bool _isUnTimeScale, CallBack _callBack) {
  if (!IsThisOn()) return;
  // Stays in force for later moves too, and also turns off the doubling in speedMoveOk.
  isUnscaleTime = _isUnTimeScale;
  StartMoveFromPosOrigin(_isOffThisWhenComeTarget, posTarget, std::move(_callBack));
}

void MoveObjToPos::StartMoveWithTargetIsPosOrigin(bool _isOffThisWhenComeTarget, CallBack _callBack) {
  if (!IsThisOn()) return;
  BeginMove(posThisWhenNotMove, _isOffThisWhenComeTarget, std::move(_callBack));
}

void MoveObjToPos::StartMoveToTargetInThis(bool _isOffThisWhenComeTarget, CallBack _callBack) {
  if (!IsThisOn() || !traPosTarget) return;
  // Reads where the target stands now, while posTarget holds the position last stored in it.
  BeginMove(traPosTarget->transform.Position(), _isOffThisWhenComeTarget, std::move(_callBack));
}

void MoveObjToPos::StartMoveEnemyBullet(bool _isOffThisWhenComeTarget, const Vector3& _posTarget,
                                        const Vector3& _posStart, CallBack _callBack) {
  if (!IsThisOn()) return;
  corMoveBullet.Stop();
  transform().SetPosition(_posStart);
  corMoveBullet = StartCoroutine(MoveBulletEnemy(_posTarget, _isOffThisWhenComeTarget, std::move(_callBack)));
}

// ---- The move ---------------------------------------------------------------------------------

engine::detail::WaitAwaiter MoveObjToPos::StepWait() const {
  // Under game time a step waits a sliver of game time: one step per frame while the game runs,
  // none while it is paused.
  return isUnscaleTime ? engine::NextFrame() : engine::WaitForSeconds(0.0001f);
}

bool MoveObjToPos::TrackedTargetDied(bool tracked, bool off, const CallBack& cb) {
  if (!tracked || Static_Function::IsObjLife(objTargetToCheck)) return false;
  // Cleared before Finish, so that a new target set by the callback is not wiped. When this
  // returns true the caller must end its routine, or Finish would run a second time.
  objTargetToCheck.Reset();
  Finish(off, cb);
  return true;
}

void MoveObjToPos::WriteScale() { transform().localScale = {scaleValue, scaleValue, transform().localScale.z}; }

void MoveObjToPos::StepScaleToward() {
  if (!isScale) return;
  scaleValue = engine::Mathf::MoveTowards(scaleValue, scaleEnd, speedScale);
  WriteScale();
}

engine::Routine MoveObjToPos::MoveToPosTarget(Vector3 dest, bool off, CallBack cb) {
  // Decided once per move: with no target set, the life check is skipped instead of reading as a
  // death. A first target given in mid-move is not watched by that move.
  bool tracked = objTargetToCheck.RawToken() != nullptr;
  scaleValue = scaleStart;
  engine::Transform& t = transform();
  TypeMoving kind = typeMoveObj.typeMoving;
  if (kind == TypeMoving::typeLerp || kind == TypeMoving::typeMoveToWar) {
    while (MoveDistanceXY(t.Position(), dest) > epsilon) {
      bool died = TrackedTargetDied(tracked, off, cb);
      if (kind == TypeMoving::typeLerp) {
        Vector3 p = t.Position();
        // Covers a fixed share of the remaining gap: at 0.25 a gap of 8 shrinks to 6, 4.5 and
        // 3.375. The object slows down and may stop up to epsilon short of dest.
        t.SetPosition(p + (dest - p) * engine::Mathf::Clamp01(speedMoveOk()));
        if (isScale) {
          scaleValue += (scaleEnd - scaleValue) * engine::Mathf::Clamp01(speedScale);
          WriteScale();
        }
      } else {
        // Here the speed is a distance in units per step, not a share of the gap.
        t.SetPosition(MoveTowards3(t.Position(), dest, speedMoveOk()));
        StepScaleToward();
      }
      // Returning after the step means that a move cut short by its target's death writes one last
      // step once Finish has run, without the closing delay.
      if (died) co_return;
      co_await StepWait();
    }
  } else {
    // The lerp path from the destination back toward the object, played from its far end: tiny
    // steps first, large ones last, landing exactly on the destination.
    std::vector<Vector3> path{dest};
    Vector3 cursor = dest;
    Vector3 from = t.Position();
    // Read once, so a change of game speed does not alter a path already built. With 0.5, dest at
    // x 0 and the object at x 8, the path holds 0, 4, 6, 7, 7.5 and so on, and is replayed from
    // the object's end.
    float fraction = engine::Mathf::Clamp01(speedMoveOk());
    while (MoveDistanceXY(cursor, from) > epsilon) {
      Vector3 next = cursor + (from - cursor) * fraction;
      // A step of 0 (or one too small to change a float) would never reach the object and hang
      // the frame; the path then starts where it got to.
      if (next == cursor) break;
      cursor = next;
      path.push_back(cursor);
    }
    for (auto it = path.rbegin(); it != path.rend(); ++it) {
      bool died = TrackedTargetDied(tracked, off, cb);
      t.SetPosition(*it);
      StepScaleToward();
      if (died) co_return;
      co_await StepWait();
    }
  }
  co_await engine::WaitForSeconds(timeDelayOffWhenMoveFinish);
  Finish(off, cb);
}

engine::Routine MoveObjToPos::MoveBulletEnemy(Vector3 dest, bool off, CallBack cb) {
  engine::Transform& t = transform();
  while (MoveDistanceXY(t.Position(), dest) > epsilon) {
    Vector2 p = t.Position();
    Vector2 d = Vector2(dest) - p;
    float len = d.Magnitude();
    // A fixed 0.08 units per frame, independent of speedMove and of the game's time scale: a gap
    // of 1.6 takes about 20 frames. z is set to 0 on each step.
    Vector2 next = len <= 0.08f ? Vector2(dest) : p + d / len * 0.08f;
    t.SetPosition({next.x, next.y, 0});
    co_await engine::NextFrame();
  }
  co_await engine::WaitForSeconds(timeDelayOffWhenMoveFinish);
  Finish(off, cb);
}

void MoveObjToPos::Finish(bool off, const CallBack& cb) {
  // The callback and actions run while the object is still active. If they start a new move, the
  // switching off below still follows.
  if (cb) cb(gameObject);
  for (const BoundAction& a : evenWhenMoveFinish) a.Invoke();
  if (!off) return;
  if (typeMoveObj.typeMoveFinish == TypeMoveFnish::thisObjOff) {
    gameObject->SetActive(false);
  } else if (typeMoveObj.typeMoveFinish == TypeMoveFnish::parrentOff) {
    if (engine::GameObject* parent = transform().Parent()) parent->SetActive(false);
  }
}

// ---- Small queries ----------------------------------------------------------------------------

void MoveObjToPos::SetPosTargetInThis() {
  if (traPosTarget) posTarget = traPosTarget->transform.Position();
}

// Uses the moves' own stopping distance and, like them, ignores z.
bool MoveObjToPos::IsNearestPosTarget() const { return MoveDistanceXY(transform().Position(), posTarget) < epsilon; }

bool MoveObjToPos::IsNearestPosThisWhenNotMove() const {
  return MoveDistanceXY(transform().Position(), posThisWhenNotMove) < epsilon;
}

// Places the object without stopping a running move or changing posToMove, so the next toggle's
// direction stays as it was.
void MoveObjToPos::SetPosEqualPosThisWhenNotMove() { transform().SetPosition(posThisWhenNotMove); }
void MoveObjToPos::SetPosEqualPosTarget() { transform().SetPosition(posTarget); }
// Finish does not run for a stopped move, and posToMove keeps the abandoned destination. A bullet
// move is not affected.
void MoveObjToPos::StopCorutineMove() { corMove.Stop(); }
void MoveObjToPos::SetCheckObjTargetLife(const engine::Ref<engine::GameObject>& _objToCheck) {
  objTargetToCheck = _objToCheck;
}

void MoveInLight::Update() {
  engine::Vector2 up = transform().Up();
  // Only x and y change. With speedMove 3 and a frame of 0.02 s, an upright object rises 0.06
  // units.
  transform().SetPosition(transform().Position() + Vector3(up.x, up.y, 0) * (speedMove * engine::Time::deltaTime));
}
