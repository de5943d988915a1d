// Puts the cannons' statics back to their values at app start, for a fresh run in the same process.
// Add a line here for every static of this folder that a run changes.
#include "cannons/choose_obj_on_to_play_put_map.h"
#include "cannons/info_cannon_choosed.h"
#include "engine/run_reset.h"

namespace {

void ResetStatics() {
  CheckCannonChangPos::ResetRunState();
  ChooseObjOnToPlayPutMap::isPuttingObj = false;
  ChooseObjOnToPlayPutMap::deleWhenMoveMouse.Clear();
  ChooseObjOnToPlayPutMap::deleWhenCancel.Clear();
}

const engine::RunReset kRunReset("cannons", &ResetStatics);

}  // namespace
