#pragma once
// The enemy timing table: enemy ids grouped by kind, each with the base seconds between two spawns.
// Fixed in code. The wave schedule takes the gap of every sea group from its sea list.
#include <string>
#include <vector>

#include "engine/handle.h"
#include "engine/object.h"

/// One row of the timing table.
struct EnemyToCreatData {
  EnemyToCreatData(int id, float appear, float top) : enemyID(id), timeAppear(appear), timeTop(top) {}
  int enemyID;
  float timeAppear;  // seconds between two spawns
  float timeTop;     // 5 in every row; read by nothing
};

/// Which list a lookup searches; any other value searches the combined list.
enum class TypeEnemySetUpToCall : int { land = 0, sea = 1, fly = 2, enemyDanger = 3, landBoss = 4, none = 5 };

class DataEnemySetUp : public engine::Component {
 public:
  DataEnemySetUp();

  /// The table the wave schedule reads: the first that wakes while none is set (a destroyed holder
  /// counts as none).
  static engine::Ref<DataEnemySetUp> instan;

  std::vector<const EnemyToCreatData*> lisDEnemyDanger;
  std::vector<const EnemyToCreatData*> lisDataEnemyLandBoss;
  std::vector<const EnemyToCreatData*> lisDataEnemyLand;
  std::vector<const EnemyToCreatData*> lisDataEnemySea;
  std::vector<const EnemyToCreatData*> lisDataEnemyFly;
  /// Land, danger, air, boss and sea rows in this order (the same rows); filled when it wakes.
  std::vector<const EnemyToCreatData*> lisDataEnemyAll;

  /// Seconds between two spawns of the id in the chosen list: the first row of that id; 1 second
  /// and a line in the debug log when the list has none.
  float GetTimeAppearEnemy(int idEnemy, TypeEnemySetUpToCall typeEnemy) const;
  /// The same in the combined list.
  float GetTimeAppearEnemy(int idEnemy) const;
  /// A row of the boss list has this id.
  bool IsBoss(int idEnemy) const;

  static void ResetRunState() { instan.Reset(); }

  void Awake() override;

 private:
  static float GetTimeInLis(const std::vector<const EnemyToCreatData*>& lis, int idEnemy);
  static std::string LisText(const std::vector<const EnemyToCreatData*>& lis);
  std::vector<EnemyToCreatData> rows;
};
