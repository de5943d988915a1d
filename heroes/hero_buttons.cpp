/*
 * Runs the hero's skill and move buttons: taking a press, reloading, counting charges and locking
 * them while the hero is dead. A skill press goes through BtnHeroOnToPlay, which has
 * BtnHeroControl start the reload bar and then tells Sub_Hero to act. The bar's routine ends in
 * LoadFinish, which returns a charge to the group, and the group starts another reload while the
 * count is below its maximum. The group's isHeroDie flag ties these together: it blocks presses
 * and keeps finished reloads from opening a skill. The pointer mark, the button lock and the skill
 * 1 marker are small helpers beside this flow.
 */
#include "heroes/hero_buttons.h"

#include <algorithm>
#include <cmath>

#include "app/geometry/geometry.h"
#include "data/data_map_exp_star.h"
#include "engine/world.h"
#include "heroes/call_hero_appear.h"
#include "heroes/sub_hero.h"
#include "screens/sub_choose_mode.h"
#include "text/text_in_obj.h"

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// ---- LoadToBtnCanUse ----

void LoadToBtnCanUse::SetOnOffLoad(bool on) {
  if (gameObject->activeSelf() != on) gameObject->SetActive(on);
}

// Only the width follows progress: the height is forced back to 1 and the depth is kept.
void LoadToBtnCanUse::SetWidth(float x) {
  auto& s = transform().localScale;
  s = {x, 1, s.z};
}

// A full bar with no routine behind it, so it stays until something hides or reloads it.
void LoadToBtnCanUse::SetOnLoadWhenHeroDie() {
  transform().localScale = {1, 1, 1};
  SetOnOffLoad(true);
}

// The touch area is separate from the bar: a bar can be reloading while its button still accepts
// presses.
void LoadToBtnCanUse::OnOffBox(bool on) {
  if (engine::Collider2D* c = boxBtn.Get()) c->SetEnabled(on);
}

// Only one reload runs per bar. A new one stops the old one, whose callback is then dropped
// without being called, so a caller that depends on its callback must not have its reload
// replaced.
void LoadToBtnCanUse::Load(float timeLoad, TypeBtnHero type, std::function<void()> callBack, bool tutorial) {
  transform().localScale = {1, 1, 1};
  SetOnOffLoad(true);
  loadCor.Stop();
  loadCor = StartCoroutine(LoadIE(timeLoad, type, std::move(callBack), tutorial));
}

engine::Routine LoadToBtnCanUse::LoadIE(float timeLoad, TypeBtnHero type, std::function<void()> callBack,
                                        bool tutorial) {
  Sub_Hero* hero = Sub_Hero::instan.Get();
  DataHeroInObj* d = hero ? hero->dataHero.Get() : nullptr;
  // Only skills that act for longer than 0.1 s get the progress phase; the move button and instant
  // skills go straight to the reload.
  const bool lasts = d && ((type == TypeBtnHero::skill1 && d->GetTimeAttackSkill1() > 0.1f) ||
                           (type == TypeBtnHero::skill2 && d->GetTimeAttackSkill2() > 0.1f));
  if (lasts) {
    // The press starts this routine before the hero is told to attack, so the short wait gives the
    // hero time to write its first progress value.
    co_await engine::WaitForSecondsRealtime(0.05f);
    // The bar narrows to the skill's progress while it acts (0 before it wrote anything, 1 once
    // it is done: both end this phase).
    while (true) {
      // The hero is looked up again on each frame because it may disappear between them; a missing
      // hero reads as 0 and ends the phase.
      Sub_Hero* h = Sub_Hero::instan.Get();
      const float p = h ? h->timeSkillAttack : 0;
      if (!(p > 0 && p <= 0.999999f)) break;
      SetWidth(p);
      co_await engine::NextFrame();
    }
  }
  // A tutorial use skips the timed reload and finishes as soon as the skill has acted.
  if (!tutorial) {
    transform().localScale = {1, 1, 1};
    // For a 5 s reload the step is 0.002 per 0.01 s wait, about 495 steps to get from 1 down to
    // 0.01. A time of 0 or less gives a step of 1, so one pass ends it.
    const float step = timeLoad > 0 ? 0.01f / timeLoad : 1;
    float s = 1;
    while (s > 0.01f) {
      s -= step;
      if (TextInObj* t = texPercentLoad.Get())
        t->SetTex(std::to_string(100 - static_cast<int>(std::trunc(s * 100))) + "%");
      co_await engine::WaitForSeconds(0.01f);
    }
  }
  LoadFinish(type, callBack);
}

