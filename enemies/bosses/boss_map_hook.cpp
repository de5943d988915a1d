/*
 * Installs and removes the new-wave hook and remembers who holds it, so a late clear from a
 * replaced boss leaves its successor's hook in place.
 */
#include "enemies/bosses/boss_map_hook.h"

#include "battle/sub_game_play.h"
#include "engine/log.h"

namespace {
// Compared by address only and never read through.
const engine::Component* hookOwner = nullptr;
}

void SetBossMapHook(const engine::Component* owner, std::function<void()> fn) {
  auto& hook = Sub_GamePlay::acWhenNewWaveForBossMap30;
  if (hook.IsSet() && hookOwner && hookOwner != owner)
    engine::Log("boss-map hook: " + owner->gameObject->name + " replaces the hook of another boss");
  hook.Set(owner, std::move(fn));
  hookOwner = owner;
}

void ClearBossMapHook(const engine::Component* owner) {
  if (hookOwner != owner) return;
  Sub_GamePlay::acWhenNewWaveForBossMap30.Clear();
  hookOwner = nullptr;
}
