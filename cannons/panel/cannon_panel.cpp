/*
 * Runs the panel of the chosen cannon. A choice is stored in the static InfoCannonChoosed, the
 * display fills in what depends on the choice alone, and the board slides in on the side away from
 * the cannon. From then on the display's Update reads the cannon's data again each frame and
 * rewrites prices, values, health and terrain; once the choice is gone it sends the board away.
 * The buttons reach the cannon's control through the same static selection and leave the panel's
 * texts to the next Update.
 */
#include <algorithm>
#include <cmath>

#include "app/flow/time_scale_in_game.h"
#include "app/motion/move_obj_to_pos.h"
#include "battle/intro/tutorial_play_game.h"
#include "battle/sub_game_play.h"
#include "battle/ui/check_click_down_btn_when_play_game.h"
#include "cannons/cannon_parts.h"
#include "cannons/control/cannon_control_parts.h"
#include "cannons/creat_obj.h"
#include "cannons/info_cannon_choosed.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/world.h"
#include "heroes/hero_board.h"
#include "text/tex.h"
#include "text/text_in_obj.h"

using engine::GameObject;

namespace {

std::string KindName(int kind) {
  switch (kind) {
    case 1:
      return Tex::NameCannonMachineGun();
    case 2:
      return Tex::NameCannonSlow();
    case 3:
      return Tex::NameCannonLaze();
    case 4:
      return Tex::NameCannonRocket();
    case 5:
      return Tex::NameCannonBurnBire();
    case 6:
    case 106:
      return Tex::NameCannonLinghting();
    case 7:
      return Tex::NameCannonSlowBomb();
    case 8:
      return Tex::NameCannonSupportHeart();
    case 9:
      return Tex::NameCannonMultileLaze();
    case 10:
      return Tex::NameCannonMachineLighning();
    default:
      return "";
  }
}

// Appended to the next level's damage by ShowValues; an empty result means that nothing is added.
std::string KindSpecialText(int kind) {
  switch (kind) {
    case 1:
      return Tex::Laze();
    case 3:
      return Tex::X2();
    case 4:
      return Tex::ExplosiveSpread();
    case 5:
      return Tex::Burn();
    case 6:
      return Tex::Ex();
    default:
      return "";
  }
}

// Hides small rounding errors: 12.00003 becomes "12", while 1.25 stays "1.25". Other values keep
// at most six significant digits.
std::string PanelNumber(float v) {
  char buf[32];
  if (std::fabs(v - std::round(v)) < 1e-4f)
    std::snprintf(buf, sizeof buf, "%d", static_cast<int>(std::round(v)));
  else
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
  return buf;
}

void TintText(TextInObj* t, const engine::Color& c) {
  if (t) t->SetColorText(c.r, c.g, c.b, c.a);
}

// Update calls this every frame, so the text is written only when it differs.
void SetPanelText(const engine::Ref<TextInObj>& t, const std::string& s) {
  if (auto* w = t.Get(); w && w->GetTex() != s) w->SetTex(s);
}

// The width is the x scale alone. A negative value would mirror the bar, so it is raised to 0.
void SetWidth(const engine::Ref<GameObject>& bar, float w) {
  if (GameObject* o = bar.Get()) o->transform.localScale.x = std::max(0.f, w);
}

void SetShown(const engine::Ref<GameObject>& o, bool on) {
  if (GameObject* g = o.Get(); g && g->activeSelf() != on) g->SetActive(on);
}

// 0 is fly, 1 is land and any other index is sea. The terrain icons and the terrain buttons count
// in the same order.
bool TerrainFlag(const TypeTerrain& t, int i) { return i == 0 ? t.isFly : i == 1 ? t.isLand : t.isSea; }

}  // namespace

// ---- Selection ----

void InfoCannonChoosed::SetDataCannonChoosed(GameObject* cannon) {
  objCannonChoosed = cannon;
  control = cannon ? cannon->GetComponent<Cannon_Control_Base>() : nullptr;
  cannonData = cannon ? cannon->GetComponent<Cannon_Data_InObj>() : nullptr;
}

