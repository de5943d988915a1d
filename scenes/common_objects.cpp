#include "scenes/common_objects.h"

#include "app/flow/load_scene_start.h"
#include "app/ui/event_button.h"
#include "engine/event_system.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/world.h"
#include "text/text_in_obj.h"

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

TextInObj* AddMenuText(const std::string& name, engine::GameObject* parent, engine::Vector3 pos, int fontSize,
                       int order) {
  auto* o = engine::World::Get().CreateObject(name, parent);
  o->transform.localPosition = pos;
  auto* t = o->AddComponent<engine::TextRenderer>();
  t->fontSize = fontSize;
  t->sortingOrder = order;
  return o->AddComponent<TextInObj>();
}

engine::GameObject* AddMenuButton(const std::string& name, engine::GameObject* parent, engine::Vector3 pos,
                                  engine::Vector2 size, int order, std::vector<TypePobup> allowed) {
  auto* b = engine::World::Get().CreateObject(name, parent);
  b->transform.localPosition = pos;
  auto* sr = b->AddComponent<engine::SpriteRenderer>();
  sr->sprite = name;
  sr->size = size;
  sr->sortingOrder = order;
  b->AddComponent<engine::BoxCollider2D>()->size = size;
  b->AddComponent<DataStateTouchInObj>();
  auto* button = b->AddComponent<Event_Button>();
  button->typeClick = TypeClick::ClickUp;
  button->lisEfxWhenChoosed = {{TypeDisplayEfxWhenChoosed::ChangeSizeScale, TypeHoldEfxWhenChoosed::AutoOff}};
  button->arrCanTypeClick = std::move(allowed);
  button->srThis = sr;
  return b;
}

}  // namespace scenes
