// What the meta screens hand to the frame below them, registered when the program starts: the
// frame never includes the screens, so they register themselves with it here, as their run-state
// resets are registered in run_resets.cpp. The game library is linked whole (see CMakeLists.txt),
// so these registrations run although nothing refers to this file.
#include "app/flow/scene_teardown.h"
#include "screens/map_to_select.h"
#include "screens/sub_ui_select_begin_play.h"

namespace {

// The pre-battle board's and the branch maps' events hold handlers of the unloaded scene.
void ClearScreensSceneStatics() {
  Sub_UISelectBeginPlay::deleWhenAppear.Clear();
  MapToSelect::deleOffSprPlayMapBranch.Clear();
}

const SceneTeardown kScreensTeardown("screens", &ClearScreensSceneStatics);

}  // namespace
