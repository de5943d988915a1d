/*
 * Sends soldier-dropping boats and flyers onto the map's drop roads as waves start. The sea
 * caller's Start records the complete pairs; a hook call then moves pairs into lisPending, which
 * the SendIE coroutine drains one boat at a time, and BoardDropSoldierDie lists a pair again for a
 * later hook call. The air caller keeps no such list: it draws a count for the wave and its
 * coroutine sends that many. Both end in Sub_GamePlay with a randomly picked enemy id and a road
 * of the wanted kind.
 */
#include "battle/modes/call_enemy_drop_soldier.h"

#include <algorithm>
#include <string>

#include "app/flow/my_debug.h"
#include "battle/roads/round_controller.h"
#include "battle/sub_game_play.h"
#include "engine/log.h"
#include "engine/random.h"

namespace {

// Pair numbers map onto consecutive road kinds, sea even and land odd: pair 1 is 4 and 5, pair 5
// is 12 and 13.
TypeRoadDraw SeaKindOfPair(int pair) { return static_cast<TypeRoadDraw>(2 * pair + 2); }
TypeRoadDraw LandKindOfPair(int pair) { return static_cast<TypeRoadDraw>(2 * pair + 3); }

// The list must not be empty, since an element is always read; both callers check that first.
int RandomOf(const std::vector<int>& ids) {
  return ids[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(ids.size())))];
}

}  // namespace

// ---- CallEnemySeaDropSoldierAppear ----

void CallEnemySeaDropSoldierAppear::Start() {
  if (!instan) instan = this;
  lisIndexRoadSeaDropSoldier.clear();
  for (int k = 1; k <= 5; ++k)
    if (IsLandSeaDropSoldier(LandKindOfPair(k), SeaKindOfPair(k))) lisIndexRoadSeaDropSoldier.push_back(k);
  if (lisIndexRoadSeaDropSoldier.empty()) gameObject->SetActive(false);
}

bool CallEnemySeaDropSoldierAppear::IsRoadDropSoldier(TypeRoadDraw type) const {
  return RoundController::GetIndexMaxOnRoadType(type) > 0;
}

bool CallEnemySeaDropSoldierAppear::IsLandSeaDropSoldier(TypeRoadDraw land, TypeRoadDraw sea) const {
  const bool hasLand = IsRoadDropSoldier(land);
  const bool hasSea = IsRoadDropSoldier(sea);
  // A pair with neither road is simply absent from the map and passes without a log line.
  if (hasLand != hasSea) {
    const TypeRoadDraw have = hasLand ? land : sea;
    const TypeRoadDraw miss = hasLand ? sea : land;
    MyDebug::Log("CÓ" + TypeRoadDrawName(have) + "MÀ KO CÓ " + TypeRoadDrawName(miss) + " XEM LẠI PHẦN VẼ ĐƯỜNG");
  }
  return hasLand && hasSea;
}

void CallEnemySeaDropSoldierAppear::StartCallBoadDropSoldier(int waveIndex) {
  if (waveIndex == 0) return;
  if (corIEDropSoldier) {
    corIEDropSoldier.Stop();
    // A pair the stopped sending had not served yet would otherwise never get its boat again.
    for (int pair : lisPending)
      if (std::find(lisIndexRoadDropSoldierNull.begin(), lisIndexRoadDropSoldierNull.end(), pair) ==
          lisIndexRoadDropSoldierNull.end())
        lisIndexRoadDropSoldierNull.push_back(pair);
  }
  lisPending.clear();
  if (isFistCall) {
    isFistCall = false;
    // The first sending serves every complete pair, so a pair left listed here would get a second
    // boat in the next sending.
    lisIndexRoadDropSoldierNull.clear();
    StartSending(lisIndexRoadSeaDropSoldier);
    return;
  }
  if (lisIndexRoadDropSoldierNull.empty()) return;
  // StartSending copies the list into lisPending, so the list can be cleared afterwards; clearing
  // it first would send nothing.
  StartSending(lisIndexRoadDropSoldierNull);
  lisIndexRoadDropSoldierNull.clear();
}

void CallEnemySeaDropSoldierAppear::StartSending(const std::vector<int>& pairs) {
  lisPending = pairs;
  corIEDropSoldier = StartCoroutine(SendIE());
}

engine::Routine CallEnemySeaDropSoldierAppear::SendIE() {
  while (!lisPending.empty()) {
    co_await engine::WaitForSeconds(timeOneBoadAppear);
    const size_t i = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(lisPending.size())));
    const int pair = lisPending[i];
    // The pair leaves lisPending before its boat is called, so a sending stopped during the wait
    // leaves exactly the unserved pairs to be listed again.
    lisPending.erase(lisPending.begin() + static_cast<std::ptrdiff_t>(i));
    CallNewEnemyBoadDropSoldier(pair);
  }
}

void CallEnemySeaDropSoldierAppear::BoardDropSoldierDie(TypeRoadDraw type) {
  const int value = static_cast<int>(type);
  if (value < 4 || value > 13) {
    engine::Log("sunk drop-soldier boat on road kind \"" + TypeRoadDrawName(type) + "\" names no pair; ignored");
    return;
  }
  // Integer division folds both kinds of a pair together: 4 and 5 give 1, 12 and 13 give 5.
  lisIndexRoadDropSoldierNull.push_back((value - 2) / 2);
}

void CallEnemySeaDropSoldierAppear::CallNewEnemyBoadDropSoldier(int pair) {
  if (pair < 1 || pair > 5) return;
  CallNewEnemyBoadDropSoldier(SeaKindOfPair(pair));
}

void CallEnemySeaDropSoldierAppear::CallNewEnemyBoadDropSoldier(TypeRoadDraw type) {
  if (lisIndexToGetDataBoadDropSoldier.empty()) return;
  const int id = RandomOf(lisIndexToGetDataBoadDropSoldier);
  Sub_GamePlay::CallNewEnemyAppearWhenPlaying(id, 0, RoundController::GetIntityPathOnRoadIndex(type), false);
}

// ---- CallEnemyFlyDropSoldierAppear ----

void CallEnemyFlyDropSoldierAppear::Start() {
  if (!instan) instan = this;
  if (RoundController::GetIndexMaxOnRoadType(TypeRoadDraw::flyDropSoldier) <= 0) gameObject->SetActive(false);
}

int CallEnemyFlyDropSoldierAppear::CountForWave(int waveIndex) {
  // Integer division on both bounds: wave 12 draws from 2 up to but not including 4, so 2 or 3
  // droppers; in waves 0 to 2 both bounds are 0.
  return engine::Random::Range(waveIndex / 6, waveIndex / 3);
}

void CallEnemyFlyDropSoldierAppear::StartCallFlyDropSoldier(int waveIndex) {
  corIEDropSoldier.Stop();
  corIEDropSoldier = StartCoroutine(SendIE(CountForWave(waveIndex)));
}

engine::Routine CallEnemyFlyDropSoldierAppear::SendIE(int count) {
  for (int i = 0; i < count; ++i) {
    if (i > 0) co_await engine::WaitForSeconds(timeOneFlyAppear);
    if (lisIndexToGetDataFlyDropSoldier.empty()) continue;
    const int id = RandomOf(lisIndexToGetDataFlyDropSoldier);
    Sub_GamePlay::CallNewEnemyAppearWhenPlaying(
        id, 0, RoundController::GetIntityPathOnRoadIndex(TypeRoadDraw::flyDropSoldier), false);
  }
}
