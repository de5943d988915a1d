#include "screens/tutorial_choose_map.h"

#include <cmath>

#include "app/flow/control_click_pobup.h"
#include "cannons/data_cannon.h"
#include "data/data_map_exp_star.h"
#include "data/data_money_game.h"
#include "data/tutorial_choose_map_flag.h"
#include "engine/physics.h"
#include "screens/sub_ui_select_begin_play.h"

using engine::GameObject;

namespace {

constexpr int kSteps = 7;
// The unlock steps; the second confirms it, and has ended only once the cannon is owned.
constexpr int kStepUnlock = 2;
constexpr int kStepConfirmUnlock = 3;
constexpr int kStepItem = 5;

}  // namespace

void TutorialHand::Update() {
  if (!isClick) {
    frame = 0;
    gameObject->transform.localScale = {scaleRest, scaleRest, 1};
    return;
  }
  // A press every 0.6 s: the hand dips to 85 % and comes back.
  const float phase = static_cast<float>(frame++ % 30) / 30.f;
  const float s = scaleRest * (1 - 0.15f * std::sin(phase * 3.14159265f));
  gameObject->transform.localScale = {s, s, 1};
}

bool Tutorial_ChooseMap::IsTutorialChooseMap() { return TutorialChooseMapFlag::IsTutorialChooseMap(); }
void Tutorial_ChooseMap::SetTutorialChooseMapFinish() { TutorialChooseMapFlag::SetTutorialChooseMapFinish(); }

Tutorial_ChooseMap::Tutorial_ChooseMap() {
  RegisterMethod("CheckStart", [this] { CheckStart(); });
  RegisterMethod("DelayOnTraHandStart", [this] { DelayOnTraHandStart(); });
}

void Tutorial_ChooseMap::Start() {
  Invoke("CheckStart", 0.2f);
  if (Data_MapExpStar::GetMapMax() <= 2 && IsTutorialChooseMap()) SetBlockers(false);
}

void Tutorial_ChooseMap::OnDestroy() {
  if (instan.Get() == this) instan.Reset();
}

void Tutorial_ChooseMap::SetBlockers(bool on) {
  for (auto& c : listColsBlock)
    if (auto* col = c.Get()) col->SetEnabled(on);
}

void Tutorial_ChooseMap::CheckStart() {
  if (Data_MapExpStar::GetMapMax() > 2 || !IsTutorialChooseMap()) {
    SetTutorialChooseMapFinish();
    SetBlockers(true);
    gameObject->SetActive(false);
    return;
  }
  if (!instan) instan = this;
  SetUp();
  ControlClickPobup::AddPobupDisplayingCheckClick(TypePobup::Tutorial);
  // The board's appearing starts the first step.
  Sub_UISelectBeginPlay::deleWhenAppear.Add(this, [] { ClickOkayStatic(nullptr); });
  if (auto* hand = traHand.Get()) hand->SetActive(false);
  Invoke("DelayOnTraHandStart", 4);
}

void Tutorial_ChooseMap::Update() {
  // Until the first step moves it, the hand stays over the map to play, which the strip may
  // still be gliding into view.
  if (indexNext >= 0) return;
  GameObject* hand = traHand.Get();
  GameObject* map = posMapToPlay.Get();
  if (!hand || !map) return;
  const engine::Vector3 p = map->transform.Position();
  hand->transform.SetPosition({p.x, p.y - 0.35f, hand->transform.Position().z});
}

void Tutorial_ChooseMap::DelayOnTraHandStart() {
  // Only while no step has moved the hand yet: it points at the first map where it stands.
  if (indexNext >= 0) return;
  if (auto* hand = traHand.Get()) hand->SetActive(true);
  if (auto* a = aniHand.Get()) a->isClick = true;
}

void Tutorial_ChooseMap::SetUp() {
  lisActionTutorial.clear();
  // Each step: its mask, then the hand.
  lisActionTutorial.push_back([this] {
    SetOnOnlyClick(objOnlyClickMachineGun);
    corMoveHand.Stop();
    corMoveHand = StartCoroutine(PlaceHand(posBtnMachineGun, 2));
  });
  lisActionTutorial.push_back([this] {
    SetOnOnlyClick(objOnlyClickSlow);
    MoveHandToPos(posBtnSlow, 0.2f);
  });
  lisActionTutorial.push_back([this] {
    CoverUnlockPrice();
    SetOnOnlyClick(objOnlyClickUnlockOrUp);
    MoveHandToPos(posUnlockOrUpCannon, 0.2f);
  });
  lisActionTutorial.push_back([this] {
    CoverUnlockPrice();
    SetOnOnlyClick(objOnlyClickUnlockOrUp);
    MoveHandToPos(posUnlockOrUpCannon, 0.2f);
  });
  lisActionTutorial.push_back([this] {
    SetOnOnlyClick(objOnlyClickSlow);
    MoveHandToPos(posBtnSlow, 0.1f);
  });
  lisActionTutorial.push_back([this] {
    SetOnOnlyClick(objOnlyClickItem);
    MoveHandToPos(posUseItem, 0.2f);
  });
  lisActionTutorial.push_back([this] {
    SetOnOnlyClick(objOnlyClickPlay);
    MoveHandToPos(posBtnPlay, 0.2f);
  });
}

