#include "app/services/effect_pool.h"

#include <algorithm>
#include <iterator>
#include <type_traits>
#include <typeinfo>

#include "app/motion/fades.h"
#include "engine/log.h"
#include "engine/particles.h"
#include "engine/random.h"
#include "engine/world.h"

using Effect::CallEfxController;
using Effect::DeclareEfx;
using Effect::ReuseEfx;
using engine::GameObject;

namespace {

struct KindLists {
  const char* name;
  DeclareEfx::TemplateList DeclareEfx::*templates;
  DeclareEfx::IdleList DeclareEfx::*idle;
};

// Each kind is bound to the two lists of its own name, whatever their place in the declaration.
const KindLists kEfxKinds[] = {
    {"efxEnemyDie111", &DeclareEfx::lisPrefabEfxEnemyDie111, &DeclareEfx::lisObjEfxEnemyDieOff111},
    {"efxEnemyDie112", &DeclareEfx::lisPrefabEfxEnemyDie112, &DeclareEfx::lisObjEfxEnemyDieOff112},
    {"efxEnemyDie113", &DeclareEfx::lisPrefabEfxEnemyDie113, &DeclareEfx::lisObjEfxEnemyDieOff113},
    {"efxEnemyDie114", &DeclareEfx::lisPrefabEfxEnemyDie114, &DeclareEfx::lisObjEfxEnemyDieOff114},
    {"efxEnemyDie115", &DeclareEfx::lisPrefabEfxEnemyDie115, &DeclareEfx::lisObjEfxEnemyDieOff115},
    {"efxEnemyDie116", &DeclareEfx::lisPrefabEfxEnemyDie116, &DeclareEfx::lisObjEfxEnemyDieOff116},
    {"efxEnemyDie117", &DeclareEfx::lisPrefabEfxEnemyDie117, &DeclareEfx::lisObjEfxEnemyDieOff117},
    {"efxEnemyDie118", &DeclareEfx::lisPrefabEfxEnemyDie118, &DeclareEfx::lisObjEfxEnemyDieOff118},
    {"efxEnemyDie119", &DeclareEfx::lisPrefabEfxEnemyDie119, &DeclareEfx::lisObjEfxEnemyDieOff119},
    {"efxEnemyDie1110", &DeclareEfx::lisPrefabEfxEnemyDie1110, &DeclareEfx::lisObjEfxEnemyDieOff1110},
    {"efxEnemyDie1111", &DeclareEfx::lisPrefabEfxEnemyDie1111, &DeclareEfx::lisObjEfxEnemyDieOff1111},
    {"efxEnemyDie1112", &DeclareEfx::lisPrefabEfxEnemyDie1112, &DeclareEfx::lisObjEfxEnemyDieOff1112},
    {"efxEnemyDie1113", &DeclareEfx::lisPrefabEfxEnemyDie1113, &DeclareEfx::lisObjEfxEnemyDieOff1113},
    {"efxEnemyDie1114", &DeclareEfx::lisPrefabEfxEnemyDie1114, &DeclareEfx::lisObjEfxEnemyDieOff1114},
    {"efxEnemyDie1115", &DeclareEfx::lisPrefabEfxEnemyDie1115, &DeclareEfx::lisObjEfxEnemyDieOff1115},
    {"efxEnemyDie1116", &DeclareEfx::lisPrefabEfxEnemyDie1116, &DeclareEfx::lisObjEfxEnemyDieOff1116},
    {"efxEnemyDie1123", &DeclareEfx::lisPrefabEfxEnemyDie1123, &DeclareEfx::lisObjEfxEnemyDieOff1123},
    {"efxEnemyDie221", &DeclareEfx::lisPrefabEfxEnemyDie221, &DeclareEfx::lisObjEfxEnemyDieOff221},
    {"efxEnemyDie222", &DeclareEfx::lisPrefabEfxEnemyDie222, &DeclareEfx::lisObjEfxEnemyDieOff222},
    {"efxEnemyDie223", &DeclareEfx::lisPrefabEfxEnemyDie223, &DeclareEfx::lisObjEfxEnemyDieOff223},
    {"efxEnemyDie224", &DeclareEfx::lisPrefabEfxEnemyDie224, &DeclareEfx::lisObjEfxEnemyDieOff224},
    {"efxEnemyDie331", &DeclareEfx::lisPrefabEfxEnemyDie331, &DeclareEfx::lisObjEfxEnemyDieOff331},
    {"efxEnemyDie332", &DeclareEfx::lisPrefabEfxEnemyDie332, &DeclareEfx::lisObjEfxEnemyDieOff332},
    {"efxEnemyDie333", &DeclareEfx::lisPrefabEfxEnemyDie333, &DeclareEfx::lisObjEfxEnemyDieOff333},
    {"efxExplosionRocket", &DeclareEfx::lisPrefabEfxExplosionRocket, &DeclareEfx::lisObjEfxExplosionRocket},
    {"efxHitBullet", &DeclareEfx::lisPrefabEfxHitBullet, &DeclareEfx::lisObjEfxHitBullet},
    {"efxExploseSkillHero", &DeclareEfx::lisPrefabEfxExploseSkillHero, &DeclareEfx::lisObjEfxExploseSkillHero},
    {"efxUpLevelCannon", &DeclareEfx::lisPrefabEfxUplevelCannon, &DeclareEfx::lisObjEfxUplevelCannon},
    {"efxHeroDie", &DeclareEfx::lisPrefabEfxHeroDie, &DeclareEfx::lisObjEfxHeroDie},
    {"efxPlusHeart", &DeclareEfx::lisPrefabEfxPlusHeart, &DeclareEfx::lisObjEfxPlusHeartOff},
    {"efxBurnHeartCannon", &DeclareEfx::lisPrefabEfxBurnHeartCannon, &DeclareEfx::lisObjEfxBurnHeartCannonOff},
    {"efxExploseGunLighting", &DeclareEfx::lisPrefabEfxGunLighting, &DeclareEfx::lisPrefabEfxGunLightingOff},
};

const KindLists* Lists(TypeEfx type) {
  int i = static_cast<int>(type);
  if (i < 0 || i >= static_cast<int>(std::size(kEfxKinds))) return nullptr;
  return &kEfxKinds[i];
}

void LogUnknownKind(TypeEfx type) { engine::Log("Xem lại typeEFX: " + TypeEfxName(type)); }

}  // namespace

