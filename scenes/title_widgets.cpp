/*
 * Assembles title-screen texts, buttons and boards from the shared menu helpers and engine
 * components. The button and board builders return the root object, while the text builder returns
 * the widget.
 */
#include "scenes/title_widgets.h"

#include "app/motion/move_obj_to_pos.h"
#include "app/ui/event_button.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/world.h"
#include "scenes/common_objects.h"
#include "text/text_in_obj.h"

namespace scenes {

using engine::GameObject;
using engine::World;

TextInObj* AddTitleText(const std::string& name, GameObject* parent, engine::Vector3 pos, int fontSize, int order) {
  return AddMenuText(name, parent, pos, fontSize, order);
}

GameObject* AddTitleButton(const std::string& name, GameObject* parent, engine::Vector3 pos, engine::Vector2 size,
                           const std::string& label, int order, std::vector<TypePobup> allowed) {
  GameObject* b = AddMenuButton(name, parent, pos, size, order, std::move(allowed));
  // The label is drawn one order above its button: a button at 10 gets its text at 11, so the
  // sprite does not cover it.
  TextInObj* text = AddMenuText("Label", b, {0, 0, 0}, 30, order + 1);
  text->SetTexGizmos(label);
  b->GetComponent<Event_Button>()->texThis = text->GetComponent<engine::TextRenderer>();
  return b;
}

GameObject* AddSlidingBoard(const std::string& name, GameObject* parent, engine::Vector3 origin, engine::Vector3 target,
                            engine::Vector2 size, int order) {
  GameObject* board = World::Get().CreateObject(name, parent, false);
  board->transform.localPosition = origin;
  auto* back = board->AddComponent<engine::SpriteRenderer>();
  // The object's name doubles as its sprite key, so renaming a board also changes its picture.
  back->sprite = name;
  back->size = size;
  back->sortingOrder = order;
  board->AddComponent<engine::BoxCollider2D>()->size = size;
  AddDimBehind(board, order);
  board->AddComponent<MoveObjToPos>()->posTarget = target;
  return board;
}

}  // namespace scenes