// Reached when the timer runs out and also directly from OpenSkill1Now and OpenSkill2Now, where
// stopping the routine first cancels a reload still under way.
void LoadToBtnCanUse::LoadFinish(TypeBtnHero type, const std::function<void()>& callBack) {
  loadCor.Stop();
  // The bar must be hidden before the charge is added below, because adding one may start the next
  // reload and show the bar again.
  SetOnOffLoad(false);
  if (TextInObj* t = texPercentLoad.Get()) t->SetTex("");
  BtnHeroControl* group = BtnHeroControl::instan.Get();
  const bool isSkill = type == TypeBtnHero::skill1 || type == TypeBtnHero::skill2;
  if (isSkill) {
    // A reload that ends while the hero is dead leaves the button off: the rebirth opens it.
    if (group && group->isHeroDie) {
      // No charge is added and the touch area is left as it was, but the callback still runs.
      SetOnLoadWhenHeroDie();
      if (callBack) callBack();
      return;
    }
    Sub_Sound::PlaySoundSingleStatic(clipLoadSkillFinish, true);
    if (group)
      group->AddIndexAttackSkill(type == TypeBtnHero::skill1 ? TypeSkillHero::skill1 : TypeSkillHero::skill2, 1);
  }
  OnOffBox(true);
  if (callBack) callBack();
}

// ---- BtnHeroOnToPlay ----

void BtnHeroOnToPlay::Awake() {
  RegisterMethod("ControlHeroInMap", [this] { ControlHeroInMap(); });
  RegisterMethod("TutorialMoveHero", [this](const engine::CallArg& arg) {
    // An argument that holds no object reference is ignored; a dead reference arrives as null and
    // is tested in TutorialMoveHero.
    if (auto* r = std::get_if<engine::Ref<GameObject>>(&arg)) TutorialMoveHero(r->Get());
  });
}

// Settles which object marks the target position. The move button uses the shared pointer mark; a
// skill button keeps an assigned object, else takes its first child, else creates an empty child.
void BtnHeroOnToPlay::Start() {
  if (typeBtn == TypeBtnHero::normal) {
    if (HeroCheckPosMouse* m = HeroCheckPosMouse::instan.Get()) objToSetPos = m->gameObject;
    return;
  }
  if (objToSetPos) return;
  if (transform().ChildCount() > 0) {
    objToSetPos = transform().GetChild(0);
    return;
  }
  objToSetPos = engine::World::Get().CreateObject("PosSH", gameObject, false);
}

// Use with a chosen map position: skills are aimed at it, and the move button sends the hero
// there.
void BtnHeroOnToPlay::ControlHeroInMap(const Vector3& pos) {
  switch (typeBtn) {
    case TypeBtnHero::skill1:
      AttackSkill1(pos);
      break;
    case TypeBtnHero::skill2:
      AttackSkill2(pos);
      break;
    case TypeBtnHero::normal:
      if (Sub_Hero* hero = Sub_Hero::instan.Get()) hero->ChoosePosInMap(pos);
      break;
    case TypeBtnHero::none:
      break;
  }
}

// Use without a chosen position: the skill gets the button's own position. The move button does
// nothing here, as it has no destination.
void BtnHeroOnToPlay::ControlHeroInMap() {
  const Vector3 own = transform().Position();
  if (typeBtn == TypeBtnHero::skill2) AttackSkill2(own);
  if (typeBtn == TypeBtnHero::skill1) AttackSkill1(own);
}

namespace {
// A hero whose object is inactive counts as absent, so skills can't be used through it.
Sub_Hero* HeroInScene() {
  Sub_Hero* hero = Sub_Hero::instan.Get();
  return hero && hero->gameObject->ActiveInHierarchy() ? hero : nullptr;
}
}  // namespace

