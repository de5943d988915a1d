#pragma once
// The battle hub: the static facade every other part of the game calls instead of holding
// references to the battle's components. Its operations forward to the battle controller, the
// enemy spawner and wave schedule, the pause service and the speed button, and the soldier-drop
// callers; it also owns the battle's new-wave events and the victory interceptor. Outside a battle
// (no controller, no spawner, no pause service) the forwarders do nothing and the queries answer
// 0 or false; a callback handed in is then not called. Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/geometry/battle_interfaces.h"
#include "app/services/sound_service.h"
#include "engine/events.h"
#include "engine/object.h"

class Sub_GamePlay : public engine::Component {
 public:
  using DeleVoid = engine::Event<>;
  using DeleVoidIndex = engine::Event<int>;
  /// A handler gets the action that continues the victory and runs it when it is done.
  using DeleAction = engine::Event<std::function<void()>>;

  /// A cannon has come onto the map in this battle, or a marker has called a wave.
  static bool isAppearCannoned;
  /// Boss-map hook of the new-wave event (one handler, replaced by each boss controller).
  static engine::Handler<> acWhenNewWaveForBossMap30;
  /// Per-wave actions (the mid-battle autosave).
  static engine::Event<> acWhenNewWave;
  /// One-shot enemy road reset: cleared right after it fires.
  static DeleVoid deleWhenNewWaveForENEMY;
  /// Per-wave event with the 0-based wave index (level-placed cannons).
  static DeleVoidIndex deleWhenNewWave;
  /// Victory interceptor (boss 54's exit).
  static DeleAction DeleWhenWin;
  /// Enemies killed in this battle (0 at battle start).
  static int countEnemiesDie;

  // ---- Money, Quarn and hearts ----
  /// Changes battle money through the controller: refused below 0, capped at 9999; the callback
  /// (may be empty) gets whether it was applied. Nothing without a controller.
  static void AddMoneyControlStatic(int amount, const std::function<void(bool)>& callBack);
  /// Sets battle money without the cap (restoring a saved wave).
  static void SetMoneyStatic(int amount);
  static bool IsCompareMoneyBigger(int amount);
  /// Changes the stored Quarn through the controller: refused below 0.
  static void AddQuarnControlStatic(int amount, const std::function<void(bool)>& callBack);
  static bool IsCompareQuarnBigger(int amount);
  static int GetHeartStatic();
  /// Sets the hearts and their text without a check (restoring a saved wave).
  static void SetHeartStatic(int hearts);
  /// Hearts change (−1 for an enemy at the exit); at 0 the battle is lost.
  static void AddHeartControlStatic(int amount);

  // ---- Waves ----
  /// 0-based index of the running wave (0 when no battle runs).
  static int GetWaveCurrent();
  /// Number of waves of the battle's wave table (0 when no battle runs).
  static int GetWaveMax();
  static int GetTimeCountNextWave();
  static bool IsOkNextWave();
  /// Continue from a saved wave (0-based): the schedule starts there, the counter is set to it.
  static void SetWaveStart(int wave);
  /// Shows the wave text with the current counter.
  static void SetWaveMap1();
  /// A cannon came onto the map, or a marker called a wave: the first such call of a battle
  /// releases the wave holding at that moment; later calls change nothing.
  static void NextWaveFromCannon();
  /// The new-wave event, in its fixed order; called by the wave schedule only.
  static void WhenNewWaveStatic(int waveIndex);
  static void WhenCountTimeToNextWaveStatic(int seconds);

  // ---- Enemies ----
  /// Spawns one enemy outside the wave table.
  static void CallNewEnemyAppearWhenPlaying(int id, int indexPos, std::shared_ptr<const IntityPath> path,
                                            bool isAppearFromFly);
  /// Returns a finished enemy to its pool.
  static void EnemyDieAddLisOff(engine::GameObject* enemy, int id);
  /// The pooled enemies out on the map of that terrain.
  static std::vector<engine::GameObject*> GetLisEnemyOn(const TypeTerrain& terrain);
  static void WhenEnemySeaDropSoldierDie(const IntityPath& path);

  // ---- Pause and speed ----
  /// Pauses under the lock id, keeping the music.
  static void Pause(const std::string& idLock);
  static void Pause(const std::string& idLock, Sub_Sound::TypeSound keep);
  /// Resumes only when paused under this id.
  static void UnPause(const std::string& idLock);
  /// Resumes whatever the lock.
  static void UnPauseNotId();
  /// The remembered game speed (the default speed or 2.5).
  static float timeScaleOld();

  /// Puts the statics back to their values at app start.
  static void ResetRunState();

  void Start() override;
  void OnDestroy() override;
};
