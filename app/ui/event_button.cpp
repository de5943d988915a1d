/*
 * Turns mouse presses and releases into button taps and plays the look each tap gives.
 * CheckClickPobup samples the mouse every frame and hands a tap kind to the Event_Button under the
 * pointer, which gates it, counts it, starts the matching effect and, on the last tap of its
 * sequence, runs its bound actions. The buttons share objChoosedFirstTime, which tells a button
 * that another one was tapped in between. Awake has to run before the first tap, since it finds
 * the components the effects work on and derives the number of taps needed.
 */
#include "app/ui/event_button.h"

#include <algorithm>
#include <cmath>

#include "app/geometry/static_function.h"
#include "app/services/sound_service.h"
#include "app/ui/save_position.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/world.h"

using engine::Color;
using engine::GameObject;

namespace {
constexpr Color kTouchWhite{1, 1, 1, 1};
constexpr Color kTouchGray{0.5f, 0.5f, 0.5f, 1};
}  // namespace

// ---- BoundAction ----

void BoundAction::Invoke() const {
  engine::Component* c = target.Get();
  if (!c) return;
  if (!c->CallMethod(methodName, arg))
    engine::Log("button action: no method '" + methodName + "' on '" + c->gameObject->name + "'");
}

// ---- DataStateTouchInObj ----

std::array<Color, 2> DataStateTouchInObj::GetArrColor(int) const { return {kTouchWhite, kTouchGray}; }

std::array<std::string, 2> DataStateTouchInObj::GetArrSpr(int n) const {
  return n == 1 ? std::array<std::string, 2>{spr1_1, spr1_2} : std::array<std::string, 2>{spr2_1, spr2_2};
}

GameObject* DataStateTouchInObj::GetObj(int n) const { return n == 1 ? obj1.Get() : obj2.Get(); }

// ---- Event_Button ----

engine::Ref<GameObject> Event_Button::objChoosedFirstTime;

// The reference is static and outlives any single button, so a new run has to clear it explicitly.
void Event_Button::ResetRunState() { objChoosedFirstTime.Reset(); }

void Event_Button::Awake() {
  dSScript = GetComponent<DataStateTouchInObj>();
  srThis = GetComponent<engine::SpriteRenderer>();
  // Two entries with None as the second still mean a single tap. Otherwise the list size is the
  // tap count: two real effects need two taps, and an empty list gives 0, which the first tap
  // already meets (1 >= 0).
  bool secondIsNone =
      lisEfxWhenChoosed.size() == 2 && lisEfxWhenChoosed[1].typeDisplay == TypeDisplayEfxWhenChoosed::None;
  targetTouch = secondIsNone ? 1 : static_cast<int>(lisEfxWhenChoosed.size());
  // BoundAction finds methods by name, so these two must be registered before another button's
  // actions can call them on this one.
  RegisterMethod("OffEfxThis", [this] { OffEfxThis(); });
  RegisterMethod("ForceOnButtonEffect", [this] { ForceOnButtonEffect(); });
}

// Showing the button again brings back full opacity, but a selected sprite or a changed scale
// stays as it was.
void Event_Button::OnEnable() { ForceOnButtonEffect(); }

bool Event_Button::isCanClick() const {
  if (arrCanTypeClick.empty()) return true;
  TypePobup top = ControlClickPobup::GetPobupDisplaying();
  return std::find(arrCanTypeClick.begin(), arrCanTypeClick.end(), top) != arrCanTypeClick.end();
}

void Event_Button::OnClick(TypeClick type) {
  if (!isCanClick()) return;
  bool fits = type == typeClick || (typeClick == TypeClick::ClickUp && type == TypeClick::ClickUpNowSortDisplayEfx);
  if (!fits) return;
  ++indexTouch;
  // Another button tapped in between starts this one's sequence again.
  if (indexTouch > 1 && objChoosedFirstTime.Get() != gameObject) indexTouch = 1;
  ShowEfxWhenShoosed(indexTouch);
  // With targetTouch 2 the first tap only shows effect 1; the second shows effect 2 and runs the
  // actions. The count returns to 0 before the actions run, so they find the sequence already
  // finished.
  if (indexTouch >= targetTouch) {
    indexTouch = 0;
    RunActions();
    PlayClick();
  }
  objChoosedFirstTime = gameObject;
}

