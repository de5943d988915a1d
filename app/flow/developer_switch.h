#pragma once
// The developer switch: the build's company name "Test" (a developer build's setting "company"; a
// release build cannot carry it) turns on the developer behaviour (the developer unlock, the local
// test user, ...). Also the two hero tuning constants of the developer unlock (Test_Brakmoor), which
// the hero code reads in every build.

class DeveloperSwitch {
 public:
  /// The build's company name is "Test".
  static bool IsDeveloperCompany();
  /// Multipliers of the hero's normal attack and of both hero skills, wherever hero damage is
  /// computed or shown.
  static constexpr float rateDamageHero = 0.8f;
  static constexpr float rateDamageSkill = 1.5f;
};
