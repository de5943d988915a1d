#include "scenes/player_old_button.h"

#include "data/player_old.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/world.h"
#include "text/text_in_obj.h"

namespace scenes {

void AddPlayerOldButton() {
  auto& w = engine::World::Get();
  engine::GameObject* holder = w.CreateObject("PlayerOld");
  engine::GameObject* button = w.CreateObject("BtnPlayerOld", holder);
  button->transform.localPosition = {5.5f, 3.6f, -0.5f};
  auto* bg = button->AddComponent<engine::SpriteRenderer>();
  bg->sprite = "BtnPlayerOld";
  bg->size = {4.4f, 0.9f};
  bg->sortingOrder = 40;
  button->AddComponent<engine::BoxCollider2D>()->size = {4.4f, 0.9f};
  auto* old = button->AddComponent<PlayerOld>();
  old->srBgBtn = bg;
  old->colorClick = {0.7f, 0.7f, 0.7f, 1};

  engine::GameObject* label = w.CreateObject("Label", button);
  label->AddComponent<engine::TextRenderer>()->sortingOrder = 41;
  old->texNameBtn = label->AddComponent<TextInObj>();

  engine::GameObject* panel = w.CreateObject("StatusPlayerOld", holder, false);
  panel->transform.localPosition = {5.5f, 2.5f, -0.5f};
  engine::GameObject* status = w.CreateObject("TexStatus", panel);
  status->AddComponent<engine::TextRenderer>()->sortingOrder = 41;
  old->texStatus = status->AddComponent<TextInObj>();
}

}  // namespace scenes