void Event_Button::RunActions() {
  // Copies: an action may rebind or destroy this button.
  auto off = eventOffEfxButton;
  auto mine = myEvent;
  for (const BoundAction& a : off) a.Invoke();
  for (const BoundAction& a : mine) a.Invoke();
}

void Event_Button::PlayClick() {
  if (!isOnSound) return;
  std::shared_ptr<engine::AudioClip> clip = clipClick;
  // The button's own clip wins over the scene's default; with neither, the tap is silent.
  if (!clip)
    if (auto* holder = GetAudioClip::instan.Get()) clip = holder->click;
  if (clip) Sub_Sound::PlaySoundSingleStatic(clip, false);
}

// The label changes only in alpha and keeps its hue, while the child sprite is also set back to
// white.
void Event_Button::SetLabelAlpha(float a) {
  if (auto* t = texThis.Get()) t->color.a = a;
  if (auto* c = srChild.Get()) c->color = Color{1, 1, 1, a};
}

void Event_Button::SetSprite(const std::string& name) {
  if (auto* s = srThis.Get()) s->sprite = name;
}

void Event_Button::SetColor(const Color& c) {
  if (auto* s = srThis.Get()) s->color = c;
}

void Event_Button::MoveMarker(int n, bool save) {
  auto* data = dSScript.Get();
  // No effect data, or no marker for this tap, means nothing moves. Saving comes last so that
  // SavePosThis runs with the marker already on the button.
  GameObject* marker = data ? data->GetObj(n) : nullptr;
  if (!marker) return;
  marker->SetActive(true);
  Static_Function::SetPositionTra(marker->transform, transform(), true);
  if (!save) return;
  if (auto* keep = marker->GetComponent<SavePos>()) keep->SavePosThis();
}

void Event_Button::ShowEfxWhenShoosed(int n) {
  // Tap numbers start at 1. With an empty effect list the first tap stops here, so it runs the
  // actions without any change of look.
  if (n < 1 || n > static_cast<int>(lisEfxWhenChoosed.size())) return;
  const TypeEfxWhenChoosed& efx = lisEfxWhenChoosed[static_cast<size_t>(n - 1)];
  if (auto* t = texThis.Get()) t->color.a = 1;
  if (auto* c = srChild.Get()) c->color = kTouchWhite;
  bool autoOff = efx.typeHold == TypeHoldEfxWhenChoosed::AutoOff;
  auto* data = dSScript.Get();
  switch (efx.typeDisplay) {
    case TypeDisplayEfxWhenChoosed::None:
      break;
    case TypeDisplayEfxWhenChoosed::ChangeSprite:
      if (!data) break;
      if (!autoOff) {
        SetSprite(data->GetArrSpr(n)[1]);
      } else {
        // A restore still pending from an earlier tap would cut this one short: with taps at 0 and
        // 0.1 s, the rest sprite would return at 0.2 s instead of 0.3 s.
        corAutoSpriteIE.Stop();
        corAutoSpriteIE = StartCoroutine(AutoSpriteIE(data->GetArrSpr(n)));
      }
      break;
    case TypeDisplayEfxWhenChoosed::ChangeColor:
      if (!autoOff) {
        SetColor(kTouchGray);
      } else {
        corAutoColorIE.Stop();
        corAutoColorIE = StartCoroutine(AutoColorIE({kTouchWhite, kTouchGray}));
      }
      break;
    case TypeDisplayEfxWhenChoosed::ChangePosObj:
      MoveMarker(n, false);
      break;
    case TypeDisplayEfxWhenChoosed::ChangePosObjSave:
      MoveMarker(n, true);
      break;
    case TypeDisplayEfxWhenChoosed::ChangeSizeScale:
      if (!data) break;
      if (!autoOff) {
        StartCoroutine(ScaleIE1(data->sizeScaleClick, data->speedClick, nullptr));
      } else {
        corAutoScale.Stop();
        corAutoScale = StartCoroutine(AutoScaleIE(data->sizeScaleClick, data->sizeScaleDefault, data->speedClick));
      }
      break;
    case TypeDisplayEfxWhenChoosed::ChangSizeAndColor:
      if (!data) break;
      if (!autoOff) {
        // When held, this effect marks the selected button with white and OffEfxThis turns it
        // gray, the reverse of ChangeColor, where gray is the selected look.
        SetColor(kTouchWhite);
        StartCoroutine(ScaleIE1(data->sizeScaleClick, data->speedClick, [this] { SetColor(kTouchWhite); }));
      } else {
        corAutoScale.Stop();
        corAutoScale = StartCoroutine(AutoScaleIE(data->sizeScaleClick, data->sizeScaleDefault, data->speedClick));
        corAutoColorIE.Stop();
        corAutoColorIE = StartCoroutine(AutoColorIE({kTouchWhite, kTouchGray}));
      }
      break;
  }
}

