/*
 * Finds a cannon kind's storage key and default in one table, which reading and writing both
 * search, so a kind absent from it reads as -1 and is never written.
 */
#include "cannons/sub_data_cannon.h"

#include <string>

#include "engine/storage.h"

namespace {

struct KindKey {
  int kind;
  const char* key;
  int def;
};

// Each key names a value in the player's save: renaming one would make the stored level read as
// the default again.
constexpr KindKey kKinds[] = {
    {1, "DataCannonMachinGun", 0},     {2, "DataCannonSlow", -1},
    {3, "DataCannonLaze", -1},         {4, "DataCannonRocket", -1},
    {5, "DataCannonBurnFire", -1},     {6, "DataCannonLightning", -1},
    {7, "DataCannonGunLight", -1},     {8, "DataCannonAddHeart", -1},
    {9, "DataCannonMultipleLaze", -1}, {10, "DataCannonMachineLightning", -1},
    {106, "DataCannonItem6", 4},
};

const KindKey* Find(int kind) {
  for (const auto& k : kKinds)
    if (k.kind == kind) return &k;
  return nullptr;
}

}  // namespace

int Sub_DataCannon::GetLevelCannon(int kind) {
  const KindKey* k = Find(kind);
  return k ? engine::Storage::GetInt(k->key, k->def) : -1;
}

void Sub_DataCannon::SetLevelCannon(int kind, int level) {
  if (const KindKey* k = Find(kind)) engine::Storage::SetInt(k->key, level);
}