// A dead hero stops the press before any reload starts. Without a button group the hero still
// attacks, just with no reload. AttackSkill2 follows the same order.
void BtnHeroOnToPlay::AttackSkill1(const Vector3& pos) {
  Sub_Hero* hero = HeroInScene();
  if (!hero) return;
  if (BtnHeroControl* g = BtnHeroControl::instan.Get()) {
    if (g->isHeroDie) return;
    g->LoadSkill1();
  }
  hero->AttackSkill1(pos);
}

void BtnHeroOnToPlay::AttackSkill2(const Vector3& pos) {
  Sub_Hero* hero = HeroInScene();
  if (!hero) return;
  if (BtnHeroControl* g = BtnHeroControl::instan.Get()) {
    if (g->isHeroDie) return;
    g->LoadSkill2();
  }
  hero->AttackSkill2(pos);
}

void BtnHeroOnToPlay::TutorialMoveHero(GameObject* obj) {
  Sub_Hero* hero = Sub_Hero::instan.Get();
  if (hero && obj) hero->ChoosePosInMap(obj->transform.Position());
}

// ---- BtnHeroControl ----

void BtnHeroControl::Awake() {
  // The first group to wake keeps the slot, and OnDestroy clears it only for its owner, so
  // destroying a duplicate leaves the live group registered.
  if (!instan) instan = this;
  if (GameObject* bar = traHeartHero.Get()) scaleDefault = bar->transform.localScale.x;
}

void BtnHeroControl::OnDestroy() {
  if (instan.Get() == this) instan.Reset();
}

void BtnHeroControl::Start() {
  if (TextInObj* t = texNumberSkill1.Get()) t->SetTex("");
  if (TextInObj* t = texNumberSkill2.Get()) t->SetTex("");
  if (GameObject* hint = objTutorialSkill.Get()) hint->SetActive(false);
  Sub_Hero* hero = Sub_Hero::instan.Get();
  DataHeroInObj* d = hero ? hero->dataHero.Get() : nullptr;
  // The health at this moment is taken as a full bar; ScaleHeartNow divides by it.
  if (hero) hearDefault = hero->GetHeart();
  // Show the variant of each skill's click kind and take its bar.
  auto pick = [](const std::vector<engine::Ref<GameObject>>& variants, bool aimed) -> LoadToBtnCanUse* {
    // All variants are hidden before one is shown, so exactly one can be visible: element 1 for a
    // skill aimed with a second click, element 0 otherwise, also when there is no hero data.
    for (const auto& v : variants)
      if (GameObject* o = v.Get()) o->SetActive(false);
    const size_t i = aimed ? 1 : 0;
    GameObject* shown = i < variants.size() ? variants[i].Get() : nullptr;
    if (!shown) return nullptr;
    shown->SetActive(true);
    auto* btn = shown->GetComponent<BtnHeroOnToPlay>();
    return btn ? btn->loadScript.Get() : nullptr;
  };
  loadSkill1Script = pick(arrBtnSkill1, d && d->GetTypeClickSkill1() == TypeClickSkill::twoClickUse);
  loadSkill2Script = pick(arrBtnSkill2, d && d->GetTypeClickSkill2() == TypeClickSkill::twoClickUse);
  for (LoadToBtnCanUse* bar : {loadBtnNormalScript.Get(), loadSkill1Script.Get(), loadSkill2Script.Get()})
    if (bar) bar->SetOnOffLoad(false);
  // The renderer comes from the variant just picked, unless one was assigned beforehand.
  if (!srLoadSkill1 && loadSkill1Script) srLoadSkill1 = loadSkill1Script->GetComponent<engine::SpriteRenderer>();
  if (!srLoadSkill2 && loadSkill2Script) srLoadSkill2 = loadSkill2Script->GetComponent<engine::SpriteRenderer>();
  numberMaxSkill1 = d ? d->GetNumberMaxSkill(TypeSkillHero::skill1) : 0;
  // Needs the maximum and the bar set above. The first charge is given at once: with a maximum of
  // 3 the count becomes 1 and the next reload starts, while a maximum of 1 is already full.
  if (numberMaxSkill1 > 0) AddIndexAttackSkill(TypeSkillHero::skill1, 1);
  numberMaxSkill2 = d ? d->GetNumberMaxSkill(TypeSkillHero::skill2) : 0;
  if (numberMaxSkill2 > 0) AddIndexAttackSkill(TypeSkillHero::skill2, 1);
}

