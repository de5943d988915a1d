/*
 * Turns taps on the tutorial's anchors into game actions and step advances. Tutorial_ClickNotBox
 * keeps the shared press flag and runs its bound actions on release, while the two cannon anchors
 * wait a moment through DeplayCheckOk and then call ClickOkay. Other components act for the
 * player, selecting the hero or pressing the first cannon button. DirectSprite and
 * TutorialFollowMapPoint carry map points over to the tutorial layer, the first when shown and the
 * second each frame.
 */
#include "battle/intro/tutorial_steps.h"

#include <limits>

#include "app/geometry/geometry.h"
#include "app/geometry/static_function.h"
#include "battle/intro/tutorial_play_game.h"
#include "cannons/cannon_parts.h"
#include "cannons/choose_obj_on_to_play_put_map.h"
#include "cannons/creat_obj.h"
#include "cannons/info_cannon_choosed.h"
#include "engine/input.h"
#include "engine/world.h"
#include "heroes/hero_move.h"
#include "heroes/sub_hero.h"

using engine::GameObject;
using engine::Input;
using engine::Vector2;
using engine::Vector3;

namespace {
constexpr float kCheckDelay = 0.05f;  // lets the tap's own effects (selection, placing) land first
constexpr float kArrowPart = 0.6f;    // the arrow's length is its distance to the slot / this

bool IsCannon(const GameObject* o) { return o->name.find("Cannon_") != std::string::npos; }

// The cannons standing on the map (active objects tagged "deadly" named as cannons).
std::vector<GameObject*> CannonsOnMap() {
  std::vector<GameObject*> out;
  for (GameObject* o : engine::World::Get().FindAllWithTag("deadly"))
    if (IsCannon(o)) out.push_back(o);
  return out;
}
}  // namespace

// ---- Tutorial_ClickNotBox ----

void Tutorial_ClickNotBox::Update() {
  // Checked while held too, so sliding out of range before letting go cancels the press: with
  // range 1, ending 0.6 away counts and 1.0 away does not. In range, but with a required cannon
  // not yet selected, the flag keeps its last value.
  if (Input::GetMouseButtonDown(0) || Input::GetMouseButton(0)) {
    if (const engine::Camera* c = cam.Get()) {
      const Vector3 s = Input::mousePosition();
      const Vector3 p = c->ScreenToWorldPoint({s.x, s.y, 0});
      const float d = Vector2::Distance(Vector2(p), Vector2(transform().Position()));
      if (d >= rangerCheckClik)
        Tutorial_PlayGame::isTutorialClickOk = false;
      else if (!isCheckClickCannon || InfoCannonChoosed::objCannonChoosed)
        Tutorial_PlayGame::isTutorialClickOk = true;
    }
  }
  // On a release frame with the button no longer held the block above is skipped, so the flag from
  // the last held frame decides.
  if (!Input::GetMouseButtonUp(0) || !Tutorial_PlayGame::isTutorialClickOk) return;
  for (const BoundAction& a : evenClick) a.Invoke();
  if (isCheckClickCannon && InfoCannonChoosed::objCannonChoosed) gameObject->SetActive(false);
}

// ---- TutorialBtnChooseCannon ----

TutorialBtnChooseCannon::TutorialBtnChooseCannon() {
  RegisterMethod("ChooseCannonUnder", [this] { ChooseCannonUnder(); });
  RegisterMethod("ChooseThis", [this] { ChooseThis(); });
  RegisterMethod("DeplayCheckOk", [this] {
    if (InfoCannonChoosed::control)
      if (Tutorial_PlayGame* t = tutoScript.Get()) t->ClickOkay();
  });
}

void TutorialBtnChooseCannon::ChooseCannonUnder() {
  Cannon_Control_Base* best = nullptr;
  float bestDistance = std::numeric_limits<float>::max();
  const Vector2 here(transform().Position());
  for (GameObject* o : CannonsOnMap()) {
    const float d = Vector2::Distance(Vector2(o->transform.Position()), here);
    auto* control = o->GetComponent<Cannon_Control_Base>();
    // Both limits are strict: with cannons 0.8 and 0.3 away the one at 0.3 wins, and one exactly
    // rangerFindCannon away is out of reach. Objects without the control component are passed
    // over.
    if (control && d < rangerFindCannon && d < bestDistance) {
      best = control;
      bestDistance = d;
    }
  }
  if (best) best->ChooseThisCannon();
}

