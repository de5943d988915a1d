#pragma once
// The extra equipment of some enemy templates and the boss templates: the healer's aura, the
// shield, the cannon-locking ring, and the bosses' gun parts.
#include <nlohmann/json.hpp>
#include <string>

#include "engine/math.h"
#include "engine/object.h"

class AttackTypeRocketHero;
class Enemy_Appear_Parent;
class Enemy_FindCanonToGun;
class Enemy_Move_Parent;
class Sub_Enemy;

namespace scenes {

/// The enemy ids that carry equipment.
inline constexpr int kHealerEnemyId = 119;
inline constexpr int kShieldEnemyId = 1114;
inline constexpr int kLockCannonEnemyId = 1131;
inline constexpr int kLaserRocketBossId = 1133;
inline constexpr int kCallSoldierBossId = 1118;
inline constexpr int kDropSoldierBossId = 1119;
/// The stats rows of the map-30 boss's body and of its enemy cannons (reward and hit points), the
/// cannons' beam damage per frame at full width, and their search radius (world units).
inline constexpr int kBossMap30DataId = 1125;
inline constexpr int kBossMap30CannonDataId = 1123;
inline constexpr float kBossMap30CannonDamage = 2;
inline constexpr float kBossMap30CannonRange = 3.6f;

/// Adds the equipment of `id` to its enemy template (root, and its turret when it has one);
/// nothing for other ids.
void AddEnemyEquipment(engine::GameObject* root, int id, engine::GameObject* turret);
/// The appear part of `id`'s template: a soldier-calling boss's own, else the common one.
Enemy_Appear_Parent* AddEnemyAppear(engine::GameObject* root, int id);
/// The dropping boss's own mover (lane 0 of a boss road); none for other ids.
Enemy_Move_Parent* AddSoldierBossMover(engine::GameObject* root, int id);
/// The soldier parts, animation and beacons of a soldier-calling boss (after its appear part).
void AddSoldierBossParts(engine::GameObject* root, int id);
/// The adapter of `id`'s template: a boss's own where it has one, else the common one.
void AddEnemyAdapter(engine::GameObject* root, int id);
/// Boss 1130's gun parts (the body's controller and adapter must be on `root`).
void AddBoss1130Parts(engine::GameObject* root);
/// The laser-rocket boss's two gun parts, its check part and its rocket launcher.
void AddLaserRocketParts(engine::GameObject* root);
/// A gun part of a boss at `at` on `root`: an enemy of its own whose hit points come from the stats
/// row `dataId` and whose strength is `damage`; the caller adds its death part.
Sub_Enemy* AddBossPart(engine::GameObject* root, const std::string& name, engine::Vector3 at, int dataId, float damage,
                       const std::string& sprite, engine::Vector2 size);
/// A template point [x, y] as a position at z 0; false when it is not two finite numbers.
bool ReadBossPoint(const nlohmann::json& p, engine::Vector3& out);
/// The whole number `key` of `o` clamped to [lo, hi]; `def` when it is absent or not a whole number.
int BossIntOr(const nlohmann::json& o, const char* key, int def, int lo, int hi);
/// A picture object `name` under `parent`: `sprite` drawn at `size` world units and sorting `order`.
engine::GameObject* AddBossPicture(engine::GameObject* parent, const std::string& name, const std::string& sprite,
                                   engine::Vector2 size, int order, bool active = true);
/// The hidden wreck a destroyed part leaves at its place.
engine::GameObject* AddBossPartWreck(engine::GameObject* root, engine::GameObject* part, engine::Vector2 size);
/// The part's search for targets on the layer "Cannon", nearest first.
Enemy_FindCanonToGun* AddBossPartFinder(engine::GameObject* part, float range);
/// A volley launcher on `owner` with `count` rockets in a rack under `rackParent`.
AttackTypeRocketHero* AddBossRockets(engine::GameObject* owner, engine::GameObject* rackParent, int count);
/// The boss objects a map template lists: boss 1130's stop and retreat markers and its spawner.
/// Malformed entries are logged and left out.
void BuildBossObjects(const nlohmann::json& doc, engine::GameObject* root);
/// Boss 54 from the template's "boss54" record (none without it; a malformed record is logged).
void BuildBoss54(const nlohmann::json& doc, engine::GameObject* root);
/// The map-30 boss with its lines and enemy cannons, from the template's "bossMap30" entry.
void BuildBossMap30(const nlohmann::json& doc, engine::GameObject* root);
/// The map-30 boss as decoration beside map 30's button of the map strip (when the strip has it).
void AddBossMap30OnMapStrip(engine::GameObject* strip);

}  // namespace scenes
