#pragma once
// Small steps the pre-battle board's panels share: effects replayed in place (the click, numbers
// and texts are screens/board_text.h).
#include "engine/handle.h"
#include "engine/object.h"

namespace board_panel {

/// An effect shown again plays from its start (its own timer hides it).
void Restart(const engine::Ref<engine::GameObject>& o);
/// Moves `effect` over `where` (keeping its own depth) and plays it from its start.
void PlaceOn(engine::GameObject* effect, engine::GameObject* where);

}  // namespace board_panel
