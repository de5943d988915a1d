/*
 * Keeps a count of unbeaten enemies for each kind and lays the icons of the kinds still in play
 * out in a row. The facade's static forms reach the first strip that woke, where GetInfor turns an
 * enemy id into its icon. Announced groups and single joiners raise the icon's number and deaths
 * lower it. An icon's active state also tells whether its number still counts, so it has to agree
 * with lisInfoEnemyOn. Each join or leave ends in DisplayInfoEnemy.
 */
#include "battle/ui/sub_infor_enemy.h"

#include <algorithm>

#include "battle/ui/sub_info_detail_enemy.h"
#include "enemies/enemy_data_in_obj.h"
#include "enemies/enemy_stats.h"
#include "engine/render.h"
#include "text/text_in_obj.h"

using engine::GameObject;
using engine::Vector3;

namespace InfoEnemyDisplayWhenPlay {

// Id 1112 gives code 11 and kind 12. Ids below 100 leave code and kind untouched, while an unknown
// code is written out and then refused, so callers must test the result first.
bool SplitEnemyId(int idEnemy, int& code, int& kind) {
  if (idEnemy < 100) return false;
  // The first two decimal digits and the rest, by arithmetic: every death asks.
  int rest = 10;
  while (idEnemy / rest >= 100) rest *= 10;
  code = idEnemy / rest;
  kind = idEnemy % rest;
  return code == 11 || code == 22 || code == 33;
}

void InforEnemy::ShowNumber() {
  if (auto* t = texNumberEnemy.Get()) t->SetTex(std::to_string(numberEnemy));
}

InforEnemy* ControlInfoEnemy::GetInfor(int idEnemy) const {
  int code = 0, kind = 0;
  if (!SplitEnemyId(idEnemy, code, kind)) return nullptr;
  const auto& list = code == 33 ? lisInforFly : code == 22 ? lisInforSea : lisInforLand;
  // The split lets kind 0 through (330 gives code 33, kind 0), so the lower bound matters as much
  // as the upper one.
  if (kind < 1 || kind > static_cast<int>(list.size())) return nullptr;
  return list[static_cast<size_t>(kind - 1)].Get();
}

void ControlInfoEnemy::Awake() {
  // Replaces whatever the scene set in objBtn; the code below shows and hides the button through
  // objBtn alone.
  objBtn = objBtnNormal;
  RegisterMethod("ChooseShowInforDetail", [this] { ChooseShowInforDetail(); });
}

void ControlInfoEnemy::Start() {
  const int w = engine::Screen::width, h = engine::Screen::height;
  // At 1024 × 768 the factor is 0.75, so a spacing of 0.62 becomes 0.465.
  if (h > 0 && w * 9 < h * 16) disX = disX * static_cast<float>(w * 9) / static_cast<float>(h * 16);
  posThisDefault = transform().localPosition;
  if (GameObject* anchor = traPosAnchor.Get()) posAnchorDefault = anchor->transform.localPosition;
}

void ControlInfoEnemy::AddInfoEnemyToLisOn(InforEnemy& icon) {
  // An icon already in the row isn't listed twice. One that is active but not listed still joins,
  // so being active isn't enough to return here.
  if (icon.gameObject->activeSelf() &&
      std::any_of(lisInfoEnemyOn.begin(), lisInfoEnemyOn.end(), [&](const auto& r) { return r.Get() == &icon; }))
    return;
  // The layout writes local positions, which only form a row when every icon hangs under the
  // strip.
  if (icon.transform().Parent() != gameObject) icon.transform().SetParent(gameObject, false);
  icon.gameObject->SetActive(true);
  lisInfoEnemyOn.emplace_back(&icon);
  DisplayInfoEnemy();
}

void ControlInfoEnemy::ShowInforEnemy(const std::vector<ParameterSortEnemy>& lisEnemyInWave) {
  if (GameObject* btn = objBtn.Get()) btn->SetActive(true);
  // With nothing listed, an icon left active by the scene would pass for one in play and keep its
  // old number; hiding them all makes each start from zero.
  if (lisInfoEnemyOn.empty())
    for (const auto* list : {&lisInforLand, &lisInforSea, &lisInforFly})
      for (const auto& r : *list)
        if (InforEnemy* icon = r.Get()) icon->gameObject->SetActive(false);
  for (const ParameterSortEnemy& group : lisEnemyInWave) {
    // The schedule leaves out groups the stats table does not know: counting them would keep an
    // icon that no enemy ever takes down.
    if (!Data_Enemy_Save::IsEnemyIdKnown(group.enemyID)) continue;
    InforEnemy* icon = GetInfor(group.enemyID);
    if (!icon) continue;
    // Added, never set: a second group of the kind, the previous wave's leftovers and the boats
    // and droppers that joined before the group was announced are all still to be beaten.
    if (!icon->gameObject->activeSelf()) icon->numberEnemy = 0;
    // With 3 of a kind left, groups of 5 and 4 bring the number to 8 and then 12.
    icon->numberEnemy += group.numberEnemy;
    icon->ShowNumber();
    AddInfoEnemyToLisOn(*icon);
  }
}

void ControlInfoEnemy::AddEnemyWhenPlay(int idEnemy) {
  InforEnemy* icon = GetInfor(idEnemy);
  if (!icon) return;
  // Must come before the icon joins: joining activates it, and the old number would then be taken
  // for a live count.
  if (!icon->gameObject->activeSelf()) icon->numberEnemy = 0;
  AddInfoEnemyToLisOn(*icon);
  ++icon->numberEnemy;
  icon->ShowNumber();
}

void ControlInfoEnemy::WhenEnemyDie(int idEnemy) {
  InforEnemy* icon = GetInfor(idEnemy);
  if (!icon) return;
  // A death of a kind whose icon is already hidden takes the number below zero; the next join
  // clears it.
  --icon->numberEnemy;
  icon->ShowNumber();
  if (icon->numberEnemy > 0) return;
  // Entries whose icon no longer exists go too, so they neither keep the button shown nor take a
  // place in the row.
  std::erase_if(lisInfoEnemyOn, [icon](const auto& r) { return r.Get() == icon || !r; });
  icon->gameObject->SetActive(false);
  if (lisInfoEnemyOn.empty())
    if (GameObject* btn = objBtn.Get()) btn->SetActive(false);
  DisplayInfoEnemy();
}

// The anchor is always placed from its starting position, so repeated calls don't add up. With 13
// icons at 0.62, the last stands at 7.44 and the anchor moves left by 1.24, which puts it at 6.2,
// the eleventh icon's place.
void ControlInfoEnemy::DisplayInfoEnemy() {
  const int n = static_cast<int>(lisInfoEnemyOn.size());
  // Beyond 11 icons the anchor, which carries the strip, slides left by one place per icon, so
  // the row's last icon stays where the eleventh stood.
  if (GameObject* anchor = traPosAnchor.Get())
    anchor->transform.localPosition = n >= 12 ? Vector3(posAnchorDefault.x - disX * static_cast<float>(n - 11),
                                                        posAnchorDefault.y, posAnchorDefault.z)
                                              : posAnchorDefault;
  for (int i = 0; i < n; ++i)
    if (InforEnemy* icon = lisInfoEnemyOn[static_cast<size_t>(i)].Get())
      icon->transform().localPosition = {disX * static_cast<float>(i), 0, 0};
}

// The cards take the numbers as they are at this moment and aren't updated while the board is
// open.
void ControlInfoEnemy::ChooseShowInforDetail() { Sub_InfoDetailEnemy::ShowInforEnemyStatic(lisInfoEnemyOn); }

}  // namespace InfoEnemyDisplayWhenPlay