void Tutorial_ChooseMap::CoverUnlockPrice() const {
  // The unlock is the tutorial's lesson, not a test of the balance: a player whose first battle
  // paid too little (or who lost it) is given what is missing.
  if (Sub_DataCannon::GetLevelCannon(indexCannonUnlock) >= 0) return;
  const int price = Sub_DataCannon::GetDataCannon(indexCannonUnlock)->GetIntityCannon(-1).moneyUpSave;
  const int missing = price - Data_MoneyGame::GetQuarn();
  if (missing > 0) Data_MoneyGame::AddQuarn(missing, nullptr);
}

void Tutorial_ChooseMap::SetOnOnlyClick(const engine::Ref<GameObject>& mask) {
  for (auto* m :
       {&objOnlyClickMachineGun, &objOnlyClickSlow, &objOnlyClickUnlockOrUp, &objOnlyClickItem, &objOnlyClickPlay})
    if (GameObject* o = m->Get()) o->SetActive(false);
  if (GameObject* o = mask.Get()) o->SetActive(true);
}

void Tutorial_ChooseMap::ClickOkayStatic(GameObject* tapped) {
  if (auto* t = instan.Get()) t->ClickOkay(tapped);
}

GameObject* Tutorial_ChooseMap::StepTarget(int index) const {
  static const int kTargets[kSteps] = {0, 1, 2, 2, 1, 3, 4};
  const engine::Ref<GameObject>* targets[] = {&posBtnMachineGun, &posBtnSlow, &posUnlockOrUpCannon, &posUseItem,
                                              &posBtnPlay};
  if (index < 0 || index >= kSteps) return nullptr;
  return targets[kTargets[index]]->Get();
}

bool Tutorial_ChooseMap::StepDone(int index, GameObject* tapped) const {
  if (index < 0) return true;  // the board appeared
  GameObject* target = StepTarget(index);
  if (target && tapped != target) return false;
  if (index == kStepConfirmUnlock) return Sub_DataCannon::GetLevelCannon(indexCannonUnlock) >= 0;
  return true;
}

void Tutorial_ChooseMap::ClickOkay(GameObject* tapped) {
  if (lisActionTutorial.empty()) return;
  if (!StepDone(indexNext, tapped)) {
    // The step's tap did not do what it teaches (another element, or an unlock that was not
    // paid): the step stays, with its hand and mask.
    if (indexNext >= 0 && indexNext < kSteps) RunStep(indexNext);
    return;
  }
  indexNext += 1;
  // A slow cannon owned already (its unlock paid on an earlier visit that did not finish the
  // tutorial): the tap that chose it put it in a slot, so the unlock and slot steps are done. Its
  // button now offers a paid upgrade, which the tutorial must not lead to.
  if (indexNext == kStepUnlock && Sub_DataCannon::GetLevelCannon(indexCannonUnlock) >= 0) indexNext = kStepItem;
  if (indexNext < kSteps) {
    RunStep(indexNext);
    return;
  }
  Finish();
}

void Tutorial_ChooseMap::RunStep(int index) {
  if (index >= 0 && index < static_cast<int>(lisActionTutorial.size())) lisActionTutorial[static_cast<size_t>(index)]();
}

void Tutorial_ChooseMap::Finish() {
  ControlClickPobup::OffPobup(TypePobup::Tutorial);
  SetTutorialChooseMapFinish();
  if (instan.Get() == this) instan.Reset();
  SetBlockers(true);
  SetOnOnlyClick({});
  lisActionTutorial.clear();
  Sub_UISelectBeginPlay::deleWhenAppear.RemoveOwner(this);
  gameObject->SetActive(false);
}

void Tutorial_ChooseMap::MoveHandToPos(const engine::Ref<GameObject>& target, float delay) {
  corMoveHand.Stop();
  if (GameObject* hand = traHand.Get()) hand->SetActive(true);
  corMoveHand = StartCoroutine(WalkHand(target, delay));
}

engine::Routine Tutorial_ChooseMap::PlaceHand(engine::Ref<GameObject> target, float delay) {
  if (GameObject* hand = traHand.Get()) hand->SetActive(false);
  co_await engine::WaitForSeconds(delay);
  GameObject* hand = traHand.Get();
  GameObject* to = target.Get();
  if (!hand) co_return;
  if (to) {
    const engine::Vector3 p = to->transform.Position();
    hand->transform.SetPosition({p.x, p.y, hand->transform.Position().z});
  }
  hand->SetActive(true);
  if (auto* a = aniHand.Get()) a->isClick = true;
}

engine::Routine Tutorial_ChooseMap::WalkHand(engine::Ref<GameObject> target, float delay) {
  co_await engine::WaitForSeconds(delay);
  while (true) {
    GameObject* hand = traHand.Get();
    GameObject* to = target.Get();
    if (!hand || !to) co_return;
    const engine::Vector3 at = hand->transform.Position();
    const engine::Vector3 goal{to->transform.Position().x, to->transform.Position().y, at.z};
    const float dx = goal.x - at.x, dy = goal.y - at.y;
    const float d = std::sqrt(dx * dx + dy * dy);
    if (d <= 0.1f) break;
    if (auto* a = aniHand.Get()) a->isClick = false;
    const float step = std::min(speedMoveHand, d);
    hand->transform.SetPosition({at.x + dx / d * step, at.y + dy / d * step, at.z});
    co_await engine::NextFrame();
  }
  if (auto* a = aniHand.Get()) a->isClick = true;
}
