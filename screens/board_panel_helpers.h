#pragma once
// Small steps the pre-battle board's panels share: the click sound, numbers as shown, texts and
// effects replayed in place.
#include <string>

#include "engine/handle.h"
#include "engine/object.h"

class TextInObj;

namespace board_panel {

/// The board's click, or its refusal when `notOk`.
void Play(bool notOk);
/// `v` as the panels show it: no trailing zeros.
std::string Number(float v);
/// Sets the text when the label is there.
void SetText(const engine::Ref<TextInObj>& t, const std::string& s);
/// An effect shown again plays from its start (its own timer hides it).
void Restart(const engine::Ref<engine::GameObject>& o);
/// Moves `effect` over `where` (keeping its own depth) and plays it from its start.
void PlaceOn(engine::GameObject* effect, engine::GameObject* where);

}  // namespace board_panel
