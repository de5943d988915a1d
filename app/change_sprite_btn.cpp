/*
 * Swaps the button sprite by pressed state, finding the renderer on demand.
 */
#include "app/change_sprite_btn.h"

void ChangeSpriteBtn::SetSpriteThis(bool pressed) {
  if (!sr) sr = GetComponent<engine::SpriteRenderer>();
  if (auto* r = sr.Get()) r->sprite = pressed ? sprBtnThis.sprCanNotClick : sprBtnThis.sprCanClick;
}