LoadToBtnCanUse* BtnHeroControl::Bar(TypeSkillHero t) const {
  return t == TypeSkillHero::skill1 ? loadSkill1Script.Get() : loadSkill2Script.Get();
}

void BtnHeroControl::OpenSkill1Now() {
  if (LoadToBtnCanUse* bar = loadSkill1Script.Get()) bar->LoadFinish(TypeBtnHero::skill1, nullptr);
}

void BtnHeroControl::OpenSkill2Now() {
  if (LoadToBtnCanUse* bar = loadSkill2Script.Get()) bar->LoadFinish(TypeBtnHero::skill2, nullptr);
}

void BtnHeroControl::LoadSkill1() {
  Sub_Hero* hero = Sub_Hero::instan.Get();
  DataHeroInObj* d = hero ? hero->dataHero.Get() : nullptr;
  LoadToBtnCanUse* bar = loadSkill1Script.Get();
  if (!bar || !d) return;
  // With no charge left the button is locked until LoadFinish unlocks it; otherwise it stays
  // usable during the reload. A skill with maximum 0 always has count 0, so it locks on every use.
  if (numberAttackSkil1 == 0) bar->OnOffBox(false);
  bar->Load(d->GetTimeLoadSkill1(), TypeBtnHero::skill1, nullptr, false);
}

void BtnHeroControl::LoadSkill2() {
  Sub_Hero* hero = Sub_Hero::instan.Get();
  DataHeroInObj* d = hero ? hero->dataHero.Get() : nullptr;
  LoadToBtnCanUse* bar = loadSkill2Script.Get();
  if (!bar || !d) return;
  bool tutorial = false;
  GameObject* hint = objTutorialSkill.Get();
  // On map 1, using the skill while the hint is visible hides the hint and skips the timed reload.
  // Later uses reload normally unless the hint is shown again.
  if (Data_MapExpStar::mapCurrent == 1 && hint && hint->activeSelf()) {
    hint->SetActive(false);
    tutorial = true;
  }
  if (numberAttackSkil2 == 0) bar->OnOffBox(false);
  bar->Load(d->GetTimeLoadSkill2(), TypeBtnHero::skill2, nullptr, tutorial);
}

void BtnHeroControl::AddIndexAttackSkill(TypeSkillHero t, int n) {
  const bool one = t == TypeSkillHero::skill1;
  const int max = one ? numberMaxSkill1 : numberMaxSkill2;
  // A maximum of 0 means the skill doesn't stack charges, so there is nothing to count.
  if (max <= 0) return;
  int& count = one ? numberAttackSkil1 : numberAttackSkil2;
  // Never above the maximum (a rebirth's opening of a full skill adds nothing) nor below 0.
  count = std::clamp(count + n, 0, max);
  // This chains the reloads: with a maximum of 3, going from 1 to 2 starts another one and
  // reaching 3 stops. A negative n only lowers the count. Load restarts a bar that is already
  // running from the beginning.
  if (n > 0 && count < max)
    if (LoadToBtnCanUse* bar = Bar(t)) {
      Sub_Hero* hero = Sub_Hero::instan.Get();
      DataHeroInObj* d = hero ? hero->dataHero.Get() : nullptr;
      const float time = d ? (one ? d->GetTimeLoadSkill1() : d->GetTimeLoadSkill2()) : 1;
      bar->Load(time, one ? TypeBtnHero::skill1 : TypeBtnHero::skill2, nullptr, false);
    }
  DisplayNumber();
}

