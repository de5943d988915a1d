#include "enemies/enemy_move_parent.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/geometry/static_function.h"
#include "battle/check_lis_enemy.h"
#include "battle/end/end_game.h"
#include "battle/roads/direction_enemy_control.h"
#include "battle/roads/draw_path.h"
#include "battle/roads/round_controller.h"
#include "battle/roads/sub_direction_enemy_move.h"
#include "battle/sub_game_play.h"
#include "data/data_map_exp_star.h"
#include "enemies/enemy_appear_die.h"
#include "enemies/sub_enemy.h"
#include "engine/log.h"
#include "engine/physics.h"
#include "engine/world.h"
#include "screens/sub_choose_mode.h"

using engine::GameObject;
using engine::Time;
using engine::Vector3;

namespace {

constexpr int kStartStretch = 500;  // lane points at the start where an enemy is no target

bool EnemiesMayStart() { return Sub_GamePlay::isAppearCannoned && Sub_DirectionEnemyMove::isOkNextWaveAppearEnemy; }

// The four kinds whose enemies come from the wave table and announce their start point.
bool IsMarkedKind(TypeRoadDraw t) {
  return t == TypeRoadDraw::land || t == TypeRoadDraw::sea || t == TypeRoadDraw::sky || t == TypeRoadDraw::flyDropSoldier;
}

float Norm360(float a) {
  a = std::fmod(a, 360.f);
  return a < 0 ? a + 360.f : a;
}

}  // namespace

void Enemy_Move_Parent::Start() {
  enemyDieScript = GetComponent<Enemy_Die_Parent>();
  auto* shadow = gameObject->AddComponent<Shadow>();
  shadowScript = shadow;
  if (dataEnemy && dataEnemy->shadowThis.traShadow) shadow->SetUp(dataEnemy->shadowThis);
  else shadow->SetUp(eShadow);
}

void Enemy_Move_Parent::Appear() {
  transform().SetPosition({-88, -88, 0});
  isThisFirst = false;
  // Every appearance tells the searches afresh, whatever the flags were.
  isMoveInTunnel = false;
  TellSearches();
  if (!dataEnemy) return;
  dataEnemy->SetSpeedMoveDefaultWhenAwake();
  const TypeTerrain terrain = dataEnemy->GetTypeTerrain();
  if (terrain.isFly) typeRoadToMove = TypeRoadDraw::sky;
  else if (terrain.isSea) typeRoadToMove = TypeRoadDraw::sea;
  dataEnemy->isMoved = false;
  // The lane and index of the previous appearance must not be read as this one's before the walk
  // sets them (at its first step, later still on a map whose markers are not up yet).
  dataEnemy->SetIntityPath(nullptr);
  dataEnemy->SetIndexInLisMoveAtCurrent(0);
}

int Enemy_Move_Parent::RoadIndexMax() const {
  return RoundController::GetIndexRoadMax(typeRoadToMove, typeLevelEnemyToCheckMove);
}

std::shared_ptr<const IntityPath> Enemy_Move_Parent::GetIntityPathToMove(TypeRoadDraw typeRoad, int roadIndex) const {
  return RoundController::GetIntityPathOnRoadIndex(typeRoad, roadIndex, -1);
}

std::shared_ptr<const IntityPath> Enemy_Move_Parent::GetIntityPathRoadLandNormal(int roadIndex) const {
  if (roadIndex == -1) roadIndex = RoundController::GetIndexRoadRandom(typeRoadToMove, typeLevelEnemyToCheckMove);
  auto path = RoundController::GetIntityPathRoadLandNormal(roadIndex);
  return path ? path : RoundController::GetIntityPathRoadLandNormal(-1);
}

