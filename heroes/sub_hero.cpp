/*
 * Holds the battle hero's live state and passes the battle's calls on to it. DataHeroInObj loads
 * the hero's record on waking and derives damage, skill values and health from it. Sub_Hero
 * gathers the components around it on waking and forwards to them; where one is absent, the call
 * does nothing or answers a default. A health change runs from Sub_Hero through
 * DataHeroInObj::AddHeart to AddHeartAuto, which looks back at Sub_Hero's flags before it takes
 * damage.
 */
#include "heroes/sub_hero.h"

#include <algorithm>

#include "app/flow/developer_switch.h"
#include "battle/sub_game_play.h"
#include "data/data_money_game.h"
#include "engine/render.h"
#include "heroes/hero_attack.h"
#include "heroes/hero_life.h"
#include "heroes/hero_move.h"
#include "heroes/skills/hero_skill_parent.h"
#include "heroes/sub_data_hero.h"

// ---- DataHeroInObj ----

void DataHeroInObj::Awake() {
  if (!instan) instan = this;
  // The record is static, so each instance that wakes replaces it with the one for its own
  // indexHerro.
  intityHero = Sub_DataHero::GetIntityHero(indexHerro);
}

void DataHeroInObj::OnDestroy() {
  // Only the registered instance clears the slot; a duplicate being destroyed must not unregister
  // the live hero.
  if (instan.Get() == this) instan.Reset();
}

float DataHeroInObj::GetRangerSkill(TypeSkillHero t) const {
  // Any value but skill1 reads skill 2, none included.
  return t == TypeSkillHero::skill1 ? intityHero.skill1.ranger : intityHero.skill2.ranger;
}
int DataHeroInObj::GetNumberMaxSkill(TypeSkillHero t) const {
  return t == TypeSkillHero::skill1 ? intityHero.skill1.numberAttackMax : intityHero.skill2.numberAttackMax;
}
bool DataHeroInObj::IsCheckPutLand(TypeGetDamage t) const {
  return t == TypeGetDamage::damageSkill1 ? intityHero.skill1.isCheckPutOnLand : intityHero.skill2.isCheckPutOnLand;
}

float DataHeroInObj::GetDamage() const {
  return HeroBattleValue(intityHero.damageNormal, DeveloperSwitch::rateDamageHero);
}
float DataHeroInObj::GetDamageSkill1() const {
  return HeroBattleValue(intityHero.skill1.damageSkill, DeveloperSwitch::rateDamageSkill);
}
float DataHeroInObj::GetDamageSkill2() const {
  return HeroBattleValue(intityHero.skill2.damageSkill, DeveloperSwitch::rateDamageSkill);
}

void DataHeroInObj::SetHeartDefault() {
  // Writes health directly, so it also works while isAction is false, when AddHeart would change
  // nothing.
  heart = GetHeartDefault();
  deleHeartWhenAttacked.Invoke();
}

void DataHeroInObj::AddHeart(float value) {
  if (isAction) AddHeartAuto(value);
  // Raised after the change, so a listener that calls GetHeart sees the new health. Healing raises
  // nothing here.
  if (value <= 0) deleHeartWhenAttacked.Invoke();
}

void DataHeroInObj::AddHeartAuto(float value) {
  // Only losses ask the flags; healing goes through even while the hero can't be attacked. Without
  // a Sub_Hero the damage counts.
  if (value < 0) {
    Sub_Hero* hero = Sub_Hero::instan.Get();
    if (hero && (!hero->isCanAttacked || hero->isNotMinusHeart)) return;
  }
  // Starts from GetHeart() because the raw field may still hold −10000. A first hit of 30 on a
  // full 200 gives 170; from the raw field it would clamp to 0.
  heart = std::clamp(GetHeart() + value, 0.f, GetHeartDefault());
}

// One money per 8 health, with the fraction cut off: 20 missing gives 2.5, so 2, and 7 missing
// gives 0.
int DataHeroInObj::GetMoneyFixFullHeart() const { return static_cast<int>(GetHeartToFull() * 0.125f); }
int DataHeroInObj::GetMoneyToFixHeart() const { return std::min(Data_MoneyGame::GetMoney(), GetMoneyFixFullHeart()); }

