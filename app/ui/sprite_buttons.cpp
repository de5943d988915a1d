/*
 * Switches buttons between a usable and an unusable state. The index overloads reduce to the
 * TypeBtn ones, which write the sprite and the collider separately; the timed locks run one shared
 * routine, each kind under its own handle so it can be restarted. CheckOnOffBtn does the same for
 * a whole button, without a timer.
 */
#include "app/ui/sprite_buttons.h"

#include "text/text_in_obj.h"

namespace {
constexpr float kLockSeconds = 0.1f;
}

ChangeSpriteBtn::ChangeSpriteBtn() {
  // Scene bindings reach the lock routines by name, also before a hidden button has woken.
  RegisterMethod("SetSpriteAndBoxOffOnAuto", [this] { SetSpriteAndBoxOffOnAuto(); });
  RegisterMethod("SetSpriteThisOffOnAuto", [this] { SetSpriteThisOffOnAuto(); });
  RegisterMethod("SetBoxThisOffOnAuto", [this] { SetBoxThisOffOnAuto(); });
}

engine::SpriteRenderer* ChangeSpriteBtn::Sprite() {
  // Looked up on demand, so the setters also work before any start-up step has run; without the
  // component they do nothing.
  if (!srThis) srThis = GetComponent<engine::SpriteRenderer>();
  return srThis.Get();
}

engine::BoxCollider2D* ChangeSpriteBtn::Box() {
  if (!box2DThis) box2DThis = GetComponent<engine::BoxCollider2D>();
  return box2DThis.Get();
}

void ChangeSpriteBtn::SetSpriteThis(TypeBtn type) {
  if (auto* sr = Sprite()) sr->sprite = type == TypeBtn::CanClick ? sprBtnThis.sprCanClick : sprBtnThis.sprCanNotClick;
}

void ChangeSpriteBtn::SetSpriteThis(int indexClick) {
  // Testing against 0 rather than 1 makes negative odd numbers count as odd too: -1 % 2 is -1.
  SetSpriteThis(indexClick % 2 != 0 ? TypeBtn::CanNotClick : TypeBtn::CanClick);
}

void ChangeSpriteBtn::SetBoxThis(TypeBtn type) {
  if (auto* box = Box()) box->SetEnabled(type == TypeBtn::CanClick);
}

void ChangeSpriteBtn::SetBoxThis(int indexClick) {
  SetBoxThis(indexClick % 2 != 0 ? TypeBtn::CanNotClick : TypeBtn::CanClick);
}

void ChangeSpriteBtn::SetSpriteAndBoxThis(TypeBtn type) { SetSpriteAndBoxThis(type, type); }

void ChangeSpriteBtn::SetSpriteAndBoxThis(TypeBtn typeSpr, TypeBtn typeBox) {
  SetSpriteThis(typeSpr);
  SetBoxThis(typeBox);
}

void ChangeSpriteBtn::SetSpriteAndBoxThis(int indexClick) { SetSpriteAndBoxThis(indexClick, indexClick); }

void ChangeSpriteBtn::SetSpriteAndBoxThis(int indexClickSpr, int indexClickBox) {
  SetSpriteThis(indexClickSpr);
  SetBoxThis(indexClickBox);
}

void ChangeSpriteBtn::SetSpriteAndBoxOffOnAuto() {
  // The old routine must stop first. With locks at 0 and 0.06 s it would otherwise unlock at 0.1
  // s, not 0.16 s.
  corSpriteBoxOffOnAuto.Stop();
  corSpriteBoxOffOnAuto = StartCoroutine(LockIE(true, true));
}

void ChangeSpriteBtn::SetSpriteThisOffOnAuto() {
  corOffOnSpriteAuto.Stop();
  corOffOnSpriteAuto = StartCoroutine(LockIE(true, false));
}

void ChangeSpriteBtn::SetBoxThisOffOnAuto() {
  corOffOnBoxAuto.Stop();
  corOffOnBoxAuto = StartCoroutine(LockIE(false, true));
}

engine::Routine ChangeSpriteBtn::LockIE(bool sprite, bool box) {
  if (sprite) SetSpriteThis(TypeBtn::CanNotClick);
  if (box) SetBoxThis(TypeBtn::CanNotClick);
  co_await engine::WaitForSeconds(kLockSeconds);
  // The unlock sets CanClick whatever the state was before the lock, so a button that was already
  // off comes out usable.
  if (sprite) SetSpriteThis(TypeBtn::CanClick);
  if (box) SetBoxThis(TypeBtn::CanClick);
}

void CheckOnOffBtn::OnOffBtn(bool isOn) {
  if (auto* box = boxBtn.Get()) box->SetEnabled(isOn);
  const float c = isOn ? 1.f : 0.5f;
  for (const auto& t : arrTexNameBtn)
    if (auto* tex = t.Get()) tex->SetColorText(c, c, c, 1);
  // The whole colour is replaced, alpha included, so a sprite's own tint is not kept.
  for (const auto& s : arrSrBtn)
    if (auto* sr = s.Get()) sr->color = {c, c, c, 1};
}
