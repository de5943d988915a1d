/*
 * Builds the basic pieces of the battle interface: plain objects, sprites, centred texts and
 * tappable buttons. Texts and buttons start from the same object helper, which puts them on the
 * interface layer, while the sprite helper adds a renderer to an object the caller already has.
 * Nothing is cached here, and the placement controller is looked up by name on each call.
 */
#include "scenes/battle_ui_parts.h"

#include "cannons/choose_obj_on_to_play_put_map.h"
#include "engine/physics.h"
#include "engine/world.h"
#include "scenes/battle_ui.h"

namespace scenes::battle_ui {

engine::GameObject* AddUiObject(const std::string& name, engine::GameObject* parent, engine::Vector3 pos, bool active) {
  engine::GameObject* o = engine::World::Get().CreateObject(name, parent, active);
  o->layer = kInterfaceLayer;  // set before any collider registers with its layer
  o->transform.localPosition = pos;
  return o;
}

engine::SpriteRenderer* AddUiSprite(engine::GameObject* o, const std::string& sprite, engine::Vector2 size, int order,
                                    engine::Color color) {
  auto* sr = o->AddComponent<engine::SpriteRenderer>();
  sr->sprite = sprite;
  sr->size = size;
  sr->color = color;
  sr->sortingLayerName = "UI";
  // Higher orders draw on top within this sorting layer: the battle bar's lock at 21 covers its
  // slot's picture at 20.
  sr->sortingOrder = order;
  return sr;
}

// A z of exactly 0 counts as no depth given and becomes -0.01; -1 or 0.5 passes through unchanged.
TextInObj* AddUiText(const std::string& name, engine::GameObject* parent, engine::Vector3 pos, int fontSize, int order,
                     engine::TextAnchor anchor) {
  // Slightly in front of its holder, so the text widget keeps the depth it was given.
  engine::GameObject* o = AddUiObject(name, parent, {pos.x, pos.y, pos.z == 0 ? -0.01f : pos.z});
  auto* t = o->AddComponent<engine::TextRenderer>();
  t->fontSize = fontSize;
  t->sortingLayerName = "UI";
  t->sortingOrder = order;
  t->anchor = anchor;
  // Numbers change width with every value; they keep their font size instead of fitting it.
  auto* widget = o->AddComponent<TextInObj>();
  widget->typeFixSizeTex = TextInObj::TypeFixSize::none;
  return widget;
}

Event_Button* AddUiButton(const std::string& name, engine::GameObject* parent, engine::Vector3 pos,
                          engine::Vector2 size, int order, engine::Component* target, const std::string& action,
                          std::vector<TypePobup> allowed) {
  engine::GameObject* b = AddUiObject(name, parent, pos);
  // The object's name also picks the picture, so renaming a button changes its sprite key too.
  auto* sr = AddUiSprite(b, "UI/" + name, size, order);
  b->AddComponent<engine::BoxCollider2D>()->size = size;
  b->AddComponent<DataStateTouchInObj>();
  auto* button = b->AddComponent<Event_Button>();
  button->typeClick = TypeClick::ClickUp;
  button->lisEfxWhenChoosed = {{TypeDisplayEfxWhenChoosed::ChangeSizeScale, TypeHoldEfxWhenChoosed::AutoOff}};
  button->arrCanTypeClick = std::move(allowed);
  button->srThis = sr;
  // With a null target the event list gets no entry here, and the button is still built and
  // returned.
  if (target) button->myEvent.push_back(BoundAction{target, action, {}});
  return button;
}

ChooseObjOnToPlayPutMap* PlacementController() {
  engine::GameObject* o = engine::World::Get().Find("ChooseObjOnToPlayPutMap", true);
  // Null also when the object exists without the component, so check the result before use.
  return o ? o->GetComponent<ChooseObjOnToPlayPutMap>() : nullptr;
}

}  // namespace scenes::battle_ui
