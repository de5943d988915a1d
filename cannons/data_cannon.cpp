// The cannon kinds' constants and stat rows, and their stored shop levels.
#include "cannons/data_cannon.h"

#include <array>

#include "app/flow/my_debug.h"
#include "engine/storage.h"
#include "text/tex.h"

namespace {

using Arr = std::array<float, 5>;

// What stays the same for a kind at every shop level; the figures that change with the level are
// in StatRow. GetIntityCannon joins the two into one answer.
struct KindInfo {
  // The number that links this entry to its StatRow rows and to the cases of GetDataCannon; a new
  // kind needs all three.
  int kind;
  // The storage key of the shop level. Levels already saved are found only under this exact text,
  // so changing a key would make its kind fall back to def.
  const char* key;
  // The level reported while nothing is stored: kind 1 begins at 0, the item cannon 106 at 4 and
  // the other kinds at -1.
  int def;
  // Functions rather than strings, so the text is fetched anew each time GetIntityCannon runs
  // instead of once when the table is built.
  std::string (*name)();
  std::string (*info)();
  TypeTerrain terrain;
  TypeDamageAttack attack;
  float xDamageHellFire;
  // Battle prices, independent of the shop level. Entry 0 is what CreatPrefabItem charges for
  // building: 20 for kind 1, 450 for kind 10.
  std::array<int, 5> moneyUpNormal;
};

// The flags are positional: kAll adds the third one to kLandSea, and kNoTerrain clears all three,
// as the healing cannon needs.
constexpr TypeTerrain kLandSea{true, true, false};
constexpr TypeTerrain kAll{true, true, true};
constexpr TypeTerrain kNoTerrain{false, false, false};
constexpr TypeDamageAttack kHeart = TypeDamageAttack::pk_Heart;

// clang-format off
const KindInfo kCannonKindRows[] = {
    {1, "DataCannonMachinGun", 0, Tex::NameCannonMachineGun, Tex::InforCannonMachineGun, kLandSea, kHeart, 6, {20, 20, 40, 80, 160}},
    {2, "DataCannonSlow", -1, Tex::NameCannonSlow, Tex::InforCannonSlow, kLandSea, TypeDamageAttack::pk_slow, 2, {30, 30, 60, 120, 240}},
    {3, "DataCannonLaze", -1, Tex::NameCannonLaze, Tex::InforCannonLaze, kAll, kHeart, 8, {50, 50, 100, 200, 400}},
    {4, "DataCannonRocket", -1, Tex::NameCannonRocket, Tex::InforCannonRocket, kAll, kHeart, 1, {80, 80, 160, 320, 640}},
    {5, "DataCannonBurnFire", -1, Tex::NameCannonBurnBire, Tex::InforCannonBurnFire, kLandSea, TypeDamageAttack::pk_burnFire, 8, {120, 120, 240, 480, 960}},
    {6, "DataCannonLightning", -1, Tex::NameCannonLinghting, Tex::InforCannonLighting, kLandSea, kHeart, 9, {200, 200, 400, 800, 1600}},
    {7, "DataCannonGunLight", -1, Tex::NameCannonSlowBomb, Tex::InforCannonSlowBombs, kLandSea, kHeart, 18, {300, 300, 600, 1200, 2400}},
    // The healing cannon targets no enemy: its damage is the amount it heals.
    {8, "DataCannonAddHeart", -1, Tex::NameCannonSupportHeart, Tex::InforCannonSupport, kNoTerrain, kHeart, 12, {150, 150, 300, 600, 1200}},
    {9, "DataCannonMultipleLaze", -1, Tex::NameCannonMultileLaze, Tex::InforCannonLaze, kAll, kHeart, 12, {360, 360, 720, 1440, 2880}},
    {10, "DataCannonMachineLightning", -1, Tex::NameCannonMachineLighning, Tex::InforCannonLighting, kLandSea, kHeart, 5, {450, 450, 900, 1800, 3600}},
    {106, "DataCannonItem6", 4, Tex::NameCannonLinghting, Tex::InforCannonLighting, kAll, kHeart, 5, {20, 20, 40, 80, 160}},
};
// clang-format on

/// One row of a kind's table; row -1 is the "other" row (item 6's cannon has one row, 0).
struct StatRow {
  // The pair of kind and row is the search key and must be unique, because FindRow stops at the
  // first match.
  int kind;
  // The shop level, a different scale from the five positions inside each array. Kind 1 at row 0
  // has damage 60 in its first position and 120 in its last; row 1 starts at 80.
  int row;
  Arr damage, speedGun, ranger, hp;
  // One amount per row rather than five. Kind 2, whose stored level starts at -1, has 200 in row
  // -1 and 3000 in row 0.
  int moneyUpSave;
};

// clang-format off
const StatRow kRows[] = {
    {1, -1, {50, 65, 80, 86, 100}, {1, 0.9f, 0.8f, 0.65f, 0.5f}, {1.86f, 2, 2.2f, 2.3f, 2.4f}, {900, 1200, 2000, 3000, 5000}, 0},
    {1, 0, {60, 80, 95, 100, 120}, {1, 0.9f, 0.8f, 0.65f, 0.5f}, {1.86f, 2, 2.2f, 2.3f, 2.4f}, {990, 1200, 2000, 3000, 5000}, 500},
    {1, 1, {80, 110, 136, 150, 168}, {1, 0.9f, 0.8f, 0.65f, 0.5f}, {2.26f, 2.48f, 2.68f, 2.8f, 3}, {1280, 2000, 3300, 4500, 6000}, 1200},
    {1, 2, {96, 128, 156, 172, 200}, {1, 0.9f, 0.8f, 0.65f, 0.5f}, {2.26f, 2.48f, 2.68f, 2.8f, 3}, {1440, 2160, 3600, 5400, 7000}, 2500},
    {1, 3, {108, 148, 195, 225, 260}, {1, 0.9f, 0.8f, 0.65f, 0.5f}, {2.26f, 2.48f, 2.68f, 2.8f, 3}, {1600, 2400, 4000, 6000, 8000}, 5000},
    {1, 4, {120, 188, 245, 285, 320}, {1, 0.9f, 0.8f, 0.65f, 0.5f}, {2.26f, 2.48f, 2.68f, 2.8f, 3}, {1600, 2400, 4000, 6000, 8000}, 8000},
    {2, -1, {3, 4, 4, 5, 5}, {1, 0.9f, 0.8f, 0.65f, 0.65f}, {1.4f, 1.45f, 1.5f, 1.55f, 1.6f}, {1200, 1800, 3000, 4000, 5500}, 200},
    {2, 0, {3, 4, 4, 5, 5}, {1, 0.9f, 0.8f, 0.65f, 0.65f}, {1.4f, 1.45f, 1.5f, 1.55f, 1.6f}, {1200, 1800, 3000, 4000, 5500}, 3000},
    {2, 1, {3, 4, 4, 5, 5}, {1, 0.9f, 0.8f, 0.65f, 0.65f}, {1.44f, 1.56f, 1.68f, 1.68f, 1.7f}, {1600, 2160, 3600, 5000, 6400}, 6000},
    {2, 2, {3, 4, 4, 5, 5}, {1, 0.9f, 0.8f, 0.65f, 0.65f}, {1.6f, 1.65f, 1.71f, 1.76f, 1.82f}, {2000, 3500, 5000, 7000, 9000}, 12000},
    {2, 3, {3, 4, 4, 5, 5}, {1, 0.9f, 0.8f, 0.65f, 0.65f}, {1.84f, 1.89f, 1.95f, 2.02f, 2.08f}, {2000, 3500, 5000, 7000, 9000}, 20000},
    {2, 4, {4, 5, 5, 6, 6}, {1, 0.9f, 0.8f, 0.65f, 0.65f}, {1.84f, 1.89f, 1.95f, 2.02f, 2.08f}, {2000, 3500, 5000, 7000, 9000}, 34000},
    {3, -1, {50, 96, 148, 160, 192}, {0.5f, 0.9f, 1.5f, 2.2f, 2.5f}, {2.2f, 2.4f, 2.4f, 2.5f, 2.6f}, {1500, 2300, 3000, 4500, 6000}, 500},
    {3, 0, {50, 96, 148, 160, 192}, {0.5f, 0.9f, 1.5f, 2.2f, 2.5f}, {2.2f, 2.4f, 2.4f, 2.5f, 2.6f}, {1500, 2300, 3000, 4500, 6000}, 4500},
    {3, 1, {78, 136, 206, 225, 260}, {0.5f, 0.9f, 1.5f, 2.2f, 2.5f}, {2.3f, 2.5f, 2.5f, 2.68f, 2.8f}, {1800, 3000, 4400, 6000, 7500}, 6800},
    {3, 2, {90, 180, 260, 260, 369}, {0.5f, 0.9f, 1.5f, 2.2f, 2.5f}, {2.3f, 2.5f, 2.5f, 2.68f, 2.8f}, {2500, 4500, 6000, 7500, 9000}, 10000},
    {3, 3, {100, 200, 300, 300, 400}, {0.5f, 0.9f, 1.5f, 2.2f, 2.5f}, {2.42f, 2.64f, 2.64f, 2.86f, 3.08f}, {3500, 5000, 6500, 8000, 10000}, 16800},
    {3, 4, {125, 250, 375, 375, 500}, {0.5f, 0.9f, 1.5f, 2.2f, 2.5f}, {2.42f, 2.64f, 2.64f, 2.86f, 3.08f}, {3500, 5000, 6500, 8000, 10000}, 25000},
    {4, -1, {300, 480, 680, 980, 1320}, {2, 2.2f, 2.4f, 2.6f, 2.8f}, {3, 3.2f, 3.4f, 3.4f, 3.5f}, {1800, 3000, 4000, 5000, 6500}, 0},
    {4, 0, {300, 480, 680, 980, 1320}, {2, 2.2f, 2.4f, 2.6f, 2.8f}, {3, 3.2f, 3.4f, 3.4f, 3.5f}, {1800, 3000, 4000, 5000, 6500}, 6000},
    {4, 1, {380, 680, 1000, 1380, 1620}, {2, 2.2f, 2.4f, 2.6f, 2.8f}, {3.2f, 3.4f, 3.6f, 3.6f, 3.7f}, {2400, 4000, 5000, 6400, 8000}, 10000},
    {4, 2, {450, 800, 1200, 1800, 2300}, {2, 2.2f, 2.4f, 2.6f, 2.8f}, {3.3f, 3.5f, 3.6f, 3.6f, 3.8f}, {3000, 5000, 6000, 7200, 9500}, 20000},
    {4, 3, {680, 1080, 1800, 2600, 3200}, {2, 2.2f, 2.4f, 2.6f, 2.8f}, {3.3f, 3.5f, 3.6f, 3.6f, 3.8f}, {3500, 5600, 7200, 8800, 10500}, 35000},
    {4, 4, {800, 1500, 2300, 3000, 3900}, {2, 2.2f, 2.4f, 2.6f, 2.8f}, {3.3f, 3.5f, 3.6f, 3.6f, 3.8f}, {3500, 5600, 7200, 8800, 10500}, 50000},
    {5, -1, {30, 58, 120, 168, 230}, {1, 0.9f, 0.8f, 0.65f, 0.5f}, {1.45f, 1.5f, 1.52f, 1.55f, 1.6f}, {2200, 3400, 4600, 6000, 8000}, 1000},
    {5, 0, {30, 58, 120, 168, 230}, {1, 0.9f, 0.8f, 0.65f, 0.5f}, {1.45f, 1.5f, 1.52f, 1.55f, 1.6f}, {2200, 3400, 4600, 6000, 8000}, 8000},
    {5, 1, {48, 96, 192, 288, 440}, {1, 0.9f, 0.8f, 0.65f, 0.5f}, {1.46f, 1.58f, 1.68f, 1.68f, 1.7f}, {2560, 3600, 5520, 7200, 9600}, 15000},
    {5, 2, {60, 120, 240, 360, 600}, {1, 0.9f, 0.8f, 0.65f, 0.5f}, {1.46f, 1.58f, 1.68f, 1.68f, 1.7f}, {3060, 4600, 7020, 9200, 11600}, 25000},
    {5, 3, {75, 150, 300, 450, 750}, {1, 0.9f, 0.8f, 0.65f, 0.5f}, {1.48f, 1.6f, 1.7f, 1.7f, 1.78f}, {3060, 4600, 7020, 9200, 11600}, 40000},
    {5, 4, {100, 200, 400, 600, 900}, {1, 0.9f, 0.8f, 0.65f, 0.5f}, {1.48f, 1.6f, 1.7f, 1.7f, 1.78f}, {3060, 4600, 7020, 9200, 11600}, 68000},
    {6, -1, {20, 40, 80, 120, 200}, {1, 0.9f, 0.8f, 0.65f, 0.5f}, {2, 2.1f, 2.2f, 2.3f, 2.4f}, {2500, 4500, 6000, 7500, 9000}, 2000},
    {6, 0, {22, 44, 86, 125, 200}, {1, 0.9f, 0.8f, 0.65f, 0.5f}, {2, 2.1f, 2.2f, 2.3f, 2.4f}, {2500, 4500, 6000, 7500, 9000}, 10000},
    {6, 1, {40, 80, 160, 240, 380}, {1, 0.9f, 0.8f, 0.65f, 0.5f}, {2.2f, 2.31f, 2.42f, 2.53f, 2.64f}, {3000, 5000, 7000, 8500, 10000}, 18000},
    {6, 2, {50, 100, 200, 320, 550}, {1, 0.9f, 0.8f, 0.65f, 0.5f}, {2.4f, 2.52f, 2.64f, 2.76f, 2.88f}, {3500, 6000, 8000, 9500, 11000}, 36000},
    {6, 3, {65, 125, 268, 475, 685}, {1, 0.9f, 0.8f, 0.65f, 0.5f}, {2.4f, 2.52f, 2.64f, 2.76f, 2.88f}, {4000, 6000, 8000, 10000, 12000}, 68000},
    {6, 4, {80, 165, 310, 580, 825}, {1, 0.9f, 0.8f, 0.65f, 0.5f}, {2.4f, 2.52f, 2.64f, 2.76f, 2.88f}, {4000, 6000, 8000, 10000, 12000}, 100000},
    {7, -1, {500, 1000, 2000, 4000, 8000}, {2, 2.2f, 2.4f, 2.6f, 2.8f}, {3, 3.2f, 3.4f, 3.4f, 3.5f}, {4000, 5000, 6000, 7000, 8000}, 2000},
    {7, 0, {500, 1000, 2000, 4000, 8000}, {2, 2.2f, 2.4f, 2.6f, 2.8f}, {3, 3.2f, 3.4f, 3.4f, 3.5f}, {4000, 5000, 6000, 7000, 8000}, 12000},
    {7, 1, {800, 1600, 3200, 6400, 12800}, {2, 2.2f, 2.4f, 2.6f, 2.8f}, {3.2f, 3.4f, 3.6f, 3.6f, 3.7f}, {4000, 5000, 6000, 7000, 8000}, 24000},
    {7, 2, {1200, 2400, 4800, 9600, 18000}, {2, 2.2f, 2.4f, 2.6f, 2.8f}, {3.3f, 3.5f, 3.6f, 3.6f, 3.8f}, {4200, 5500, 6800, 7200, 9500}, 40000},
    {7, 3, {1500, 3000, 6000, 12000, 24000}, {2, 2.2f, 2.4f, 2.6f, 2.8f}, {3.3f, 3.5f, 3.6f, 3.6f, 3.8f}, {4500, 5600, 7200, 8800, 10500}, 60000},
    {7, 4, {2000, 4000, 8000, 16000, 32000}, {2, 2.2f, 2.4f, 2.6f, 2.8f}, {3.3f, 3.5f, 3.6f, 3.6f, 3.8f}, {4500, 5600, 7200, 8800, 10500}, 80000},
    {8, -1, {500, 1000, 1500, 2000, 3000}, {2, 2.2f, 2.4f, 2.6f, 2.8f}, {3, 3.2f, 3.4f, 3.4f, 3.5f}, {6000, 8000, 10000, 12000, 12000}, 2000},
    {8, 0, {460, 920, 1380, 1840, 2760}, {2, 2.2f, 2.4f, 2.6f, 2.8f}, {2.6f, 3, 3.2f, 3.4f, 3.5f}, {6000, 8000, 10000, 12000, 12000}, 6800},
    {8, 1, {920, 1380, 1840, 2300, 3220}, {2, 2.2f, 2.4f, 2.6f, 2.8f}, {2.6f, 3, 3.2f, 3.4f, 3.5f}, {8000, 9000, 10000, 12000, 12000}, 10000},
    {8, 2, {1380, 1840, 2300, 2760, 3680}, {2, 2.2f, 2.4f, 2.6f, 2.8f}, {2.6f, 3, 3.2f, 3.4f, 3.5f}, {9000, 10000, 11000, 12000, 12000}, 20000},
    {8, 3, {1840, 2300, 2760, 3220, 4140}, {2, 2.2f, 2.4f, 2.6f, 2.8f}, {2.6f, 3, 3.2f, 3.4f, 3.5f}, {9000, 10000, 11000, 12000, 12000}, 35000},
    {8, 4, {2760, 3220, 3680, 4140, 5060}, {2, 2.2f, 2.4f, 2.6f, 2.8f}, {2.6f, 3, 3.2f, 3.4f, 3.5f}, {9000, 10000, 11000, 12000, 12000}, 50000},
    {9, -1, {50, 80, 106, 138, 188}, {0.1f, 0.1f, 0.1f, 0.1f, 0.1f}, {2.2f, 2.4f, 2.4f, 2.5f, 2.6f}, {12000, 15000, 16000, 18000, 20000}, 0},
    {9, 0, {50, 80, 106, 138, 188}, {0.1f, 0.1f, 0.1f, 0.1f, 0.1f}, {2.2f, 2.4f, 2.4f, 2.5f, 2.6f}, {12000, 15000, 16000, 18000, 20000}, 12000},
    {9, 1, {75, 138, 230, 350, 467}, {0.1f, 0.1f, 0.1f, 0.1f, 0.1f}, {2.4f, 2.6f, 2.6f, 2.8f, 2.8f}, {12000, 15000, 16000, 18000, 20000}, 40000},
    {9, 2, {100, 180, 345, 548, 728}, {0.1f, 0.1f, 0.1f, 0.1f, 0.1f}, {2.5f, 2.8f, 2.8f, 3, 3}, {12000, 15000, 16000, 18000, 20000}, 80000},
    {9, 3, {126, 253, 485, 688, 950}, {0.1f, 0.1f, 0.1f, 0.1f, 0.1f}, {2.5f, 2.8f, 2.8f, 3, 3}, {12000, 15000, 16000, 18000, 20000}, 120000},
    {9, 4, {156, 353, 535, 848, 1250}, {0.1f, 0.1f, 0.1f, 0.1f, 0.1f}, {2.5f, 2.8f, 2.8f, 3, 3}, {12000, 15000, 16000, 18000, 20000}, 120000},
    {10, -1, {50, 90, 156, 288, 400}, {5, 5, 5, 5, 5}, {4.2f, 4.44f, 4.44f, 4.66f, 4.84f}, {12000, 15000, 16000, 18000, 20000}, 0},
    {10, 0, {50, 90, 156, 288, 400}, {5, 5, 5, 5, 5}, {4.2f, 4.44f, 4.44f, 4.66f, 4.84f}, {12000, 15000, 16000, 18000, 20000}, 12000},
    {10, 1, {90, 180, 351, 648, 900}, {1, 0.9f, 0.8f, 0.65f, 0.5f}, {4.6f, 4.84f, 4.84f, 5, 5.24f}, {12000, 15000, 16000, 18000, 20000}, 40000},
    {10, 2, {135, 270, 526, 972, 1350}, {1, 0.9f, 0.8f, 0.65f, 0.5f}, {4.8f, 4.84f, 5.04f, 5.26f, 5.45f}, {12000, 15000, 16000, 18000, 20000}, 80000},
    {10, 3, {202, 405, 789, 1458, 2025}, {1, 0.9f, 0.8f, 0.65f, 0.5f}, {4.8f, 4.84f, 5.04f, 5.26f, 5.45f}, {12000, 15000, 16000, 18000, 20000}, 120000},
    {10, 4, {302, 555, 989, 1658, 2425}, {1, 0.9f, 0.8f, 0.65f, 0.5f}, {4.8f, 4.84f, 5.04f, 5.26f, 5.45f}, {12000, 15000, 16000, 18000, 20000}, 120000},
    {106, 0, {50000, 50000, 50000, 50000, 50000}, {1, 0.9f, 0.8f, 0.65f, 0.5f}, {20, 20, 20, 20, 20}, {20000, 20000, 20000, 20000, 20000}, 900},
};
// clang-format on

const KindInfo* FindKind(int kind) {
  // Answers a pointer into the constant table, valid for the whole run, or nullptr for an unknown
  // kind. Each caller tests for that: writing then does nothing, reading a level gives -1, and the
  // full data comes from Data_CannonNull.
  for (const auto& k : kCannonKindRows)
    if (k.kind == kind) return &k;
  return nullptr;
}

// Needs an exact match and does not fall back to a neighbouring row. Kinds 1 to 10 each have rows
// -1 to 4 and kind 106 has only row 0, so the caller has to bring the row into that range first.
const StatRow* FindRow(int kind, int row) {
  for (const auto& r : kRows)
    if (r.kind == kind && r.row == row) return &r;
  return nullptr;
}

// Copies the values, so a caller may change its vectors without touching the shared table.
std::vector<float> Vec(const Arr& a) { return {a.begin(), a.end()}; }

}  // namespace

