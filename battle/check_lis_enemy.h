#pragma once
// The live-enemy registry: the enemies alive on the map, in the order they came. Enemies add
// themselves when they appear and remove themselves when they die or reach the end of their road;
// the registry's per-frame check purges entries that are gone or hidden and tells the battle
// controller whenever no enemy is left (and, near the end of a long battle, when only spent
// enemies are left). The list is static and outlives scenes; main thread only.
#include <vector>

#include "engine/handle.h"
#include "engine/object.h"

class CheckLisEnemy : public engine::Component {
 public:
  /// The registry of the battle scene: the first that starts while none is set.
  static engine::Ref<CheckLisEnemy> instan;
  /// The enemies alive on the map, oldest first. May hold the same enemy twice.
  static std::vector<engine::Ref<engine::GameObject>> lisEnemyOn;
  /// The objects of the last search by the tag "Enemy" (near-end rule).
  std::vector<engine::Ref<engine::GameObject>> arrGameObj;

  /// Appends the enemy (no duplicate check).
  static void AddEnemyToLisOn(engine::GameObject* enemy);
  /// When listed: the enemy strip counts it out, its first entry goes, then CheckEndGame. An
  /// enemy not listed changes nothing (and reports nothing).
  static void RemoveEnemyInLisOn(engine::GameObject* enemy);
  /// Reports "no enemy left" to the battle controller when the list is empty.
  static void CheckEndGame();
  /// Empties `lisEnemyOn` when a registry exists; otherwise nothing.
  static void ResetLisEnemyOn();
  static const std::vector<engine::Ref<engine::GameObject>>& GetLisEnemyOn() { return lisEnemyOn; }

  /// Forgets the list and the registry, as at app start.
  static void ResetRunState();

  void Start() override;
  /// Purge, then report an empty list, then the near-end rule.
  void Update() override;

 private:
  static void WhenAllEnemyDie();
  void CheckNearEnd();
};
