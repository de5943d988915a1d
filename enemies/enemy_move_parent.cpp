#include "enemies/enemy_move_parent.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/check_lis_enemy.h"
#include "battle/end/end_game.h"
#include "battle/roads/direction_enemy_control.h"
#include "battle/roads/draw_path.h"
#include "battle/roads/round_controller.h"
#include "battle/roads/sub_direction_enemy_move.h"
#include "battle/sub_game_play.h"
#include "data/data_map_exp_star.h"
#include "enemies/enemy_appear_die.h"
#include "engine/log.h"
#include "engine/world.h"
#include "screens/sub_choose_mode.h"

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

// The lane's zone lists, looked up once per walk; only non-empty lists are checked per step.
struct Zones {
  const std::vector<int>* tunnel = nullptr;
  const std::vector<int>* minusHeart = nullptr;
  const std::vector<int>* fast = nullptr;
  const std::vector<int>* slow = nullptr;
  explicit Zones(const IntityPath& p) {
    auto take = [](const std::shared_ptr<const std::vector<int>>& l) { return l && !l->empty() ? l.get() : nullptr; };
    tunnel = take(p.lisIndexTunnel);
    minusHeart = take(p.lisIndexMinusHeart);
    fast = take(p.lisIndexMoveFast);
    slow = take(p.lisIndexMoveSlow);
  }
};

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
  isMoveInTunnel = false;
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

  engine::Ref<engine::GameObject> marker;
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
      control->SetDirectionEnemy(posAppear, kindName, [&marker](engine::GameObject* m) { marker = m; });
  }

  if (dataEnemy) {
    dataEnemy->SetIntityPath(path);
    dataEnemy->indexInLisMax = count - 1;
  }
  const Zones zones(*path);
  int extraSpeed = 0;
  int endFactor = 1;
  transform().SetRotationZ(angles[static_cast<size_t>(std::max(indexPosAppear, 0))]);

  if (marked && IsStartListed()) {
    if (!EnemiesMayStart()) co_await engine::WaitUntil(EnemiesMayStart);
    double deadline = Time::time + DirectionEnemyControl::timeOffDirectionEnemy + 0.1;
    bool shortened = false;
    while (Time::time < deadline) {
      if (isThisFirst) {
        if (Sub_DirectionEnemyMove::isOkAppearEnemyNow) {
          timeDelayMinus = static_cast<float>(Time::time - deadline);
          isThisFirst = false;
        }
      } else if (Sub_ChooseMode::modeIndex == 2) {
        break;
      }
      if (!shortened && timeDelayMinus < 0) {
        deadline += timeDelayMinus;
        shortened = true;
      }
      co_await engine::NextFrame();
    }
    if (auto* m = marker.Get()) m->SetActive(false);
  }
  if (Time::timeScale > 0.1f)
    if (auto* d = Sub_DirectionEnemyMove::instan.Get()) d->OnOffDirecMoveWhenPause(false);

  for (int i = indexPosAppear; i < count;) {
    i = std::max(i, 0);
    SetPosAngleThisAndPosShadow(points[i], angles[static_cast<size_t>(i)]);
    const int speed = dataEnemy ? dataEnemy->speedMove : 0;
    posMoveNext = points[std::clamp(i + speed, 0, count - 1)];
    if (zones.tunnel) isMoveInTunnel = IsCheckIndexPosWithLis(*zones.tunnel, i);
    if (zones.minusHeart && dataEnemy && IsCheckIndexPosWithLis(*zones.minusHeart, i)) dataEnemy->AddHeart(-0.5f);
    if (zones.fast) extraSpeed = IsCheckIndexPosWithLis(*zones.fast, i) ? 2 : 0;
    if (zones.slow) extraSpeed = IsCheckIndexPosWithLis(*zones.slow, i) ? -1 : 0;
    isStartMove = i < kStartStretch;
    if (dataEnemy) {
      dataEnemy->isMoved = true;
      dataEnemy->indexInLisMoveCurrent = i;
    }
    co_await engine::WaitForSeconds(0.001f);
    if (i >= path->indexAlarm) Alarm::OnAlarmStatic();
    if (EndGame::isEndGame) endFactor = 0;
    const int speedNow = (dataEnemy ? dataEnemy->speedMove : 0) + extraSpeed;
    i += static_cast<int>(Time::timeScale * static_cast<float>(speedNow) * static_cast<float>(endFactor));
  }

  // Switching the object off (the death) ends this walk only at its next wait, so the end-of-road
  // subscribers below still run.
  if (callBack) {
    callBack();
  } else {
    if (!enemyDieScript) enemyDieScript = GetComponent<Enemy_Die_Parent>();
    if (auto* die = enemyDieScript.Get()) die->Die(TypeEnemyDie::moveToEndPos);
  }
  if (!onMoveEnd.Empty()) onMoveEnd.Invoke();
}
