// Puts the special-mode statics back to their values at app start, for a fresh run in the same
// process. Add a line here for every static of this folder that a run changes.
#include "battle/modes/call_enemy_drop_soldier.h"
#include "battle/modes/castle.h"
#include "engine/run_reset.h"

namespace {

void ResetModesStatics() {
  CallEnemySeaDropSoldierAppear::ResetRunState();
  CallEnemyFlyDropSoldierAppear::ResetRunState();
  CastleBlood::ResetRunState();
}

const engine::RunReset kModesRunReset("battle_modes", &ResetModesStatics);

}  // namespace
