// The special-mode pieces of a map template and of the battle scene: the protected ship ("ship"),
// the castle ("castle"), the two soldier-drop callers with their values, and the burning patch
// effect of the enemy guns.
#include <cmath>
#include <vector>

#include "app/geometry/static_function.h"
#include "app/motion/fades.h"
#include "app/motion/texture_scroll.h"
#include "app/services/effect_pool.h"
#include "battle/modes/call_enemy_drop_soldier.h"
#include "battle/modes/castle.h"
#include "battle/modes/ship.h"
#include "enemies/attacks/enemy_bullets.h"
#include "engine/audio.h"
#include "engine/log.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/world.h"
#include "scenes/mode_builders.h"
#include "scenes/prefab_parts.h"

using engine::GameObject;
using engine::Vector2;
using engine::World;
using nlohmann::json;

namespace scenes {
namespace {

// Serves as the key in Prefabs::Register, the entry in the effect pool and the object's name. The
// first two must match for the pool to find the patch.
constexpr const char* kBurnPatchPrefab = "Efx/BurnHeartCannon";
// Limits apply to each axis on both sides of 0. The fault texts below spell out 10000, 50 and 32
// as words, so change them together with these constants.
constexpr double kMostModeCoordinate = 10000;
constexpr double kMostSize = 50;
constexpr size_t kMostPoints = 32;
// The base of the drawing order here: the ship and castle pictures use 4, the castle's fire 5, a
// bar's back 6, its fill 7 and the burning patch 9.
constexpr int kModeOrder = 4;  // above the land art and the roads, under the enemies' bars

bool Finite(const json& v, double most) {
  return v.is_number() && std::isfinite(v.get<double>()) && std::abs(v.get<double>()) <= most;
}

// [x, y] or {"x", "y"} with finite values within `most`.
bool Pair(const json& j, double most, Vector2& out) {
  // The size is tested before the elements are read, because indexing a const array past its end
  // is undefined. `out` changes only when both numbers pass.
  if (j.is_array() && j.size() == 2 && Finite(j[0], most) && Finite(j[1], most)) {
    out = {j[0].get<float>(), j[1].get<float>()};
    return true;
  }
  if (j.is_object() && j.contains("x") && j.contains("y") && Finite(j["x"], most) && Finite(j["y"], most)) {
    out = {j["x"].get<float>(), j["y"].get<float>()};
    return true;
  }
  return false;
}

// Joins `at` and `key` into the path of the fault, such as "castle.parts[1].size". With `positive`
// a zero on either axis is refused as well, so [0, 3] is no valid size.
bool NeedPair(const json& o, const char* key, double most, bool positive, const std::string& at, std::string& field,
              std::string& why) {
  Vector2 v;
  const auto it = o.find(key);
  if (it == o.end() || !Pair(*it, most, v) || (positive && (v.x <= 0 || v.y <= 0)))
    return FailWith(
        field, why, at + "." + key,
        positive ? "missing or not two sizes above 0 within 50" : "missing or not a finite [x, y] within 10000");
  return true;
}

// The list is optional and may be empty. Its points are offsets from the ship, hence the size
// limit of 50 and not the wide one for map positions.
bool CheckPoints(const json& o, const char* key, const std::string& at, std::string& field, std::string& why) {
  const auto it = o.find(key);
  if (it == o.end()) return true;
  if (!it->is_array() || it->size() > kMostPoints)
    return FailWith(field, why, at + "." + key, "not a list of at most 32 points");
  for (size_t i = 0; i < it->size(); ++i) {
    Vector2 v;
    if (!Pair((*it)[i], kMostSize, v))
      return FailWith(field, why, at + "." + key + "[" + std::to_string(i) + "]", "not a finite [x, y] within 50");
  }
  return true;
}

// Checks all that BuildShip later reads without a test, so a field added there needs its check
// here. A "ship" of null counts as present and is refused.
bool CheckShip(const json& s, std::string& field, std::string& why) {
  if (!s.is_object()) return FailWith(field, why, "ship", "not an object");
  if (!NeedPair(s, "start", kMostModeCoordinate, false, "ship", field, why) ||
      !NeedPair(s, "end", kMostModeCoordinate, false, "ship", field, why) ||
      !NeedPair(s, "size", kMostSize, true, "ship", field, why) || !CheckPoints(s, "hull", "ship", field, why))
    return false;
  // Finite comes first in the &&, so get runs only on a value known to be a number.
  if (s.contains("hpMax") && !(Finite(s["hpMax"], 1e9) && s["hpMax"].get<double>() > 0))
    return FailWith(field, why, "ship.hpMax", "not a number above 0 up to 1e9");
  if (s.contains("speedIn") && !(Finite(s["speedIn"], 100) && s["speedIn"].get<double>() > 0))
    return FailWith(field, why, "ship.speedIn", "not a number above 0 up to 100");
  return true;
}

bool CheckCastle(const json& c, std::string& field, std::string& why) {
  if (!c.is_object()) return FailWith(field, why, "castle", "not an object");
  if (!NeedPair(c, "position", kMostModeCoordinate, false, "castle", field, why) ||
      !NeedPair(c, "size", kMostSize, true, "castle", field, why))
    return false;
  if (c.contains("maxHp") && !Finite(c["maxHp"], 1e9))
    return FailWith(field, why, "castle.maxHp", "not a finite number");
  const auto parts = c.find("parts");
  // At least one box is required because the parts carry the castle's colliders; the castle object
  // gets none of its own.
  if (parts == c.end() || !parts->is_array() || parts->empty() || parts->size() > 16)
    return FailWith(field, why, "castle.parts", "missing or not a list of 1 to 16 boxes");
  for (size_t i = 0; i < parts->size(); ++i) {
    const std::string at = "castle.parts[" + std::to_string(i) + "]";
    if (!(*parts)[i].is_object()) return FailWith(field, why, at, "not an object");
    // Part positions are measured from the castle, so they fall under the limit of 50, unlike the
    // castle's own position.
    if (!NeedPair((*parts)[i], "position", kMostSize, false, at, field, why) ||
        !NeedPair((*parts)[i], "size", kMostSize, true, at, field, why))
      return false;
  }
  return true;
}

// For fields that have passed the check: `at` throws on a missing key, and the result of Pair is
// not looked at. The wide limit also suits sizes, whose narrower limit was applied earlier.
Vector2 PairOf(const json& o, const char* key) {
  Vector2 v;
  Pair(o.at(key), kMostModeCoordinate, v);
  return v;
}

// A bar: its back and its fill, drawn over a piece at `above` units.
engine::SpriteRenderer* AddBar(GameObject* parent, const std::string& name, Vector2 size, float above,
                               const std::string& fill) {
  // Returns the renderer of the fill, not of the back, since the fill is what shows the amount. A
  // caller that wants the bar object itself has to go up to the fill's parent.
  GameObject* bar = MakeChildAt(name, parent, {0, above});
  // The back is 0.06 larger than the fill in both directions, which leaves a thin rim around a
  // full bar.
  AttachSprite(bar, "Mode/BarBack", {size.x + 0.06f, size.y + 0.06f}, kModeOrder + 2);
  return AttachSprite(MakeChildAt("Fill", bar), fill, size, kModeOrder + 3);
}

void BuildShip(const json& s, GameObject* root) {
  const Vector2 size = PairOf(s, "size");
  // Stays inactive until the last line, so that no component starts while its links and the start
  // position are still unset.
  GameObject* ship = World::Get().CreateObject("Ship", root, false);
  ship->tag = "Ship";
  ship->layer = Static_Function::GetNameToLayer(TypeLayer::Cannon);
  ship->AddComponent<engine::BoxCollider2D>()->size = size;
  auto* data = ship->AddComponent<Data_Ship>();
  if (s.contains("hpMax")) data->hpMax = s["hpMax"].get<float>();
  GameObject* image = MakeChildAt("ShipImage", ship);
  AttachSprite(image, "Mode/Ship", size, kModeOrder);
  data->shipImage = image;
  GameObject* wreck = MakeChildAt("FxDead", ship);
  AttachSprite(wreck, "Mode/ShipWreck", size, kModeOrder);
  // The wreck is ready from the start but hidden, in the same place and size as the whole ship,
  // for Data_Ship to use through fxDead.
  wreck->SetActive(false);
  data->fxDead = wreck;
  // The fill's full size, stored so that it matches the bar built from it below. A ship of 5 by 2
  // gets a bar 3 wide and 0.12 high, 1.18 above its centre.
  data->sizeMax = {size.x * 0.6f, 0.12f};
  data->hpBar = AddBar(ship, "HpBar", data->sizeMax, size.y * 0.5f + 0.18f, "Mode/BarShip");
  auto* move = ship->AddComponent<Ship_Movement>();
  move->startPos = PairOf(s, "start");
  move->endPos = PairOf(s, "end");
  if (s.contains("speedIn")) move->speedIn = s["speedIn"].get<float>();
  // Puts the ship at its start before it becomes active, so it does not show at the root's origin
  // first.
  ship->transform.localPosition = move->startPos;
  auto* adapter = ship->AddComponent<Sub_Ship>();
  adapter->dataShip = data;
  if (const auto hull = s.find("hull"); hull != s.end()) {
    int i = 0;
    for (const json& p : *hull) {
      // Hull points become children of the ship and so move along with it.
      Vector2 v;
      Pair(p, kMostSize, v);
      adapter->allPoints.emplace_back(MakeChildAt("Hull" + std::to_string(i++), ship, v));
    }
  }
  ship->SetActive(true);
}

void BuildCastle(const json& c, GameObject* root) {
  const Vector2 size = PairOf(c, "size");
  // Inactive until all parts, links and the bar are in place, as with the ship.
  GameObject* obj = World::Get().CreateObject("Castle", root, false);
  obj->transform.localPosition = PairOf(c, "position");
  auto* castle = obj->AddComponent<Castle>();
  castle->maxHp = c.contains("maxHp") ? c["maxHp"].get<float>() : 1000.f;
  // Only reported: the castle is still built with this value. The negated form would catch NaN as
  // well.
  if (!(castle->maxHp > 0))
    engine::Log("castle: maxHp " + std::to_string(castle->maxHp) +
                " is not above 0; the castle stands fallen with an empty bar");
  auto* picture = AttachSprite(obj, "Mode/Castle", size, kModeOrder);
  picture->shader = "FlashByProgress";
  castle->castleRenderer = picture;
  auto* looks = obj->AddComponent<SpriteRendererBackground>();
  // Two looks of the same renderer, the whole castle first and the ruin second. The order counts
  // if the script picks by index.
  looks->sprites = {"Mode/Castle", "Mode/CastleRuin"};
  looks->spriteRenderer = picture;
  castle->casteRenderer = looks;
  GameObject* fall = MakeChildAt("EffDie", obj);
  AttachSprite(fall, "Mode/CastleFire", {size.x * 0.9f, size.y * 0.9f}, kModeOrder + 1);
  fall->SetActive(false);
  castle->effDie = fall;
  castle->soundDie = engine::AudioClips::Get("CastleFall");
  int i = 0;
  // Relies on CheckCastle having found the list, since [] on a const object needs the key to
  // exist.
  for (const json& p : c["parts"]) {
    GameObject* part = MakeChildAt("CastlePart" + std::to_string(i++), obj, PairOf(p, "position"));
    // The same layer as the ship, so a search on the Cannon layer finds both kinds of protected
    // target.
    part->layer = Static_Function::GetNameToLayer(TypeLayer::Cannon);
    part->AddComponent<engine::BoxCollider2D>()->size = PairOf(p, "size");
    part->AddComponent<CastlePart>();
  }
  // A castle of 6 by 4 gets a fill 4.2 wide and 0.16 high, 2.2 above its centre.
  auto* fill = AddBar(obj, "CastleBlood", {size.x * 0.7f, 0.16f}, size.y * 0.5f + 0.2f, "Mode/BarCastle");
  // The script goes on the bar object, the parent of the fill, and reaches the fill through
  // bloodBar.
  auto* blood = fill->gameObject->transform.Parent()->AddComponent<CastleBlood>();
  blood->bloodBar = fill;
  obj->SetActive(true);
}

// Links the parts in a chain: the patch script holds the fading script, which holds the renderer.
// The numbers are the patch's settings and are not read from a map file.
GameObject* BuildBurnPatch(GameObject* parent) {
  GameObject* o = MakeChildAt(kBurnPatchPrefab, parent);
  auto* sr = AttachSprite(o, "Attack/BurnPatch", {0.7f, 0.7f}, kModeOrder + 5);
  auto* fade = o->AddComponent<FadingSpr>();
  fade->srThis = sr;
  fade->speedFading = 0.02f;
  auto* patch = o->AddComponent<EfxBurnHeartCannon>();
  patch->fadingScript = fade;
  patch->timeOff = 3;
  patch->damage = 2;
  patch->disCheck = 0.8f;
  o->AddComponent<Effect::ReuseEfx>()->timeToSetOff = 4;
  return o;
}

}  // namespace

// Must pass before BuildModeObjects is called, as the builders read required fields without
// testing them. Stops at the first fault, the ship's before the castle's.
bool CheckModeObjects(const json& doc, std::string& field, std::string& why) {
  if (doc.contains("ship") && !CheckShip(doc["ship"], field, why)) return false;
  if (doc.contains("castle") && !CheckCastle(doc["castle"], field, why)) return false;
  return true;
}

// The two pieces are independent: a map may have either, both or neither.
void BuildModeObjects(const json& doc, GameObject* root) {
  if (doc.contains("ship")) BuildShip(doc["ship"], root);
  if (doc.contains("castle")) BuildCastle(doc["castle"], root);
}

void AddSoldierDropCallers() {
  auto* sea = World::Get().CreateObject("CallEnemySeaDropSoldierAppear")->AddComponent<CallEnemySeaDropSoldierAppear>();
  sea->timeOneBoadAppear = 3;
  sea->lisIndexToGetDataBoadDropSoldier = {kBoatDropSoldierId};
  auto* fly = World::Get().CreateObject("CallEnemyFlyDropSoldierAppear")->AddComponent<CallEnemyFlyDropSoldierAppear>();
  fly->timeOneFlyAppear = 10;
  fly->lisIndexToGetDataFlyDropSoldier = {kFlyDropSoldierId};
  // Call this once the scene's effect pool exists; without one the patch is left out silently. The
  // assignment replaces whatever list the pool had.
  if (auto* pool = World::Get().FindObjectOfType<Effect::CallEfxController>(true))
    pool->lisPrefabEfxBurnHeartCannon = {{kBurnPatchPrefab, nullptr}};
}

// Only stores the builder under its name. The patch is made when the prefab is asked for.
void RegisterModePrefabs() {
  engine::Prefabs::Register(kBurnPatchPrefab, [](GameObject* parent) { return BuildBurnPatch(parent); });
}

}  // namespace scenes
