#include "enemies/enemy_terrain_move.h"

#include <algorithm>

#include "battle/sub_game_play.h"
#include "data/data_map_exp_star.h"
#include "enemies/enemy_contacts.h"
#include "engine/random.h"

namespace {

constexpr int kUnset = -1;

int DrawRoad(int a, int b) { return engine::Random::Range(a, b); }

// The upper end (exclusive) of a fresh window: all roads, or with three or more a draw that
// reaches at least half of them (or just road 1) and at most all.
int DrawWindowTop(int roadCount) {
  if (roadCount < 3) return roadCount;
  const int lower = DrawRoad(0, 2) != 0 ? (roadCount + 1) / 2 : 1;
  return DrawRoad(lower, roadCount + 1);
}

// The sea and air reset, identical apart from their state.
void ResetWaterOrAirWindow(RoadChoiceState& s, int roadCount) {
  s.roadIndex = kUnset;
  if (s.indexRoadMax == kUnset) s.indexRoadMax = roadCount;
  s.indexRoadRdMax = DrawWindowTop(s.indexRoadMax);
  const int w = Sub_GamePlay::GetWaveCurrent();
  if (w <= 4) s.indexRoadRdMin = s.indexRoadRdMax - 1;
  else if (w <= 6) s.indexRoadRdMin = s.indexRoadRdMax - DrawRoad(1, 3);
  else s.indexRoadRdMin = s.indexRoadRdMax - DrawRoad(2, 4);
  if (IsCastleDefenseMode()) {
    s.indexRoadRdMin = 0;
    s.indexRoadRdMax = s.indexRoadMax;
  }
  s.indexRoadRdMin = std::max(0, s.indexRoadRdMin);
}

}  // namespace

// ---- Land ----

void Enemy_Land_Move::StartMove(int indexPosInLisMoveToAppear, std::shared_ptr<const IntityPath> intityPath,
                                bool isAppearFromFly) {
  RoadChoiceState& s = state;
  if (s.indexRoadMax == kUnset) {
    s.indexRoadMax = RoadIndexMax();
    s.indexRoadRdMax = DrawWindowTop(s.indexRoadMax);
    s.indexRoadRdMin = std::max(0, s.indexRoadRdMax - 2);
  }
  if (indexRoadFix >= 0) {
    MoveWithRoadIndex(indexRoadFix, 0, 0.1f);
    return;
  }
  if (intityPath) {
    StartMoveByList(GetIntityPathToMove(intityPath->typeRoadDraw, intityPath->indexRoad), indexPosInLisMoveToAppear,
                    nullptr);
    return;
  }
  if (isAppearFromFly) {
    MoveWithRoadIndex(s.roadIndex, indexPosInLisMoveToAppear, 0.1f);
    return;
  }
  if (s.roadIndex == kUnset) {
    Sub_GamePlay::deleWhenNewWaveForENEMY.Add(this, [this] { NewWaveResetRoadIndex(); });
    if (Data_MapExpStar::GetMapCurrent() == 1) {
      s.roadIndex = 0;
      StartMoveByList(GetIntityPathRoadLandNormal(0), indexPosInLisMoveToAppear, nullptr);
      return;
    }
  } else if (Sub_GamePlay::GetWaveCurrent() <= 0) {
    // In the first wave every ordinary land enemy takes the road the wave's first one drew.
    StartMoveByList(GetIntityPathRoadLandNormal(s.roadIndex), indexPosInLisMoveToAppear, nullptr);
    return;
  }
  s.roadIndex = DrawRoad(s.indexRoadRdMin, s.indexRoadRdMax);
  StartMoveByList(GetIntityPathRoadLandNormal(s.roadIndex), indexPosInLisMoveToAppear, nullptr);
}

void Enemy_Land_Move::NewWaveResetRoadIndex() const {
  RoadChoiceState& s = state;
  s.roadIndex = kUnset;
  const int w = Sub_GamePlay::GetWaveCurrent();
  int width = 1;
  if (w >= 8) width = DrawRoad(3, 5);
  else if (w >= 5) width = DrawRoad(0, 10) > 2 ? 3 : 2;
  else if (w >= 3) width = DrawRoad(0, 10) > 5 ? 3 : 2;
  if (s.indexRoadMax == kUnset) s.indexRoadMax = RoadIndexMax();
  s.indexRoadRdMax = s.indexRoadMax;
  if (s.indexRoadMax >= 3) s.indexRoadRdMax = DrawRoad(width, s.indexRoadMax + 1);
  s.indexRoadRdMin = s.indexRoadRdMax - width;
  if (IsCastleDefenseMode()) {
    s.indexRoadRdMin = 0;
    s.indexRoadRdMax = s.indexRoadMax;
  }
  s.indexRoadRdMin = std::max(0, s.indexRoadRdMin);
}

// ---- Sea and air ----

template <class T>
void Enemy_Water_Air_Move<T>::StartMove(int, std::shared_ptr<const IntityPath>, bool) {
  RoadChoiceState& s = state;
  if (s.indexRoadMax == kUnset) {
    // The top of the window stays unset until the first reset, so until then every draw is road 0.
    s.indexRoadMax = RoadIndexMax();
    s.indexRoadRdMin = std::max(0, s.indexRoadRdMax - 1);
  }
  if (s.roadIndex == kUnset) Sub_GamePlay::deleWhenNewWaveForENEMY.Add(this, [this] { NewWaveResetRoadIndex(); });
  s.roadIndex = DrawRoad(s.indexRoadRdMin, s.indexRoadRdMax);
  MoveWithRoadIndex(s.roadIndex, 0, T::kRateAnyRoad);
}

template <class T>
void Enemy_Water_Air_Move<T>::NewWaveResetRoadIndex() const {
  ResetWaterOrAirWindow(state, RoadIndexMax());
}

template class Enemy_Water_Air_Move<Enemy_Sea_Move>;
template class Enemy_Water_Air_Move<Enemy_Fly_Move>;