// Only the object handle is cleared. control and cannonData keep the last cannon: the tutorial
// case in Update reads cannonData, and Chosen therefore has to test the object first.
void InfoCannonChoosed::ResetCannonChoosed() {
  if (!objCannonChoosed) return;
  if (auto* c = control.Get()) c->OffRanger();
  objCannonChoosed.Reset();
}

// ---- Controller ----

void Cannon_UI_Control_Common::Awake() {
  if (!instan) instan = this;
  cannonDisplayInfoCommon = GetComponent<Cannon_DisplayInformaiton_Common>();
}

void Cannon_UI_Control_Common::Start() {
  if (GameObject* board = moveBoardUI.Get()) board->SetActive(false);
}

void Cannon_UI_Control_Common::ChooseNewCannonOnUI(GameObject* cannon) {
  auto* ui = instan.Get();
  if (!ui || !cannon) return;
  ui->DisplayInforNewCannon(cannon);
  // ResetCannonChoosed does not touch this field, so CannonSelected can still return the last
  // cannon after the choice is cleared.
  ui->cannonSelected = cannon;
}

void Cannon_UI_Control_Common::DisplayInforNewCannon(GameObject* cannon) {
  // The selection has to come first, because the display reads it from InfoCannonChoosed. The
  // board is placed before it is opened, since opening slides it to the posTarget set there.
  InfoCannonChoosed::SetDataCannonChoosed(cannon);
  if (auto* d = cannonDisplayInfoCommon.Get()) d->SetUpWhenChooseNewCannon();
  PlaceBoardBeside(cannon);
  OnOffObjUI(true);
}

// The board is built on the right of the view; a cannon seen on the right half would lie under it,
// so for that cannon the board comes in from the left instead, mirrored about the centre of the
// view. A board open on the other side goes straight to its new side's resting place and slides in.
void Cannon_UI_Control_Common::PlaceBoardBeside(GameObject* cannon) {
  GameObject* board = moveBoardUI.Get();
  auto* slide = board ? board->GetComponent<MoveObjToPos>() : nullptr;
  const engine::Camera* mapCam = engine::Camera::main();
  const engine::Camera* boardCam = board ? engine::Camera::ForLayer(board->layer) : nullptr;
  if (!cannon || !slide || !mapCam || !boardCam) return;
  // The positions of the right side are saved once, before the first change. The lines below
  // overwrite the slide's own fields, and mirroring those again would flip the board back.
  if (!isRightSideTaken) {
    posTargetRight = slide->posTarget;
    posRestRight = slide->posThisWhenNotMove;
    isRightSideTaken = true;
  }
  const float centre = boardCam->transform().Position().x;
  const bool cannonOnRight =
      mapCam->WorldToScreenPoint(cannon->transform.Position()).x > static_cast<float>(engine::Screen::width) / 2;
  auto side = [&](engine::Vector3 p) {
    // Mirrors x about the centre: with the centre at 2, a target at 8 moves to -4, and both are 6
    // away from it.
    if (cannonOnRight) p.x = 2 * centre - p.x;
    return p;
  };
  const engine::Vector3 target = side(posTargetRight);
  // The board is already set for this side, so a slide under way is not disturbed.
  if (target == slide->posTarget) return;
  // The running move is stopped before its positions change, so that it does not go on moving the
  // board afterwards.
  slide->StopCorutineMove();
  slide->posTarget = target;
  slide->posThisWhenNotMove = side(posRestRight);
  // OnOffObjUI compares posToMove with posTarget to see whether the board still has to slide in;
  // set to the resting place, it starts the slide.
  slide->posToMove = slide->posThisWhenNotMove;
  board->transform.SetPosition(slide->posThisWhenNotMove);
}

