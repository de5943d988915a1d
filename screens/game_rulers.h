#pragma once
// The rules of a protect-ship stage: which cannon kinds, whether the items and whether the hero may
// be brought into its battle. Packaged as "SpecialModeRules/Map" + the stage (JSON of twelve flags,
// see assets/README.md); a stage without a file has no rules. Only protect-ship battles have rules.
#include <optional>
#include <string>
#include <vector>

struct GameRulers {
  bool cannotUseMachineGun = false;
  bool cannotUseSlow = false;
  bool cannotUseLaser = false;
  bool cannotUseRocket = false;
  bool cannotUseBurnFire = false;
  bool cannotUseLighting = false;
  bool cannotUseSlowBomb = false;
  bool cannotUseSupport = false;
  bool cannotUseMultiLaser = false;
  bool cannotUseSLighting = false;
  bool cannotUseItems = false;
  bool cannotUseHero = false;

  /// The stage's rules; none when the stage has no file. A file that cannot be read is logged and
  /// counts as no rules.
  static std::optional<GameRulers> Load(int stage);
  /// The rules in force: in protect-ship mode those of the chosen stage, otherwise none.
  static std::optional<GameRulers> Current();
  /// True when no item may be brought into the battle being prepared: the current rules forbid
  /// items, or the mode is castle defense.
  static bool ItemsForbiddenNow();
  /// True when the rules forbid cannon kind 1..10.
  bool IsCannonForbidden(int kind) const;
  /// One English line per set flag, in the flags' order.
  std::vector<std::string> GetDescribe() const;
};