void Enemy_Move_Parent::MoveWithRoadIndex(int roadIndex, int indexPosInLisToMove, float rateWaveToAppearAllRoad) {
  const int wave = Sub_GamePlay::GetWaveCurrent();
  const float lateFrom = static_cast<float>(Sub_GamePlay::GetWaveMax()) * rateWaveToAppearAllRoad;
  if (wave >= static_cast<int>(lateFrom))
    roadIndex = RoundController::GetIndexRoadRandom(typeRoadToMove, typeLevelEnemyToCheckMove);
  auto path = RoundController::GetIntityPathOnRoadIndex(typeRoadToMove, roadIndex, -1);
  if (!path) {
    roadIndex = RoundController::GetIndexRoadRandom(typeRoadToMove, typeLevelEnemyToCheckMove);
    path = RoundController::GetIntityPathOnRoadIndex(typeRoadToMove, roadIndex, -1);
    engine::Log("BUG intityPathMove = null");
  }
  StartMoveByList(std::move(path), indexPosInLisToMove, nullptr);
}

void Enemy_Move_Parent::StartMoveByList(std::shared_ptr<const IntityPath> intityPathToMove, int indexPosAppear,
                                        std::function<void()> callBack) {
  corMove.Stop();
  hold.Stop();
  walk.Stop();
  if (!intityPathToMove || intityPathToMove->PointCount() == 0 || !intityPathToMove->lisAngleInPosMove) {
    LeaveWithoutLane();
    return;
  }
  corMove = StartCoroutine(MoveByList(std::move(intityPathToMove), indexPosAppear, std::move(callBack)));
}

void Enemy_Move_Parent::LeaveWithoutLane() {
  // A map without a road of the enemy's terrain: an enemy that could never walk would keep its
  // wave from ever being cleared. It leaves on the next frame, once its pool lists it as out.
  const int id = dataEnemy ? dataEnemy->indexEnemyGetData : 0;
  engine::Log("enemy " + std::to_string(id) + " has no lane of road kind \"" + TypeRoadDrawName(typeRoadToMove) +
              "\" on this map; it leaves without a heart or a reward");
  StartCoroutine([](Enemy_Move_Parent* self, int enemyId) -> engine::Routine {
    co_await engine::NextFrame();
    Sub_GamePlay::EnemyDieAddLisOff(self->gameObject, enemyId);
    CheckLisEnemy::RemoveEnemyInLisOn(self->gameObject);
    self->gameObject->SetActive(false);
  }(this, id));
}

bool Enemy_Move_Parent::IsCheckIndexPosWithLis(const std::vector<int>& lisIndex, int index) {
  if (lisIndex.empty() || index < lisIndex.front() || index > lisIndex.back()) return false;
  const auto it = std::lower_bound(lisIndex.begin() + 1, lisIndex.end(), index);
  const auto k = it - lisIndex.begin();
  return k % 2 == 1 && it != lisIndex.end();
}

void Enemy_Move_Parent::SetTunnelFlags(bool inTunnel, bool onStartStretch) {
  const bool was = IsCheckIndexPosWithLis();
  isMoveInTunnel = inTunnel;
  isStartMove = onStartStretch;
  const bool now = IsCheckIndexPosWithLis();
  // Only a change is told: a walk changes its answer about twice (onto its lane's start stretch
  // and off it, in and out of a tunnel), so the look at the parts runs that often.
  if (now != was) TellSearches();
}

Sub_Enemy* Enemy_Move_Parent::OwnTargetPart() const {
  // The searches' life test lets a "Ship" through without asking about tunnels.
  if (gameObject->tag == "Ship") return nullptr;
  auto* own = dynamic_cast<Sub_Enemy*>(gameObject->GetComponent<IEnemyInTunnel>());
  if (!own || own->enemyMove.Get() != this) return nullptr;
  return dynamic_cast<Sub_Enemy*>(gameObject->GetComponent<IGetTypeTerrain>()) == own ? own : nullptr;
}