void Cannon_UI_Control_Common::OnOffObjUI(bool isOn) {
  GameObject* board = moveBoardUI.Get();
  if (!board) return;
  auto* slide = board->GetComponent<MoveObjToPos>();
  if (!slide) {
    if (board->activeSelf() != isOn) board->SetActive(isOn);
    // The cannon panel and the in-battle hero board are never open together.
    if (isOn) Sub_BoardHerroChoosed::OffBoardStatic();
    return;
  }
  // Asked every frame while nothing is chosen: a slide already under way is left to run.
  if (isOn) {
    // Worked out before the move starts, because afterwards the board may already count as open.
    // Repeated calls with an open board thus do not close the hero board again.
    const bool opening = !board->activeSelf() || !(slide->posToMove == slide->posTarget);
    if (!board->activeSelf()) board->SetActive(true);
    if (!(slide->posToMove == slide->posTarget)) slide->StartMove(false, slide->posTarget, nullptr);
    // The cannon panel and the in-battle hero board are never open together.
    if (opening) Sub_BoardHerroChoosed::OffBoardStatic();
  } else if (board->activeSelf() && !(slide->posToMove == slide->posThisWhenNotMove)) {
    slide->StartMoveWithTargetIsPosOrigin(true, nullptr);  // hidden on arrival
  }
}

void Cannon_UI_Control_Common::OnOffObjUICommondStatic(bool isOn) {
  if (auto* ui = instan.Get()) ui->OnOffObjUI(isOn);
}

GameObject* Cannon_UI_Control_Common::CannonSelected() { return instan ? instan->cannonSelected.Get() : nullptr; }

GameObject* Cannon_UI_Control_Common::GetBtnCancelPosCannon() {
  auto* d = cannonDisplayInfoCommon.Get();
  return d ? d->cannonUI.objBtnCancelPos.Get() : nullptr;
}

GameObject* Cannon_UI_Control_Common::GetBtnCancelPosCannonStatic() {
  return instan ? instan->GetBtnCancelPosCannon() : nullptr;
}

// ---- Display ----

int Cannon_DisplayInformaiton_Common::PercentShown(float progress) {
  // Held at 0.99 so that unfinished work never reads 100%. The fraction is cut off: 0.479 gives
  // 47, and 1 gives 99.
  return static_cast<int>(100 * std::clamp(progress, 0.f, 0.99f));
}

// The full widths are read before Update first writes to the bars; after a width of 0 they could
// not be recovered.
void Cannon_DisplayInformaiton_Common::Awake() {
  if (GameObject* b = cannonUI.tra_TimeHoldHellFire.Get()) scaleXTimeHoldHellFire = b->transform.localScale.x;
  if (GameObject* b = cannonUI.tra_TimeUplevel.Get()) scaleXTimeUp = b->transform.localScale.x;
}

void Cannon_DisplayInformaiton_Common::Start() {
  SetPanelText(cannonUI.tex_HellFire, Tex::HellFire());
  // The order has to match the TypeTarget numbers: Update lights the text whose index equals the
  // cannon's mode, and the buttons pass the same 0 to 3.
  const std::string targets[4] = {Tex::TargetNeargest(), Tex::TargetNearExitMost(), Tex::TargetWeakest(),
                                  Tex::TargetStrongest()};
  for (int i = 0; i < 4; ++i) SetPanelText(cannonUI.tex_Target[i], targets[i]);
  for (auto* t : {cannonUI.tex_Name.Get(), cannonUI.tex_XDamage.Get()}) TintText(t, cannonUIData.colorTexNormal);
  TintText(cannonUI.tex_Sell.Get(), cannonUIData.colorTargetCanChoose);
  TintText(cannonUI.tex_Ranger.Get(), cannonUIData.colorTexNormal);
  // The next level's values in green.
  for (auto* t : {cannonUI.tex_DamageUp.Get(), cannonUI.tex_RangerUp.Get(), cannonUI.tex_SpeedUp.Get()})
    if (t) t->SetColorText(0.2f, 0.52f, 0.15f, 1);
  SetPanelText(cannonUI.tex_ChangePosition, Tex::Move());
  SetChoosable(cannonUI.tex_ChangePosition.Get(), true);
  // A negative scaleDefault means the full width was not taken yet; until then ShowRepairAndHealth
  // draws the bar with width 0.
  if (GameObject* b = cannonUI.tra_ScaleHeart.Get(); b && scaleDefault < 0) scaleDefault = b->transform.localScale.x;
}

