/*
 * Shows and hides the hero panel, fills in its values and passes its button presses to the battle
 * hero. Opening activates the root, starts the slide and sets the display's isChoosed flag; while
 * that flag is set, the display re-reads the hero and its data every frame. The button handlers
 * change only Sub_Hero and never touch the texts or highlights, so a press becomes visible at the
 * next refresh. Closing slides back first, then hides the root and clears the flag on arrival.
 */
#include "heroes/hero_board.h"

#include <cmath>
#include <cstdio>

#include "app/motion/move_obj_to_pos.h"
#include "cannons/info_cannon_choosed.h"
#include "engine/input.h"
#include "engine/physics.h"
#include "heroes/sub_hero.h"
#include "text/tex.h"
#include "text/text_in_obj.h"

using engine::GameObject;

namespace {

// Whole values without a fraction, others with up to six significant digits.
std::string Number(float v) {
  // 12.00001 prints as "12" and 12.5 as "12.5". Values of 2e9 or more skip the integer branch, so
  // 3e9 prints as "3e+09"; 1234567.5 loses digits and prints as "1.23457e+06".
  if (std::fabs(v - std::round(v)) < 1e-4f && std::fabs(v) < 2e9f)
    return std::to_string(static_cast<long long>(std::llround(v)));
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
  return buf;
}

// The panel object is whatever carries the slide component; an empty or dead reference gives null,
// which each caller tests for.
GameObject* Root(const engine::Ref<MoveObjToPos>& slide) {
  MoveObjToPos* m = slide.Get();
  return m ? m->gameObject : nullptr;
}

}  // namespace

// ---- Sub_BoardHerroChoosed ----

void Sub_BoardHerroChoosed::Awake() { instan = this; }

// An inactive root is what IsOpen and OffNotNeedCheck read as closed, so the panel has to start
// hidden.
void Sub_BoardHerroChoosed::Start() {
  if (GameObject* root = Root(objMoveScript)) root->SetActive(false);
}

// Still true while the panel slides out, because the root is deactivated only on arrival. A hidden
// parent counts as closed too.
bool Sub_BoardHerroChoosed::IsOpen() const {
  GameObject* root = Root(objMoveScript);
  return root && root->ActiveInHierarchy();
}

// With no root or no interface camera the touch counts as off the board, so CheckOffBoard goes on
// to close it.
bool Sub_BoardHerroChoosed::IsOff() const {
  GameObject* root = Root(objMoveScript);
  engine::Camera* ui = CameraUI::CamUI();
  if (!root || !ui) return true;
  const engine::Ray ray = ui->ScreenPointToRay(engine::Input::mousePosition());
  const engine::Vector2 p(ray.origin);
  // All colliders at the point are searched, so a button lying over the panel doesn't mask it.
  // Only the root's own collider counts: a touch on a child that sticks out past it is off the
  // board.
  for (engine::Collider2D* c : engine::Physics2D::OverlapPointAll(p))
    if (c->gameObject == root) return false;
  return true;
}

void Sub_BoardHerroChoosed::OnBoardNow() {
  GameObject* root = Root(objMoveScript);
  if (!root) return;
  // The slide component sits on this same object, so the root is activated before the slide
  // starts.
  root->SetActive(true);
  objMoveScript->StartMoveToTargetInThis(false, nullptr);
  InfoCannonChoosed::ResetCannonChoosed();
  if (DisplayInfoBoardHeroChoosed* d = displayInfoScript.Get()) d->ChooseHero();
}

void Sub_BoardHerroChoosed::OffNotNeedCheck() {
  GameObject* root = Root(objMoveScript);
  if (!root || !root->ActiveInHierarchy()) return;
  // The slide ends later, so the callback holds a handle to the display and checks it again
  // instead of relying on this board. Until then isChoosed stays set and the values keep updating
  // on the way out.
  engine::Ref<DisplayInfoBoardHeroChoosed> display = displayInfoScript;
  objMoveScript->StartMoveWithTargetIsPosOrigin(true, [display](GameObject* moved) {
    if (moved) moved->SetActive(false);
    if (DisplayInfoBoardHeroChoosed* d = display.Get()) d->NotChooseHero();
  });
}

void Sub_BoardHerroChoosed::OnBoard() {
  if (Sub_BoardHerroChoosed* b = instan.Get()) b->OnBoardNow();
}

void Sub_BoardHerroChoosed::CheckOffBoard() {
  if (Sub_BoardHerroChoosed* b = instan.Get())
    if (b->IsOff()) b->OffNotNeedCheck();
}

void Sub_BoardHerroChoosed::OffBoardStatic() {
  if (Sub_BoardHerroChoosed* b = instan.Get()) b->OffNotNeedCheck();
}

// ---- DisplayInfoBoardHeroChoosed ----

