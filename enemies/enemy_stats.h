#pragma once
// The enemy stats table and the enemy id scheme. An id is a two-digit terrain prefix ("11" land,
// "22" sea, "33" air) followed by the kind number without leading zeros: 111..1133, 221..229,
// 331..3311. The table is fixed in code; every lookup builds a new row.
#include <string>

#include "app/geometry/battle_interfaces.h"
#include "engine/object.h"

/// One row of the stats table.
struct IntityEnemy {
  IntityEnemy() = default;
  IntityEnemy(std::string name_, std::string infor_, int moneyWhenDie_, float hp_, float damage_, int speedMove_,
              TypeTerrain typeTerrain_)
      : name(std::move(name_)),
        infor(std::move(infor_)),
        moneyWhenDie(moneyWhenDie_),
        hp(hp_),
        damage(damage_),
        speedMove(speedMove_),
        typeTerrain(typeTerrain_) {}

  std::string name;   // empty in every row
  std::string infor;  // empty in every row
  int moneyWhenDie = 0;  // battle money paid for a kill; never scaled
  float hp = 0;          // base hit points, before the battle's rate
  float damage = 0;      // strength of the enemy's own attacks; never scaled
  int speedMove = 0;     // lane points per frame at game speed 1; never scaled
  TypeTerrain typeTerrain;  // exactly one flag for a known id, none for an unknown one
};

/// A range of small integers drawn with an exclusive upper bound (soldier levels, lane offsets).
struct IndexEnemyGetDataMinMax {
  int indexMin = 1;
  int indexMax = 5;
};

/// The terrain prefixes of the id scheme.
enum class EnemyIdPrefix { land = 11, sea = 22, fly = 33, other = 0 };

/// The first two decimal digits of `id`; `other` for any other prefix and for ids of fewer than
/// two digits (or negative ones).
EnemyIdPrefix GetEnemyIdPrefix(int id);

class Data_Enemy_Save : public engine::Component {
 public:
  /// A new row for the id (reward, base hit points, damage, speed, terrain). Ids 1119 and 1120
  /// read the map being played (`Data_MapExpStar::mapCurrent`) now. An unknown id gives an all-zero
  /// row whose terrain has no flag.
  static IntityEnemy GetIntityEnemy(int indexEnemy);
  /// Whether the id has a row of its own in the table.
  static bool IsEnemyIdKnown(int indexEnemy);
  /// Number of kinds of a terrain prefix: 33 land, 9 sea, 11 air, 0 otherwise.
  static int KindCount(EnemyIdPrefix prefix);
};