// Colour and collider change together, so a text in a colour for "not available" takes no taps
// either. dark matters only when can is false.
void Cannon_DisplayInformaiton_Common::SetChoosable(TextInObj* t, bool can, bool dark) {
  if (!t) return;
  TintText(t, can    ? cannonUIData.colorTargetCanChoose
              : dark ? cannonUIData.colorTexUplevelDark
                     : cannonUIData.colorTargetNotChoose);
  if (auto* box = t->gameObject->GetComponent<engine::BoxCollider2D>()) box->SetEnabled(can);
}

void Cannon_DisplayInformaiton_Common::SetUpWhenChooseNewCannon() {
  GameObject* chosen = InfoCannonChoosed::objCannonChoosed.Get();
  if (chosen != objCannonChoosedOld.Get()) {
    // The cannon chosen before gets OffRanger here, since the selection already points to the new
    // one.
    if (GameObject* old = objCannonChoosedOld.Get())
      if (auto* c = old->GetComponent<Cannon_Control_Base>()) c->OffRanger();
    objCannonChoosedOld = chosen;
  }
  auto* control = chosen ? chosen->GetComponent<Cannon_Control_Base>() : nullptr;
  const bool onPower = control && control->typePowerUp != Cannon_GetDataCommond::TypePowerUp::none;
  SetShown(lockMoveObj, onPower);
  SetChoosable(cannonUI.tex_ChangePosition.Get(), !onPower, false);
  cannonData = chosen ? chosen->GetComponent<Cannon_Data_InObj>() : nullptr;
  if (auto* d = cannonData.Get()) {
    SetPanelText(cannonUI.tex_XDamage, Tex::XDamage() + ": " + PanelNumber(d->GetXDamageHellFire()));
    SetPanelText(cannonUI.tex_Name, KindName(d->indexCannonToGetData));
  }
  // ShowTerrain only ever switches these parents on, so those of the previous cannon have to be
  // hidden here.
  for (auto& g : cannonUI.objTerrainParent) SetShown(g, false);
}

