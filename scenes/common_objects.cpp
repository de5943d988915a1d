#include "scenes/common_objects.h"

#include "app/load_scene_start.h"
#include "engine/event_system.h"
#include "engine/render.h"
#include "engine/world.h"

namespace scenes {

engine::GameObject* AddMainCamera(float orthographicSize) {
  auto* cam = engine::World::Get().CreateObject("Main Camera");
  cam->tag = "MainCamera";
  cam->transform.localPosition = {0, 0, -10};
  cam->AddComponent<engine::Camera>()->orthographicSize = orthographicSize;
  return cam;
}

engine::GameObject* AddEventSystem() {
  auto* es = engine::World::Get().CreateObject("EventSystem");
  es->AddComponent<engine::EventSystem>();
  es->AddComponent<KillDuplicateEventSystem>();
  return es;
}

engine::GameObject* AddLabel(const std::string& name, const std::string& text, engine::Vector3 pos, int fontSize) {
  auto* o = engine::World::Get().CreateObject(name);
  o->transform.localPosition = pos;
  auto* t = o->AddComponent<engine::TextRenderer>();
  t->text = text;
  t->fontSize = fontSize;
  t->sortingOrder = 10;
  return o;
}

}  // namespace scenes