std::string TypeEfxName(TypeEfx type) {
  const KindLists* k = Lists(type);
  return k ? k->name : std::to_string(static_cast<int>(type));
}

GameObject* EfxTemplate::Instantiate() const {
  if (!prefab.empty()) return engine::Prefabs::Instantiate(prefab);
  return make ? make() : nullptr;
}

// ---- DeclareEfx -------------------------------------------------------------------------------

DeclareEfx::TemplateList& DeclareEfx::GetLisPrefabEfxEnemyDie(TypeEfx type) {
  if (const KindLists* k = Lists(type)) return this->*(k->templates);
  LogUnknownKind(type);
  scratchTemplates.clear();
  return scratchTemplates;
}

DeclareEfx::IdleList& DeclareEfx::GetLisObjEfxEnemyDieOff(TypeEfx type) {
  if (const KindLists* k = Lists(type)) return this->*(k->idle);
  LogUnknownKind(type);
  scratchIdle.clear();
  return scratchIdle;
}

// ---- CallEfxController ------------------------------------------------------------------------

engine::Ref<CallEfxController> CallEfxController::instan;

void CallEfxController::Start() {
  if (!instan) instan = this;
}

GameObject* CallEfxController::GetObjEfxOff(TypeEfx type) {
  IdleList& idle = GetLisObjEfxEnemyDieOff(type);
  // Effects destroyed with a former parent cannot be handed out again.
  std::erase_if(idle, [](const engine::Ref<GameObject>& r) { return !r; });
  GameObject* obj = nullptr;
  // Which copy is shown changes nothing but the picture, so the choice is drawn from the effects'
  // own sequence: showing an effect never moves the game's random numbers.
  auto pick = [](size_t n) { return engine::Random::EffectRange(0, static_cast<int>(n)); };
  if (!idle.empty()) {
    int i = pick(idle.size());
    obj = idle[i].Get();
    idle.erase(idle.begin() + i);
  } else {
    TemplateList& templates = GetLisPrefabEfxEnemyDie(type);
    if (!templates.empty()) {
      const EfxTemplate& t = templates[static_cast<size_t>(pick(templates.size()))];
      obj = t.Instantiate();
    }
    if (!obj) {
      engine::Log("No effect can be made for " + TypeEfxName(type) + ": the kind has no template");
      return nullptr;
    }
    obj->transform.SetPosition({100, 100, 0});
    obj->transform.SetRotationZ(0);
    obj->SetActive(false);
  }
  ReuseEfx* reuse = obj->GetComponent<ReuseEfx>();
  if (!reuse) reuse = obj->AddComponent<ReuseEfx>();
  engine::Ref<CallEfxController> pool(this);
  reuse->CallBackAddToLisOff(type, [pool](GameObject* o, TypeEfx kind) {
    if (pool) pool->GetLisObjEfxEnemyDieOff(kind).push_back(o);
  });
  return obj;
}

// ---- ReuseEfx ---------------------------------------------------------------------------------