// A kind still at its default of -1 goes to 0 with the first call, then to 1 with the next. The
// new level is stored at once and applies to later reads of the data.
void Data_Cannon_Parent::UpLevelForever() { SetLevelCannon(GetLevelCannon() + 1); }

// Stores the number as given, without a range check; GetIntityCannon is where levels outside the
// table are mapped to a row. For a kind not in the table nothing is written.
void Data_Cannon_Parent::SetLevelCannon(int level) {
  if (const KindInfo* k = FindKind(kind)) engine::Storage::SetInt(k->key, level);
}

// The answer -1 has two meanings: a kind not in the table, or a known kind whose stored level is
// -1, which is the default for kinds 2 to 10.
int Data_Cannon_Parent::GetLevelCannon() {
  const KindInfo* k = FindKind(kind);
  return k ? engine::Storage::GetInt(k->key, k->def) : -1;
}

// Builds a fresh copy of a kind's data for one shop level, where -1 stands for the stored level.
// With kind 3 stored at 2, a call with -1 uses row 2 and damage starts at 90; a call with 4 uses
// row 4 and damage starts at 125.
IntityCannon Data_Cannon_Parent::GetIntityCannon(int level) {
  const KindInfo* k = FindKind(kind);
  if (!k) return Data_CannonNull().GetIntityCannon(level);
  // Read even when the caller names a level, because levelCannonSave reports the stored level and
  // not the one asked for. Asking for level 3 while 1 is stored gives the figures of row 3 with
  // levelCannonSave 1.
  const int stored = GetLevelCannon();
  int row = level == -1 ? stored : level;
  // Brings any number to a row that exists, and the order of the tests matters. Kind 106 is first
  // because its default level of 4 has no row of its own. Kind 1 at -1 is read as row 0, so its
  // damage starts at 60 and not 50. What remains below 0 or above LevelCannonMax takes row -1.
  if (kind == 106)
    row = 0;
  else if (kind == 1 && row == -1)
    row = 0;
  else if (row < 0 || row > LevelCannonMax)
    row = -1;
  // The result is used without a null test, which relies on the mapping above: each kind needs row
  // -1 and all rows up to LevelCannonMax, or, like 106, a fixed row of its own.
  const StatRow* r = FindRow(kind, row);
  IntityCannon c;
  c.nameCannon = k->name();
  c.indexCannon = kind;
  c.infoCannon = k->info();
  c.levelCannonSave = stored;
  c.xDamageHellFire = k->xDamageHellFire;
  c.typeTerrain = k->terrain;
  c.typeDamageAttack = k->attack;
  c.moneyUpSave = r->moneyUpSave;
  c.damage = Vec(r->damage);
  c.speedGun = Vec(r->speedGun);
  c.ranger = Vec(r->ranger);
  c.hp = Vec(r->hp);
  // Taken from the kind and not from the row, so raising the shop level leaves battle prices
  // alone: kind 2 has 30, 30, 60, 120, 240 at every level.
  c.moneyUpNormal.assign(k->moneyUpNormal.begin(), k->moneyUpNormal.end());
  return c;
}