int BtnHeroControl::GetIndexAttackSkill(TypeSkillHero t) const {
  return t == TypeSkillHero::skill1 ? numberAttackSkil1 : numberAttackSkil2;
}

void BtnHeroControl::DisplayNumber(int count, TextInObj* tex, engine::SpriteRenderer* sr) {
  // The bar's sprite is drawn only at 0 charges. With charges left the number shows instead, and
  // the reload goes on unseen.
  if (sr) sr->SetEnabled(count <= 0);
  if (tex) tex->SetTex(count > 0 ? std::to_string(count) : "");
}

void BtnHeroControl::DisplayNumber() {
  if (numberMaxSkill1 > 0) DisplayNumber(numberAttackSkil1, texNumberSkill1.Get(), srLoadSkill1.Get());
  if (numberMaxSkill2 > 0) DisplayNumber(numberAttackSkil2, texNumberSkill2.Get(), srLoadSkill2.Get());
}

void BtnHeroControl::ScaleHeartNow() {
  GameObject* bar = traHeartHero.Get();
  Sub_Hero* hero = Sub_Hero::instan.Get();
  // A zero baseline means no health was read in Start, and dividing by it has to be avoided. With
  // a width of 2 and 50 of 200 health the bar becomes 0.5 wide.
  if (!bar || !hero || hearDefault == 0) return;
  bar->transform.localScale = {scaleDefault * hero->GetHeart() / hearDefault, bar->transform.localScale.y, 0};
}

void BtnHeroControl::LoadWhenDieNow(std::function<void()> callBack) {
  // Set before the bars are touched, so from here on presses are refused and a skill reload that
  // finishes adds no charge.
  isHeroDie = true;
  if (GameObject* hint = objTutorialSkill.Get()) hint->SetActive(false);
  for (LoadToBtnCanUse* bar : {loadSkill1Script.Get(), loadSkill2Script.Get()}) {
    if (!bar) continue;
    // A reload under way stops here: the rebirth makes the skill ready.
    bar->StopLoad();
    bar->SetOnLoadWhenHeroDie();
    bar->OnOffBox(false);
  }
  // The move button's bar doubles as the rebirth timer, and its callback brings the hero back.
  // Another Load on this bar would drop that callback. Without the bar the callback runs at once.
  if (LoadToBtnCanUse* move = loadBtnNormalScript.Get())
    move->Load(timeLoadWhenHeroDie, TypeBtnHero::normal, std::move(callBack), false);
  else if (callBack)
    callBack();
}

void BtnHeroControl::TutorialSkillHeroNow(bool on) {
  if (GameObject* hint = objTutorialSkill.Get(); hint && hint->activeSelf() != on) hint->SetActive(on);
}

// Static facade.

void BtnHeroControl::OpenSkill1() {
  if (BtnHeroControl* g = instan.Get()) g->OpenSkill1Now();
}
void BtnHeroControl::OpenSkill2() {
  if (BtnHeroControl* g = instan.Get()) g->OpenSkill2Now();
}
void BtnHeroControl::ScaleHeart() {
  if (BtnHeroControl* g = instan.Get()) g->ScaleHeartNow();
}
void BtnHeroControl::TutorialSkillHero(bool on) {
  if (BtnHeroControl* g = instan.Get()) g->TutorialSkillHeroNow(on);
}
// Without a group the answer is 0, which callers can't tell apart from an empty count.
int BtnHeroControl::GetIndexAttackSkillStatic(TypeSkillHero t) {
  BtnHeroControl* g = instan.Get();
  return g ? g->GetIndexAttackSkill(t) : 0;
}
void BtnHeroControl::AddIndexAttackSkillStatic(TypeSkillHero t, int n) {
  if (BtnHeroControl* g = instan.Get()) g->AddIndexAttackSkill(t, n);
}
void BtnHeroControl::LoadSkill1Static() {
  if (BtnHeroControl* g = instan.Get()) g->LoadSkill1();
}
void BtnHeroControl::LoadSkill2Static() {
  if (BtnHeroControl* g = instan.Get()) g->LoadSkill2();
}