void Cannon_DisplayInformaiton_Common::Update() {
  GameObject* chosen = InfoCannonChoosed::objCannonChoosed.Get();
  // A cannon that is inactive in the scene counts as not chosen.
  Cannon_Data_InObj* d = chosen && chosen->ActiveInHierarchy() ? chosen->GetComponent<Cannon_Data_InObj>() : nullptr;
  // From its fifth step the first battle's tutorial explains the panel: it stays up, showing the
  // last chosen cannon, while the tutorial's own taps clear the selection.
  isTutorial = Tutorial_PlayGame::IsTutorialPlayGame() && Tutorial_PlayGame::indexNext > 3;
  if (isTutorial && !d) {
    // Works because clearing the choice leaves cannonData in place. If that cannon is gone or
    // inactive, the panel keeps its last contents.
    d = InfoCannonChoosed::cannonData.Get();
    if (!d || !d->gameObject->ActiveInHierarchy()) return;
  }
  // This branch runs on each frame without a choice, so its calls must bear repetition: the
  // helpers skip what is already set, and the board ignores a request to close while it is
  // closing.
  if (!d) {
    if (GameObject* old = objCannonChoosedOld.Get())
      if (auto* c = old->GetComponent<Cannon_Control_Base>()) c->OffRanger();
    CheckClickDownBtnWhenPlayGame::isChangPosCannon = false;
    SetShown(cannonUI.objBtnCancelPos, false);
    SetWidth(cannonUI.tra_TimeUplevel, 0);
    Cannon_UI_Control_Common::OnOffObjUICommondStatic(false);
    return;
  }
  CheckClickDownBtnWhenPlayGame::isChangPosCannon = d->isChangePosition;
  SetShown(cannonUI.objBtnCancelPos, d->isChangePosition);
  SetPanelText(cannonUI.tex_Sell, Tex::Sell() + " +" + std::to_string(d->GetMoneySell()) + "$");
  const int mode = static_cast<int>(d->GetTypeTargetAttack());
  for (int i = 0; i < 4; ++i)
    TintText(cannonUI.tex_Target[i].Get(),
             i == mode ? cannonUIData.colorTargetCanChoose : cannonUIData.colorTargetNotChoose);
  // The list is tested for emptiness first, because the upper limit of the clamp would be -1
  // otherwise. With four sprites a level of 6 shows the last one, index 3.
  if (auto* sr = cannonUI.sr_LevelNormal.Get(); sr && !cannonUIData.spr_LevelNormal.empty())
    sr->sprite = cannonUIData.spr_LevelNormal[static_cast<size_t>(
        std::clamp(d->GetLevelCannon(), 0, static_cast<int>(cannonUIData.spr_LevelNormal.size()) - 1))];
  if (auto* sr = cannonUI.sr_LevelProCannon.Get(); sr && !cannonUIData.spr_LevelPro.empty())
    sr->sprite = cannonUIData.spr_LevelPro[static_cast<size_t>(
        std::clamp(d->GetLevelProCannon(), 0, static_cast<int>(cannonUIData.spr_LevelPro.size()) - 1))];
  ShowUpgrade(*d);
  ShowValues(*d);
  ShowSpecial(*d);
  ShowRepairAndHealth(*d);
  ShowTerrain(*d);
}

void Cannon_DisplayInformaiton_Common::ShowUpgrade(Cannon_Data_InObj& d) {
  // The bar and its percent both show the progress made, from empty to full.
  const float progress = std::clamp(d.timeUpLevel, 0.f, 1.f);
  // With a full width of 2 and progress 0.25 the bar is 0.5 wide. When no upgrade runs it is
  // empty.
  SetWidth(cannonUI.tra_TimeUplevel, d.GetIsUpLeveling() ? scaleXTimeUp * progress : 0);
  TextInObj* t = cannonUI.tex_UpLevel.Get();
  // One text serves four cases, tested in this order: highest level, no upgrade running, an
  // upgrade that the player can pay to finish now, and an upgrade that shows its percent. The
  // first and the last cannot be tapped.
  if (d.CheckLevelMax(d.GetLevelCannon())) {
    SetPanelText(cannonUI.tex_UpLevel, Tex::LevelMax());
    SetChoosable(t, false);
  } else if (!d.GetIsUpLeveling()) {
    const int price = d.GetMoneyUpLevel();
    SetPanelText(cannonUI.tex_UpLevel, Tex::UpLevel() + " - " + std::to_string(price) + "$");
    // The price stays visible without enough money; only the colour and the collider change.
    SetChoosable(t, Sub_GamePlay::IsCompareMoneyBigger(price));
  } else if (Sub_GamePlay::IsCompareMoneyBigger(d.GetMoneyUpNow())) {
    SetPanelText(cannonUI.tex_UpLevel, Tex::UpNow() + " - " + std::to_string(d.GetMoneyUpNow()) + "$");
    SetChoosable(t, true);
  } else {
    SetPanelText(cannonUI.tex_UpLevel, Tex::PercentUp() + ": " + std::to_string(PercentShown(progress)) + "%");
    SetChoosable(t, false);
  }
}