void Enemy_Move_Parent::TellSearches() {
  // The enemy part's terrain is its record's, which stays the same for the object's life; its
  // tunnel answer is this mover's flags, and every change of them comes here.
  std::uint8_t classes = engine::Physics2D::kEveryClass;
  if (Sub_Enemy* own = OwnTargetPart())
    classes = IsCheckIndexPosWithLis() ? 0 : Static_Function::SearchClassesOf(own->GetTypeTerrain());
  engine::Physics2D::SetSearchClasses(*gameObject, classes);
}

Vector3 Enemy_Move_Parent::GetPosMoveNext() {
  if (posMoveNext == Vector3()) posMoveNext = transform().Position();
  return posMoveNext;
}

bool Enemy_Move_Parent::IsStartListed() const {
  for (const Vector3& p : lisPosDelay)
    if (std::fabs(p.x - posAppear.x) < epsilonDelay && std::fabs(p.y - posAppear.y) < epsilonDelay) return true;
  return false;
}

void Enemy_Move_Parent::SetPosAngleThisAndPosShadow(const Vector3& pos, float angle) {
  engine::Transform& t = transform();
  t.SetPosition(pos);
  const float current = t.RotationZ();
  float delta = std::fmod(angle - current, 360.f);
  if (delta > 180.f) delta -= 360.f;
  if (delta <= -180.f) delta += 360.f;
  const float step = std::clamp(Time::deltaTime * (dataEnemy ? dataEnemy->GetSpeedRotate() : 0.f), 0.f, 1.f);
  const float eased = current + delta * step;
  // Small turns ease in; a sharp one (10 degrees or more still to go) snaps onto the heading.
  t.SetRotationZ(std::fabs(Norm360(eased) - Norm360(angle)) < 10.f ? eased : angle);
  if (auto* shadow = shadowScript.Get()) shadow->SetPosShadow();
}

engine::Routine Enemy_Move_Parent::MoveByList(std::shared_ptr<const IntityPath> path, int indexPosAppear,
                                              std::function<void()> callBack) {
  const LanePoints& points = *path->lisPosToMove;
  const std::vector<float>& angles = *path->lisAngleInPosMove;
  const int count = std::min(points.Count(), static_cast<int>(angles.size()));
  // An index taken on another lane of the road (spawn points, drop zones, a dying enemy's
  // soldiers) can lie past this lane's end: it is clamped to the last point.
  indexPosAppear = std::min(indexPosAppear, count - 1);
  posAppear = indexPosAppear < kStartStretch ? points[0] : points[indexPosAppear];

  hold.marker.Reset();
  // Only a walk from the road's start is announced and held: a soldier put down mid-lane (by a
  // plane, a spawner or a dying enemy) shows no marker and waits for nothing.
  const bool marked = indexPosAppear <= 0 && IsMarkedKind(path->typeRoadDraw) && !path->isOnlyEnemyFromFlyMove;
  if (indexPosAppear < kStartStretch && marked && DirectionEnemyControl::instan) {
    const std::string kindName = TypeRoadDrawName(path->typeRoadDraw);
    DirectionEnemyControl::instan->CheckDirectionEnemy111(posAppear, kindName, [this](bool isNew) {
      if (!isNew) return;
      if (std::find(lisPosDelay.begin(), lisPosDelay.end(), posAppear) == lisPosDelay.end()) lisPosDelay.push_back(posAppear);
      if (indexSetPos++ == 0) {
        Sub_DirectionEnemyMove::isOkAppearEnemyNow = false;
        timeDelayMinus = 0;
        isThisFirst = true;
      }
    });
    if (Data_MapExpStar::GetMapCurrent() == 1)
      while (DirectionEnemyControl::instan && !DirectionEnemyControl::instan->gameObject->ActiveInHierarchy())
        co_await engine::NextFrame();
    if (auto* control = DirectionEnemyControl::instan.Get())
      control->SetDirectionEnemy(posAppear, kindName, [this](engine::GameObject* m) { hold.marker = m; });
  }

  if (dataEnemy) {
    dataEnemy->SetIntityPath(path);
    dataEnemy->indexInLisMax = count - 1;
  }
  Walk::Zones zones;
  {
    auto take = [](const std::shared_ptr<const std::vector<int>>& l) { return l && !l->empty() ? l.get() : nullptr; };
    zones.tunnel = take(path->lisIndexTunnel);
    zones.minusHeart = take(path->lisIndexMinusHeart);
    zones.fast = take(path->lisIndexMoveFast);
    zones.slow = take(path->lisIndexMoveSlow);
  }
  transform().SetRotationZ(angles[static_cast<size_t>(std::max(indexPosAppear, 0))]);

  // The walk: each step places the enemy at lane index i, waits 0.001 s of game time (in effect
  // one frame) and advances i; past the last point the lane ends. The first step runs after the
  // hold, the others in the walk's step (Walk::Step), which carries this routine on in its place.
  // The walk's lane is kept now; nothing reads it before its first step.
  walk.path = path;
  walk.points = &points;
  walk.angles = &angles;
  walk.count = count;
  walk.indexAlarm = path->indexAlarm;
  walk.zones = zones;
  walk.i = indexPosAppear;
  walk.extraSpeed = 0;
  walk.endFactor = 1;
  walk.callBack = std::move(callBack);

  const bool held = marked && IsStartListed();
  if (held) {
    if (!EnemiesMayStart()) co_await engine::WaitUntil(EnemiesMayStart);
    hold.deadline = Time::time + DirectionEnemyControl::timeOffDirectionEnemy + 0.1;
    hold.shortened = false;
    // The first check runs here; the others, a frame apart, in the hold's step.
    if (HoldOneFrame()) co_await engine::ContinueAsStep(hold, 0);
  }
  if (EndHoldAndStep(held)) co_await engine::ContinueAsStep(walk, 0.001f);
}

