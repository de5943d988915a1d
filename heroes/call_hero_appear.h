#pragma once
// Puts the hero in use into the battle when the battle scene wakes, unless the mode (castle
// defense) or the protect-ship stage's rules ("SpecialModeRules/Map" + stage, `cannotUseHero`)
// forbid it; then dresses the battle bar with the hero's portrait, skill icons and level.
#include <string>
#include <vector>

#include "engine/handle.h"
#include "engine/object.h"
#include "engine/render.h"

class TextInObj;

struct SprSkill {
  std::string sprSkill1, sprSkill2;
};

class CallHeroAppear : public engine::Component {
 public:
  engine::Ref<engine::SpriteRenderer> srIconHero;
  engine::Ref<TextInObj> texLevel;
  std::vector<engine::Ref<engine::SpriteRenderer>> srSkill;  // six slots
  std::vector<SprSkill> lisSprSkill;                         // one per hero
  std::vector<std::string> arrPrefabHero;                    // six templates, hero order
  engine::Ref<engine::GameObject> heroUI;
  /// The stage number of the protect-ship battle whose rules are read.
  static inline int stageSpecialMode = 1;

  void Awake() override;
  /// Whether the stage's rules forbid the hero; a missing or unreadable file forbids nothing.
  static bool IsHeroForbidden(int stage);
};
