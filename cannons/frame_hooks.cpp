// What the cannons hand to the frame below them, registered when the program starts: the frame
// never includes the cannons, so they register themselves with it here, as their run-state resets
// are registered in run_resets.cpp. The game library is linked whole (see CMakeLists.txt), so
// these registrations run although nothing refers to this file.
#include "app/flow/scene_teardown.h"
#include "cannons/choose_obj_on_to_play_put_map.h"

namespace {

// The placement's drag events hold handlers of the unloaded scene's objects.
void ClearCannonsSceneStatics() {
  ChooseObjOnToPlayPutMap::deleWhenMoveMouse.Clear();
  ChooseObjOnToPlayPutMap::deleWhenCancel.Clear();
}

const SceneTeardown kCannonsTeardown("cannons", &ClearCannonsSceneStatics);

}  // namespace
