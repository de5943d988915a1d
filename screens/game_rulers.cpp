/*
 * Reads a stage's prohibitions from its packaged JSON into a plain record and answers questions
 * about them. One table ties each JSON key to its member and its sentence, and loading, the cannon
 * check and the description all go through that table. Current picks the stage from the chosen
 * mode and map; the result is not kept here, so each call reads the rules again.
 */
#include "screens/game_rulers.h"

#include <array>
#include <nlohmann/json.hpp>

#include "app/flow/my_debug.h"
#include "engine/assets.h"
#include "screens/special_mode.h"
#include "screens/sub_choose_mode.h"

namespace {

// A row is found by its position as well as by its key, so the cannon rows must stay first and in
// the order of the kinds.
struct RulerFlag {
  const char* name;
  bool GameRulers::*field;
  const char* line;
};

// The flags in their stored order; the first ten forbid cannon kinds 1 to 10.
const std::array<RulerFlag, 12> kFlags = {{
    {"cannotUseMachineGun", &GameRulers::cannotUseMachineGun, "You cannot use Machine Gun cannon"},
    {"cannotUseSlow", &GameRulers::cannotUseSlow, "You cannot use Slow cannon"},
    {"cannotUseLaser", &GameRulers::cannotUseLaser, "You cannot use Laser cannon"},
    {"cannotUseRocket", &GameRulers::cannotUseRocket, "You cannot use Rocket cannon"},
    {"cannotUseBurnFire", &GameRulers::cannotUseBurnFire, "You cannot use Burn Fire cannon"},
    {"cannotUseLighting", &GameRulers::cannotUseLighting, "You cannot use Lighting cannon"},
    {"cannotUseSlowBomb", &GameRulers::cannotUseSlowBomb, "You cannot use Slow Bomb cannon"},
    {"cannotUseSupport", &GameRulers::cannotUseSupport, "You cannot use Support cannon"},
    {"cannotUseMultiLaser", &GameRulers::cannotUseMultiLaser, "You cannot use Multi Laser cannon"},
    {"cannotUseSLighting", &GameRulers::cannotUseSLighting, "You cannot use S_Lighting cannon"},
    {"cannotUseItems", &GameRulers::cannotUseItems, "You cannot use items"},
    {"cannotUseHero", &GameRulers::cannotUseHero, "You cannot use hero"},
}};

}  // namespace

std::optional<GameRulers> GameRulers::Load(int stage) {
  const std::string path = "SpecialModeRules/Map" + std::to_string(stage);
  if (!engine::Assets::Exists(path)) return std::nullopt;
  nlohmann::json j;
  // An array or a bare number is valid JSON but has no keys to look up, so it is handled like a
  // failed load.
  if (!engine::Assets::LoadJson(path, j) || !j.is_object()) {
    MyDebug::Log("\"" + path + "\" is not a JSON object: the stage has no rules");
    return std::nullopt;
  }
  GameRulers r;
  for (const RulerFlag& f : kFlags) {
    auto it = j.find(f.name);
    // A missing key keeps the member's default of false, so a file needs to list only what it
    // forbids.
    if (it == j.end()) continue;
    if (it->is_boolean()) {
      r.*(f.field) = it->get<bool>();
    } else {
      MyDebug::Log("\"" + path + "\": \"" + f.name + "\" is not true or false; read as false");
    }
  }
  return r;
}

std::optional<GameRulers> GameRulers::Current() {
  if (Sub_ChooseMode::modeIndex != 1) return std::nullopt;
  return Load(Board_SpecialMode::map);
}

bool GameRulers::IsCannonForbidden(int kind) const {
  // Kind 1 reads row 0 and kind 10 reads row 9. Without the upper bound, kind 11 would read the
  // items flag as if it were a cannon.
  if (kind < 1 || kind > 10) return false;
  return this->*(kFlags[kind - 1].field);
}

std::vector<std::string> GameRulers::GetDescribe() const {
  std::vector<std::string> lines;
  for (const RulerFlag& f : kFlags)
    if (this->*(f.field)) lines.emplace_back(f.line);
  return lines;
}

bool GameRulers::ItemsForbiddenNow() {
  // Mode 2 forbids items outright, before any stage rules are looked at.
  if (Sub_ChooseMode::modeIndex == 2) return true;
  const auto rules = Current();
  return rules && rules->cannotUseItems;
}
