// Boss 54 as a map template places it (the template's "boss54" record): the hovering gunship
// waiting at "position", its post "posTarget", the wave that calls it, its muzzles, its exit clip
// and the bullet template with its search settings.
#include <algorithm>
#include <cmath>
#include <string>

#include "app/geometry/static_function.h"
#include "enemies/bosses/boss_54.h"
#include "enemies/bosses/boss_54_bullet.h"
#include "engine/log.h"
#include "engine/render.h"
#include "engine/world.h"
#include "scenes/boss_builders.h"
#include "scenes/common_objects.h"

using engine::AnimatedProperty;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using engine::World;
using nlohmann::json;

namespace scenes {
namespace {

// Over the cannons and their shots, under the battle interface.
constexpr int kBoss54Order = 16;
// One above the ship's order, so a bullet is drawn over the hull it leaves.
constexpr int kBulletOrder = 17;
constexpr Vector2 kBodySize{1.5f, 1.17f};
constexpr Vector2 kBulletSize{0.44f, 0.44f};
// The exit: the ship climbs away from the map, growing as it nears the camera, and fades out.
constexpr float kExitSeconds = 2.2f;
constexpr float kExitMargin = 1;

// The bullet template's settings, read from the map template.
struct BulletSettings {
  // These values stand for a missing "bullet" record and, field by field, for a missing or
  // unusable entry in it.
  float range = 3;
  TypeTargetFind target = TypeTargetFind::targetNeagest;
  TypeEfx efx = TypeEfx::efxExplosionRocket;
  float scaleEfx = 0.7f;
  float damage = 1800;
};

// Accepts exactly two numbers: [3, -2] gives {3, -2, 0}, while [3, -2, 1] or ["3", -2] gives
// false. On failure `out` is left untouched.
bool ReadBoss54Point(const json& p, Vector3& out) {
  if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number()) return false;
  const float x = p[0].get<float>(), y = p[1].get<float>();
  // The same bound as every other coordinate of a template.
  constexpr float kFar = 10000;
  // The finite test is needed beside the bound, because a NaN compares false with kFar and would
  // pass it.
  if (!std::isfinite(x) || !std::isfinite(y) || std::fabs(x) > kFar || std::fabs(y) > kFar) return false;
  out = {x, y, 0};
  return true;
}

// A number outside the range is pulled to the nearer end, but a wrong type or a non-finite value
// gives the default. With the range setting (default 3, limits 0.1 to 30), 50 becomes 30 and "50"
// becomes 3.
float FloatOr(const json& o, const char* key, float def, float lo, float hi) {
  const auto it = o.find(key);
  if (it == o.end() || !it->is_number()) return def;
  const float v = it->get<float>();
  return std::isfinite(v) ? std::clamp(v, lo, hi) : def;
}

// Each field passes its own current value as the default, so the struct above is the one place
// where defaults are kept.
BulletSettings ReadBullet(const json& boss) {
  BulletSettings s;
  const auto it = boss.find("bullet");
  if (it == boss.end() || !it->is_object()) return s;
  s.range = FloatOr(*it, "rangerToFindTarget", s.range, 0.1f, 30);
  // The clamp to 0..4 comes before the cast, so a template value of 9 turns into 4 and not into an
  // enum value out of range.
  s.target = static_cast<TypeTargetFind>(BossIntOr(*it, "typeTargetFind", static_cast<int>(s.target), 0, 4));
  s.efx = static_cast<TypeEfx>(
      BossIntOr(*it, "typeEfx", static_cast<int>(s.efx), 0, static_cast<int>(TypeEfx::efxExploseGunLighting)));
  s.scaleEfx = FloatOr(*it, "scaleEfx", s.scaleEfx, 0.05f, 10);
  s.damage = FloatOr(*it, "damage", s.damage, 0, 1e6f);
  return s;
}

// A bullet, hidden until the gun fires it; its parts are wired here because it wakes only then.
GameObject* MakeBullet(GameObject* parent, const BulletSettings& s) {
  using namespace BulletBoss54;
  GameObject* b = World::Get().CreateObject("Boss54Bullet", parent, false);
  AddBossPicture(b, "Picture", "Attack/Boss54Bullet", kBulletSize, kBulletOrder);
  auto* entry = b->AddComponent<Sub_Bullet_Boss54>();
  auto* control = b->AddComponent<Bullet_Boss54Controller>();
  auto* move = b->AddComponent<Bullet_Boss54Move>();
  auto* finder = b->AddComponent<Bullet_Boss54_FindTarget>();
  auto* checker = b->AddComponent<Bullet_Boss54_CheckTarget>();
  auto* hit = b->AddComponent<Bullet_Boss54_Attack>();
  finder->rangerToFindTarget = s.range;
  finder->typeTargetFind = s.target;
  hit->typeEfx = s.efx;
  hit->scaleEfx = s.scaleEfx;
  hit->damage = s.damage;
  hit->soundEfx = NamedClips("Boss54Hit");
  // The entry part knows only the controller, and the controller holds the mover, finder, checker
  // and hit part. A new part has to be linked here to be reached that way.
  entry->controller = control;
  control->findTarget = finder;
  control->move = move;
  control->checkTarget = checker;
  control->attack = hit;
  return b;
}

// With 2.2 seconds in all, the ship dips by 0.15 and shrinks to 0.95 until 0.88 s, then climbs to
// y 7 and grows to 1.6. It stays opaque until 1.54 s and fades over the last 0.66 s. The tracks
// find their target by the child name "Body", so renaming that picture would break the exit.
engine::AnimationClip ExitClip() {
  engine::AnimationClip clip;
  clip.name = "Boss54Off";
  clip.length = kExitSeconds;
  const float t = kExitSeconds;
  clip.tracks = {
      {AnimatedProperty::PositionY, {{0, 0}, {0.4f * t, -0.15f}, {t, 7}}, "Body"},
      {AnimatedProperty::ScaleX, {{0, 1}, {0.4f * t, 0.95f}, {t, 1.6f}}, "Body"},
      {AnimatedProperty::ScaleY, {{0, 1}, {0.4f * t, 0.95f}, {t, 1.6f}}, "Body"},
      {AnimatedProperty::ColorA, {{0, 1}, {0.7f * t, 1}, {t, 0}}, "Body"},
  };
  // The event sits on the last key, when the ship has become fully transparent.
  clip.events = {{t, "AnimationOffFinish"}};
  return clip;
}

void AddExit(GameObject* boss) {
  auto* off = boss->AddComponent<EnemyBoss54::Enemy_Boss54_Off>();
  auto* ani = boss->AddComponent<engine::Animator>();
  ani->AddState({"Boss54Off", ExitClip()});
  // The exit is the animator's only state, so the animator is kept disabled while the boss is in
  // play.
  ani->SetEnabled(false);
  off->ani = ani;
  // The limit is 2.2 + 1 = 3.2 seconds, longer than the clip, so the clip's own finishing event
  // comes first in normal play.
  off->timeOffMax = kExitSeconds + kExitMargin;
}

// Muzzles are positions relative to the ship, unlike "position", which places the ship itself. A
// bad entry costs only that muzzle.
void AddGun(GameObject* boss, const json& record) {
  auto* gun = boss->AddComponent<EnemyBoss54::Enemy_Boss54_Attack>();
  gun->soundAttack = NamedClips("Boss54Shot");
  const auto muzzles = record.find("lisPosAppearBullet");
  if (muzzles != record.end() && muzzles->is_array()) {
    int i = 0;
    for (const auto& p : *muzzles) {
      Vector3 at;
      if (ReadBoss54Point(p, at)) {
        GameObject* m = World::Get().CreateObject("PosAppearBullet" + std::to_string(i), boss);
        m->transform.localPosition = at;
        gun->lisPosAppearBullet.emplace_back(m);
      } else {
        engine::Log("map template: boss54.lisPosAppearBullet[" + std::to_string(i) + "] is not [x, y]; left out");
      }
      // The index advances for rejected entries too, so names and log lines match the template: if
      // entry 1 of three is bad, PosAppearBullet0 and PosAppearBullet2 remain.
      ++i;
    }
  }
  if (gun->lisPosAppearBullet.empty()) engine::Log("map template: boss54 has no muzzles; it fires from its centre");
  const BulletSettings bullet = ReadBullet(record);
  // The settings are captured by value because the local copy is gone once this function returns,
  // while the gun calls the maker later. Each call builds a new hidden bullet under the given
  // parent.
  gun->objBulletPrefab = [bullet](GameObject* parent) { return MakeBullet(parent, bullet); };
}

}  // namespace

