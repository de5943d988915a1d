#pragma once
// The battle's autosave and load-wave board (scenes/battle_save_board.cpp).
#include "engine/object.h"

class Sub_SaveScene;

namespace scenes {

/// The autosave writer, its controller, the restorer and the load-wave board, on the interface in
/// front of the end boards. Call after the information texts are built (it takes their autosave
/// label).
Sub_SaveScene* BuildSaveBoard(engine::GameObject* interfaceRoot);

}  // namespace scenes
