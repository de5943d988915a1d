// The cannon stat tables and stored shop levels, the item table, stock and battle counts: the
// numbers a caller reads, and what survives a restart of the game.
#include <gtest/gtest.h>

#include <string>

#include "cannons/data_cannon.h"
#include "cannons/data_item.h"
#include "engine/storage.h"
#include "tests/support/game_fixture.h"

namespace {

// Pins literal expected values against what Sub_DataCannon and Data_Item return. Cannon records
// are fetched in two steps, the kind's table from GetDataCannon and then a row from
// GetIntityCannon, while items come straight from Data_Item::GetIntityItem. The expected defaults
// are those of a new player, so they hold until a test writes a level or a count. Where
// persistence matters, Restart() stands between the writes and the reads, and raw Int(key) reads
// also pin the storage key names.
class CannonTablesTest : public GameFixture {};

TEST_F(CannonTablesTest, EveryKindGivesItsRowForEveryShopLevel) {
  struct Case {
    int kind, level;
    float damage0, damage4, speed0, ranger0, ranger4, hp0, hp4;
    int moneyUpSave;
  };
  // One row per kind and shop level, with the outer columns of each array.
  const Case cases[] = {
      {1, 0, 60, 120, 1, 1.86f, 2.4f, 990, 5000, 500},        {1, 4, 120, 320, 1, 2.26f, 3, 1600, 8000, 8000},
      {2, 0, 3, 5, 1, 1.4f, 1.6f, 1200, 5500, 3000},          {2, 4, 4, 6, 1, 1.84f, 2.08f, 2000, 9000, 34000},
      {3, 1, 78, 260, 0.5f, 2.3f, 2.8f, 1800, 7500, 6800},    {3, 3, 100, 400, 0.5f, 2.42f, 3.08f, 3500, 10000, 16800},
      {4, 2, 450, 2300, 2, 3.3f, 3.8f, 3000, 9500, 20000},    {5, 3, 75, 750, 1, 1.48f, 1.78f, 3060, 11600, 40000},
      {6, 0, 22, 200, 1, 2, 2.4f, 2500, 9000, 10000},         {6, 4, 80, 825, 1, 2.4f, 2.88f, 4000, 12000, 100000},
      {7, 2, 1200, 18000, 2, 3.3f, 3.8f, 4200, 9500, 40000},  {8, 0, 460, 2760, 2, 2.6f, 3.5f, 6000, 12000, 6800},
      {9, 4, 156, 1250, 0.1f, 2.5f, 3, 12000, 20000, 120000}, {10, 0, 50, 400, 5, 4.2f, 4.84f, 12000, 20000, 12000},
      {10, 1, 90, 900, 1, 4.6f, 5.24f, 12000, 20000, 40000},  {106, 2, 50000, 50000, 1, 20, 20, 20000, 20000, 900},
  };
  for (const Case& c : cases) {
    // The argument picks the row without the kind having to be owned. Kind 4 starts at stored
    // level -1, yet asking for level 2 gives damage 450 to 2300 and moneyUpSave 20000.
    const IntityCannon r = Sub_DataCannon::GetDataCannon(c.kind)->GetIntityCannon(c.level);
    SCOPED_TRACE("kind " + std::to_string(c.kind) + " level " + std::to_string(c.level));
    // ASSERT rather than EXPECT, because the checks below read index 4 and must not run on a
    // shorter array.
    ASSERT_EQ(r.damage.size(), 5u);
    EXPECT_FLOAT_EQ(r.damage[0], c.damage0);
    EXPECT_FLOAT_EQ(r.damage[4], c.damage4);
    EXPECT_FLOAT_EQ(r.speedGun[0], c.speed0);
    EXPECT_FLOAT_EQ(r.ranger[0], c.ranger0);
    EXPECT_FLOAT_EQ(r.ranger[4], c.ranger4);
    EXPECT_FLOAT_EQ(r.hp[0], c.hp0);
    EXPECT_FLOAT_EQ(r.hp[4], c.hp4);
    EXPECT_EQ(r.moneyUpSave, c.moneyUpSave);
    // The record carries the kind it was asked for, 106 included, so this is an identifier and not
    // a position in a list of kinds.
    EXPECT_EQ(r.indexCannon, c.kind);
  }
}

TEST_F(CannonTablesTest, KindConstantsNamesTerrainsAndBuildPrices) {
  struct Case {
    int kind;
    // Compared exactly as spelled in the table. Kinds 6 and 106 share a name, so a name does not
    // identify a kind.
    const char* name;
    // Kind 8 has all three flags false, so a terrain match can never succeed for it. Kinds 3, 4, 9
    // and 106 are the ones here that include flying targets.
    bool land, sea, fly;
    TypeDamageAttack attack;
    float xHellFire;
    // The first and fifth entries of moneyUpNormal. In these rows the last is eight times the
    // first, for example 20 and 160 for kind 1, or 450 and 3600 for kind 10.
    int build, last;
  };
  const Case cases[] = {
      {1, "MACHINE GUN", true, true, false, TypeDamageAttack::pk_Heart, 6, 20, 160},
      {2, "SLOW", true, true, false, TypeDamageAttack::pk_slow, 2, 30, 240},
      {3, "LASER", true, true, true, TypeDamageAttack::pk_Heart, 8, 50, 400},
      {4, "ROCKET", true, true, true, TypeDamageAttack::pk_Heart, 1, 80, 640},
      {5, "BURN FIRE", true, true, false, TypeDamageAttack::pk_burnFire, 8, 120, 960},
      {6, "LINGHTNING", true, true, false, TypeDamageAttack::pk_Heart, 9, 200, 1600},
      {7, "SLOW BOMB", true, true, false, TypeDamageAttack::pk_Heart, 18, 300, 2400},
      {8, "SUPPORT", false, false, false, TypeDamageAttack::pk_Heart, 12, 150, 1200},
      {9, "MULTI LAZER", true, true, true, TypeDamageAttack::pk_Heart, 12, 360, 2880},
      {10, "S_LINGHT", true, true, false, TypeDamageAttack::pk_Heart, 5, 450, 3600},
      {106, "LINGHTNING", true, true, true, TypeDamageAttack::pk_Heart, 5, 20, 160},
  };
  for (const Case& c : cases) {
    // No level has been stored yet, so for kinds 2 to 10 this is the not-owned row. It must still
    // carry the name, terrain and build prices, not just the unlock amount.
    const IntityCannon r = Sub_DataCannon::GetDataCannon(c.kind)->GetIntityCannon(-1);
    SCOPED_TRACE(c.kind);
    EXPECT_EQ(r.nameCannon, c.name);
    EXPECT_EQ(r.typeTerrain.isLand, c.land);
    EXPECT_EQ(r.typeTerrain.isSea, c.sea);
    EXPECT_EQ(r.typeTerrain.isFly, c.fly);
    EXPECT_EQ(r.typeDamageAttack, c.attack);
    EXPECT_FLOAT_EQ(r.xDamageHellFire, c.xHellFire);
    ASSERT_EQ(r.moneyUpNormal.size(), 5u);
    EXPECT_EQ(r.moneyUpNormal[0], c.build);
    EXPECT_EQ(r.moneyUpNormal[4], c.last);
  }
}

TEST_F(CannonTablesTest, NotOwnedKindsGiveTheirUnlockRowAndOddLevelsTheOtherRow) {
  // Indexed by kind. Entries 0 and 1 are padding, since the loop starts at kind 2; kinds 4, 9 and
  // 10 really expect 0.
  const int unlock[] = {0, 0, 200, 500, 0, 1000, 2000, 2000, 2000, 0, 0};
  for (int kind = 2; kind <= 10; ++kind) {
    const IntityCannon r = Sub_DataCannon::GetDataCannon(kind)->GetIntityCannon(-1);
    EXPECT_EQ(r.moneyUpSave, unlock[kind]) << kind;
    EXPECT_EQ(r.levelCannonSave, -1) << kind;
    // The nearest values outside the valid range: 5 is one past the top row 4, and -2 is one below
    // the not-owned -1. Both must fall back to the same row instead of indexing out of the table.
    for (int odd : {5, -2})
      EXPECT_EQ(Sub_DataCannon::GetDataCannon(kind)->GetIntityCannon(odd).moneyUpSave, unlock[kind]) << kind;
  }
  // Kind 1 reads a stored -1 as row 0; its own "other" row is reached only by odd levels.
  Sub_DataCannon::SetLevelCannon(1, -1);
  // 500 is the moneyUpSave of kind 1's row 0, so the first cannon stays usable even when its
  // stored level says not owned.
  EXPECT_EQ(Sub_DataCannon::GetDataCannon(1)->GetIntityCannon(-1).moneyUpSave, 500);
  const IntityCannon other = Sub_DataCannon::GetDataCannon(1)->GetIntityCannon(5);
  EXPECT_EQ(other.moneyUpSave, 0);
  // 50 tells this row apart from row 0, whose first damage is 60.
  EXPECT_FLOAT_EQ(other.damage[0], 50);
  // Asking row 2 of a kind stored at 0 gives row 2 with the stored level.
  Sub_DataCannon::SetLevelCannon(3, 0);
  const IntityCannon row2 = Sub_DataCannon::GetDataCannon(3)->GetIntityCannon(2);
  // 90 lies between the 78 of row 1 and the 100 of row 3, which shows that the requested row was
  // used and not the stored level 0.
  EXPECT_FLOAT_EQ(row2.damage[0], 90);
  EXPECT_EQ(row2.levelCannonSave, 0);
  // An unknown kind is the "NULL" placeholder, whose writes are dropped.
  auto none = Sub_DataCannon::GetDataCannon(42);
  EXPECT_EQ(none->GetIntityCannon(0).nameCannon, "NULL");
  // The placeholder has three prices where real kinds have five, so index 4 does not exist on it.
  EXPECT_EQ(none->GetIntityCannon(0).moneyUpNormal, (std::vector<int>{2, 2, 2}));
  none->SetLevelCannon(3);
  EXPECT_EQ(none->GetLevelCannon(), -1);
}

TEST_F(CannonTablesTest, RecordsAreIndependentCopies) {
  IntityCannon a = Sub_DataCannon::GetDataCannon(4)->GetIntityCannon(0);
  // Writes into the arrays themselves. If a record shared them with the table, the second fetch
  // below would see -1 and so would every later caller.
  a.damage[0] = -1;
  a.moneyUpNormal[0] = -1;
  const IntityCannon b = Sub_DataCannon::GetDataCannon(4)->GetIntityCannon(0);
  EXPECT_FLOAT_EQ(b.damage[0], 300);
  EXPECT_EQ(b.moneyUpNormal[0], 80);
}

TEST_F(CannonTablesTest, ShopLevelsUseTheirKeysAndSurviveARestart) {
  // Defaults with nothing stored: kind 1 is owned at level 0, kind 7 is not owned, and kind 106
  // reads as level 4.
  EXPECT_EQ(Sub_DataCannon::GetLevelCannon(1), 0);
  EXPECT_EQ(Sub_DataCannon::GetLevelCannon(7), -1);
  EXPECT_EQ(Sub_DataCannon::GetLevelCannon(106), 4);
  Sub_DataCannon::UpgradeCannon(1);
  Sub_DataCannon::SetLevelCannon(7, 3);
  // An upgrade adds one to the stored level, so kind 7 goes from 3 to 4 just as kind 1 went from 0
  // to 1.
  Sub_DataCannon::UpgradeCannon(7);
  Restart();
  // Read by its literal key, because a changed spelling would leave the levels in existing saves
  // unread.
  EXPECT_EQ(Int("DataCannonMachinGun"), 1);
  EXPECT_EQ(Int("DataCannonGunLight"), 4);
  EXPECT_EQ(Sub_DataCannon::GetLevelCannon(7), 4);
  // No upper check in the store: callers compare with LevelCannonMax first.
  Sub_DataCannon::UpgradeCannon(7);
  EXPECT_EQ(Sub_DataCannon::GetLevelCannon(7), 5);
  // With the out-of-range 5 stored, the record shows 2000, the same amount as the not-owned row.
  EXPECT_EQ(Sub_DataCannon::GetDataCannon(7)->GetIntityCannon(-1).moneyUpSave, 2000);
}

class ItemStockTest : public GameFixture {};

TEST_F(ItemStockTest, TheItemTableAndANewPlayersStock) {
  struct Case {
    int item;
    const char* name;
    // indexItem is not the lookup id: items 1, 2 and 112 all carry 2, and item 111 carries 9.
    // Using it to look an item up again would give another item.
    int moneyBuy, indexItem;
    float damage, ranger;
    bool fly;
    // Starter counts, read while nothing is stored: six of item 1, two of item 2 and one of each
    // other item listed.
    int owned;
  };
  const Case cases[] = {
      {1, "LDC-055", 350, 2, 46000, 2, false, 6},       {2, "UXO-W", 500, 2, 50000, 2, false, 2},
      {3, "ICE-AGE", 800, 3, 18, 2, true, 1},           {4, "BF1", 1200, 4, 80000, 6.8f, true, 1},
      {5, "HELLFIRE AREA", 2000, 5, 60000, 2, true, 1}, {6, "SUPERGUN-F", 4000, 6, 60000, 8, true, 1},
      {7, "WHELL-R", 6000, 7, 900000, 12, true, 1},     {8, "AB-STORM", 8000, 8, 35000, 12, true, 1},
      {111, "Item9", 0, 9, 80000, 2, false, 1},         {112, "Item1", 0, 2, 100000, 0.8f, true, 1},
  };
  for (const Case& c : cases) {
    const IntityItem r = Data_Item::GetIntityItem(c.item);
    SCOPED_TRACE(c.item);
    EXPECT_EQ(r.nameItem, c.name);
    EXPECT_EQ(r.moneyBuy, c.moneyBuy);
    EXPECT_EQ(r.indexItem, c.indexItem);
    EXPECT_FLOAT_EQ(r.damage, c.damage);
    EXPECT_FLOAT_EQ(r.ranger, c.ranger);
    EXPECT_FLOAT_EQ(r.hp, 10);
    EXPECT_FLOAT_EQ(r.speedMove, 1);
    EXPECT_TRUE(r.typeTerrain.isLand);
    EXPECT_EQ(r.typeTerrain.isFly, c.fly);
    EXPECT_EQ(r.numberItem, c.owned);
  }
  EXPECT_EQ(Data_Item::GetIntityItem(3).typeDamageAttack, TypeDamageAttack::pk_slow);
  // 9 is the indexItem of item 111 but no item id, so the lookup gives the placeholder.
  const IntityItem none = Data_Item::GetIntityItem(9);
  EXPECT_EQ(none.nameItem, "NULL");
  EXPECT_TRUE(none.typeTerrain.isFly && none.typeTerrain.isSea && none.typeTerrain.isLand);
}

TEST_F(ItemStockTest, StockNeverGoesBelowZeroAndSurvivesARestart) {
  // Taking exactly what is left succeeds: 2 - 2 = 0. Going one further is what gets refused.
  EXPECT_TRUE(Data_Item::AddItem(2, -2));
  EXPECT_EQ(Data_Item::GetNumberItem(2), 0);
  EXPECT_FALSE(Data_Item::AddItem(2, -1));  // refused, nothing stored
  EXPECT_EQ(Data_Item::GetNumberItem(2), 0);
  // A negative count is ignored rather than clamped, so item 3 keeps its starter 1 instead of
  // dropping to 0.
  Data_Item::SetNumberItem(3, -4);
  EXPECT_EQ(Data_Item::GetNumberItem(3), 1);
  EXPECT_TRUE(Data_Item::AddItem(5, 24));
  Restart();
  // A stored 0 has to stay distinct from no entry, or the item would come back with its starter
  // count of 2.
  EXPECT_EQ(Int("NumberItemThis2"), 0);
  EXPECT_EQ(Data_Item::GetNumberItem(5), 25);
  EXPECT_EQ(Data_Item::GetNumberItem(1), 6);
}

TEST_F(ItemStockTest, BattleCountsComeFromTheBarSlotsCappedAtTen) {
  Data_Item::SetNumberItem(5, 25);
  Data_Item::SetNumberItem(7, 3);
  // Contains empty slots (-1) and item 5 twice. The repeat must not add up: its count stays at the
  // cap of 10.
  const int slots[] = {5, -1, 7, 5, -1, 1};
  for (int n = 0; n < 6; ++n) engine::Storage::SetInt("idItemBtnOnToPlay" + std::to_string(n), slots[n]);
  // Must run after the stock and the bar slots are written, since the battle counts are taken from
  // both. Item 7 gets its stock of 3, and item 1 its starter 6.
  Data_Item::InitListIngameNumberItems();
  EXPECT_EQ(Data_Item::GetIngameNumberItems(5), 10);
  EXPECT_EQ(Data_Item::GetIngameNumberItems(7), 3);
  EXPECT_EQ(Data_Item::GetIngameNumberItems(1), 6);
  EXPECT_EQ(Data_Item::GetIngameNumberItems(2), 0);  // not on the bar
  Data_Item::AddIngameItemNumber(5, 1);
  EXPECT_EQ(Data_Item::GetIngameNumberItems(5), 10);
  // Unlike AddItem, which refuses to overdraw, this clamps: 3 - 5 ends at 0.
  Data_Item::AddIngameItemNumber(7, -5);
  EXPECT_EQ(Data_Item::GetIngameNumberItems(7), 0);
  // An item that is not on the bar cannot gain a battle count, so adding 3 leaves 0.
  Data_Item::AddIngameItemNumber(2, 3);
  EXPECT_EQ(Data_Item::GetIngameNumberItems(2), 0);
}

}  // namespace
