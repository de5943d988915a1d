#pragma once
// The map screen's cloud backup: its opening button, the profile and backup board and the backup
// confirmation board.
#include "engine/object.h"

namespace scenes {

/// Adds the opening button, both boards (hidden) and, when the scene has none, the tap dispatcher
/// over `camera`.
void AddBackUpBoard(engine::GameObject* camera);

}  // namespace scenes
