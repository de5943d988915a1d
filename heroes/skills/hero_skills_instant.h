#pragma once
// The instant skills, which act around the hero without using the point: the armour (no damage
// taken, the normal damage multiplied, bursts six times faster, the hero translucent), the channel
// (a beam held on the hero's target while it stands, double walking speed, not targetable), the
// laser volley (bolts at the hero's target, the later ones scattered) and the ring (particles for
// 2.2 s, then a growing, fading ring that hurts by contact and may repair every cannon in reach).
// Times are game time; per-frame steps follow the frames. Main thread only.
#include <vector>

#include "app/services/sound_service.h"
#include "cannons/attack/attack_frames.h"
#include "engine/animation.h"
#include "engine/handle.h"
#include "engine/render.h"
#include "engine/routine.h"
#include "heroes/hero_projectiles.h"
#include "heroes/skills/hero_skill_parent.h"

class HeroSkillHidden : public HeroSkillParent {
 public:
  float anfa = 0.1f;  // the hero's opacity while armoured
  engine::Ref<engine::SpriteRenderer> ren;
  engine::Ref<engine::GameObject> efxHidden;
  Sub_Sound::Clips arrClipGun, arrClipWhenDisplayApterGun;
  engine::RoutineHandle corArmour;

  /// For skill 2's action time; a new armour replaces a running one (its end comes once).
  void AttackSkill(const engine::Vector3& pos, TypeSkillHero slot) override;
  void ResetSkill() override;

 private:
  engine::Routine ArmourIE();
  void End(bool withSound);
  float alphaDefault = 1;
};

class HeroSkillLaze : public HeroSkillParent {
 public:
  engine::Ref<engine::GameObject> objAniAppearWhenAttack;
  engine::Ref<engine::Animator> aniHero;
  engine::Ref<engine::GameObject> objEfxGunSkill;
  Bullet bullet;
  Sub_Sound::Clips arrClip;
  engine::Ref<AttackLazeParent> attackLazeScript;
  float timeAttackSkill = 1;
  engine::RoutineHandle corAttackLaze;

  void Start() override;
  /// Restarts from the beginning when it runs already (the interrupted run never ends).
  void AttackSkill(const engine::Vector3& pos, TypeSkillHero slot) override;
  void ResetSkill() override;
  void SetAnimationSkill(bool on);

 private:
  engine::Routine ChannelIE();
  void HideBeam();
};

class HeroSkilllLazeGun : public HeroSkillParent {
 public:
  float rangerPos = 0.3f;
  float timeDelayOne = 0.3f;
  engine::Ref<engine::GameObject> objEfxWait;
  engine::Ref<engine::GameObject> traPosAppearBullet;
  Sub_Sound::Clips arrClipGun;
  std::vector<engine::Ref<BulletLaze>> arrBulletLaze;
  engine::Vector3 pRd;
  engine::RoutineHandle corVolley;

  /// Waits for a target (progress 0.99 meanwhile; the wait ends at the hero's death or rebirth and
  /// at the battle's end), then fires one bolt per entry of arrBulletLaze, timeDelayOne apart.
  /// A running volley goes on.
  void AttackSkill(const engine::Vector3& pos, TypeSkillHero slot) override;
  void ResetSkill() override;

 private:
  engine::Routine VolleyIE();
  void Fire(size_t i, const engine::Vector3& aim);
  void Finish();
};

class HeroSkillRadiate : public HeroSkillParent {
 public:
  float scaleMax = 3;
  float speedScale = 0.06f;
  bool isAddHeartForCannon = false;
  engine::Ref<engine::GameObject> objScale;     // the ring, with its damage shape
  engine::Ref<engine::GameObject> objParticle;  // shown for 2.2 s first
  Sub_Sound::Clips arrClipGun;
  engine::Ref<engine::SpriteRenderer> srScale;
  engine::Color colorScale{1, 1, 1, 1};
  float scale = 0;
  std::vector<engine::RoutineHandle> corRings;

  /// A running ring goes on; a second one runs beside it.
  void AttackSkill(const engine::Vector3& pos, TypeSkillHero slot) override;
  void ResetSkill() override;

 private:
  engine::Routine RingIE();
  void HealCannons();
};