bool Enemy_Move_Parent::HoldOneFrame() {
  Hold& h = hold;
  if (!(Time::time < h.deadline)) return false;
  if (isThisFirst) {
    if (Sub_DirectionEnemyMove::isOkAppearEnemyNow) {
      timeDelayMinus = static_cast<float>(Time::time - h.deadline);
      isThisFirst = false;
    }
  } else if (Sub_ChooseMode::modeIndex == 2) {
    return false;
  }
  if (!h.shortened && timeDelayMinus < 0) {
    h.deadline += timeDelayMinus;
    h.shortened = true;
  }
  return true;
}

bool Enemy_Move_Parent::EndHoldAndStep(bool wasHeld) {
  if (wasHeld)
    if (auto* m = hold.marker.Get()) m->SetActive(false);
  if (Time::timeScale > 0.1f)
    if (auto* d = Sub_DirectionEnemyMove::instan.Get()) d->OnOffDirecMoveWhenPause(false);
  if (walk.i >= walk.count) {
    EndOfLane(std::move(walk.callBack));
    return false;
  }
  StepOnLane();
  return true;
}

void Enemy_Move_Parent::Hold::Step() {
  if (mover.HoldOneFrame()) return;
  if (mover.walk.i >= mover.walk.count) {
    // The step ends before the end runs, as the walk's does.
    Stop();
    mover.EndHoldAndStep(true);
    return;
  }
  mover.EndHoldAndStep(true);
  ContinueAs(mover.walk, 0.001f);
}

void Enemy_Move_Parent::Hold::Prefetch() const { __builtin_prefetch(&mover.isThisFirst); }