// A template without the record is normal and passes silently; a record without both points is
// logged and creates nothing.
void BuildBoss54(const json& doc, GameObject* root) {
  const auto it = doc.find("boss54");
  if (it == doc.end()) return;
  Vector3 start, post;
  if (!it->is_object() || !it->contains("position") || !it->contains("posTarget") ||
      !ReadBoss54Point((*it)["position"], start) || !ReadBoss54Point((*it)["posTarget"], post)) {
    engine::Log("map template: boss54 needs \"position\" and \"posTarget\" as [x, y]; no boss");
    return;
  }
  // The boss is created inactive and switched on in the last step, so its parts wake only when all
  // fields and links are set. Add new parts before that call.
  GameObject* boss = World::Get().CreateObject("EnemyBoss54", root, false);
  boss->transform.SetPosition(start);
  AddBossPicture(boss, "Body", "Enemy/Boss54", kBodySize, kBoss54Order);
  auto* control = boss->AddComponent<EnemyBoss54::Enemy_Boss54Controller>();
  control->waveAction = BossIntOr(*it, "waveAction", 1, 1, 1000);
  auto* move = boss->AddComponent<EnemyBoss54::Enemy_Boss54_Move>();
  move->posTarget = post;
  // The mover's own initial speed is the default, so it has to be added before its speed is read
  // here.
  move->speedMove = FloatOr(*it, "speedMove", move->speedMove, 0.1f, 50);
  AddGun(boss, *it);
  AddExit(boss);
  boss->SetActive(true);
}

}  // namespace scenes