void DataHeroInObj::FixHeart(const std::function<void(bool)>& callBack) {
  const float h = GetHeart();
  const float full = GetHeartDefault();
  bool healed = false;
  // A hero out of action takes no health, so it pays nothing either.
  if (h < full && isAction) {
    const int cost = GetMoneyFixFullHeart();
    const int money = Data_MoneyGame::GetMoney();
    const int pay = std::min(money, cost);
    // With 100 of 200 health the cost is 12. Holding 5 money heals 5 × 8 = 40; holding 12 or more
    // heals the whole 100, although 12 × 8 is only 96, so the rounding never leaves a hero short
    // of full.
    const float heal = money < cost ? static_cast<float>(GetHeartFromMoney(money)) : full - h;
    AddHeart(heal);
    healed = GetHeart() > h;
    // Paid only for health actually given; a loss of 7 or less is repaired for nothing.
    if (healed && pay > 0) Sub_GamePlay::AddMoneyControlStatic(-pay, nullptr);
  }
  // Reached on every path, so the caller gets its answer after a refusal too.
  if (callBack) callBack(healed);
}

// ---- Sub_Hero ----

void Sub_Hero::Awake() {
  if (!instan) instan = this;
  auto* data = GetComponent<DataHeroInObj>();
  // Copies from the static record, so DataHeroInObj::Awake must have filled it by now.
  if (data) data->SetTypeTerrainDefault();
  // Prefers the registered data; the sibling serves when none has registered yet.
  dataHero = DataHeroInObj::instan.Get() ? DataHeroInObj::instan.Get() : data;
  heroCheckChooseScript = GetComponent<HeroCheckChoosed>();
  heroAppear = GetComponent<HeroAppear>();
  // An attack script set on the template wins over one found among the children.
  if (!heroAttackParentScript) heroAttackParentScript = GetComponentInChildren<HeroAttackParent>(true);
  // The hero stands over the cannons and the map's objects.
  std::vector<engine::GameObject*> stack{gameObject};
  while (!stack.empty()) {
    engine::GameObject* o = stack.back();
    stack.pop_back();
    // Adding the same 20 to every renderer in the hierarchy keeps the hero's own parts in their
    // order. Renderers attached after this walk don't get it.
    if (auto* sr = o->GetComponent<engine::SpriteRenderer>()) sr->sortingOrder += 20;
    for (engine::GameObject* c : o->transform.Children()) stack.push_back(c);
  }
}

void Sub_Hero::OnDestroy() {
  if (instan.Get() == this) instan.Reset();
}

float Sub_Hero::GetDamage(engine::GameObject*) { return dataHero ? dataHero->GetDamage() * xDamage : 0; }
TypeDamageAttack Sub_Hero::GetTypeDamageAttack() {
  return dataHero ? dataHero->GetTypeDamageAttack() : TypeDamageAttack::pk_Heart;
}
TypeTerrain Sub_Hero::GetTypeTerrain() { return dataHero ? dataHero->typeTerrain : TypeTerrain{true, true, true}; }

void Sub_Hero::Appear(const engine::Vector3& pos) {
  if (auto* a = heroAppear.Get()) a->Appear(pos);
}

void Sub_Hero::AddHeart(const TypeTerrain&, float value) {
  if (auto* d = dataHero.Get()) d->AddHeart(value);
}
float Sub_Hero::GetHeart() { return dataHero ? dataHero->GetHeart() : 0; }

float Sub_Hero::GetDamage(TypeGetDamage t) {
  DataHeroInObj* d = dataHero.Get();
  if (!d) return 0;
  if (t == TypeGetDamage::damageSkill1) return d->GetDamageSkill1();
  if (t == TypeGetDamage::damageSkill2) return d->GetDamageSkill2();
  // The armour factor applies to the normal attack alone; both skill values return above without
  // it.
  return d->GetDamage() * xDamage;
}

void Sub_Hero::SetHeartDefault() {
  if (auto* d = dataHero.Get()) d->SetHeartDefault();
}
void Sub_Hero::FixHeart(const std::function<void(bool)>& callBack) {
  if (auto* d = dataHero.Get())
    d->FixHeart(callBack);
  else if (callBack)
    callBack(false);
}

