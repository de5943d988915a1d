/*
 * Awake makes one pass: it decides from the mode whether a hero may fight, then turns the hero
 * number in use into a zero-based index shared by the portrait, skill icon and prefab lists. Each
 * list is checked against its own length, so a short list or an unset reference skips just that
 * piece. Every doubt about a stage's rules is settled in favour of the hero.
 */
#include "heroes/call_hero_appear.h"

#include <nlohmann/json.hpp>

#include "app/flow/developer_switch.h"
#include "engine/assets.h"
#include "engine/log.h"
#include "engine/settings.h"
#include "engine/world.h"
#include "heroes/sub_data_hero.h"
#include "screens/sub_choose_mode.h"
#include "text/text_in_obj.h"

bool CallHeroAppear::IsHeroForbidden(int stage) {
  nlohmann::json doc;
  const std::string path = "SpecialModeRules/Map" + std::to_string(stage);
  // A stage without a rules file has no rules: nothing to read, nothing to report.
  if (!engine::Assets::Exists(path) || !engine::Assets::LoadJson(path, doc) || !doc.is_object()) return false;
  auto it = doc.find("cannotUseHero");
  if (it == doc.end()) return false;
  if (!it->is_boolean()) {
    engine::Log("stage rules \"" + path + "\": \"cannotUseHero\" is not true or false; the hero may fight");
    return false;
  }
  return it->get<bool>();
}

void CallHeroAppear::Awake() {
  const int mode = Sub_ChooseMode::modeIndex;
  // The order of the tests means the rules file is read in mode 1 alone. The early return also
  // leaves the developer choice unapplied and spawns no prefab.
  if (mode == 2 || (mode == 1 && IsHeroForbidden(stageSpecialMode))) {
    if (engine::GameObject* ui = heroUI.Get()) ui->SetActive(false);
    return;
  }
  // Developer builds pick the hero with the setting "hero" (1..6) until the hero board exists.
  if (DeveloperSwitch::IsDeveloperCompany()) {
    const int dev = engine::Settings::GetInt("hero", 0);
    if (dev >= 1 && dev <= 6) {
      // Must come before GetIndexHeroUse below, so that this battle already uses the chosen hero.
      // The default 0 fails the range test and changes nothing.
      Sub_DataHero::GetDataHero(dev).SetHeroIsBuyed();
      Sub_DataHero::SetIndexHeroUsing(dev);
    }
  }
  // A stored hero outside 1..6 fights as hero 1, as its data reads.
  int hero = Sub_DataHero::GetIndexHeroUse();
  if (hero < 1 || hero > 6) hero = 1;
  const size_t i = static_cast<size_t>(hero - 1);
  if (i < Sub_DataHero::lisSprHero.size())
    if (auto* sr = srIconHero.Get()) sr->sprite = Sub_DataHero::lisSprHero[i];
  if (i < lisSprSkill.size()) {
    const SprSkill& s = lisSprSkill[i];
    // Slots 0, 1 and 4 show skill 1, and slots 2, 3 and 5 show skill 2. The pointers refer to
    // strings inside lisSprSkill, which stays unchanged during the loop.
    const std::string* order[] = {&s.sprSkill1, &s.sprSkill1, &s.sprSkill2, &s.sprSkill2, &s.sprSkill1, &s.sprSkill2};
    for (size_t k = 0; k < srSkill.size() && k < 6; ++k)
      if (auto* sr = srSkill[k].Get()) sr->sprite = *order[k];
  }
  if (i < arrPrefabHero.size()) engine::Prefabs::Instantiate(arrPrefabHero[i]);
  if (auto* t = texLevel.Get()) t->SetTex(std::to_string(Sub_DataHero::GetLevelHeroUse()));
}
