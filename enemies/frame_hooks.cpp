// What the enemies hand to the frame below them, registered when the program starts: the frame
// never includes the enemies, so they register themselves with it here, as their run-state resets
// are registered in run_resets.cpp. The game library is linked whole (see CMakeLists.txt), so
// these registrations run although nothing refers to this file.
#include "app/flow/scene_teardown.h"
#include "enemies/enemy_move_parent.h"

namespace {

// The road start points whose arrow was shown belong to the unloaded scene.
void ClearEnemiesSceneStatics() { Enemy_Move_Parent::lisPosDelay.clear(); }

const SceneTeardown kEnemiesTeardown("enemies", &ClearEnemiesSceneStatics);

}  // namespace