void Cannon_DisplayInformaiton_Common::ShowValues(Cannon_Data_InObj& d) {
  const int up = d.GetLevelCannonUp();
  SetPanelText(cannonUI.tex_Damage, PanelNumber(d.GetDamage(-1)));
  SetPanelText(cannonUI.tex_Ranger, PanelNumber(d.GetRangerShort(-1)));
  SetPanelText(cannonUI.tex_Speed, PanelNumber(d.GetSpeedGun(-1)));
  SetPanelText(cannonUI.tex_RangerUp, PanelNumber(d.GetRangerShort(up)));
  SetPanelText(cannonUI.tex_SpeedUp, PanelNumber(d.GetSpeedGun(up)));
  std::string damageUp = PanelNumber(d.GetDamage(up));
  const std::string special = KindSpecialText(d.indexCannonToGetData);
  // From next level 3 on, a kind with a special text gets it behind the number: damage 40 for kind
  // 5 becomes "40+" followed by the burn text.
  if (up > 2 && !special.empty()) damageUp += "+" + special;
  SetPanelText(cannonUI.tex_DamageUp, damageUp);
  const engine::Color& c = d.isHellfiring ? cannonUIData.colorTexDamageHellFire : cannonUIData.colorTexNormal;
  TintText(cannonUI.tex_Damage.Get(), c);
  TintText(cannonUI.tex_Speed.Get(), c);
}

void Cannon_DisplayInformaiton_Common::ShowSpecial(Cannon_Data_InObj& d) {
  TextInObj* t = cannonUI.tex_HellFire.Get();
  // At level 0 the special attack is not offered: the bar is empty and the text takes no taps.
  if (d.GetLevelCannon() <= 0) {
    SetPanelText(cannonUI.tex_HellFire, Tex::HellFire());
    SetWidth(cannonUI.tra_TimeHoldHellFire, 0);
    SetChoosable(t, false);
  } else if (d.TimeHoldHellFire > 1) {
    // TimeHoldHellFire counts as a percentage of the full width: 50 with a full width of 2 gives
    // 1, so the bar shrinks as the value falls.
    SetWidth(cannonUI.tra_TimeHoldHellFire, d.TimeHoldHellFire * scaleXTimeHoldHellFire / 100);
    SetPanelText(cannonUI.tex_HellFire, Tex::HellFiring());
    SetChoosable(t, false);
    TintText(cannonUI.tex_XDamage.Get(), cannonUIData.colorTexDamageHellFire);
  } else {
    TintText(cannonUI.tex_XDamage.Get(), cannonUIData.colorTexNormal);
    // The limit lies just under 100 so that a sum of small steps that misses 100 by rounding still
    // counts as ready. Below it the percent is cut to a whole number: 99.5 shows as 99%.
    const bool ready = d.isCanClickHellfire || d.GetPersentHellFire() >= 99.99f;
    SetWidth(cannonUI.tra_TimeHoldHellFire, ready ? scaleXTimeHoldHellFire : 0);
    SetPanelText(cannonUI.tex_HellFire,
                 ready ? Tex::HellFire()
                       : Tex::HellFire() + " " + std::to_string(static_cast<int>(d.GetPersentHellFire())) + "%");
    SetChoosable(t, ready);
  }
  SetShown(cannonUI.objBtnAutoHellfireOn, d.GetIsAutoHellFire());
  SetShown(cannonUI.objBtnAutoHellfireOff, !d.GetIsAutoHellFire());
}

