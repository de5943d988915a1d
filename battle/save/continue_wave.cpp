// The load-wave board's wave buttons and the restore of a chosen wave.
#include <cmath>
#include <string>

#include "app/flow/loading_door.h"
#include "battle/call_map_to_play.h"
#include "battle/save/save_scene.h"
#include "battle/sub_game_play.h"
#include "battle/ui/sub_save_scene.h"
#include "cannons/cannon_parts.h"
#include "cannons/control/cannon_control_parts.h"
#include "cannons/creat_obj.h"
#include "cannons/land_put_cannon.h"
#include "cannons/placers/map_placers.h"
#include "cannons/set_pos_fix_cannon.h"
#include "engine/log.h"
#include "engine/physics.h"
#include "engine/world.h"
#include "heroes/hero_life.h"
#include "text/tex.h"
#include "text/text_in_obj.h"

using engine::GameObject;
using engine::Vector3;

namespace SaveScene {

namespace {

// The templates of the items a save holds, in the order of lisPrefabItem.
constexpr int kItemKinds[] = {1, 2, 7, 8, 111};

// The rectangle of the map being played, centred on the origin: the corner of its camera bounds,
// or the design screen's half size for a map without them.
engine::Vector2 MapHalfSize() {
  auto* holder = engine::World::Get().FindObjectOfType<CallMapToPlay>(true);
  GameObject* map = holder ? holder->objMapInScene.Get() : nullptr;
  GameObject* corner = map ? map->Find("CameraBounds/Corner") : nullptr;
  if (!corner) return {9.6f, 5.4f};
  const Vector3 at = corner->transform.Position();
  return {std::abs(at.x), std::abs(at.y)};
}

// A saved point the restore may build on: within this map's rectangle. Logged once per point left out.
bool OnMap(const Vector3& p, const std::string& what) {
  const engine::Vector2 half = MapHalfSize();
  if (std::abs(p.x) <= half.x && std::abs(p.y) <= half.y) return true;
  engine::Log("Saved wave: " + what + " at (" + std::to_string(p.x) + ", " + std::to_string(p.y) +
              ") lies off the map, skipped");
  return false;
}

int ItemTemplateIndex(int kind) {
  for (int i = 0; i < 5; ++i)
    if (kItemKinds[i] == kind) return i;
  return -1;
}

Cannon_GetDataCommond::TypePowerUp PowerOfSlot(const GameObject* slot) {
  using P = Cannon_GetDataCommond::TypePowerUp;
  if (!slot) return P::none;
  if (slot->tag == "LandRanger") return P::ranger;
  return slot->tag == "LandPower" ? P::damage : P::none;
}

// The cannon stands under its place from now on: on its slot at the slot's point, or, without a
// slot, on the place found under it at its saved point. The saved depth is kept.
void AnchorRestoredCannon(GameObject* obj, const GameObject* slot, const Vector3& at) {
  auto* fix = obj->GetComponent<SetPosFixCannon>();
  if (!fix) return;
  if (slot) {
    const Vector3 p = slot->transform.Position();
    fix->SetParentPosFixThis(const_cast<GameObject*>(slot), {p.x, p.y, at.z});
  } else {
    ObjCanPut place;
    if (!Sub_CreatNewObj::GetObjCanPutCannonStatic(obj, place) || !place.objLand) return;
    fix->SetParentPosFixThis(place.objLand.Get(), at);
  }
  fix->SetOnOffFixPosThis(true);
}

}  // namespace

// ---- Btn_ChooseWave ----

Btn_ChooseWave::Btn_ChooseWave() {
  RegisterMethod("ChooseThis", [this] { ChooseThis(); });
}

void Btn_ChooseWave::SwitchOn(bool on) {
  if (!on)
    if (auto* t = texHeartGame.Get()) t->SetTex("");
  if (auto* box = boxThis.Get()) box->SetEnabled(on);
  if (GameObject* dark = objDark.Get()) dark->SetActive(!on);
}

void Btn_ChooseWave::Appear() {
  if (auto* t = texHeartGame.Get()) t->SetTex("");
  if (auto* t = texNameWave.Get()) t->SetTex(Tex::WAVE() + " " + std::to_string(waveIndex));
  if (waveIndex > Sub_GamePlay::GetWaveMax()) {
    gameObject->SetActive(false);
    return;
  }
  gameObject->SetActive(true);
  Control_SaveScene* control = controlScript.Get();
  const std::optional<IntityWaveSave> save = control ? control->GetIntityWave(waveIndex) : std::nullopt;
  if (!save || save->heartWave <= 0) {
    SwitchOn(false);
    return;
  }
  SwitchOn(true);
  if (auto* t = texHeartGame.Get()) t->SetTex(Tex::Heart() + " " + std::to_string(save->heartWave));
}

bool Btn_ChooseWave::IsOn() const {
  const engine::Collider2D* box = boxThis.Get();
  return gameObject->ActiveInHierarchy() && (!box || box->enabled());
}

void Btn_ChooseWave::ChooseThis() {
  if (!IsOn()) return;
  if (Control_SaveScene* control = controlScript.Get()) control->ShowWaveToPlay(waveIndex);
}

// ---- ShowWaveToPlayContinue ----

void ShowWaveToPlayContinue::Start() {
  RegisterMethod("ShowWaveWhenStart", [this] { ShowWaveWhenStart(); });
  if (intityWave) Invoke("ShowWaveWhenStart", 0.1f);
}

void ShowWaveToPlayContinue::ShowWave(const IntityWaveSave& save) {
  intityWave = save;
  auto reload = [] { engine::SceneManager::LoadScene(engine::SceneManager::ActiveSceneName()); };
  if (DarkNight* dark = DarkNight::instan.Get()) {
    dark->DarkNow(true, reload);
  } else {
    DarkNight::isOffDoorLoad = true;
    reload();
  }
}

void ShowWaveToPlayContinue::ShowWaveWhenStart() {
  if (!intityWave) return;
  const IntityWaveSave save = *intityWave;
  intityWave.reset();
  Sub_GamePlay::SetWaveStart(save.wave - 1);
  Sub_GamePlay::SetHeartStatic(save.heartWave);
  Sub_GamePlay::SetMoneyStatic(save.money);
  // 0, 0, 0 is what a battle without a hero writes: the hero then takes the map's own first walk.
  const Vector3& hero = save.posHeroAppear;
  if (!(hero.x == 0 && hero.y == 0 && hero.z == 0) && OnMap(hero, "the hero's point"))
    if (PosFirstAppearHero* first = PosFirstAppearHero::instan.Get()) first->SetPosMoveToTarget(hero);
  if (Control_SaveScene* control = controlSaveSceneScript.Get()) {
    control->SetNumberItemFly(save.numberItemFlyFree);
    control->SetNumberItemBoom(save.numberItemBoomFree);
  }
  for (const IntityCannonSave& c : save.lisIntityCannon) RestoreCannon(c);
  for (const IntityItemSave& item : save.lisIntityItemSave) RestoreItem(item);
}

void ShowWaveToPlayContinue::RestoreCannon(const IntityCannonSave& c) {
  const engine::Vector2 at(c.posCannon);
  if (!OnMap(c.posCannon, "a cannon")) return;
  if (engine::Physics2D::OverlapCircle(at, 0.01f, engine::LayerMask::GetMask("Cannon"))) return;
  // The map's own locked cannons are not saved: the map puts them up again on every start, so
  // their spots stay theirs (a locked one has no shape for the query above to find).
  if (SetCannonInMap::IsMapSpotAt(at)) {
    engine::Log("Saved wave: a cannon on the map's own cannon spot, skipped");
    return;
  }
  const int entry = c.index >= 100 ? static_cast<int>(lisPrefabCannon.size()) - 1 : c.index - 1;
  if (!IsSavedCannonKind(c.index) || entry < 0 || entry >= static_cast<int>(lisPrefabCannon.size())) {
    engine::Log("Saved wave: no template for cannon kind " + std::to_string(c.index) + ", skipped");
    return;
  }
  GameObject* obj = engine::Prefabs::Instantiate(lisPrefabCannon[static_cast<size_t>(entry)]);
  if (!obj) return;
  obj->transform.SetPosition(c.posCannon);
  LandToPutCannon* land = Sub_CreatNewObj::GetLandUse();
  const int slotIndex = c.idLandParent >= 0 ? c.idLandParent : LandSlotAt(c.posCannon);
  const GameObject* slot = land ? land->GetObjLandCanPut(slotIndex) : nullptr;
  // The slot's power, as placement gives it: x 2 range or x 1.6 damage, and a power slot keeps
  // its cannon (it cannot be moved off).
  for (auto* part : obj->GetComponents<Cannon_GetDataCommond>()) part->typePowerUp = PowerOfSlot(slot);
  for (auto* appear : obj->GetComponents<IAppear>()) appear->Appear(c.posCannon);
  AnchorRestoredCannon(obj, slot, c.posCannon);
  Sub_SaveScene::AddCannon(obj);
  auto* cannon = obj->GetComponent<Sub_Cannon>();
  if (!cannon) return;
  cannon->Setlevel(c.level);
  auto* levelUp = obj->GetComponent<Cannon_LevelUP_Base>();
  if (levelUp) levelUp->OnObjWithLevelCannon();
  cannon->SetHeart(c.heartCannon);
  cannon->SetIsAutoHellfire(c.isAutoHellfire);
  cannon->SetTypeTargetAttack(c.typeTarget);
  // Paid in the battle that saved it: it runs again from the start, at no cost.
  if (c.isUpLeving && levelUp) levelUp->ResumeUpLevel();
}

void ShowWaveToPlayContinue::RestoreItem(const IntityItemSave& item) {
  if (!OnMap(item.posItem, "an item")) return;
  const int entry = ItemTemplateIndex(item.index);
  if (entry < 0 || entry >= static_cast<int>(lisPrefabItem.size())) {
    engine::Log("Saved wave: no template for item kind " + std::to_string(item.index) + ", skipped");
    return;
  }
  GameObject* obj = engine::Prefabs::Instantiate(lisPrefabItem[static_cast<size_t>(entry)]);
  if (!obj) return;
  obj->transform.SetPosition(item.posItem);
  for (auto* appear : obj->GetComponents<IAppear>()) appear->Appear(item.posItem);
  Sub_SaveScene::AddItem(obj);
}

}  // namespace SaveScene