// With no table entry there is no key to store under, so both changes end as a log line and
// storage stays as it was.
void Data_CannonNull::UpLevelForever() { MyDebug::Log("NULL"); }
void Data_CannonNull::SetLevelCannon(int) { MyDebug::Log("NULL"); }

IntityCannon Data_CannonNull::GetIntityCannon(int) {
  IntityCannon c;
  c.nameCannon = "NULL";
  c.indexCannon = -1;
  c.infoCannon = "NULL";
  c.levelCannonSave = -1;
  c.typeTerrain = kAll;
  // Five zeros each, the same length as in the real rows, so code that reads any of the five
  // positions stays in range.
  c.damage = c.speedGun = c.ranger = c.hp = std::vector<float>(5, 0.f);
  c.moneyUpNormal = {2, 2, 2};
  return c;
}

// Never answers nullptr: an unknown number gets the null object, so callers can use the result
// without a test. Each call makes a new object owned by the caller. Levels live in storage under
// the kind's key, so two objects of one kind see the same level.
std::unique_ptr<Data_Cannon_Parent> Sub_DataCannon::GetDataCannon(int indexCannon) {
  switch (indexCannon) {
    case 1:
      return std::make_unique<Data_Cannon1>();
    case 2:
      return std::make_unique<Data_Cannon2>();
    case 3:
      return std::make_unique<Data_Cannon3>();
    case 4:
      return std::make_unique<Data_Cannon4>();
    case 5:
      return std::make_unique<Data_Cannon5>();
    case 6:
      return std::make_unique<Data_Cannon6>();
    case 7:
      return std::make_unique<Data_Cannon7>();
    case 8:
      return std::make_unique<Data_Cannon8>();
    case 9:
      return std::make_unique<Data_Cannon9>();
    case 10:
      return std::make_unique<Data_Cannon10>();
    // The item cannon's number lies outside the run 1 to 10, so code that loops over that run does
    // not meet it.
    case 106:
      return std::make_unique<Data_CannonItem6>();
    default:
      return std::make_unique<Data_CannonNull>();
  }
}

// The temporary object lives until the end of the statement, which is long enough because the new
// level goes to storage. UpgradeCannon(2) on a fresh game stores 0 under that kind's key, and a
// later GetLevelCannon(2) reads it through another object.
void Sub_DataCannon::UpgradeCannon(int indexCannon) { GetDataCannon(indexCannon)->UpLevelForever(); }
// Sets the level outright instead of adding to it, so repeating the call with the same number
// changes nothing more.
void Sub_DataCannon::SetLevelCannon(int indexCannon, int level) { GetDataCannon(indexCannon)->SetLevelCannon(level); }
int Sub_DataCannon::GetLevelCannon(int indexCannon) { return GetDataCannon(indexCannon)->GetLevelCannon(); }
