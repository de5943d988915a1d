/*
 * Builds a battle button with its caption and, one unit below it, a status panel that starts
 * hidden. Both hang under one holder on the battle interface. The PlayerOld component on the
 * button is handed the background, the caption and the status text, so later changes to them need
 * no lookup by name.
 */
#include "scenes/player_old_button.h"

#include "data/player_old.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/world.h"
#include "scenes/battle_ui.h"
#include "scenes/common_objects.h"
#include "text/text_in_obj.h"

namespace scenes {

namespace {

// Right under the top bar's speed and pause buttons, clear of the offer badges beside them.
constexpr engine::Vector3 kButtonPos{6.35f, 2.45f, -0.5f};
constexpr engine::Vector2 kOldButtonSize{4.4f, 0.9f};

void PutOnLayer(engine::GameObject* o, int layer) {
  o->layer = layer;
  for (engine::GameObject* child : o->transform.Children()) PutOnLayer(child, layer);
}

}  // namespace

void AddPlayerOldButton() {
  auto& w = engine::World::Get();
  // On the battle interface the button keeps its place and size while the battle camera zooms.
  engine::GameObject* ui = w.Find("BattleInterface", true);
  engine::GameObject* holder = w.CreateObject("PlayerOld", ui);
  engine::GameObject* button = w.CreateObject("BtnPlayerOld", holder);
  button->transform.localPosition = kButtonPos;
  auto* bg = button->AddComponent<engine::SpriteRenderer>();
  bg->sprite = "BtnPlayerOld";
  bg->size = kOldButtonSize;
  bg->sortingOrder = 40;
  button->AddComponent<engine::BoxCollider2D>()->size = kOldButtonSize;
  auto* old = button->AddComponent<PlayerOld>();
  old->srBgBtn = bg;
  old->colorClick = {0.7f, 0.7f, 0.7f, 1};

  engine::GameObject* label = w.CreateObject("Label", button);
  auto* text = label->AddComponent<engine::TextRenderer>();
  text->sortingOrder = 41;
  text->fontSize = 30;
  auto* caption = label->AddComponent<TextInObj>();
  old->texNameBtn = caption;
  FitToWidth(caption, kOldButtonSize.x * kLabelRoom);

  engine::GameObject* panel = w.CreateObject("StatusPlayerOld", holder, false);
  // Centre at y 2.45 - 1.0 = 1.45. The panel is a sibling of the button, not its child, so hiding
  // the button does not hide it.
  panel->transform.localPosition = kButtonPos - engine::Vector3{0, 1.0f, 0};
  engine::GameObject* status = w.CreateObject("TexStatus", panel);
  auto* statusText = status->AddComponent<engine::TextRenderer>();
  statusText->sortingOrder = 41;
  statusText->fontSize = 26;
  old->texStatus = status->AddComponent<TextInObj>();
  // Must stay last: the walk reaches only objects that exist by now. With no interface found, the
  // layers are left as created.
  if (ui) PutOnLayer(holder, kInterfaceLayer);
}

}  // namespace scenes