void Event_Button::OffEfxThis() {
  SetLabelAlpha(0.3f);
  auto* data = dSScript.Get();
  // Goes through every configured effect, whichever tap was shown last. With two ChangeSprite
  // entries, the rest sprite of the second is the one that remains.
  for (size_t i = 0; i < lisEfxWhenChoosed.size(); ++i) {
    int n = static_cast<int>(i) + 1;
    switch (lisEfxWhenChoosed[i].typeDisplay) {
      case TypeDisplayEfxWhenChoosed::ChangeSprite:
        if (data) SetSprite(data->GetArrSpr(n)[0]);
        break;
      case TypeDisplayEfxWhenChoosed::ChangeColor:
        SetColor(kTouchWhite);
        break;
      case TypeDisplayEfxWhenChoosed::ChangeSizeScale:
        if (data) StartCoroutine(ScaleIE2(data->sizeScaleDefault, data->speedClick, nullptr));
        break;
      case TypeDisplayEfxWhenChoosed::ChangSizeAndColor:
        SetColor(kTouchGray);
        if (data) StartCoroutine(ScaleIE2(data->sizeScaleDefault, data->speedClick, [this] { SetColor(kTouchGray); }));
        break;
      default:
        break;  // markers stay where they are
    }
  }
}

void Event_Button::ForceOnButtonEffect() {
  // The button's own sprite turns white only if there is a label; without one, just the child
  // sprite is touched.
  if (auto* t = texThis.Get()) {
    t->color.a = 1;
    SetColor(kTouchWhite);
  }
  if (auto* c = srChild.Get()) c->color = kTouchWhite;
}

// Hangs the child under the button's own parent while the scale changes, because a child inherits
// the scale of its parent. traParent keeps the parent it was found under for AttachChild.
void Event_Button::DetachChild() {
  GameObject* child = traChildNotScale.Get();
  if (!child) return;
  traParent = child->transform.Parent();
  child->transform.SetParent(transform().Parent(), true);
}

void Event_Button::AttachChild() {
  GameObject* child = traChildNotScale.Get();
  if (!child) return;
  child->transform.SetParent(traParent.Get(), true);
}

// Both axes follow the x scale. From 1 to 0.8 at speed 0.05 the steps are 0.95, 0.9, 0.85 and 0.8,
// so the fourth call returns true. The speed must be above 0, or a phase that has not yet reached
// its target never ends.
bool Event_Button::StepScale(float target, float speed) {
  float s = engine::Mathf::MoveTowards(transform().localScale.x, target, speed);
  transform().localScale = {s, s, 1};
  if (std::fabs(s - target) > 0.01f) return false;
  transform().localScale = {target, target, 1};
  return true;
}