void DisplayInfoBoardHeroChoosed::Start() {
  Sub_Hero* hero = Sub_Hero::instan.Get();
  // Without a hero dataHero stays empty, and Refresh then returns early on every frame.
  if (!hero || !hero->dataHero) return;
  // Same order as arrTexTypeTarget; the indices chosen in Refresh depend on it.
  const std::string targets[5] = {Tex::TargetNearExitMost(), Tex::TargetFarthest(), Tex::TargetNeargest(),
                                  Tex::TargetStrongest(), Tex::TargetWeakest()};
  for (size_t i = 0; i < 5; ++i)
    if (TextInObj* t = arrTexTypeTarget[i].Get()) t->SetTex(targets[i]);
  dataHero = hero->dataHero;
  DataHeroInObj* d = dataHero.Get();
  // An index outside 1 to 6 falls back to 1, which keeps the name lookup within the first six
  // entries: 0 and 7 both show the first name.
  const int index = d->indexHerro >= 1 && d->indexHerro <= 6 ? d->indexHerro : 1;
  if (TextInObj* t = texNameHero.Get()) t->SetTex(Tex::nameHero[static_cast<size_t>(index - 1)]);
  if (TextInObj* t = texLevel.Get()) t->SetTex(Tex::Level() + ": " + std::to_string(d->GetLevelHero()));
  if (TextInObj* t = texDamage.Get()) t->SetTex(Number(d->GetDamage()));
  if (TextInObj* t = texSkill1.Get()) t->SetTex(Number(d->GetDamageSkill1()));
  // For index 1 the second skill's value is shown as a multiplier, so 2 reads "x2 dmg"; the others
  // show the plain number.
  if (TextInObj* t = texSkill2.Get())
    t->SetTex(index == 1 ? "x" + Number(d->GetDamageSkill2()) + " dmg" : Number(d->GetDamageSkill2()));
  // Baseline for the damage colour: Refresh compares the hero's current damage with it.
  damageNormal = d->GetDamage();
  // The width set in the scene stands for full health, so it is read before Refresh first scales
  // the bar.
  if (GameObject* bar = traRestoreHP.Get()) scaleRestoreHP = bar->transform.localScale.x;
}

std::string DisplayInfoBoardHeroChoosed::RepairText(int price) {
  return Tex::FixHeart() + (price > 0 ? std::to_string(price) + "$" : " ");
}

// Exactly one of the two drawings is left active when both exist; a missing one is skipped.
void DisplayInfoBoardHeroChoosed::SetOnOffTypeObj(const std::array<engine::Ref<GameObject>, 2>& btn, bool on) {
  if (GameObject* off = btn[0].Get()) off->SetActive(!on);
  if (GameObject* onObj = btn[1].Get()) onObj->SetActive(on);
}

// All labels are reset before the chosen one is painted, so no earlier highlight survives. A null
// choice leaves every label normal.
void DisplayInfoBoardHeroChoosed::SetColorTex(TextInObj* chosen) {
  auto paint = [](TextInObj* t, const engine::Color& c) { t->SetColorText(c.r, c.g, c.b, c.a); };
  for (const auto& ref : arrTexTypeTarget)
    if (TextInObj* t = ref.Get()) paint(t, colorTexNormal);
  if (chosen) paint(chosen, colorTexBtnChoosed);
}

void DisplayInfoBoardHeroChoosed::Update() {
  if (isChoosed) Refresh();
}

void DisplayInfoBoardHeroChoosed::Refresh() {
  DataHeroInObj* d = dataHero.Get();
  Sub_Hero* hero = Sub_Hero::instan.Get();
  if (!d || !hero) return;
  damageHeroCurrent = hero->GetDamage(TypeGetDamage::damageHero);
  if (TextInObj* t = texDamage.Get()) {
    t->SetTex(Number(damageHeroCurrent));
    // Any difference from the baseline, lower as well as higher, switches the colour.
    const engine::Color& c = damageHeroCurrent != damageNormal ? colorDamageX : colorDamageNormal;
    t->SetColorText(c.r, c.g, c.b, c.a);
  }
  if (TextInObj* t = texHeartHero.Get()) t->SetTex(RepairText(d->GetMoneyToFixHeart()));
  if (GameObject* bar = traRestoreHP.Get()) {
    const float full = d->GetHeartDefault();
    // With an original width of 0.8 and 30 of 120 health the bar becomes 0.2 wide. A default
    // health of 0 gives an empty bar instead of a division by zero.
    bar->transform.localScale = {full > 0 ? scaleRestoreHP * d->GetHeart() / full : 0, bar->transform.localScale.y, 0};
  }
  SetOnOffTypeObj(objBtnLand, d->typeTerrain.isLand);
  SetOnOffTypeObj(objBtnSea, d->typeTerrain.isSea);
  SetOnOffTypeObj(objBtnFly, d->typeTerrain.isFly);
  // A priority outside the five cases keeps -1, and the labels keep their last colours.
  int chosen = -1;
  switch (d->typeFindTarget) {
    case TypeTargetFind::targetNeagest:
      chosen = 2;
      break;
    case TypeTargetFind::targetWeakest:
      chosen = 4;
      break;
    case TypeTargetFind::targetFarest:
      chosen = 1;
      break;
    case TypeTargetFind::targetStrongest:
      chosen = 3;
      break;
    case TypeTargetFind::targetEnemyNeartExitMost:
      chosen = 0;
      break;
    default:
      break;
  }
  if (chosen >= 0) SetColorTex(arrTexTypeTarget[static_cast<size_t>(chosen)].Get());
}

