/*
 * Builds a fixed table of spawn gaps and answers lookups by enemy id with a linear search. The
 * constructor stores the rows in one vector and fills five lists with pointers into it; waking
 * then joins those lists into the combined one. Until it has woken, a combined lookup finds no row
 * and falls back to 1 second, while the lists by kind already work. Ids may repeat between lists,
 * so the gap depends on which list is searched.
 */
#include "battle/data_enemy_set_up.h"

#include "engine/log.h"

engine::Ref<DataEnemySetUp> DataEnemySetUp::instan;

namespace {

struct Def {
  int id;
  float appear;
};

// Both ids also stand in the land list with shorter gaps: 114 takes 3 seconds here but 1.6 there.
const Def kDanger[] = {{114, 3}, {1123, 3}};
const Def kBoss[] = {{1116, 16}, {1118, 20}, {1119, 20}, {1120, 18}, {1121, 18}, {224, 10},
                     {1125, 18}, {1126, 18}, {1127, 18}, {339, 18},  {3310, 48}};
const Def kLandEnemies[] = {{111, 0.28f},  {112, 1.3f},   {113, 1.4f},   {114, 1.6f},   {115, 1.5f},   {116, 1.5f},
                            {117, 1.1f},   {118, 0.9f},   {119, 1.2f},   {1110, 1.68f}, {1111, 1.68f}, {1123, 1.0f},
                            {1112, 1.68f}, {1113, 1.68f}, {1114, 1.68f}, {1115, 2.0f}};
const Def kSeaEnemies[] = {{221, 2.0f},  {222, 2.4f}, {225, 3.5f}, {226, 3.9f},
                           {227, 3.45f}, {228, 3.9f}, {224, 4.9f}, {229, 3.9f}};
const Def kFlyEnemies[] = {{331, 1.6f}, {333, 2.4f}, {334, 1.6f}, {335, 1.6f}, {336, 1.6f}, {337, 1.6f}, {338, 2.5f}};

constexpr float kTimeTop = 5;

}  // namespace

DataEnemySetUp::DataEnemySetUp() {
  // All rows live in one vector reserved up front, so the lists can point at them safely.
  rows.reserve(std::size(kDanger) + std::size(kBoss) + std::size(kLandEnemies) + std::size(kSeaEnemies) +
               std::size(kFlyEnemies));
  // Each array filled through this must also be counted in the reserve above: one row past the
  // capacity would move the vector and leave the pointers already stored dangling.
  auto fill = [this](std::vector<const EnemyToCreatData*>& lis, const auto& defs) {
    for (const Def& d : defs) {
      rows.emplace_back(d.id, d.appear, kTimeTop);
      lis.push_back(&rows.back());
    }
  };
  fill(lisDEnemyDanger, kDanger);
  fill(lisDataEnemyLandBoss, kBoss);
  fill(lisDataEnemyLand, kLandEnemies);
  fill(lisDataEnemySea, kSeaEnemies);
  fill(lisDataEnemyFly, kFlyEnemies);
}

void DataEnemySetUp::Awake() {
  if (!instan) instan = this;
  // The order decides which gap wins for a repeated id, since a lookup stops at the first match:
  // 224 gives the boss gap of 10, not the sea gap of 4.9, and 114 gives 1.6.
  for (const auto* lis :
       {&lisDataEnemyLand, &lisDEnemyDanger, &lisDataEnemyFly, &lisDataEnemyLandBoss, &lisDataEnemySea})
    lisDataEnemyAll.insert(lisDataEnemyAll.end(), lis->begin(), lis->end());
}

float DataEnemySetUp::GetTimeAppearEnemy(int idEnemy, TypeEnemySetUpToCall typeEnemy) const {
  switch (typeEnemy) {
    case TypeEnemySetUpToCall::land:
      return GetTimeInLis(lisDataEnemyLand, idEnemy);
    case TypeEnemySetUpToCall::sea:
      return GetTimeInLis(lisDataEnemySea, idEnemy);
    case TypeEnemySetUpToCall::fly:
      return GetTimeInLis(lisDataEnemyFly, idEnemy);
    case TypeEnemySetUpToCall::enemyDanger:
      return GetTimeInLis(lisDEnemyDanger, idEnemy);
    case TypeEnemySetUpToCall::landBoss:
      return GetTimeInLis(lisDataEnemyLandBoss, idEnemy);
    default:
      return GetTimeInLis(lisDataEnemyAll, idEnemy);
  }
}

float DataEnemySetUp::GetTimeAppearEnemy(int idEnemy) const { return GetTimeInLis(lisDataEnemyAll, idEnemy); }

// True for 224 as well, although it also stands in the sea list.
bool DataEnemySetUp::IsBoss(int idEnemy) const {
  for (const auto* row : lisDataEnemyLandBoss)
    if (row->enemyID == idEnemy) return true;
  return false;
}

float DataEnemySetUp::GetTimeInLis(const std::vector<const EnemyToCreatData*>& lis, int idEnemy) {
  for (const auto* row : lis)
    if (row->enemyID == idEnemy) return row->timeAppear;
  // A miss is a level-data slip worth seeing, so it goes to the real log, not the discarding one.
  engine::Log("Ko tim duoc time xuat hien enemy id: " + std::to_string(idEnemy) + " trong lis: " + LisText(lis));
  return 1;
}

std::string DataEnemySetUp::LisText(const std::vector<const EnemyToCreatData*>& lis) {
  std::string text = "[";
  for (size_t i = 0; i < lis.size(); ++i) text += (i ? ", " : "") + std::to_string(lis[i]->enemyID);
  return text + "]";
}