// The phases step inline rather than in sub-routines: a finished sub-routine hands back control
// only in the next frame, which would add a frame to every phase.
engine::Routine Event_Button::ScaleIE1(float target, float speed, std::function<void()> end) {
  DetachChild();
  while (!StepScale(target, speed)) co_await engine::NextFrame();
  // The callback runs with the exact target scale in place, before the child goes back under the
  // button.
  if (end) end();
  AttachChild();
}

engine::Routine Event_Button::ScaleIE2(float target, float speed, std::function<void()> end) {
  DetachChild();
  while (!StepScale(target, speed)) co_await engine::NextFrame();
  if (end) end();
  AttachChild();
}

// Shrinking, pausing and growing back share one detach and one attach, so the child stays out of
// the button's scale for the whole press.
engine::Routine Event_Button::AutoScaleIE(float click, float rest, float speed) {
  DetachChild();
  while (!StepScale(click, speed)) co_await engine::NextFrame();
  co_await engine::NextFrame();  // the pressed size holds for one frame
  co_await engine::NextFrame();
  while (!StepScale(rest, speed)) co_await engine::NextFrame();
  AttachChild();
}

engine::Routine Event_Button::AutoSpriteIE(std::array<std::string, 2> sprites) {
  SetSprite(sprites[1]);
  // Waits in real time, so the flash also ends while the game speed is 0.
  co_await engine::WaitForSecondsRealtime(0.2f);
  SetSprite(sprites[0]);
}

engine::Routine Event_Button::AutoColorIE(std::array<Color, 2> colors) {
  SetColor(colors[1]);
  co_await engine::WaitForSecondsRealtime(0.2f);
  SetColor(colors[0]);
}

// ---- CheckClickPobup ----

engine::Vector3 CheckClickPobup::PointerWorld() const {
  engine::Camera* cam = arrCameraCheck.empty() ? nullptr : arrCameraCheck.front().Get();
  engine::Vector3 screen = engine::Input::mousePosition();
  // With no camera the raw screen position is used, and the 0.5 limit in Update then measures
  // pixels instead of world units.
  return cam ? cam->ScreenToWorldPoint(screen) : screen;
}

void CheckClickPobup::Update() {
  using engine::Input;
  if (Input::GetMouseButtonDown(0)) {
    timeCheck = 0;
    posMoseDown = PointerWorld();
    Dispatch(TypeClick::ClickDown);
  }
  if (Input::GetMouseButton(0)) timeCheck += engine::Time::deltaTime;
  if (Input::GetMouseButtonUp(0)) {
    engine::Vector3 up = PointerWorld();
    // A release 0.5 units or more away from the press counts as a drag and sends nothing; depth is
    // ignored. Near the press point, the default timeUpNow makes 0.3 s a quick release and 0.7 s a
    // ClickUp.
    if (engine::Vector2::Distance(engine::Vector2(up), engine::Vector2(posMoseDown)) < 0.5f)
      Dispatch(timeCheck > timeUpNow ? TypeClick::ClickUp : TypeClick::ClickUpNowSortDisplayEfx);
  }
}

void CheckClickPobup::Dispatch(TypeClick type) {
  engine::Vector3 screen = engine::Input::mousePosition();
  for (const auto& ref : arrCameraCheck) {
    engine::Camera* cam = ref.Get();
    if (!cam) continue;
    engine::Ray ray = cam->ScreenPointToRay(engine::Vector2(screen));
    // The game's cameras look straight along the depth axis, so the 2D ray through the pointer
    // is the point under it; of several shapes there the engine's pick rule decides.
    GameObject* target = nullptr;
    // 2D shapes take precedence: the 3D ray is cast only if no 2D collider lies under the pointer.
    // A camera that finds neither leaves the tap to the next one in the list.
    if (engine::Collider2D* c = engine::Physics2D::PickAtPoint(engine::Vector2(ray.origin))) {
      target = c->gameObject;
    } else if (engine::Physics::Raycast(ray, hit)) {
      target = hit.collider->gameObject;
    } else {
      continue;
    }
    // The first camera that finds anything decides: an object without a button swallows the tap.
    if (auto* button = target->GetComponent<Event_Button>()) button->OnClick(type);
    return;
  }
}