void Cannon_DisplayInformaiton_Common::ShowRepairAndHealth(Cannon_Data_InObj& d) {
  // At least 1, so the division for the health bar below cannot be by zero.
  const float full = std::max(1.f, d.GetHeartDefault());
  const float heart = d.GetHeart();
  TextInObj* t = cannonUI.tex_FixHeart.Get();
  // Damage of up to about one percent does not offer a repair: with a full health of 200, 199
  // counts as whole and 197 does not.
  if (heart < full * 0.99f) {
    const int price = d.GetMoneyFixHeartToDisplay();
    SetPanelText(cannonUI.tex_FixHeart, price > 0 ? "  -" + std::to_string(price) + "$" : "");
    // A price of 0 or less leaves the text blank and closed to taps.
    SetChoosable(t, price > 0);
  } else {
    SetPanelText(cannonUI.tex_FixHeart, Tex::FixHeart());
    SetChoosable(t, false, false);
  }
  // Health of 1 or less draws an empty bar. Otherwise 50 of 200 gives a quarter of the full width,
  // and health above the full value is capped.
  SetWidth(cannonUI.tra_ScaleHeart, heart <= 1 ? 0 : std::max(0.f, scaleDefault) * std::min(1.f, heart / full));
}

// The default terrain decides which switches exist for this cannon, and the current mask decides
// which picture of each pair shows. A terrain outside the default is skipped and stays hidden, as
// left by SetUpWhenChooseNewCannon.
void Cannon_DisplayInformaiton_Common::ShowTerrain(Cannon_Data_InObj& d) {
  const TypeTerrain def = d.GetTypeTerrainDefault();
  const TypeTerrain mask = d.GetTypeTerrain(false);
  for (int i = 0; i < 3; ++i) {
    if (!TerrainFlag(def, i)) continue;
    SetShown(cannonUI.objTerrainParent[i], true);
    SetShown(cannonUI.objTerrainOn[i], TerrainFlag(mask, i));
    SetShown(cannonUI.objTerrainOff[i], !TerrainFlag(mask, i));
  }
}

// ---- Buttons ----

void Cannon_UI_Button_Common::Awake() {
  RegisterMethod("ChooseSell", [this](const engine::CallArg&) { ChooseSell(); });
  RegisterMethod("ChooseMoveCannon", [this](const engine::CallArg&) { ChooseMoveCannon(); });
  RegisterMethod("ChooseFixHeart", [this](const engine::CallArg&) { ChooseFixHeart(); });
  RegisterMethod("ChooseUpLevel", [this](const engine::CallArg&) { ChooseUpLevel(); });
  RegisterMethod("ChooseHellFire", [this](const engine::CallArg&) { ChooseHellFire(); });
  RegisterMethod("AutoHellFire", [this](const engine::CallArg&) { AutoHellFire(); });
  RegisterMethod("NotAutoHellFire", [this](const engine::CallArg&) { NotAutoHellFire(); });
  RegisterMethod("ChooseTargetNeargest", [this](const engine::CallArg&) { ChooseTargetNeargest(); });
  RegisterMethod("ChooseTargetNearExitMost", [this](const engine::CallArg&) { ChooseTargetNearExitMost(); });
  RegisterMethod("ChooseTargetWeakest", [this](const engine::CallArg&) { ChooseTargetWeakest(); });
  RegisterMethod("ChooseTargetStrongest", [this](const engine::CallArg&) { ChooseTargetStrongest(); });
  const char* names[3] = {"Fly", "Land", "Sea"};
  for (int i = 0; i < 3; ++i) {
    // Builds names such as "ChooseTargetLandOn" for i = 1. i is captured by value, because the
    // loop variable no longer exists when the button is tapped.
    RegisterMethod(std::string("ChooseTarget") + names[i] + "On",
                   [this, i](const engine::CallArg&) { ChooseTerrain(i, true); });
    RegisterMethod(std::string("ChooseTarget") + names[i] + "Off",
                   [this, i](const engine::CallArg&) { ChooseTerrain(i, false); });
  }
}

namespace {
// The control of the last cannon outlives ResetCannonChoosed, so the object handle decides whether
// anything is chosen.
Cannon_Control_Base* Chosen() {
  return InfoCannonChoosed::objCannonChoosed ? InfoCannonChoosed::control.Get() : nullptr;
}
}  // namespace

