#include "scenes/title_widgets.h"

#include "app/event_button.h"
#include "app/move_obj_to_pos.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/world.h"
#include "text/text_in_obj.h"

namespace scenes {

using engine::GameObject;
using engine::World;

TextInObj* AddTitleText(const std::string& name, GameObject* parent, engine::Vector3 pos, int fontSize, int order) {
  GameObject* o = World::Get().CreateObject(name, parent);
  o->transform.localPosition = pos;
  auto* t = o->AddComponent<engine::TextRenderer>();
  t->fontSize = fontSize;
  t->sortingOrder = order;
  return o->AddComponent<TextInObj>();
}

GameObject* AddTitleButton(const std::string& name, GameObject* parent, engine::Vector3 pos, engine::Vector2 size,
                           const std::string& label, int order, std::vector<TypePobup> allowed) {
  GameObject* b = World::Get().CreateObject(name, parent);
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
  TextInObj* text = AddTitleText("Label", b, {0, 0, 0}, 30, order + 1);
  text->SetTexGizmos(label);
  button->texThis = text->GetComponent<engine::TextRenderer>();
  return b;
}

GameObject* AddSlidingBoard(const std::string& name, GameObject* parent, engine::Vector3 origin, engine::Vector3 target,
                            engine::Vector2 size, int order) {
  GameObject* board = World::Get().CreateObject(name, parent, false);
  board->transform.localPosition = origin;
  auto* back = board->AddComponent<engine::SpriteRenderer>();
  back->sprite = name;
  back->size = size;
  back->color = {0.16f, 0.2f, 0.3f, 0.96f};
  back->sortingOrder = order;
  board->AddComponent<engine::BoxCollider2D>()->size = size;
  board->AddComponent<MoveObjToPos>()->posTarget = target;
  return board;
}

}  // namespace scenes
