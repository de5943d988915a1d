// Puts the enemies' statics back to their values at app start, for a fresh run in the same process.
// Add a line here for every static of this folder that a run changes.
#include "enemies/enemy_move_parent.h"
#include "enemies/enemy_terrain_move.h"
#include "engine/run_reset.h"

namespace {

void ResetEnemiesStatics() {
  Enemy_Move_Parent::ResetRunState();
  Enemy_Land_Move::ResetRoadChoice();
  Enemy_Sea_Move::ResetRoadChoice();
  Enemy_Fly_Move::ResetRoadChoice();
}

const engine::RunReset kEnemiesRunReset("enemies", &ResetEnemiesStatics);

}  // namespace