// ---- The facade ----

using InfoEnemyDisplayWhenPlay::InforEnemy;

void Sub_InforEnemy::Awake() {
  if (!instan) instan = this;
}

void Sub_InforEnemy::ShowEnemyInWaveStatic(const std::vector<ParameterSortEnemy>& lisEnemyInWave) {
  if (auto* s = instan.Get()) s->ShowEnemyInWave(lisEnemyInWave);
}
void Sub_InforEnemy::ShowEnemyInWave(const std::vector<ParameterSortEnemy>& lisEnemyInWave) {
  if (auto* c = Strip()) c->ShowInforEnemy(lisEnemyInWave);
}

void Sub_InforEnemy::AddEnemyWhenPlayStatic(int idEnemy) {
  if (auto* s = instan.Get()) s->AddEnemyWhenPlay(idEnemy);
}
void Sub_InforEnemy::AddEnemyWhenPlay(int idEnemy) {
  if (auto* c = Strip()) c->AddEnemyWhenPlay(idEnemy);
}

void Sub_InforEnemy::WhenEnemyDieStatic(GameObject* objEnemyDie) {
  if (auto* s = instan.Get()) s->WhenEnemyDie(objEnemyDie);
}
// The id comes from the object's own data, so this must be called while the object still exists; a
// null object or one without enemy data changes no count.
void Sub_InforEnemy::WhenEnemyDie(GameObject* objEnemyDie) {
  auto* data = objEnemyDie ? objEnemyDie->GetComponent<Enemy_Data_InObj>() : nullptr;
  if (auto* c = Strip(); c && data) c->WhenEnemyDie(data->indexEnemyGetData);
}

int Sub_InforEnemy::GetNumberEnemyShowInfoStatic() {
  const auto* s = instan.Get();
  return s ? s->GetNumberEnemyShowInfo() : 0;
}
// Counts kinds, not enemies: 12 of one kind and 1 of another give 2.
int Sub_InforEnemy::GetNumberEnemyShowInfo() const {
  const auto* c = Strip();
  return c ? static_cast<int>(c->lisInfoEnemyOn.size()) : 0;
}

// The result is the strip's live list, not a copy: later joins and deaths change it, so a caller
// that keeps it or loops over it while enemies die needs its own copy. The static empty list keeps
// the reference valid when there is no strip.
const std::vector<engine::Ref<InforEnemy>>& Sub_InforEnemy::GetLisInfoEnemyOn() {
  static const std::vector<engine::Ref<InforEnemy>> none;
  const auto* s = instan.Get();
  const auto* c = s ? s->Strip() : nullptr;
  return c ? c->lisInfoEnemyOn : none;
}
