#pragma once
// The level designer's ordering of enemy kinds: from the shares of land, air and sea kinds, a
// difficulty and which of the eleven bosses may come, the rows of the timing table are put into
// one list, the order in which they should come into play over a map, with bosses inserted among
// them. The wave generator (random_enemy_appear_brakmoor.h) builds its waves from that list.
//
// A design tool, not a battle component: it never becomes the timing table the battle reads.
// Draws come from engine::Random (seed it for a repeatable list). Main thread only.
#include <array>
#include <string>
#include <vector>

#include "battle/data_enemy_set_up.h"

/// The kind of map a generated table is meant for; kept with the settings, read by nothing.
enum class TypeMapSaveData : int {
  MapNormal = 0,
  EachWaveOneHerroMonster = 1,
  EnlessOneWave = 2,
  EnlessWaveNotSave = 3,
  EnlessWaveSave = 4,
  KingMonsterControl = 5,
  MaxStarGetQuarn = 6,
  NewCannon = 7,
  NewHero = 8,
  NewItem = 9,
};

class DataEnemyBrakmoor : public DataEnemySetUp {
 public:
  static constexpr int kBossCount = 11;

  // ---- Settings (the designer's; the editor ranges in brackets) ----
  TypeMapSaveData typeMapToSave = TypeMapSaveData::MapNormal;
  int indexMap = 0;
  int numberWaveInMap = 5;                     // [5, 18] waves to generate
  int levelDifficult = 2;                      // [2, 20]
  float persendAppearLand = 0;                 // [0, 86] share of land kinds (L)
  float persendAppearFly = 0;                  // [0, 68] share of air kinds (F)
  float persendAppearSea = 0;                  // [0, 68] share of sea kinds (S)
  bool isApearBossLaze = false;                // boss index 0: 1116
  bool isApearBossDropEnemyRd = false;         // 1: 1118
  bool isApearBossDropEnemy = false;           // 2: 1119
  bool isApearBossRocket = false;              // 3: 1120
  bool isApearBossMachineGun = false;          // 4: 1121
  bool isApearBossSeaLaze = false;             // 5: 224
  bool isApearBossShield = false;              // 6: 1125
  bool isApearBossMachineGunOnBullet = false;  // 7: 1126
  bool isApearBossLockCannon = false;          // 8: 1127
  bool isApearBossFlyDetoxification = false;   // 9: 339
  bool isApearBossFlyLazerRoket = false;       // 10: 3310

  /// The flag of boss index 0 to 10 (false for any other index).
  bool IsBossAllowed(int indexBoss) const;
  /// Sets the flag of boss index 0 to 10; other indices are ignored.
  void SetBossAllowed(int indexBoss, bool allowed);

  // ---- Working state ----
  /// The ordered rows (the timing table's own rows; one may occur more than once).
  std::vector<const EnemyToCreatData*> lisDataEnemy;
  /// Indices of the allowed bosses, ascending.
  std::vector<int> lisIndexBossToRd;
  int numberEnemyAll = 0;  // the target length of the ordered list; one more per inserted boss
  bool isCheckRemoveIB = false;
  bool isAddBossed = false;
  int rdAddBoss = -1;  // the boss index that may be inserted next
  float totalPersend = 0;

  /// Orders the kinds into `lisDataEnemy` (the design step). Replaces the timing table's wake:
  /// the object never registers as the battle's table.
  void Awake() override;

  /// Appends boss row `indexBossCheck` when it is the boss waiting to be inserted, `isBoss` is set,
  /// no boss was inserted lately and position `i` of the pass is far enough on; then the target
  /// length grows by one.
  void CheckAddBoss(int i, int indexBossCheck, bool isBoss);

  /// The editor's naming rule: "Map (12)" gives `indexMap` 12, "Map (7)" 7; a name ending in ")"
  /// without a one- or two-character bracket gives 0, and a name without a closing ")" leaves
  /// `indexMap` as it is.
  void SetIndexMapFromName(const std::string& name);

 protected:
  /// Runs the ordering passes on the current settings (called by Awake).
  void OrderEnemies();

 private:
  struct Cursors {
    int land = 0;
    int fly = 0;
    int sea = 0;
  };
  void LandStep(int k, float& r, Cursors& c);
  void ChooseBoss(std::vector<int>& notUsed, int& p);
  void AfterBossChecks(std::vector<int>& notUsed, int& p, int& coolDown);
};
