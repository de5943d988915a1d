// Puts the statics of the map effects and the enemy strip back to their values at app start, for
// a fresh run in the same process.
#include "battle/map_fx/terrain_mask.h"
#include "battle/ui/sub_infor_enemy.h"
#include "engine/run_reset.h"

namespace {

void ResetMapFxStatics() {
  MaskTerrain::DataMask::indexMesh = 1;
  Sub_InforEnemy::ResetRunState();
}

const engine::RunReset kMapFxRunReset("battle_map_fx", &ResetMapFxStatics);

}  // namespace
