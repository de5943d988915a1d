#pragma once
// The base of the hero's nine skill kinds. A skill is fired only through Sub_Hero.AttackSkill1 /
// AttackSkill2, with a map point (the release point of an aimed skill, the button's position for a
// tap, which instant skills ignore) and the slot it was fired from. Every skill runs at most one
// routine of its own at a time and undoes what it changed on the hero when the hero dies or is
// reborn (ResetSkill), so a rebirth starts clean. Main thread only.
#include "engine/math.h"
#include "engine/object.h"
#include "heroes/sub_hero.h"

class HeroSkillParent : public engine::Component {
 public:
  virtual void AttackSkill(const engine::Vector3& pos, TypeSkillHero slot) = 0;
  /// Stops the skill's routines and restores the hero's flags it set; harmless when idle.
  virtual void ResetSkill() {}
  /// Subscribes ResetSkill to the hero's death. Subclasses that override Start call it.
  void Start() override;

 protected:
  static Sub_Hero* Hero() { return Sub_Hero::instan.Get(); }
  static DataHeroInObj* Data() {
    Sub_Hero* h = Hero();
    return h ? h->dataHero.Get() : nullptr;
  }
};