void Enemy_Move_Parent::StepOnLane() {
  Walk& w = walk;
  NoteWhatStepsRead();
  const LanePoints& points = *w.points;
  const int i = w.i = std::max(w.i, 0);
  SetPosAngleThisAndPosShadow(points[i], (*w.angles)[static_cast<size_t>(i)]);
  // The body's collider follows now, while the object is in the cache, rather than in the first
  // query's catching up, which would fetch every walker again.
  engine::Physics2D::SyncTransform(*gameObject);
  const int speed = w.speedSeen = dataEnemy ? dataEnemy->speedMove : 0;
  posMoveNext = points[std::clamp(i + speed, 0, w.count - 1)];
  const bool inTunnel = w.zones.tunnel ? IsCheckIndexPosWithLis(*w.zones.tunnel, i) : isMoveInTunnel;
  if (w.zones.minusHeart && dataEnemy && IsCheckIndexPosWithLis(*w.zones.minusHeart, i)) dataEnemy->AddHeart(-0.5f);
  if (w.zones.fast) w.extraSpeed = IsCheckIndexPosWithLis(*w.zones.fast, i) ? 2 : 0;
  if (w.zones.slow) w.extraSpeed = IsCheckIndexPosWithLis(*w.zones.slow, i) ? -1 : 0;
  SetTunnelFlags(inTunnel, i < kStartStretch);
  if (dataEnemy) {
    dataEnemy->isMoved = true;
    dataEnemy->indexInLisMoveCurrent = i;
  }
}

void Enemy_Move_Parent::StepDone() {
  Walk& w = walk;
  if (w.i >= w.indexAlarm) Alarm::OnAlarmStatic();
  if (EndGame::isEndGame) w.endFactor = 0;
  const int speedNow = (dataEnemy ? dataEnemy->speedMove : 0) + w.extraSpeed;
  w.i += static_cast<int>(Time::timeScale * static_cast<float>(speedNow) * static_cast<float>(w.endFactor));
}

void Enemy_Move_Parent::Walk::Step() {
  mover.StepDone();
  if (i < count) {
    mover.StepOnLane();
    return;
  }
  // The step ends before the end runs: a callback may start the next walk of this mover.
  Stop();
  mover.EndOfLane(std::move(callBack));
}

void Enemy_Move_Parent::Walk::Prefetch() const {
  // The next step's index, if the speed stays, and the point one speed step beyond it.
  const int next = std::clamp(i + speedSeen, 0, count - 1);
  __builtin_prefetch(points->XYAddress(next));
  __builtin_prefetch(angles->data() + next);
  __builtin_prefetch(points->XYAddress(std::clamp(next + speedSeen, 0, count - 1)));
  for (const void* p : seen) __builtin_prefetch(p);
}

void Enemy_Move_Parent::NoteWhatStepsRead() {
  // The mover's own fields, the enemy's transform, the data part and the shadow with their
  // handles' tokens, and what the sync of the body's collider reads.
  GameObject* o = gameObject;
  const std::array<const void*, 4> sync = engine::Physics2D::SyncReads(*o);
  Shadow* shadow = shadowScript.Raw();
  GameObject* shadowObject = shadow ? shadow->eShadow.traShadow.Raw() : nullptr;
  walk.seen = {static_cast<const engine::Component*>(this),
               &dataEnemy,
               &posMoveNext,
               &o->transform,
               dataEnemy.Raw(),
               dataEnemy.RawToken().get(),
               shadow,
               shadowScript.RawToken().get(),
               shadowObject ? &shadowObject->transform : nullptr,
               shadow ? shadow->eShadow.traShadow.RawToken().get() : nullptr,
               sync[0],
               sync[1],
               sync[2],
               sync[3]};
  for (const void*& p : walk.seen)
    if (!p) p = &walk;
}

void Enemy_Move_Parent::EndOfLane(std::function<void()> callBack) {
  // Switching the object off (the death) ends the walk, but the end-of-road subscribers below
  // still run.
  if (callBack) {
    callBack();
  } else {
    if (!enemyDieScript) enemyDieScript = GetComponent<Enemy_Die_Parent>();
    if (auto* die = enemyDieScript.Get()) die->Die(TypeEnemyDie::moveToEndPos);
  }
  if (!onMoveEnd.Empty()) onMoveEnd.Invoke();
}