void ReuseEfx::CallBackAddToLisOff(TypeEfx type, ReturnAction action) {
  gameObject->SetActive(true);
  if (scaleDefault == -1) scaleDefault = transform().localScale.x;
  typeEfxThis = type;
  callBackReUse = std::move(action);
  inUse = true;
  corReturn.Stop();
  // Under a hidden parent no routine can run yet; the clock starts when the effect is first shown
  // in the scene (OnEnable). Until then it stays in use and out of its idle list.
  timerPending = !gameObject->ActiveInHierarchy();
  if (!timerPending) StartTimedReturn();
}

void ReuseEfx::OnEnable() {
  if (inUse && timerPending) StartTimedReturn();
}

void ReuseEfx::StartTimedReturn() {
  timerPending = false;
  corReturn = StartCoroutine(TimedReturn());
}

engine::Routine ReuseEfx::TimedReturn() {
  co_await engine::WaitForSeconds(timeToSetOff);
  GiveBack();
}

void ReuseEfx::GiveBack() {
  inUse = false;
  timerPending = false;
  corReturn.Stop();
  transform().localScale = {scaleDefault, scaleDefault, scaleDefault};
  if (callBackReUse) callBackReUse(gameObject, typeEfxThis);
  gameObject->SetActive(false);
}

void ReuseEfx::ReUse() {
  if (!inUse) {
    gameObject->SetActive(false);
    return;
  }
  GiveBack();
}

// ---- Sub_Efx ----------------------------------------------------------------------------------

namespace {

// Every caller places the effect it takes and replays it (Replay), so the bursts its particle
// systems would shoot on being shown are left out (their random draws are still taken).
GameObject* Take(TypeEfx type) {
  CallEfxController* pool = CallEfxController::instan.Get();
  if (!pool) return nullptr;
  const engine::ParticleSystem::ReplayFollows replayFollows;
  return pool->GetObjEfxOff(type);
}

void SetUniformScale(GameObject* obj, float s) { obj->transform.localScale = {s, s, s}; }

// The part as a `T` when it is exactly one (T is final, so that is every `T` there is): one
// comparison of its type, where a cast walks the part's classes.
template <class T>
T* Exactly(engine::Component* part) {
  static_assert(std::is_final_v<T>);
  return part && typeid(*part) == typeid(T) ? static_cast<T*>(part) : nullptr;
}

// An effect is shown by the pool before its caller puts it in place, so the bursts its particle
// systems shot on being shown went off where it was last used (or where a new one is made). Once
// placed, they start afresh from here. A picture that fades out when its effect first starts only
// takes its full colour back when the effect is shown again: a reused effect fades it afresh.
void Replay(GameObject* obj) {
  // Straight over the component list (the active-and-enabled test leaves out those being
  // destroyed): every death shows an effect, and this runs for each of its objects.
  const auto& parts = obj->Components();
  for (size_t i = 0; i < parts.size(); ++i)
    if (auto* ps = Exactly<engine::ParticleSystem>(parts[i].get()))
      if (ps->playOnAwake && ps->IsActiveAndEnabled()) {
        ps->Clear();
        ps->Play();
      }
  for (size_t i = 0; i < parts.size(); ++i)
    if (auto* fade = Exactly<FadingSpr>(parts[i].get()))
      if (fade->isFadingWhenStart && fade->isRunStart && fade->IsActiveAndEnabled()) fade->StartFading();
  for (GameObject* child : obj->transform.Children()) Replay(child);
}

}  // namespace

void Sub_Efx::CallEfx(GameObject* objWithInfo, const engine::Vector3& pos) {
  if (!objWithInfo) return;
  if (const auto* info = objWithInfo->GetComponent<InformationEfxToCall>()) CallEfx(*info, pos);
}

void Sub_Efx::CallEfx(const InformationEfxToCall& info, const engine::Vector3& pos) {
  CallEfx(info.typeEfx, pos, info.fixSizePecent);
}

void Sub_Efx::CallEfx(TypeEfx type, const engine::Vector3& pos, float fixSizePecent) {
  GameObject* obj = Take(type);
  if (!obj) return;
  obj->transform.SetPosition(pos);
  SetUniformScale(obj, fixSizePecent);
  Replay(obj);
}

void Sub_Efx::CallEfx(TypeEfx type, GameObject* parent, float fixSizePecent) {
  GameObject* obj = Take(type);
  if (!obj) return;
  obj->transform.SetParent(parent);
  obj->transform.localPosition = {0, 0, 0};
  SetUniformScale(obj, fixSizePecent);
  Replay(obj);
}

GameObject* Sub_Efx::CallEfx(TypeEfx type, GameObject* parent, const engine::Vector3& pos, float fixSizePecent) {
  GameObject* obj = Take(type);
  if (!obj) return nullptr;
  obj->transform.SetParent(parent, true);
  obj->transform.SetPosition(pos);
  SetUniformScale(obj, fixSizePecent);
  Replay(obj);
  return obj;
}
