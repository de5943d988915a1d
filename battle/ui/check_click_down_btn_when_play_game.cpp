#include "battle/ui/check_click_down_btn_when_play_game.h"

#include "battle/intro/tutorial_play_game.h"
#include "battle/ui/battle_bar.h"
#include "cannons/choose_obj_on_to_play_put_map.h"
#include "cannons/info_cannon_choosed.h"
#include "engine/input.h"
#include "engine/physics.h"
#include "heroes/sub_hero.h"

using engine::Input;
using engine::Vector2;

namespace {
// The ground where cannons and items may be put down is placement data, not a tap target: a tap
// there is a tap on the map.
int TapMask() { return engine::Physics2D::DefaultRaycastLayers & ~engine::LayerMask::GetMask("PutCannon"); }
}  // namespace

void CheckClickDownBtnWhenPlayGame::Awake() {
  isChangPosCannon = false;
  ChooseObjOnToPlayPutMap::isPuttingObj = false;
  CheckCannonChangPos::isChangingPositionCannon = false;
}

engine::Vector3 CheckClickDownBtnWhenPlayGame::PointerInUi() const {
  const engine::Vector3 screen = Input::mousePosition();
  if (auto* cam = cameraUI.Get()) return cam->ScreenToWorldPoint(screen);
  return screen;
}

void CheckClickDownBtnWhenPlayGame::Update() {
  if (ChooseObjOnToPlayPutMap::isPuttingObj || isChangPosCannon) {
    if (Input::GetMouseButtonDown(0)) isPressTaken = false;
    return;
  }
  if (Input::GetMouseButtonDown(0)) {
    posMoseDown = PointerInUi();
    isPressTaken = OnClick(TypeClick::ClickDown);
  }
  if (Input::GetMouseButtonUp(0) && Vector2::Distance(PointerInUi(), posMoseDown) < 0.5f) {
    // A tap that drops an armed hero skill is not a tap on the open map.
    const Sub_Hero* hero = Sub_Hero::instan.Get();
    if (!OnClick(TypeClick::ClickUp) && !(hero && hero->isActionSkillHero))
      if (auto* list = ControlMoveBuyLisItem::instan.Get()) list->MoveBtnBuyItem();
  }
}

bool CheckClickDownBtnWhenPlayGame::OnClick(TypeClick type) {
  const Vector2 screen = Input::mousePosition();
  engine::Collider2D* hit = nullptr;
  for (engine::Camera* cam : {cameraUI.Get(), engine::Camera::main()}) {
    if (!cam) continue;
    // Orthographic cameras look straight along the depth axis: the 2D cast along the ray's
    // direction tests the point under the pointer.
    const engine::Ray ray = cam->ScreenPointToRay(screen);
    if (auto h = engine::Physics2D::Raycast(Vector2(ray.origin), Vector2(ray.direction), engine::Physics2D::Infinity,
                                            TapMask())) {
      hit = h.collider;
      break;
    }
  }
  if (hit) {
    engine::GameObject* obj = hit->gameObject;
    CheckResetChooseCannon(obj);
    if (auto* button = obj->GetComponent<Event_Button>()) button->OnClick(type);
    return true;
  }
  ResetChooseCannon();
  if (auto* board = Sub_BoardHerroChoosed::instan.Get())
    if (board->IsOff()) board->OffNotNeedCheck();
  return false;
}

void CheckClickDownBtnWhenPlayGame::CheckResetChooseCannon(engine::GameObject* objClickNew) {
  if (!objClickNew || engine::LayerMask::LayerToName(objClickNew->layer) != "Cannon") return;
  if (objClickOld && objClickOld.Get() != objClickNew) {
    ResetChooseCannon();
    objClickOld.Reset();
    return;
  }
  objClickOld = objClickNew;
}

void CheckClickDownBtnWhenPlayGame::ResetChooseCannon() {
  if (Tutorial_PlayGame::IsTutorialPlayGame() && !Tutorial_PlayGame::isTutorialClickOk) return;
  InfoCannonChoosed::ResetCannonChoosed();
}
