/*
 * Tracks the input-event objects and a cached handle to the one in use. Awake and OnDestroy
 * maintain the registry, OnEnable and OnDisable the cached choice. current() revalidates that
 * choice at each call.
 */
#include "engine/event_system.h"

#include <algorithm>

#include "engine/world.h"

namespace engine {

namespace {
Ref<EventSystem> inUse;
std::vector<Ref<EventSystem>> registry;
}  // namespace

EventSystem* EventSystem::current() {
  if (!inUse || !inUse->IsActiveAndEnabled()) {
    inUse.Reset();
    for (auto& r : registry)
      if (r && r->IsActiveAndEnabled()) {
        inUse = r;
        break;
      }
  }
  return inUse.Get();
}

std::vector<EventSystem*> EventSystem::All() {
  std::vector<EventSystem*> out;
  for (auto& r : registry)
    if (r) out.push_back(r.Get());
  return out;
}

void EventSystem::Awake() {
  std::erase_if(registry, [](const Ref<EventSystem>& r) { return !r; });
  registry.emplace_back(this);
}

void EventSystem::OnEnable() {
  if (!inUse) inUse = this;
}

// Only clears the handle; the next current() call picks a replacement, the earliest created that
// is enabled.
void EventSystem::OnDisable() {
  if (inUse == this) inUse.Reset();
}

void EventSystem::OnDestroy() {
  if (inUse == this) inUse.Reset();
  std::erase_if(registry, [this](const Ref<EventSystem>& r) { return !r || r.Get() == this; });
}

}  // namespace engine
