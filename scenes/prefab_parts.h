#pragma once
// Tiny object builders several prefab files share: a child object, a plain sprite, the clip of a
// scrolling window, and the fault report of a template reader.
#include <string>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/render.h"
#include "engine/world.h"

namespace scenes {

/// A child `name` of `parent` (shown unless `active` is false).
inline engine::GameObject* MakeChild(engine::GameObject* parent, const std::string& name, bool active = true) {
  return engine::World::Get().CreateObject(name, parent, active);
}

/// A shown child `name` of `parent` at local `pos` (z 0).
inline engine::GameObject* MakeChildAt(const std::string& name, engine::GameObject* parent, engine::Vector2 pos = {}) {
  engine::GameObject* o = engine::World::Get().CreateObject(name, parent);
  o->transform.localPosition = {pos.x, pos.y, 0};
  return o;
}

/// A sprite renderer on `o` drawing `sprite` at `size` world units and sorting `order` (default layer).
inline engine::SpriteRenderer* AttachSprite(engine::GameObject* o, const std::string& sprite, engine::Vector2 size,
                                            int order) {
  auto* sr = o->AddComponent<engine::SpriteRenderer>();
  sr->sprite = sprite;
  sr->size = size;
  sr->sortingOrder = order;
  return sr;
}

/// Every picture and text below `root` is drawn only inside the list window (its mask).
inline void ClipToWindow(engine::GameObject* root) {
  for (auto* r : root->GetComponentsInChildren<engine::Renderer>(true))
    r->maskInteraction = engine::SpriteMaskInteraction::VisibleInsideMask;
}

/// Records a reader's fault: the field at fault and why; returns false for the caller to pass on.
inline bool FailWith(std::string& field, std::string& why, const std::string& at, const std::string& fault) {
  field = at;
  why = fault;
  return false;
}

}  // namespace scenes
