/*
 * Stores the state of the running battle as text when a wave starts, and gives stored waves back
 * to the load-wave board. Cannons and items are registered through Control_SaveScene into two
 * lists; on the new-wave event CollectState walks those lists, reads the live objects and passes
 * the result to WriteSaveString. GetIntityWave goes the other way, from storage through
 * ParseSaveString into a cache by wave number. Start must have run for anything to be written, and
 * it hooks the event only on maps where saving is allowed.
 */
#include "battle/save/save_scene.h"

#include <algorithm>

#include "battle/sub_game_play.h"
#include "battle/ui/sub_save_scene.h"
#include "cannons/btn_item_free.h"
#include "cannons/cannon_parts.h"
#include "cannons/creat_obj.h"
#include "cannons/land_put_cannon.h"
#include "cannons/set_pos_fix_cannon.h"
#include "cannons/sub_item.h"
#include "data/data_map_exp_star.h"
#include "data/data_money_game.h"
#include "engine/log.h"
#include "engine/storage.h"
#include "engine/world.h"
#include "heroes/sub_hero.h"
#include "screens/sub_choose_mode.h"

using engine::GameObject;

namespace SaveScene {

namespace {

// A cannon counts as standing on a slot when it stands on the slot's point: placement snaps a
// cannon exactly there, and free ground is never that close to a slot.
constexpr float kOnSlot = 0.01f;

// Compares the objects behind the handles. `o` is not null past the first line, so an entry whose
// handle gives null cannot match it by accident.
void ListOnce(std::vector<engine::Ref<GameObject>>& list, GameObject* o) {
  if (!o) return;
  for (const auto& r : list)
    if (r.Get() == o) return;
  list.emplace_back(o);
}

// The handle is tested before it is dereferenced. Registered objects that are inactive now stay in
// the lists but are left out of a save.
bool IsLive(const engine::Ref<GameObject>& r) { return r && r.Get()->ActiveInHierarchy(); }

// The slot under the cannon's anchor; a cannon without one is looked up by its point.
int LandSlotOf(const GameObject& cannon) {
  const auto* fix = cannon.GetComponent<SetPosFixCannon>();
  const GameObject* parent = fix ? fix->GetObjLandParent() : nullptr;
  if (!parent) return LandSlotAt(cannon.transform.Position());
  const LandToPutCannon* land = Sub_CreatNewObj::GetLandUse();
  return land ? land->GetIDLand(parent) : -1;
}

}  // namespace

// Compares x and y only, so a different depth (z) does not matter. The first slot within reach
// wins; empty entries are passed over, and the number returned is the one GetIDLand gives, the
// same source LandSlotOf uses.
int LandSlotAt(const engine::Vector3& pos) {
  const LandToPutCannon* land = Sub_CreatNewObj::GetLandUse();
  if (!land) return -1;
  for (size_t i = 0; i < land->lisLand.size(); ++i)
    if (const GameObject* slot = land->lisLand[i].Get())
      if (engine::Vector2::Distance(engine::Vector2(slot->transform.Position()), engine::Vector2(pos)) <= kOnSlot)
        return land->GetIDLand(slot);
  return -1;
}

// ---- SaveScene ----

bool SaveScene::IsSaveAllowed() {
  return !Data_MapExpStar::isMapBranch && Data_MapExpStar::GetXQuarnMapGift8h() == 1 &&
         Data_MapExpStar::mapCurrent >= 2;
}

// With difficulty 0, map 3 and mode 0, wave 4 gives "PKVRT03_4". The values are read at the time
// of the call, while dicIntityWave is keyed by wave alone, so the cache relies on difficulty, map
// and mode staying the same during a battle scene.
std::string SaveScene::KeyOfWave(int wave) {
  return SaveKey(Data_MapExpStar::typeLevelPlay(), Data_MapExpStar::mapCurrent, Sub_ChooseMode::modeIndex, wave);
}

void SaveScene::Start() {
  if (!IsSaveAllowed()) {
    if (GameObject* label = objTexAutoSave.Get()) label->SetActive(false);
    return;
  }
  // Remembered so that OnDestroy leaves the event alone when this component never subscribed. The
  // callback captures `this` and must not outlive the component.
  isHooked = true;
  Sub_GamePlay::acWhenNewWave.Add(this, [this] { WhenNewWave(); });
}

void SaveScene::OnDestroy() {
  if (isHooked) Sub_GamePlay::acWhenNewWave.Clear();
}

void SaveScene::AddCannon(GameObject* cannon) { ListOnce(lisObjCannon, cannon); }

void SaveScene::AddItem(GameObject* item) { ListOnce(lisObjItem, item); }

// Whatever cannot be read keeps its default: without a control script both free-item counters are
// 0, and without an active hero the position is left as constructed. Cannons and items keep their
// order of registration.
IntityWaveSave SaveScene::CollectState() const {
  IntityWaveSave s;
  if (Control_SaveScene* control = controlScript.Get()) {
    s.numberItemBoomFree = control->GetNumberItemBoomFree();
    s.numberItemFlyFree = control->GetNumberItemFlyFree();
  }
  s.money = Data_MoneyGame::GetMoney();
  s.heartWave = Sub_GamePlay::GetHeartStatic();
  if (Sub_Hero* hero = Sub_Hero::instan.Get(); hero && hero->gameObject->ActiveInHierarchy())
    s.posHeroAppear = hero->transform().Position();
  for (const auto& r : lisObjCannon) {
    if (!IsLive(r)) continue;
    auto* cannon = r.Get()->GetComponent<Sub_Cannon>();
    if (!cannon) continue;
    IntityCannonSave c;
    c.index = cannon->GetIndexToGetData();
    c.posCannon = r.Get()->transform.Position();
    c.level = cannon->GetLevel();
    c.heartCannon = cannon->GetHeart();
    c.isAutoHellfire = cannon->GetIsAutoHellfire();
    c.typeTarget = cannon->GetTypeTarget();
    c.idLandParent = LandSlotOf(*r.Get());
    c.isUpLeving = cannon->GetIsUpLeving();
    s.lisIntityCannon.push_back(c);
  }
  for (const auto& r : lisObjItem) {
    if (!IsLive(r)) continue;
    auto* item = r.Get()->GetComponent<Sub_Item>();
    // Only the items that stay on the map can be put back; one still flying (an air strike, a
    // sweep) is over long before the restored wave starts.
    if (!item || !IsSavedItemKind(item->GetIndexToGetData())) continue;
    s.lisIntityItemSave.push_back({item->GetIndexToGetData(), r.Get()->transform.Position()});
  }
  return s;
}

void SaveScene::WhenNewWave() {
  const int w = Sub_GamePlay::GetWaveCurrent();
  // The battle counts waves from 0 and is negative before the first one; saves count from 1. Wave
  // value 0 is therefore stored under the key of wave 1.
  if (w < 0) return;
  // Parsed copies are dropped with the write, otherwise GetIntityWave would keep returning the
  // older save of a wave played again.
  dicIntityWave.clear();
  engine::Storage::SetString(KeyOfWave(w + 1), WriteSaveString(CollectState()));
}

std::optional<IntityWaveSave> SaveScene::GetIntityWave(int wave) {
  // Only saves that read well are cached. A missing or refused one is looked up in storage again
  // on the next call, which is why logging needs the separate refusedLogged flag.
  if (auto it = dicIntityWave.find(wave); it != dicIntityWave.end()) return it->second;
  const std::string key = KeyOfWave(wave);
  const std::string text = engine::Storage::GetString(key, "");
  if (text.empty()) return std::nullopt;
  IntityWaveSave save;
  std::string error;
  std::vector<std::string> skipped;
  const bool ok = ParseSaveString(text, wave, save, error, skipped);
  // The board asks for every wave again each time it opens: one report per battle scene.
  if (!refusedLogged[wave]) {
    refusedLogged[wave] = true;
    if (!ok) engine::Log("Saved wave " + key + " refused: " + error);
    for (const std::string& why : skipped) engine::Log("Saved wave " + key + ": record skipped, " + why);
  }
  if (!ok) return std::nullopt;
  dicIntityWave[wave] = save;
  return save;
}

// ---- Control_SaveScene ----

BtnItemBoomFree* Control_SaveScene::Boom() const {
  // An assigned button wins over the static instance. The result can still be null, so callers
  // test it.
  return btnItemBoomFreeScript ? btnItemBoomFreeScript.Get() : BtnItemBoomFree::instan.Get();
}

BtnItemFlyFree* Control_SaveScene::Fly() const {
  return btnItemFlyFreeScript ? btnItemFlyFreeScript.Get() : BtnItemFlyFree::instan.Get();
}

void Control_SaveScene::AddCannon(GameObject* cannon) {
  if (SaveScene* s = saveSceneScript.Get()) s->AddCannon(cannon);
}

void Control_SaveScene::AddItem(GameObject* item) {
  if (SaveScene* s = saveSceneScript.Get()) s->AddItem(item);
}

std::optional<IntityWaveSave> Control_SaveScene::GetIntityWave(int wave) {
  SaveScene* s = saveSceneScript.Get();
  return s ? s->GetIntityWave(wave) : std::nullopt;
}

int Control_SaveScene::GetNumberItemBoomFree() const {
  const BtnItemBoomFree* b = Boom();
  return b ? b->GetNumberItem() : 0;
}

int Control_SaveScene::GetNumberItemFlyFree() const {
  const BtnItemFlyFree* b = Fly();
  // Keeps the charge inside the 0 to 100 that ParseHead accepts; a value outside would make the
  // reader refuse the whole save, not just this field.
  return b ? std::clamp(b->GetIndexTime(), 0, 100) : 0;
}

void Control_SaveScene::SetNumberItemBoom(int count) {
  if (BtnItemBoomFree* b = Boom()) b->SetNumberItem(count);
}

void Control_SaveScene::SetNumberItemFly(int percent) {
  if (BtnItemFlyFree* b = Fly()) b->SetNumberItem(percent);
}

void Control_SaveScene::OnBoard() {
  for (const auto& b : lisBtnChooseWave)
    if (Btn_ChooseWave* button = b.Get()) button->Appear();
}

void Control_SaveScene::ShowWaveToPlay(int wave) {
  // Fetched before the board is touched, so choosing a wave without a usable save leaves the board
  // open. The local copy also stays valid whatever happens to the cache during the reload.
  const std::optional<IntityWaveSave> save = GetIntityWave(wave);
  if (!save) return;
  if (Sub_SaveScene* board = Sub_SaveScene::instan.Get()) board->OffBoardSaveSceneToLoadScene();
  if (ShowWaveToPlayContinue* show = loadToShowScript.Get()) show->ShowWave(*save);
}

}  // namespace SaveScene
