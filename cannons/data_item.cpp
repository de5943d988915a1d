/*
 * Builds item records from a constant table and keeps two separate counts: the stock in local
 * storage and the uses left in the current battle, in memory. When the battle scene wakes,
 * ResetDataItemIngame copies the stock of the items on the bar into the battle map, capped. After
 * that the two run apart: AddIngameItemNumber changes the map alone and AddItem the stock alone,
 * so code that spends an item must change each count it means to lower.
 */
#include "cannons/data_item.h"

#include <algorithm>
#include <string>

#include "engine/log.h"
#include "engine/storage.h"
#include "rewards/sub_ads.h"
#include "text/tex.h"

// Item index to uses left. An entry, even at 0, means the item is on the bar; a missing one means
// it is not.
std::map<int, int> Data_Item::IngameItemNumbers;

namespace {

std::string ItemCountKey(int index) { return "NumberItemThis" + std::to_string(index); }

// The texts are functions called as each record is built, so they follow the language of that
// moment.
struct ItemRow {
  int item;
  std::string (*name)();
  std::string (*info)();
  TypeDamageAttack attack;
  TypeTerrain terrain;
  int moneyBuy;
  int indexItem;
  float damage;
  float ranger;
};

constexpr TypeTerrain kItemLandSea{true, true, false};
constexpr TypeTerrain kItemAll{true, true, true};
constexpr TypeDamageAttack kItemHeart = TypeDamageAttack::pk_Heart;

const ItemRow kItemRows[] = {
    {1, Tex::NameItem1, Tex::InforItem1, kItemHeart, kItemLandSea, 350, 2, 46000, 2},
    {2, Tex::NameItem2, Tex::InforItem2, kItemHeart, kItemLandSea, 500, 2, 50000, 2},
    {3, Tex::NameItem3, Tex::InforItem3, TypeDamageAttack::pk_slow, kItemAll, 800, 3, 18, 2},
    {4, Tex::NameItem4, Tex::InforItem4, kItemHeart, kItemAll, 1200, 4, 80000, 6.8f},
    {5, Tex::NameItem5, Tex::InforItem5, kItemHeart, kItemAll, 2000, 5, 60000, 2},
    {6, Tex::NameItem6, Tex::InforItem6, kItemHeart, kItemAll, 4000, 6, 60000, 8},
    {7, Tex::NameItem7, Tex::InforItem7, kItemHeart, kItemAll, 6000, 7, 900000, 12},
    {8, Tex::NameItem8, Tex::InforItem8, kItemHeart, kItemAll, 8000, 8, 35000, 12},
    {111, Tex::NameItem9, Tex::InforItem9, kItemHeart, kItemLandSea, 0, 9, 80000, 2},
    {112, Tex::NameItem10, Tex::InforItem10, kItemHeart, kItemAll, 0, 2, 100000, 0.8f},
};

}  // namespace

IntityItem Data_Item::GetIntityItem(int index) {
  IntityItem r;
  const ItemRow* row = nullptr;
  for (const auto& i : kItemRows)
    if (i.item == index) row = &i;
  // The stock is not read here, so numberItem stays 0 although GetNumberItem would answer 1 for an
  // unknown index with nothing stored.
  if (!row) {
    r.nameItem = r.inforItem = "NULL";
    r.typeTerrain = kItemAll;
    return r;
  }
  r.nameItem = row->name();
  r.typeDamageAttack = row->attack;
  r.typeTerrain = row->terrain;
  r.indexItem = row->indexItem;
  r.inforItem = row->info();
  r.damage = row->damage;
  r.ranger = row->ranger;
  r.hp = 10;
  r.speedMove = 1;
  r.moneyBuy = row->moneyBuy;
  r.numberItem = GetNumberItem(index);
  return r;
}

int Data_Item::GetNumberItem(int index) {
  const int def = index == 1 ? 6 : index == 2 ? 2 : 1;
  return engine::Storage::GetInt(ItemCountKey(index), def);
}

void Data_Item::SetNumberItem(int index, int count) {
  if (count < 0) {
    engine::Log("item " + std::to_string(index) + ": owned count " + std::to_string(count) + " refused");
    return;
  }
  engine::Storage::SetInt(ItemCountKey(index), count);
}

bool Data_Item::AddItem(int index, int delta) {
  // 64 bits: a large gift on a large stock must not wrap into a negative count.
  const long long next = static_cast<long long>(GetNumberItem(index)) + delta;
  // Owning 2, a delta of -2 stores 0 and -3 is refused whole; nothing is taken in part.
  if (next < 0) {
    engine::Log("item " + std::to_string(index) + ": taking " + std::to_string(-delta) + " from " +
                std::to_string(GetNumberItem(index)) + " refused");
    return false;
  }
  SetNumberItem(index, static_cast<int>(std::min<long long>(next, 2147483647LL)));
  return true;
}

void Data_Item::InitListIngameNumberItems() {
  // Entries left from an earlier battle would make the count test below skip their items and keep
  // the old uses.
  IngameItemNumbers.clear();
  for (int n = 0; n <= 5; ++n) {
    const int item = engine::Storage::GetInt("idItemBtnOnToPlay" + std::to_string(n), -1);
    if (item == -1 || IngameItemNumbers.count(item)) continue;
    IngameItemNumbers[item] = std::clamp(GetNumberItem(item), 0, ItemNumberLimited);
  }
}

int Data_Item::GetIngameNumberItems(int index) {
  // find, not operator[]: that would insert a 0 entry and so put the item on the bar.
  auto it = IngameItemNumbers.find(index);
  return it == IngameItemNumbers.end() ? 0 : it->second;
}

void Data_Item::AddIngameItemNumber(int index, int delta) {
  auto it = IngameItemNumbers.find(index);
  if (it != IngameItemNumbers.end()) it->second = std::clamp(it->second + delta, 0, ItemNumberLimited);
}

void Data_Item::ResetRunState() {
  IngameItemNumbers.clear();
  UnlockBuyIngame = false;
}

void ResetDataItemIngame::Awake() {
  Sub_Ads::SetTimeAds(5);
  Data_Item::UnlockBuyIngame = false;
  Data_Item::InitListIngameNumberItems();
  engine::Log("Init ingame data item done.");
}