void TutorialBtnChooseCannon::ChooseThis() { Invoke("DeplayCheckOk", kCheckDelay); }

// ---- Tutorial_PosPutCannon ----

Tutorial_PosPutCannon::Tutorial_PosPutCannon() {
  RegisterMethod("ChooseThis", [this] { ChooseThis(); });
  RegisterMethod("DeplayCheckOk", [this] {
    // One step whatever stands on the map: a cannon already placed is the step done, else the
    // slot button's creator makes the one the player meant to place.
    if (CannonsOnMap().empty())
      if (CreatObjBase* creator = creatObjScript.Get()) creator->CreatCannonTutorial(transform().Position());
    if (Tutorial_PlayGame* t = tutoScript.Get()) t->ClickOkay();
  });
}

void Tutorial_PosPutCannon::ChooseThis() { Invoke("DeplayCheckOk", kCheckDelay); }

// ---- Tutorial_StepClickBtnMachineGun ----

Tutorial_StepClickBtnMachineGun::Tutorial_StepClickBtnMachineGun() {
  RegisterMethod("WhenClickCannon", [this] { WhenClickCannon(); });
}

void Tutorial_StepClickBtnMachineGun::Awake() {
  if (!instan) instan = this;
}

void Tutorial_StepClickBtnMachineGun::WhenClickCannon() {
  ChooseObjOnToPlayPutMap* choose = chooseObjScript.Get();
  GameObject* parent = traParentBtnCannon.Get();
  // The first child of the bar is taken as the button to press, so the order of the bar's children
  // decides which cannon is dragged.
  GameObject* first = parent ? parent->transform.GetChild(0) : nullptr;
  if (choose && first) choose->ObjBtnChoosed(first);
}

// ---- DirectSprite ----

void DirectSprite::OnEnable() {
  GameObject* slot = posPutCannon.Get();
  GameObject* from = posBtn.Get();
  GameObject* pic = arrow.Get();
  const engine::Camera* move = camMove.Get();
  const engine::Camera* ui = camUI.Get();
  if (!slot || !from || !pic || !move || !ui) return;
  const Vector3 screen = move->WorldToScreenPoint(slot->transform.Position());
  Vector3 target = ui->ScreenToWorldPoint({screen.x, screen.y, 0});
  target.z = 0;
  const Vector3 start = from->transform.Position();
  // h is half the way: from (0, 0) to (6, 8) the distance is 10, h is 5, dir is (0.6, 0.8) and mid
  // is (3, 4). If both points coincide, h is 0 and mid stays at the target, which avoids a
  // division by zero.
  const float h = Vector2::Distance(Vector2(start), Vector2(target)) / 2;
  Vector3 mid = target;
  if (h > 0) {
    const Vector2 dir = (Vector2(target) - Vector2(start)) / (2 * h);
    mid = {start.x + dir.x * h, start.y + dir.y * h, 0};
  }
  // Placed before scaling, because the length comes from the picture's own distance to the target:
  // 5 / 0.6 is about 8.3 in the example above.
  pic->transform.SetPosition(mid);
  // The picture is one unit long and points along its local y: stretched to reach five sixths of
  // the way on each side of the middle, and turned from "up" to the heading.
  Static_Function::ScaleObjFlowTarget(pic->transform, kArrowPart, target);
  pic->transform.SetRotationZ(GetAnglePlugin::AngleFromObjToPos(from, target));
}

// ---- TutorialChooseHero ----

TutorialChooseHero::TutorialChooseHero() {
  RegisterMethod("ChooseHero", [this] { ChooseHero(); });
}

void TutorialChooseHero::ChooseHero() {
  if (Sub_Hero* hero = Sub_Hero::instan.Get())
    if (HeroCheckChoosed* check = hero->heroCheckChooseScript.Get()) check->ChooseThis();
}

// ---- TutorialFollowMapPoint ----

void TutorialFollowMapPoint::LateUpdate() {
  const Tutorial_PlayGame* t = tutoScript.Get();
  const GameObject* p = mapPoint.Get();
  if (!t || !p) return;
  const Vector3 at = t->PosCovertToCamUI(p->transform.Position());
  // Only x and y come from the converted point; the anchor keeps its own depth in the tutorial
  // layer.
  transform().SetPosition({at.x, at.y, transform().Position().z});
}