void Sub_Hero::MinusHeartTarget(TypeSkillHero t, engine::GameObject* target) {
  HeroAttackParent* attack = heroAttackParentScript.Get();
  DataHeroInObj* d = dataHero.Get();
  if (!attack || !d) return;
  // Takes the plain normal damage for none: with a battle value of 10 and xDamage 2 this deals 10,
  // where GetDamage(damageHero) answers 20.
  const float damage = t == TypeSkillHero::skill1   ? d->GetDamageSkill1()
                       : t == TypeSkillHero::skill2 ? d->GetDamageSkill2()
                                                    : d->GetDamage();
  attack->MinusHeartTarget(damage, target);
}

void Sub_Hero::SetOnOffTerrainLand(bool on) {
  if (auto* d = dataHero.Get()) d->typeTerrain = TypeTerrain{on, d->typeTerrain.isSea, d->typeTerrain.isFly};
  // Drops the held target, which was picked under the old terrain and may no longer be allowed.
  // The sea and fly switches and SetTypeFindTarget do the same.
  SetTargetAttackNull();
}
void Sub_Hero::SetOnOffTerrainSea(bool on) {
  if (auto* d = dataHero.Get()) d->typeTerrain = TypeTerrain{d->typeTerrain.isLand, on, d->typeTerrain.isFly};
  SetTargetAttackNull();
}
void Sub_Hero::SetOnOffTerrainFly(bool on) {
  if (auto* d = dataHero.Get()) d->typeTerrain = TypeTerrain{d->typeTerrain.isLand, d->typeTerrain.isSea, on};
  SetTargetAttackNull();
}
void Sub_Hero::SetTypeFindTarget(TypeTargetFind t) {
  if (auto* d = dataHero.Get()) d->typeFindTarget = t;
  SetTargetAttackNull();
}
void Sub_Hero::SetTargetAttackNull() {
  if (auto* d = dataHero.Get()) d->objTargetToAttack.Reset();
}
engine::GameObject* Sub_Hero::GetObjTarget() const {
  // Goes through instan and not this object, so it answers for the registered battle hero
  // whichever Sub_Hero is asked.
  auto* hero = instan.Get();
  return hero && hero->dataHero ? hero->dataHero->GetObjTargetToAttack() : nullptr;
}
void Sub_Hero::SetIsActionHero(bool v) {
  // While this is false, AddHeart leaves health as it is and FixHeart refuses without charging.
  if (auto* d = dataHero.Get()) d->isAction = v;
}
void Sub_Hero::SetX2SpeedMove(bool v) {
  if (auto* d = dataHero.Get()) d->isX2Speed = v;
}
int Sub_Hero::GetIndexHero() const { return dataHero ? dataHero->indexHerro : 1; }

void Sub_Hero::ChooseThis() {
  if (auto* c = heroCheckChooseScript.Get()) c->ChooseThis();
}
void Sub_Hero::ResetChoose() {
  if (auto* c = heroCheckChooseScript.Get()) c->ResetChoose();
}
void Sub_Hero::ChoosePosInMap(const engine::Vector3& pos) {
  if (auto* c = heroCheckChooseScript.Get()) c->ChoosePosInMap(pos);
}

void Sub_Hero::AttackSkill1(const engine::Vector3& pos) {
  // Cleared before the skill starts; done afterwards, it would wipe progress the skill sets as it
  // begins.
  timeSkillAttack = 0;
  if (auto* c = heroCheckChooseScript.Get()) c->AttackSkill1(pos);
}
void Sub_Hero::AttackSkill2(const engine::Vector3& pos) {
  timeSkillAttack = 0;
  if (auto* c = heroCheckChooseScript.Get()) c->AttackSkill2(pos);
}
void Sub_Hero::ResetSkills() {
  // Cleared ahead of the null test, so progress drops to 0 even without a HeroCheckChoosed.
  timeSkillAttack = 0;
  HeroCheckChoosed* c = heroCheckChooseScript.Get();
  if (!c) return;
  // Each skill is tested by itself, so a hero with only one still gets that one reset.
  if (HeroSkillParent* s = c->heroSkill1.Get()) s->ResetSkill();
  if (HeroSkillParent* s = c->heroSkill2.Get()) s->ResetSkill();
}
