#pragma once
// The stat tables of the cannon kinds and their stored shop levels.
//
// Kinds 1 to 10, and 106 (the cannon battle item 6 places). A kind's stored shop level is a local
// int "DataCannon" + the kind's name: -1 = not owned, 0 to 4 = owned at that shop level. The shop
// level picks one row of the kind's table for a whole battle; each row holds one value per
// in-battle level (0 to 4). Stored levels are read at every call (nothing is cached). Main thread.
#include <memory>
#include <string>
#include <vector>

#include "app/geometry/battle_interfaces.h"

/// One kind at one table row; every request builds a new record with its own arrays.
struct IntityCannon {
  std::string nameCannon;
  int indexCannon = -1;
  std::string infoCannon;
  /// The stored shop level when the record was made (whatever row was asked for).
  int levelCannonSave = -1;
  /// Damage factor while the cannon's special runs.
  float xDamageHellFire = 0;
  TypeTerrain typeTerrain;
  TypeDamageAttack typeDamageAttack = TypeDamageAttack::pk_Heart;
  /// Quarn price of the next shop level from this row; on the "other" row the unlock price.
  int moneyUpSave = 0;
  /// Per in-battle level 0..4: value of one hit, attack-cycle seconds, range (world units), full
  /// health.
  std::vector<float> damage, speedGun, ranger, hp;
  /// Battle money: [0] builds the cannon, [L] is the level-up to in-battle level L.
  std::vector<int> moneyUpNormal;
};

/// A kind's data object: no state of its own, every operation goes to local storage.
class Data_Cannon_Parent {
 public:
  /// The highest shop level.
  static constexpr int LevelCannonMax = 4;
  virtual ~Data_Cannon_Parent() = default;
  /// Stores the stored level + 1, with no upper check: callers test LevelCannonMax first.
  virtual void UpLevelForever();
  virtual void SetLevelCannon(int level);
  virtual int GetLevelCannon();
  /// The record of a row: -1 asks for the stored level's row; 0..4 pick that row, any other
  /// level the kind's "other" row (kind 1 reads a stored -1 as row 0).
  virtual IntityCannon GetIntityCannon(int level);

 protected:
  explicit Data_Cannon_Parent(int kind) : kind(kind) {}
  int kind;
};

/// One class per kind, named as the game's data classes are.
class Data_Cannon1 : public Data_Cannon_Parent {
 public:
  Data_Cannon1() : Data_Cannon_Parent(1) {}
};
class Data_Cannon2 : public Data_Cannon_Parent {
 public:
  Data_Cannon2() : Data_Cannon_Parent(2) {}
};
class Data_Cannon3 : public Data_Cannon_Parent {
 public:
  Data_Cannon3() : Data_Cannon_Parent(3) {}
};
class Data_Cannon4 : public Data_Cannon_Parent {
 public:
  Data_Cannon4() : Data_Cannon_Parent(4) {}
};
class Data_Cannon5 : public Data_Cannon_Parent {
 public:
  Data_Cannon5() : Data_Cannon_Parent(5) {}
};
class Data_Cannon6 : public Data_Cannon_Parent {
 public:
  Data_Cannon6() : Data_Cannon_Parent(6) {}
};
class Data_Cannon7 : public Data_Cannon_Parent {
 public:
  Data_Cannon7() : Data_Cannon_Parent(7) {}
};
class Data_Cannon8 : public Data_Cannon_Parent {
 public:
  Data_Cannon8() : Data_Cannon_Parent(8) {}
};
class Data_Cannon9 : public Data_Cannon_Parent {
 public:
  Data_Cannon9() : Data_Cannon_Parent(9) {}
};
class Data_Cannon10 : public Data_Cannon_Parent {
 public:
  Data_Cannon10() : Data_Cannon_Parent(10) {}
};
/// Item 6's cannon: one row for every level.
class Data_CannonItem6 : public Data_Cannon_Parent {
 public:
  Data_CannonItem6() : Data_Cannon_Parent(106) {}
};
/// Any other kind: a placeholder named "NULL" that stores nothing.
class Data_CannonNull : public Data_Cannon_Parent {
 public:
  Data_CannonNull() : Data_Cannon_Parent(-1) {}
  void UpLevelForever() override;
  void SetLevelCannon(int level) override;
  int GetLevelCannon() override { return -1; }
  IntityCannon GetIntityCannon(int level) override;
};

class Sub_DataCannon {
 public:
  /// A new data object: 1..10 and 106 their kind, any other number the "NULL" placeholder.
  static std::unique_ptr<Data_Cannon_Parent> GetDataCannon(int indexCannon);
  /// One shop level more (UpLevelForever of the kind).
  static void UpgradeCannon(int indexCannon);
  /// Stores the level (the cloud restore writes backed-up levels here).
  static void SetLevelCannon(int indexCannon, int level);
  /// The stored level: kind 1 defaults to 0, kinds 2 to 10 to -1, kind 106 to 4; others -1.
  static int GetLevelCannon(int indexCannon);
};
