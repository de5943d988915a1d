#pragma once
// The enemy spawner of the battle scene: the enemy pools (per terrain and kind, the objects out on
// the map and the idle ones) and the wave schedule that walks the map's wave table. Pools: an idle
// object is reused, else a new copy of the kind's template is made; nothing is destroyed during
// the battle. Schedule: see AppearEnemyAuto. Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "app/geometry/battle_interfaces.h"
#include "battle/scriptable_map_brakmoor.h"
#include "engine/handle.h"
#include "engine/object.h"
#include "engine/routine.h"

/// The enemy templates (prefab names) per terrain; the position in a list is the kind index.
struct LisPrefabEnemy {
  std::vector<std::string> lisPrefabEnemyLand;
  std::vector<std::string> lisPrefabEnemySea;
  std::vector<std::string> lisPrefabEnemyFly;
};

/// The pool holders: one idle copy of each template waits under its terrain's holder.
struct ObjParentEnemy {
  engine::Ref<engine::GameObject> objParentLand;
  engine::Ref<engine::GameObject> objParentSea;
  engine::Ref<engine::GameObject> objParentFly;
};

/// The objects of one kind.
struct LisNumberEnemyEachSort {
  std::vector<engine::Ref<engine::GameObject>> lisNumberEnemy;
};

class CallEnemyAppear : public engine::Component {
 public:
  /// The spawner of the running battle: the first that wakes while none is set.
  static engine::Ref<CallEnemyAppear> instan;
  /// False while the schedule runs; true once it has passed the last wave. Not reset at the end of a
  /// battle: the next schedule clears it when it starts.
  static bool isCallEnemyFinish;

  ObjParentEnemy objParentEnemys;
  LisPrefabEnemy lisPrefabEnemys;
  std::vector<LisNumberEnemyEachSort> lisEnemyLandOff, lisEnemySeaOff, lisEnemyFlyOff;
  std::vector<LisNumberEnemyEachSort> lisEnemyLandOn, lisEnemySeaOn, lisEnemyFlyOn;

  /// 0-based index of the wave now running; set when a wave begins.
  int waveCurrent = 0;
  /// Number of waves; set when the schedule starts.
  int waveMax = 0;
  /// Wave the schedule starts from (0, or the saved wave when continuing).
  int waveStart = 0;
  /// 8 until the first wave begins, then 0.
  int countTimeNextWave = 8;

  /// Kind index of an id in its terrain: the digits after the terrain prefix, minus 1.
  static int GetIndexSortEnemy(const TypeTerrain& terrain, int id);

  /// Spawns one enemy outside the wave table (the strip counts it; terrain by the id's prefix,
  /// "22" sea, "33" air, anything else land). Returns the object, or null when none was spawned.
  engine::GameObject* CallNewEnemyWhenPlaying(int id, int indexPos, std::shared_ptr<const IntityPath> path, bool isAppearFromFly);
  /// Spawns one enemy of a kind: an idle object of the kind (else a new copy of its template at
  /// (−100, −100, −100)) is told to appear and joins the kind's on list. A kind outside the terrain's
  /// lists is logged and spawns nothing. Returns the object, or null.
  engine::GameObject* CallNewEnemyWhenAuto(int kind, const TypeTerrain& terrain, int indexPos,
                                           std::shared_ptr<const IntityPath> path, bool isAppearFromFly);
  /// Returns a finished enemy to its kind's idle list (it deactivates itself); the kind comes from
  /// the enemy's own terrain and the id.
  void AddObjEnemyOff(engine::GameObject* enemy, int id);
  /// The enemies out on the map for every flag of `terrain`: land, then sea, then air; kinds in
  /// order, each kind in call order.
  std::vector<engine::GameObject*> GetLisEnemyOn(const TypeTerrain& terrain) const;

  /// Stops a running schedule and starts one over `table`: 2.5 s, then per wave: wait until the
  /// previous wave is cleared, announce, 2.68 s, the new-wave event, 3.69 s, then the groups with
  /// their gaps, holding after each enemy until the battle's first cannon (or a marker call) has
  /// come and the wave is released. All waits are game time.
  void AppearEnemyAuto(std::shared_ptr<const ScriptableMapBrakmoor> table);
  /// The running wave counts as cleared: no live enemy, or at most five and all soldier-dropping
  /// boats (destroyed entries do not count).
  bool IsOkToNextWave() const;

  /// As at app start.
  static void ResetRunState() {
    isCallEnemyFinish = false;
    instan.Reset();
  }

  void Awake() override;

 private:
  struct TerrainPools {
    std::vector<LisNumberEnemyEachSort>* off;
    std::vector<LisNumberEnemyEachSort>* on;
    const std::vector<std::string>* templates;
  };
  bool PoolsOf(const TypeTerrain& terrain, TerrainPools& out);
  engine::GameObject* AppearNewEnemyFromLis(const TerrainPools& pools, int kind, int indexPos,
                                            std::shared_ptr<const IntityPath> path, bool isAppearFromFly);
  void SetUpHolder(engine::Ref<engine::GameObject>& holder, const char* name, const std::vector<std::string>& templates);
  static void FillLists(engine::GameObject* holder, std::vector<LisNumberEnemyEachSort>& off,
                        std::vector<LisNumberEnemyEachSort>& on);
  engine::Routine AppearEnemyAutoIE(std::shared_ptr<const ScriptableMapBrakmoor> table);
  engine::RoutineHandle corAppearEnemyIE;
};