// As in the handlers below, a tap with no chosen cannon does nothing.
void Cannon_UI_Button_Common::ChooseSell() {
  auto* c = Chosen();
  if (!c) return;
  Cannon_UI_Control_Common::OnOffObjUICommondStatic(false);
  c->SellThisCannon();
  Sub_Sound::PlaySoundSingleStatic(clipSell);
}

void Cannon_UI_Button_Common::ChooseMoveCannon() {
  auto* c = Chosen();
  // The display locks the move text only at the moment of choosing. This test also covers a
  // power-up that began while the panel was open.
  if (!c || c->typePowerUp != Cannon_GetDataCommond::TypePowerUp::none) return;
  Sub_CreatNewObj::OnOffSprLand(true);
  Cannon_UI_Control_Common::OnOffObjUICommondStatic(false);
  c->ChangPosition();
  Sub_Sound::PlaySoundSingleStatic(clipMoveCannon);
}

void Cannon_UI_Button_Common::ChooseFixHeart() {
  if (auto* c = Chosen())
    c->FixHeart([this](bool done) {
      if (done) Sub_Sound::PlaySoundSingleStatic(clipFixHeart);
    });
}

void Cannon_UI_Button_Common::ChooseUpLevel() {
  auto* c = Chosen();
  if (!c) return;
  // The same button starts an upgrade and, while one runs, asks to finish it at once. The second
  // use needs a time scale near the default: with a default of 1 it works from 0.9 up, so a tap in
  // a paused game is ignored.
  if (!c->IsUpLeveling()) {
    c->ChooseUpLevel();
    Sub_Sound::PlaySoundSingleStatic(clipUpgrade);
  } else if (engine::Time::timeScale >= TimeScaleInGame::timeScaleDefault() - 0.1f) {
    c->ChooseUpNow();
  }
}

void Cannon_UI_Button_Common::ChooseHellFire() {
  if (auto* c = Chosen()) {
    c->ChooseHellFire();
    Sub_Sound::PlaySoundSingleStatic(clipHellFire);
  }
}

void Cannon_UI_Button_Common::AutoHellFire() {
  if (auto* c = Chosen()) {
    c->ChooseAutoHellFire();
    Sub_Sound::PlaySoundSingleStatic(clipAutoHellFire);
  }
}

void Cannon_UI_Button_Common::NotAutoHellFire() {
  // Calls the same control method as AutoHellFire, but without a sound.
  if (auto* c = Chosen()) c->ChooseAutoHellFire();
}

// mode is both the TypeTarget value and the index into clipTarget, so it has to stay within the 0
// to 3 passed by the four methods below.
void Cannon_UI_Button_Common::ChooseTargetMode(int mode) {
  if (auto* c = Chosen()) {
    c->ChooseTarget(static_cast<TypeTarget>(mode));
    Sub_Sound::PlaySoundSingleStatic(clipTarget[mode]);
  }
}

void Cannon_UI_Button_Common::ChooseTargetNeargest() { ChooseTargetMode(0); }
void Cannon_UI_Button_Common::ChooseTargetNearExitMost() { ChooseTargetMode(1); }
void Cannon_UI_Button_Common::ChooseTargetWeakest() { ChooseTargetMode(2); }
void Cannon_UI_Button_Common::ChooseTargetStrongest() { ChooseTargetMode(3); }

void Cannon_UI_Button_Common::ChooseTerrain(int terrain, bool isOn) {
  auto* c = Chosen();
  if (!c) return;
  // Starts from the cannon's present mask and changes one flag, so the other two keep their state:
  // with fly and land on, switching land off leaves fly.
  TypeTerrain mask = c->GetTypetrrainCannonChoosed();
  (terrain == 0 ? mask.isFly : terrain == 1 ? mask.isLand : mask.isSea) = isOn;
  c->ChooseTargetNewTyterrain(mask);
  // Switching a terrain off is silent.
  if (isOn)
    Sub_Sound::PlaySoundSingleStatic(terrain == 0 ? clipTargetFly : terrain == 1 ? clipTargetLand : clipTargetSea);
}
