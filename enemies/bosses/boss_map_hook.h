#pragma once
// The battle's one boss-map hook (run first at every wave start). Each boss controller of a map
// takes it when it starts; a second owner replacing a live one is logged, since only one such boss
// per map is supported.
#include <functional>

#include "engine/object.h"

/// Sets the hook to `fn` owned by `owner`; logs when another live owner held it.
void SetBossMapHook(const engine::Component* owner, std::function<void()> fn);
/// Clears the hook when `owner` holds it.
void ClearBossMapHook(const engine::Component* owner);