void BtnHeroControl::LoadWhenDie(engine::Component& runner, const std::string& method) {
  BtnHeroControl* g = instan.Get();
  // With no visible group there is no bar to run the timer, so the method is scheduled on the
  // runner itself. isHeroDie is not set on this path.
  if (!g || !g->gameObject->ActiveInHierarchy()) {
    runner.Invoke(method, timeReborn);
    return;
  }
  engine::Ref<engine::Component> who(&runner);
  engine::Ref<BtnHeroControl> group(g);
  g->LoadWhenDieNow([group, who, method] {
    // Either object may be gone when the timer ends, so both are held as handles. The flag is
    // cleared before the method runs, so skills opened from it are no longer treated as belonging
    // to a dead hero.
    if (BtnHeroControl* live = group.Get()) live->isHeroDie = false;
    if (engine::Component* c = who.Get()) c->CallMethod(method);
  });
}

// ---- ButtonHero_Activation ----

void ButtonHero_Activation::Awake() {
  RegisterMethod("CheckActive", [this] { CheckActive(); });
}

void ButtonHero_Activation::CheckActive() {
  // In any other mode the lock keeps its present state.
  if (Sub_ChooseMode::modeIndex != 1) return;
  Active(!CallHeroAppear::IsHeroForbidden(stageSpecialMode));
}

// The lock picture and the touch area always change together: a locked button shows the lock and
// takes no touches.
void ButtonHero_Activation::Active(bool active) {
  if (GameObject* lock = lockObj.Get()) lock->SetActive(!active);
  if (auto* c = GetComponent<engine::Collider2D>()) c->SetEnabled(active);
}

// ---- HeroCheckPosMouse ----

void HeroCheckPosMouse::Awake() {
  // Registers first and then hides itself, so others can find the mark through instan while it is
  // inactive. SetSprite shows it.
  if (!instan) instan = this;
  gameObject->SetActive(false);
}

void HeroCheckPosMouse::OnDestroy() {
  if (instan.Get() == this) instan.Reset();
}

void HeroCheckPosMouse::StretchLine() {
  GameObject* line = traScale.Get();
  Sub_Hero* hero = Sub_Hero::instan.Get();
  if (!line || !hero) return;
  const Vector3 from = transform().Position();
  const Vector3 to = hero->transform().Position();
  // The line's length is its y scale: a mark at (0, 0) with the hero at (3, 4) gives 5. The
  // rotation then runs from the mark towards the hero.
  line->transform.localScale = {1, Vector2::Distance(Vector2(from), Vector2(to)), 1};
  line->transform.SetRotationZ(GetAnglePlugin::AngleFromPosToPos(Vector2(from), Vector2(to)));
}

void HeroCheckPosMouse::SetSprite(int index) {
  // Only -1 shows the mark. The line is stretched before it is shown again, so it appears with its
  // current length and angle.
  if (index != -1) return;
  if (GameObject* line = traScale.Get()) line->SetActive(false);
  StretchLine();
  if (GameObject* line = traScale.Get()) line->SetActive(true);
  gameObject->SetActive(true);
}

bool HeroCheckPosMouse::IsPosCanMove(const Vector3& pos) const {
  Sub_Hero* hero = Sub_Hero::instan.Get();
  if (!hero) return false;
  // Depth is ignored, and a distance of exactly 0.5 is still too close.
  return Vector2::Distance(Vector2(pos), Vector2(hero->transform().Position())) > 0.5f;
}

void HeroCheckPosMouse::Update() {
  StretchLine();
  Sub_Hero* hero = Sub_Hero::instan.Get();
  // While the mark is within 0.86 of the hero the board stays open, whatever the touch is on;
  // farther out it closes if the touch is off it.
  if (hero && Vector2::Distance(Vector2(transform().Position()), Vector2(hero->transform().Position())) > 0.86f)
    Sub_BoardHerroChoosed::CheckOffBoard();
}

// ---- EfxObjChoosedSkill1 ----

void EfxObjChoosedSkill1::Start() {
  // The slot is filled in Start rather than Awake, so instan is empty until this object has
  // started. The first one keeps it.
  if (!instan) instan = this;
  gameObject->SetActive(false);
}
