/*
 * Shows a panel with the name, text, load time, damage and picture of one of the chosen hero's
 * attacks. ShowInfoSkill settles the id and hands Fill to OnBoardInfoSkill, which scales the panel
 * up and then runs it. If the panel is already open, it first shrinks and Fill waits for that to
 * end. The panel object's active flag serves as the open state, and the popup entry is added and
 * removed along with it.
 */
#include "screens/sub_show_info_detail_skill.h"

#include "app/flow/back_key.h"
#include "app/flow/control_click_pobup.h"
#include "app/flow/developer_switch.h"
#include "app/motion/scale_obj.h"
#include "engine/render.h"
#include "heroes/data_hero.h"
#include "heroes/sub_data_hero.h"
#include "screens/board_text.h"
#include "text/tex.h"

using engine::GameObject;

Sub_ShowInfoDetailSkill::Sub_ShowInfoDetailSkill() {
  RegisterMethod("ShowInfoSkill", [this](const engine::CallArg& a) {
    const int* id = std::get_if<int>(&a);
    // A call without an int shows entry 0.
    ShowInfoSkill(id ? *id : 0);
  });
  RegisterMethod("OffBoardInfoSkill", [this] { OffBoardInfoSkill(); });
}

void Sub_ShowInfoDetailSkill::Awake() {
  BackAndroid::RegisterAnswer(TypePobup::BoardInfoSkillHero, this, [] {
    if (auto* b = instan.Get()) b->OffBoardInfoSkill();
  });
}

void Sub_ShowInfoDetailSkill::OnDestroy() { BackAndroid::UnregisterAnswers(this); }

void Sub_ShowInfoDetailSkill::Start() {
  if (!instan) instan = this;
}

bool Sub_ShowInfoDetailSkill::IsShowing() const {
  const ScaleObj* s = scaleObjScript.Get();
  return s && s->gameObject->activeSelf();
}

// Ids 1 and 2 take the skill's own damage and the skill rate; any other id takes the hero's normal
// damage and the hero rate.
int Sub_ShowInfoDetailSkill::DamageShown(int idSkill) {
  // The battle's rounded values, so the panel and the fight never disagree.
  if (idSkill == 1 || idSkill == 2)
    return static_cast<int>(
        HeroBattleValue(Sub_DataHero::GetIntitySkill(idSkill).damageSkill, DeveloperSwitch::rateDamageSkill));
  return static_cast<int>(HeroBattleValue(Sub_DataHero::GetIntityHero().damageNormal, DeveloperSwitch::rateDamageHero));
}

void Sub_ShowInfoDetailSkill::ShowInfoSkill(int idSkill) {
  // Only 0, 1 and 2 exist here, so -1 or 5 becomes 0; Fill relies on this when it casts the id to
  // an unsigned index.
  if (idSkill < 0 || idSkill > 2) idSkill = 0;
  OnBoardInfoSkill([this, idSkill] { Fill(idSkill); });
}

void Sub_ShowInfoDetailSkill::OnBoardInfoSkill(std::function<void()> fill) {
  ScaleObj* s = scaleObjScript.Get();
  if (!s) return;
  if (IsShowing()) {
    // The old entry goes before the shrink and a new one is added when the panel reopens, so
    // switching skills does not pile up entries.
    ControlClickPobup::OffPobup(TypePobup::BoardInfoSkillHero);
    engine::Ref<ScaleObj> ref(s);
    s->ScaleToTarget([ref, fill] {
      ScaleObj* panel = ref.Get();
      if (!panel) return;
      panel->gameObject->SetActive(false);
      ControlClickPobup::AddPobupDisplayingCheckClick(TypePobup::BoardInfoSkillHero);
      panel->gameObject->SetActive(true);
      panel->ScaleToDefault(nullptr);
      if (fill) fill();
    });
    return;
  }
  ControlClickPobup::AddPobupDisplayingCheckClick(TypePobup::BoardInfoSkillHero);
  s->gameObject->SetActive(true);
  // Closing shrinks the panel to scaleTarget, so opening starts from that same scale and grows to
  // the default.
  s->SetScale(s->scaleTarget);
  s->ScaleToDefault(nullptr);
  if (fill) fill();
}

void Sub_ShowInfoDetailSkill::OffBoardInfoSkill() {
  // The entry and the arrow go at once, even if the panel is missing or hidden; only the panel
  // waits for its shrink to end.
  ControlClickPobup::OffPobup(TypePobup::BoardInfoSkillHero);
  board_text::Show(tra_Arrow, false);
  ScaleObj* s = scaleObjScript.Get();
  if (!s || !s->gameObject->activeSelf()) return;
  engine::Ref<ScaleObj> ref(s);
  s->ScaleToTarget([ref] {
    if (ScaleObj* panel = ref.Get()) panel->gameObject->SetActive(false);
  });
}

void Sub_ShowInfoDetailSkill::Fill(int idSkill) {
  const int h = Sub_DataHero::GetIndexHeroChoosed();
  const auto lists = Tex::lisInforSkillHero();
  // Hero numbers start at 1, so hero 3 reads lists[2]. A number outside the lists leaves the name
  // and text as they were.
  if (h >= 1 && h <= static_cast<int>(lists.size())) {
    const auto& entries = lists[static_cast<size_t>(h - 1)];
    if (idSkill < static_cast<int>(entries.size())) {
      const auto& e = entries[static_cast<size_t>(idSkill)];
      board_text::SetText(texNameSkill, e.empty() ? "" : e[0]);
      // A sentence or two: on up to three lines in the panel rather than one of tiny type.
      if (auto* content = texContentSkill.Get()) content->SetTexWrapped(e.size() > 1 ? e[1] : "");
    }
  }
  // Entry 0 shows no load time; the line is emptied so that the previous skill's time does not
  // remain.
  if (idSkill == 0)
    board_text::SetText(texTypeAttackSkill, "");
  else
    board_text::SetText(
        texTypeAttackSkill,
        Tex::TimeLoad() + ": " + board_text::Number(Sub_DataHero::GetIntitySkill(idSkill).timeLoadSkill) + "s");
  board_text::SetText(texDamageSkill, Tex::Damage() + ": " + std::to_string(DamageShown(idSkill)));
  if (idSkill < static_cast<int>(arrPosArrow.size()))
    if (GameObject* at = arrPosArrow[static_cast<size_t>(idSkill)].Get())
      if (GameObject* arrow = tra_Arrow.Get()) {
        arrow->transform.SetPosition(at->transform.Position());
        arrow->SetActive(true);
      }
  // Unlike the texts, the pictures fall back to the first list when the hero has none: with five
  // lists, hero 6 uses list 0. The next test covers an empty table.
  const size_t list = h >= 1 && h <= static_cast<int>(lislisSprSkillHero.size()) ? static_cast<size_t>(h - 1) : 0;
  if (list < lislisSprSkillHero.size() && idSkill < static_cast<int>(lislisSprSkillHero[list].size()))
    if (auto* sr = srShowSkill.Get()) sr->sprite = lislisSprSkillHero[list][static_cast<size_t>(idSkill)];
}
