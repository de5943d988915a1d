// The map-30 boss from its map template's "bossMap30" entry: the boss standing at "at" over its
// hatch, and its lines, each a row of "points" ending at the spot where its enemy cannon stands
// ("cannon"), with the line's three delays. Malformed entries are logged and left out.
#include <cmath>
#include <string>
#include <vector>

#include "app/geometry/static_function.h"
#include "app/motion/scale_obj.h"
#include "app/services/effect_pool.h"
#include "enemies/attacks/enemy_cannon_attacked.h"
#include "enemies/bosses/boss_map30.h"
#include "enemies/bosses/boss_map30_cannon.h"
#include "enemies/sub_enemy.h"
#include "engine/animation.h"
#include "engine/log.h"
#include "engine/render.h"
#include "engine/world.h"
#include "scenes/boss_builders.h"
#include "scenes/common_objects.h"

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using engine::World;

namespace scenes {
namespace {

// Builds the map-30 boss from its template entry, or as a bare figure for the map strip.
// BuildBossMap30 gives the body its hit intake and health bar, has BossLook add the hatch and the
// animated figure, and then turns each template line into a row of dots with an enemy cannon. Line
// wires the dots and the cannon into one line control, and the boss keeps a list of these. The
// strip uses BossLook alone. The orders here stack dots lowest, then hatch, then body and cannons.
constexpr int kPointOrder = 1, kBoss30Order = 3, kCannonOrder = 4;

// The quad runs from x 0 to `width`, so its origin is the left edge and scaling it in x keeps that
// edge fixed. Two triangles share the diagonal from corner 0 to corner 2.
void Boss30Quad(GameObject* o, float width, engine::Color c, int order) {
  auto* mesh = o->AddComponent<engine::MeshRenderer>();
  mesh->vertices = {{0, -0.03f}, {width, -0.03f}, {width, 0.03f}, {0, 0.03f}};
  mesh->triangles = {0, 1, 2, 0, 2, 3};
  mesh->color = c;
  mesh->sortingOrder = order;
}

// A health bar `width` wide at `above` over the object's centre, hidden until the first hit; gives
// the fill, whose left edge is the bar's so that it shrinks toward it.
GameObject* Boss30Bar(GameObject* owner, float above, float width) {
  GameObject* bar = World::Get().CreateObject("HeartBar", owner);
  bar->transform.localPosition = {0, above, 0};
  GameObject* back = World::Get().CreateObject("Back", bar);
  // Moves the left edge back by half the width to centre the bar: a width of 0.6 spans -0.3 to
  // 0.3.
  back->transform.localPosition = {-width / 2, 0, 0};
  Boss30Quad(back, width, {0.15f, 0.05f, 0.05f, 0.9f}, 11);
  GameObject* fill = World::Get().CreateObject("HeartFill", bar);
  fill->transform.localPosition = {-width / 2, 0, 0};
  // Order 12 draws the fill over the backing's 11.
  Boss30Quad(fill, width, {0.9f, 0.35f, 0.75f, 1}, 12);
  bar->SetActive(false);
  return fill;
}

// The parts every hit-taking object of the boss shares: data row, adapter, intake, box, effect.
EnemyCannonAttacked* Intake(GameObject* o, int dataId, Vector2 box, TypeEfx efx, float efxSize) {
  o->tag = "Enemy";
  o->layer = engine::LayerMask::NameToLayer("Enemy");
  o->AddComponent<Enemy_Data_InObj>()->indexEnemyGetData = dataId;
  auto* box2d = o->AddComponent<engine::BoxCollider2D>();
  box2d->size = box;
  // The box starts disabled, so an object set up here offers no collider until something enables
  // it.
  box2d->SetEnabled(false);
  auto* intake = o->AddComponent<EnemyCannonAttacked>();
  intake->boxThis = box2d;
  // A quarter of both sides together is half the mean side: a box of 0.62 by 0.62 gives 0.31, and
  // 1 by 1 gives 0.5.
  intake->radiusCheckAttacked = (box.x + box.y) * 0.25f;
  o->AddComponent<Sub_EnemyCannon>();
  auto* info = o->AddComponent<InformationEfxToCall>();
  info->typeEfx = efx;
  info->fixSizePecent = efxSize;
  return intake;
}

// The gun's beam: it starts at the muzzle and is stretched along the gun's +y to the target; its
// width tween runs from the charging thread (0.25) to full width.
GameObject* Boss30Beam(GameObject* gun) {
  GameObject* beam = World::Get().CreateObject("Beam", gun, false);
  beam->transform.localPosition = {0, 0.3f, 0};
  AddBossPicture(beam, "Pic", "Attack/Boss30Beam", {0.24f, 1}, kCannonOrder + 3)->transform.localPosition = {0, 0.5f,
                                                                                                             0};
  auto* scale = beam->AddComponent<ScaleObj>();
  // The tween touches only the width. The length along y stays free for the stretch to the target,
  // so the two do not overwrite each other.
  scale->isScaleFlowX = true;
  scale->isScaleFlowY = false;
  scale->scaleDefault = 0.25f;
  scale->scaleTarget = 1;
  scale->speedScale = 0.12f;
  return beam;
}

// The muzzle glow of a gun in a salvo ("isAttack"): dark at rest, pulsing while it fires.
engine::Animator* GunGlow(GameObject* gun) {
  using P = engine::AnimatedProperty;
  using C = engine::AnimatorCondition;
  GameObject* glow = AddBossPicture(gun, "Glow", "Enemy/Boss30PointAttack", {0.3f, 0.3f}, kCannonOrder + 3);
  glow->transform.localPosition = {0, 0.3f, 0};
  // Alpha starts at 0 to match the "Rest" state, so the glow does not show before the animator
  // first writes it.
  glow->GetComponent<engine::SpriteRenderer>()->color = {1, 1, 1, 0};
  auto* ani = gun->AddComponent<engine::Animator>();
  ani->AddState({"Rest", {"Rest", 0.5f, true, {{P::ColorA, {{0, 0}}, "Glow"}}, {}}});
  // The pulse starts and ends at alpha 0.35 with its peak of 1 at 0.2 s, so the loop repeats
  // without a jump.
  ani->AddState({"Fire", {"Fire", 0.4f, true, {{P::ColorA, {{0, 0.35f}, {0.2f, 1}, {0.4f, 0.35f}}, "Glow"}}, {}}});
  ani->AddBool("isAttack");
  ani->AddTransition({"Rest", "Fire", {C(engine::AnimatorConditionMode::If, "isAttack")}});
  ani->AddTransition({"Fire", "Rest", {C(engine::AnimatorConditionMode::IfNot, "isAttack")}});
  return ani;
}

// Builds the cannon inactive and returns it that way, so its parts do not wake before they are
// linked. `at` is set as a position of its own and not as an offset from the line.
EnemyCannonControl* Cannon(GameObject* line, int i, Vector3 at) {
  GameObject* root = World::Get().CreateObject("EnemyCannon" + std::to_string(i), line, false);
  root->transform.SetPosition(at);
  auto* intake = Intake(root, kBossMap30CannonDataId, {0.62f, 0.62f}, TypeEfx::efxExplosionRocket, 1.2f);
  intake->timeBurned = 3;
  // The damage is written after Intake, which adds the data component and sets only its stats row.
  root->GetComponent<Enemy_Data_InObj>()->damage = kBossMap30CannonDamage;
  intake->clipWhenDie = NamedClips("ExplosionSmall");
  intake->tra_Heart = Boss30Bar(root, 0.5f, 0.6f);
  GameObject* pedestal = AddBossPicture(root, "Pedestal", "Enemy/Boss30Pedestal", {0.8f, 0.8f}, kCannonOrder);
  GameObject* gun = World::Get().CreateObject("Gun", root, false);
  // The shadow is a child of the root and not of the gun, because it has to lie offset from the
  // gun and must not swing around with it. It is drawn one order below the gun's picture.
  GameObject* shade = AddBossPicture(root, "GunShadow", "Enemy/Boss30Gun", {0.7f, 0.7f}, kCannonOrder + 1);
  shade->GetComponent<engine::SpriteRenderer>()->color = {0, 0, 0, 0.28f};
  shade->transform.localRotationZ = 90;
  AddBossPicture(gun, "Pic", "Enemy/Boss30Gun", {0.7f, 0.7f}, kCannonOrder + 2)->transform.localRotationZ = 90;
  // The gun's +y is its firing direction, and -90 degrees points it along the root's +x. The
  // picture's own +90 cancels this, so the art starts unrotated.
  gun->transform.localRotationZ = -90;

  auto* control = root->AddComponent<EnemyCannonControl>();
  control->attackedScript = intake;
  control->objCannon = gun;
  control->objPedestal = pedestal;
  // Intake and control point at each other, and the attack points back to the control too, so the
  // control has to be created before these links are set.
  intake->enemyControlScript = control;
  // The finder sits on the fixed root, so the search is centred on the cannon's stand and not on
  // the turning gun.
  auto* finder = AddBossPartFinder(root, kBossMap30CannonRange);
  auto* attack = root->AddComponent<EnemyCannonAttack>();
  // The beam is a child of the gun and therefore follows its aim without further code.
  attack->bullet = {Boss30Beam(gun), 1};
  attack->enemyControlScript = control;
  attack->arrClip = NamedClips("Boss30Beam");
  auto* turret = root->AddComponent<EnemyCannon_RotateToTarget>();
  turret->findCannonToGunScript = finder;
  turret->attackCannonSript = attack;
  turret->objRotate = gun;
  turret->eShadow = {shade, 0.06f};
  turret->speedRotate = 90;
  control->enemyCannonRotateToTarget = turret;
  control->animator = GunGlow(gun);
  return control;
}

// Unlike a clamp, a value outside 0 to 60 is dropped for the default: with a default of 2, 90
// gives 2, while 0 is kept as a valid delay.
float Seconds(const nlohmann::json& o, const char* key, float def) {
  const auto it = o.find(key);
  if (it == o.end() || !it->is_number()) return def;
  const float v = it->get<float>();
  return std::isfinite(v) && v >= 0 && v <= 60 ? v : def;
}

// One line of the template: its points (at least one) and its cannon's spot; nullptr when malformed.
EnemyBossMap30_LineControl* Line(GameObject* boss, int i, const nlohmann::json& l) {
  const std::string where = "map template: bossMap30.lines[" + std::to_string(i) + "]";
  Vector3 at;
  const auto points = l.is_object() ? l.find("points") : l.end();
  // The object test has to stay first, since value() throws on JSON that is not an object. A
  // missing "cannon" becomes a null value, which the point reader rejects.
  if (!l.is_object() || points == l.end() || !points->is_array() || points->empty() ||
      !ReadBossPoint(l.value("cannon", nlohmann::json()), at)) {
    engine::Log(where + " needs points and a cannon [x, y]; left out");
    return nullptr;
  }
  // Nothing is created before the checks above have passed, so a rejected line leaves no empty
  // object under the boss.
  GameObject* o = World::Get().CreateObject("Line" + std::to_string(i), boss);
  auto* line = o->AddComponent<Enemy_BossMap30_Line>();
  line->timeDelayStartAttack = Seconds(l, "timeDelayStartAttack", 2);
  line->timeDelayStep = Seconds(l, "timeDelayStep", 0.12f);
  line->timeDelayStep2 = Seconds(l, "timeDelayStep2", 0.06f);
  line->arrSprPoint = {"Enemy/Boss30PointAppear", "Enemy/Boss30PointAttack"};
  int k = 0;
  for (const auto& p : *points) {
    Vector3 pt;
    if (!ReadBossPoint(p, pt)) {
      // The counter also moves on for a rejected point, so the names of later dots keep their
      // index in the template.
      engine::Log(where + ".points[" + std::to_string(k++) + "] is not [x, y]; left out");
      continue;
    }
    GameObject* dot = AddBossPicture(o, "Point" + std::to_string(k++), "", {0.26f, 0.26f}, kPointOrder);
    dot->transform.SetPosition(pt);
    // The renderers are stored in template order, which makes the order of "points" the order of
    // the row.
    line->lisSr.emplace_back(dot->GetComponent<engine::SpriteRenderer>());
  }
  auto* control = o->AddComponent<EnemyBossMap30_LineControl>();
  control->lineScript = line;
  control->enemyCannonScript = Cannon(o, i, at);
  return control;
}

// The boss's animation: under the ground, rising (the lines start at its end), standing, sinking.
void Animate(GameObject* body, EnemyBossMap30* boss) {
  using P = engine::AnimatedProperty;
  using C = engine::AnimatorCondition;
  auto* ani = body->AddComponent<engine::Animator>();
  // One key list drives both x and y, so the figure keeps its proportions in every state.
  auto scaled = [](const char* name, float length, bool loop, std::vector<engine::Keyframe> keys,
                   std::vector<engine::AnimationEvent> events = {}) {
    return engine::AnimationClip{name, length, loop, {{P::ScaleX, keys}, {P::ScaleY, keys}}, std::move(events)};
  };
  ani->AddState({"Under", scaled("Under", 0.5f, true, {{0, 0}})});
  // The figure overshoots to 1.12 at 1.0 s and settles at 1 by 1.4 s. The event that starts the
  // lines sits on that last key, so moving the end of the clip means moving the event too.
  ani->AddState({"Appear", scaled("Appear", 1.4f, false, {{0, 0}, {1.0f, 1.12f}, {1.4f, 1}},
                                  {{0, "OnSoundAppear"}, {1.4f, "CreatAllLine"}})});
  // Starts and ends at scale 1, which joins smoothly to the end of "Appear" and to the start of
  // "Off".
  ani->AddState({"Idle", scaled("Idle", 2, true, {{0, 1}, {1, 1.04f}, {2, 1}})});
  ani->AddState({"Off", scaled("Off", 0.9f, false, {{0, 1}, {0.9f, 0}}, {{0.9f, "WhenOffThis"}})});
  ani->AddState({"Hidden", scaled("Hidden", 0.5f, true, {{0, 0}})});
  ani->AddTrigger("isAppear");
  ani->AddBool("isOff");
  ani->AddTransition({"", "Appear", {C(engine::AnimatorConditionMode::If, "isAppear")}});
  ani->AddTransition({"Appear", "Idle", {}, true, 1});
  // Sinking is reached only from "Idle". Since isOff is a bool and not a trigger, setting it
  // during the rise is not lost: it still holds when "Idle" begins.
  ani->AddTransition({"Idle", "Off", {C(engine::AnimatorConditionMode::If, "isOff")}});
  ani->AddTransition({"Off", "Hidden", {}, true, 1});
  // The key part sits on the same object as the animator and carries the link to the boss, which
  // is on the parent object.
  auto* key = body->AddComponent<EnemyBossMap30_Key>();
  key->boss = boss;
  key->arrClipAppear = NamedClips("Boss30Rise");
  boss->aniBoss = ani;
}

// The boss component with its hatch and its animated body, hidden until it rises.
EnemyBossMap30* BossLook(GameObject* o, int hatchOrder, int bodyOrder) {
  auto* boss = o->AddComponent<EnemyBossMap30>();
  boss->objShadow = AddBossPicture(o, "Hatch", "Enemy/Boss30Hatch", {1.3f, 1.3f}, hatchOrder);
  // Only the body is created inactive; the hatch is a sibling and stays visible while the boss is
  // below.
  GameObject* shown = World::Get().CreateObject("Body", o, false);
  AddBossPicture(shown, "Pic", "Enemy/Boss30", {1.3f, 1.3f}, bodyOrder);
  Animate(shown, boss);
  return boss;
}

}  // namespace

// Child 29 is expected to be the button "Map30". A missing strip, fewer than 30 children or
// another name at that place adds nothing, so a reordered strip never gets the boss on a wrong
// button.
void AddBossMap30OnMapStrip(GameObject* strip) {
  constexpr int kMap = 30;
  if (!strip || strip->transform.ChildCount() < kMap) return;
  GameObject* button = strip->transform.GetChild(kMap - 1);
  if (!button || button->name != "Map" + std::to_string(kMap)) return;
  // Beside its map's button it only rises and stands: it has no lines and takes no hits there.
  GameObject* o = World::Get().CreateObject("EnemyBossMap30", button);
  o->transform.localPosition = {1.15f, 0.65f, -0.05f};
  o->transform.localScale = {0.7f, 0.7f, 1};
  BossLook(o, 11, 12);
}

// No entry means no boss and no message. A bad "at" is logged and stops the build, while missing
// lines are logged but leave the boss standing without them.
void BuildBossMap30(const nlohmann::json& doc, GameObject* root) {
  const auto entry = doc.find("bossMap30");
  if (entry == doc.end()) return;
  Vector3 at;
  if (!entry->is_object() || !ReadBossPoint(entry->value("at", nlohmann::json()), at)) {
    engine::Log("map template: bossMap30 needs \"at\": [x, y]; no boss");
    return;
  }
  GameObject* o = World::Get().CreateObject("EnemyBossMap30", root);
  o->transform.SetPosition(at);
  auto* body = Intake(o, kBossMap30DataId, {1.0f, 1.0f}, TypeEfx::efxExplosionRocket, 2.5f);
  body->isViberate = true;
  body->clipWhenDie = NamedClips("ExplosionBig");
  body->tra_Heart = Boss30Bar(o, 0.8f, 1.2f);
  // The hatch gets order 2, over the dots at 1, and the body gets 4, so the figure covers its
  // hatch.
  EnemyBossMap30* boss = BossLook(o, kPointOrder + 1, kBoss30Order + 1);
  boss->attackedScript = body;
  const auto lines = entry->find("lines");
  if (lines == entry->end() || !lines->is_array()) {
    engine::Log("map template: bossMap30 has no list of lines");
    return;
  }
  // The index counts template entries and not accepted lines. If entry 0 is malformed, the next
  // one is still named Line1, though it comes first in the boss's list.
  int i = 0;
  for (const auto& l : *lines)
    if (auto* line = Line(o, i++, l)) boss->lisLineControl.emplace_back(line);
}

}  // namespace scenes
