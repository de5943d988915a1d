// The wave schedule of CallEnemyAppear: one resumable routine over the map's wave table.
#include <string>

#include "app/flow/time_scale_in_game.h"
#include "app/services/sound_service.h"
#include "battle/call_enemy_appear.h"
#include "battle/check_lis_enemy.h"
#include "battle/data_enemy_set_up.h"
#include "battle/roads/direction_enemy_control.h"
#include "battle/roads/sub_direction_enemy_move.h"
#include "battle/sub_game_play.h"
#include "battle/ui/sub_infor_enemy.h"
#include "enemies/enemy_stats.h"
#include "enemies/soldiers/enemy_sea_drop_soldier.h"
#include "engine/log.h"
#include "engine/world.h"

using engine::Time;
using engine::WaitForSeconds;
using engine::WaitUntil;

namespace {

// Polled after every spawn. The routine clears the second flag at each wave's start, so the wave's
// first enemy is out alone until that flag is set again.
bool IsWaveReleased() { return Sub_GamePlay::isAppearCannoned && Sub_DirectionEnemyMove::isOkNextWaveAppearEnemy; }

// A group the schedule can spawn: a terrain prefix and a kind the stats table knows. Anything else
// would spawn an enemy with no hit points or index past the pools, so it is reported and left out.
bool IsGroupSpawnable(const ParameterSortEnemy& group, int wave, int j) {
  const EnemyIdPrefix prefix = GetEnemyIdPrefix(group.enemyID);
  if (prefix == EnemyIdPrefix::other) {
    engine::Log(
        "wave " + std::to_string(wave) + " group " + std::to_string(j) + ": enemy id " + std::to_string(group.enemyID) +
        (group.enemyID < 10 ? " has no two-digit terrain prefix" : " has no known terrain prefix (11, 22, 33)") +
        "; group skipped");
    return false;
  }
  // Runs after the prefix test, so an id reported here has a known terrain but no stats.
  if (!Data_Enemy_Save::IsEnemyIdKnown(group.enemyID)) {
    engine::Log("wave " + std::to_string(wave) + " group " + std::to_string(j) + ": enemy id " +
                std::to_string(group.enemyID) + " is not in the stats table; group skipped");
    return false;
  }
  return true;
}

// The schedule calls this only after IsGroupSpawnable has dropped the prefix `other`, so the
// default case stands for the remaining terrain.
TypeTerrain TerrainOfPrefix(EnemyIdPrefix prefix) {
  switch (prefix) {
    case EnemyIdPrefix::land:
      return TypeTerrain{true, false, false};
    case EnemyIdPrefix::sea:
      return TypeTerrain{false, true, false};
    default:
      return TypeTerrain{false, false, true};
  }
}

}  // namespace

void CallEnemyAppear::AppearEnemyAuto(std::shared_ptr<const ScriptableMapBrakmoor> table) {
  // Stopped before the null test: a null table ends the running schedule and starts none. The
  // routine takes its own share of the table, which keeps the wave data alive across its waits.
  corAppearEnemyIE.Stop();
  if (!table) return;
  corAppearEnemyIE = StartCoroutine(AppearEnemyAutoIE(std::move(table)));
}

bool CallEnemyAppear::IsOkToNextWave() const {
  const auto& live = CheckLisEnemy::lisEnemyOn;
  if (live.empty()) return true;
  // Six or more live entries block without a look at their kind. Up to five let the wave come only
  // if each one still existing has the drop-soldier component: five such soldiers pass, one other
  // enemy does not. Entries whose object is gone block nothing.
  if (live.size() > 5) return false;
  for (const auto& e : live) {
    const engine::GameObject* o = e.Get();
    if (o && !o->GetComponent<Enemy_SeaDropSoldier_DropSoldier>()) return false;
  }
  return true;
}

engine::Routine CallEnemyAppear::AppearEnemyAutoIE(std::shared_ptr<const ScriptableMapBrakmoor> table) {
  // Waves count from 0 here. If waveStart is not below waveMax, the loop is skipped and the
  // schedule reports itself finished after the first wait.
  isCallEnemyFinish = false;
  waveMax = static_cast<int>(table->lisWave.size());
  co_await WaitForSeconds(2.5f);
  for (int i = waveStart; i < waveMax; ++i) {
    // A schedule that starts at a later wave leaves the time scale as it is.
    if (i == 0) Time::timeScale = TimeScaleInGame::timeScaleDefault();
    // Tested at once: the first wave, or a cleared map, goes on in the same frame.
    if (!(i == 0 || IsOkToNextWave())) co_await WaitUntil([this] { return IsOkToNextWave(); });
    Sub_Sound::StopAllSoundLoopStatic();
    waveCurrent = i;
    DirectionEnemyControl::ResetLisPosAppearEnemy();
    countTimeNextWave = 0;
    Sub_GamePlay::WhenCountTimeToNextWaveStatic(0);
    Sub_InforEnemy::WhenNextWaveStatic();
    // With the wait below, a wave's first group comes 6.37 s after the wave is announced; for the
    // first wave of the schedule the opening 2.5 s are added.
    co_await WaitForSeconds(2.68f);
    Sub_GamePlay::WhenNewWaveStatic(i);
    co_await WaitForSeconds(3.69f);
    const std::vector<ParameterSortEnemy>& groups = table->lisWave[static_cast<size_t>(i)].lisParaEnemyInWave;
    Sub_InforEnemy::ShowEnemyInWaveStatic(groups);
    // Must be cleared before the first spawn, or a release left from the previous wave would let
    // this one run on unheld.
    Sub_DirectionEnemyMove::isOkNextWaveAppearEnemy = false;
    for (int j = 0; j < static_cast<int>(groups.size()); ++j) {
      const ParameterSortEnemy group = groups[static_cast<size_t>(j)];
      const EnemyIdPrefix prefix = GetEnemyIdPrefix(group.enemyID);
      // A timeAppearEnemy of 2 gives 3 s between enemies. Sea groups replace this with the set-up
      // data's time, or 1 s when there is none.
      float gap = 1.5f * group.timeAppearEnemy;
      if (prefix == EnemyIdPrefix::sea) {
        auto* timing = DataEnemySetUp::instan.Get();
        gap = timing ? timing->GetTimeAppearEnemy(group.enemyID, TypeEnemySetUpToCall::sea) : 1.f;
      }
      // Waited before the group is checked, so a skipped group still takes up its delay and later
      // groups keep their times.
      co_await WaitForSeconds(j > 0 ? group.timeAppearTop : 0.f);
      if (!IsGroupSpawnable(group, i, j)) continue;
      const TypeTerrain terrain = TerrainOfPrefix(prefix);
      const int kind = GetIndexSortEnemy(terrain, group.enemyID);
      for (int k = 0; k < group.numberEnemy; ++k) {
        float w = gap;
        // The wave's first group starts at once; a later group's first enemy waits the gap, but at
        // most 4 s. With a gap of 6 it comes after 4 s and the next ones 6 s apart.
        if (k == 0) w = j == 0 ? 0.f : (gap >= 4 ? 4.f : gap);
        co_await WaitForSeconds(w);
        CallNewEnemyWhenAuto(kind, terrain, 0, nullptr, false);
        co_await WaitForSeconds(0.05f);
        if (!IsWaveReleased()) co_await WaitUntil(IsWaveReleased);
      }
    }
  }
  // Tells that the last spawn is done, not that the field is empty: enemies may still be alive.
  isCallEnemyFinish = true;
}
