/*
 * Runs the boat from sailing to sinking. The mover follows a sea road and, at its end, hands that
 * road to the drop part, which finds the paired land road and starts an endless landing coroutine.
 * The death part reports the boat's road to the battle hub when damage sinks it. The soldiers'
 * level follows the wave or the number of turns, depending on the map.
 */
#include "enemies/soldiers/enemy_sea_drop_soldier.h"

#include <algorithm>
#include <string>

#include "battle/roads/round_controller.h"
#include "battle/sub_game_play.h"
#include "data/data_map_exp_star.h"
#include "enemies/enemy_stats.h"
#include "engine/random.h"

namespace {

int LandSoldierId(int level) { return std::stoi("11" + std::to_string(level)); }

}  // namespace

// ---- Enemy_SeaDropSoldier_DropSoldier ----

std::shared_ptr<const IntityPath> Enemy_SeaDropSoldier_DropSoldier::GetIntityPathSoldierLand(
    const IntityPath& seaRoad) {
  const int v = static_cast<int>(seaRoad.typeRoadDraw);
  // Relies on the numbering of TypeRoadDraw: even values 4 to 12 are sea drop roads, each followed
  // by its land partner, so 4 pairs with 5 and 12 with 13. Renumbering the enum breaks this.
  if (v < 4 || v > 12 || v % 2 != 0) return nullptr;
  return RoundController::GetIntityPathOnRoadIndex(static_cast<TypeRoadDraw>(v + 1));
}

void Enemy_SeaDropSoldier_DropSoldier::SeaDropSoldier(const IntityPath& seaRoad) {
  auto land = GetIntityPathSoldierLand(seaRoad);
  if (!land) return;
  StartCoroutine(LandIE(std::move(land)));
}

// The path is taken by value so that the coroutine's own frame keeps it alive across the waits.
engine::Routine Enemy_SeaDropSoldier_DropSoldier::LandIE(std::shared_ptr<const IntityPath> landRoad) {
  const int m = Data_MapExpStar::mapCurrent;
  // The level never leaves the stats table, whatever the template sets as its highest level.
  const int levelMax = std::min(indexEnemyMax, Data_Enemy_Save::KindCount(EnemyIdPrefix::land));
  // Wave 0 starts at level 1 and wave 6 at level 7, up to the cap.
  int level = std::min(Sub_GamePlay::GetWaveCurrent() + 1, levelMax);
  if (m == 3) level = 1;
  const float pause = timeTurnSoldierAppear * (m <= 10 && m != 3 ? 2.f : 1.f);
  for (;;) {
    int count = numberSoldierToCall;
    float gap = timeOneSoldierAppear;
    // The opening turn on map 3 is a rush: with the defaults, 18 soldiers 0.2 seconds apart.
    if (m == 3 && level == 1) {
      count = 6 * numberSoldierToCall;
      gap = timeOneSoldierAppear / 3;
    } else if (m == 3 && level == 15) {
      count = engine::Random::Range(2, 4);
    }
    const int id = LandSoldierId(level);
    // Kind 4 comes in ones or twos on every map, whatever count was chosen above.
    if (id == 114) count = engine::Random::Range(1, 3);
    for (int i = 0; i < count; ++i) {
      Sub_GamePlay::CallNewEnemyAppearWhenPlaying(id, 0, landRoad, false);
      co_await engine::WaitForSeconds(gap);
    }
    // Up to map 10 the level rises only when the wave number exceeds it; on later maps it rises by
    // one each turn, even within the same wave.
    if (m <= 10)
      level = std::max(level, Sub_GamePlay::GetWaveCurrent());
    else
      level += 1;
    level = std::min(level, levelMax);
    // After its opening turn map 3 uses only levels 2 and 15: 2 while the computed level is below
    // 3, then an even chance of either.
    if (m == 3) level = level < 3 ? 2 : (engine::Random::Range(0, 2) == 0 ? 2 : 15);
    co_await engine::WaitForSeconds(pause);
    // Gives up a frame every turn, so the endless loop cannot spin within one frame even if the
    // template sets the delays to zero.
    co_await engine::NextFrame();
  }
}

// ---- Enemy_SeaDropSoldier_Move ----

void Enemy_SeaDropSoldier_Move::Awake() {
  Enemy_Move_Parent::Awake();
  if (!seaDropSoldierScript) seaDropSoldierScript = GetComponent<Enemy_SeaDropSoldier_DropSoldier>();
}

void Enemy_SeaDropSoldier_Move::StartMove(int indexPosInLisMoveToAppear, std::shared_ptr<const IntityPath> intityPath,
                                          bool /*isAppearFromFly*/) {
  if (!intityPath) intityPath = RoundController::GetIntityPathOnRoadIndex(typeRoadToMove);
  // Copied before the move below empties the parameter; the callback's copy keeps the road alive
  // until the boat arrives.
  std::shared_ptr<const IntityPath> road = intityPath;
  StartMoveByList(std::move(intityPath), indexPosInLisMoveToAppear, [this, road] {
    if (auto* drop = seaDropSoldierScript.Get()) drop->SeaDropSoldier(*road);
  });
}

// ---- Enemy_SeaDropSoldier_Die ----

void Enemy_SeaDropSoldier_Die::Die(TypeEnemyDie typeDie) {
  // Repeated calls for the same death stop here, so the report and the default handling run once.
  if (isDieHandled) return;
  isDieHandled = true;
  // Other kinds of death skip the report and leave isLife set.
  if (typeDie == TypeEnemyDie::heartZero && isLife) {
    isLife = false;
    if (enemy_Data_InObj)
      if (const auto& path = enemy_Data_InObj->GetIntityPath()) Sub_GamePlay::WhenEnemySeaDropSoldierDie(*path);
  }
  WhenDieDefault(typeDie);
  // Effects pooled under the boat (a burning mark, a hit spark) would stay stranded under a hidden
  // object; they go back to their pool on every death.
  ReuseThis();
}