// ---- BtnBoardHerroChoosed ----

namespace {
// Only the first clip of a list is used; an empty list plays nothing.
void Play(const Sub_Sound::Clips& clips) {
  if (!clips.empty()) Sub_Sound::PlaySoundSingleStatic(clips.front(), true);
}
Sub_Hero* Hero() { return Sub_Hero::instan.Get(); }
}  // namespace

void BtnBoardHerroChoosed::Awake() {
  // The strings are the names the buttons call, so a changed string breaks its binding even though
  // the code still compiles.
  const std::pair<const char*, void (BtnBoardHerroChoosed::*)()> actions[] = {
      {"OnLandTarget", &BtnBoardHerroChoosed::OnLandTarget},
      {"OffLandTarget", &BtnBoardHerroChoosed::OffLandTarget},
      {"OnSeaTarget", &BtnBoardHerroChoosed::OnSeaTarget},
      {"OffSeaTarget", &BtnBoardHerroChoosed::OffSeaTarget},
      {"OnFlyTarget", &BtnBoardHerroChoosed::OnFlyTarget},
      {"OffFlyTarget", &BtnBoardHerroChoosed::OffFlyTarget},
      {"ChooseNeargestTarget", &BtnBoardHerroChoosed::ChooseNeargestTarget},
      {"ChooseFarestTarget", &BtnBoardHerroChoosed::ChooseFarestTarget},
      {"ChooseWeakestTarget", &BtnBoardHerroChoosed::ChooseWeakestTarget},
      {"ChooseStrongestTarget", &BtnBoardHerroChoosed::ChooseStrongestTarget},
      {"ChooseNearExitMostTarget", &BtnBoardHerroChoosed::ChooseNearExitMostTarget},
      {"FixHeart", &BtnBoardHerroChoosed::FixHeart},
  };
  // The init capture copies the member pointer into the callback, since the table is gone once
  // Awake returns.
  for (const auto& [name, fn] : actions) RegisterMethod(name, [this, fn = fn] { (this->*fn)(); });
}

// Switching a filter on plays its clip even when there is no hero; switching one off is silent.
// The sea and fly pairs work the same way.
void BtnBoardHerroChoosed::OnLandTarget() {
  Play(clipTargetLand);
  if (Sub_Hero* h = Hero()) h->SetOnOffTerrainLand(true);
}
void BtnBoardHerroChoosed::OffLandTarget() {
  if (Sub_Hero* h = Hero()) h->SetOnOffTerrainLand(false);
}
void BtnBoardHerroChoosed::OnSeaTarget() {
  Play(clipTargetSea);
  if (Sub_Hero* h = Hero()) h->SetOnOffTerrainSea(true);
}
void BtnBoardHerroChoosed::OffSeaTarget() {
  if (Sub_Hero* h = Hero()) h->SetOnOffTerrainSea(false);
}
void BtnBoardHerroChoosed::OnFlyTarget() {
  Play(clipTargetFly);
  if (Sub_Hero* h = Hero()) h->SetOnOffTerrainFly(true);
}
void BtnBoardHerroChoosed::OffFlyTarget() {
  if (Sub_Hero* h = Hero()) h->SetOnOffTerrainFly(false);
}
// The hero holds a single priority, so each of these five handlers replaces the previous choice.
void BtnBoardHerroChoosed::ChooseNeargestTarget() {
  Play(clipTargetNearest);
  if (Sub_Hero* h = Hero()) h->SetTypeFindTarget(TypeTargetFind::targetNeagest);
}
void BtnBoardHerroChoosed::ChooseFarestTarget() {
  Play(clipTargetFar);
  if (Sub_Hero* h = Hero()) h->SetTypeFindTarget(TypeTargetFind::targetFarest);
}
void BtnBoardHerroChoosed::ChooseWeakestTarget() {
  Play(clipTargetWeakest);
  if (Sub_Hero* h = Hero()) h->SetTypeFindTarget(TypeTargetFind::targetWeakest);
}
void BtnBoardHerroChoosed::ChooseStrongestTarget() {
  Play(clipTargetStrongest);
  if (Sub_Hero* h = Hero()) h->SetTypeFindTarget(TypeTargetFind::targetStrongest);
}
void BtnBoardHerroChoosed::ChooseNearExitMostTarget() {
  Play(clipTargetNearExitMost);
  if (Sub_Hero* h = Hero()) h->SetTypeFindTarget(TypeTargetFind::targetEnemyNeartExitMost);
}
void BtnBoardHerroChoosed::FixHeart() {
  // The callback may run after this component is gone, so it holds a handle. It ignores the result
  // it is given and plays the clip either way, also when there is no hero to repair.
  engine::Ref<BtnBoardHerroChoosed> self(this);
  auto after = [self](bool) {
    if (BtnBoardHerroChoosed* b = self.Get()) Play(b->clipFixHeart);
  };
  if (Sub_Hero* h = Hero())
    h->FixHeart(after);
  else
    after(false);
}
