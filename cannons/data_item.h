#pragma once
// The battle items: their fixed table, the player's stored stock and the uses left in this battle.
//
// Items 1 to 8 are bought and brought into battle; 111 is the free bomb and 112 the free air
// strike of the battle bar's free-item buttons. Stored stock: local int "NumberItemThis" + the
// index; a new player owns 6 of item 1, 2 of item 2 and 1 of every other index. Main thread.
#include <map>
#include <string>

#include "app/geometry/battle_interfaces.h"
#include "engine/object.h"

/// One item, built on request.
struct IntityItem {
  std::string nameItem;
  TypeDamageAttack typeDamageAttack = TypeDamageAttack::pk_Heart;
  TypeTerrain typeTerrain;
  /// A kind code carried with the record (not the item's index).
  int indexItem = 0;
  std::string inforItem;
  float damage = 0, ranger = 0, hp = 0, speedMove = 0;
  /// Price in Quarn.
  int moneyBuy = 0;
  /// The owned count when the record was built.
  int numberItem = 0;
};

class Data_Item {
 public:
  /// The most uses of one item in a battle.
  static constexpr int ItemNumberLimited = 10;
  /// Buying items during this battle has been unlocked (the shortage router's flag).
  static inline bool UnlockBuyIngame = false;

  /// The table's record in the current language with the owned count; an index outside the table
  /// gives a record named "NULL" (all numbers 0, every terrain).
  static IntityItem GetIntityItem(int index);
  /// The stored owned count (defaults 6, 2, then 1).
  static int GetNumberItem(int index);
  /// Stores the owned count; a negative count is refused and logged.
  static void SetNumberItem(int index, int count);
  /// Stores owned + delta. A result below 0 is refused (nothing stored) and logged; false then.
  static bool AddItem(int index, int delta);

  /// Fills this battle's counts from the battle-bar slots "idItemBtnOnToPlay" 0..5: each item on
  /// the bar gets min(owned, ItemNumberLimited). The same item in two slots is counted once.
  static void InitListIngameNumberItems();
  /// Uses left in this battle; 0 for an item that is not on the bar.
  static int GetIngameNumberItems(int index);
  /// Adds to this battle's count, clamped to 0..ItemNumberLimited; nothing for an item not on the
  /// bar.
  static void AddIngameItemNumber(int index, int delta);
  /// Every battle count and flag back to app start.
  static void ResetRunState();

 private:
  static std::map<int, int> IngameItemNumbers;
};

/// On the battle scene: at its waking the battle's item counts are filled and the in-battle
/// purchase lock is set again.
class ResetDataItemIngame : public engine::Component {
 public:
  void Awake() override;
};
