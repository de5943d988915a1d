// A map's ready-made cannons and items: one placer object per entry, at its point of the map.
#include "scenes/map_placer_builders.h"

#include <cmath>

#include "cannons/placers/map_placers.h"
#include "engine/render.h"
#include "engine/world.h"
#include "scenes/prefab_parts.h"

using engine::GameObject;
using nlohmann::json;

namespace scenes {
namespace {

// These limits are enforced by CheckMapPlacers before anything is built, so a broken map file
// cannot ask for an endless number of objects.
constexpr size_t kMostPlacers = 100;  // per list
constexpr int kMostWave = 1000;
constexpr int kMostLevel = 4;  // the top in-battle level
constexpr int kMostPips = 20;
// The fault text in Entry spells out 10000, so change the two together.
constexpr double kMostPlacerCoordinate = 10000;

// Names the faulty spot for the error report: list "lockedCannons", index 0 and key "countdown"
// give "lockedCannons[0].countdown". Without a key it names the entry itself.
std::string ItemPath(const std::string& list, size_t i, const std::string& key = "") {
  return list + "[" + std::to_string(i) + "]" + (key.empty() ? "" : "." + key);
}

// An optional whole number in [least, most].
bool Whole(const json& e, const char* key, int least, int most, const std::string& at, std::string& field,
           std::string& why) {
  // A missing key passes, because BuildMapPlacers supplies a default for it.
  const auto it = e.find(key);
  if (it == e.end()) return true;
  // A value that is not a number becomes NaN, so the single test below refuses it along with
  // fractions and values out of range. 2.0 passes as a whole number and 2.5 does not.
  const double v = it->is_number() ? it->get<double>() : NAN;
  if (!std::isfinite(v) || v != std::floor(v) || v < least || v > most)
    return FailWith(field, why, at + "." + key,
                    "not a whole number from " + std::to_string(least) + " to " + std::to_string(most));
  return true;
}

// Checks one entry and stops at its first fault. The object test comes first because everything
// after it looks up keys.
bool Entry(const json& e, const std::string& list, size_t i, const char* prefabKey, std::string& field,
           std::string& why) {
  const std::string at = ItemPath(list, i);
  if (!e.is_object()) return FailWith(field, why, at, "not an object");
  // Both coordinates are required, as a placer has no default position.
  for (const char* axis : {"x", "y"}) {
    const auto it = e.find(axis);
    if (it == e.end() || !it->is_number() || !std::isfinite(it->get<double>()) ||
        std::abs(it->get<double>()) > kMostPlacerCoordinate)
      return FailWith(field, why, at + "." + axis, "missing or not a finite number within 10000");
  }
  const auto prefab = e.find(prefabKey);
  if (prefab == e.end() || !prefab->is_string() || prefab->get<std::string>().empty())
    return FailWith(field, why, at + "." + prefabKey, "missing or not a template name");
  // `contains` goes first because reading a missing key of a const json with [] is undefined.
  if (e.contains("isAutoHellfire") && !e["isAutoHellfire"].is_boolean())
    return FailWith(field, why, at + ".isAutoHellfire", "not true or false");
  // Wave numbers start at 1, while level and countdown may be 0. The && chain leaves the first
  // fault in `field` and `why`.
  return Whole(e, "waveAppear", 1, kMostWave, at, field, why) && Whole(e, "lvSetup", 0, kMostLevel, at, field, why) &&
         Whole(e, "countdown", 0, kMostPips, at, field, why);
}

// Relies on Whole having accepted the value, so the conversion to int loses nothing.
int Int(const json& e, const char* key, int def) { return e.contains(key) ? e[key].get<int>() : def; }

// Reads x and y without testing them, so it may be used on checked entries only.
engine::Vector3 Where(const json& e) { return {e["x"].get<float>(), e["y"].get<float>(), 0}; }

// The object is created inactive so that a component added to it does not wake before its fields
// are filled in.
GameObject* PlacerObject(const std::string& name, GameObject* parent, const json& e) {
  GameObject* o = engine::World::Get().CreateObject(name, parent, false);
  o->transform.localPosition = Where(e);
  return o;
}

// A row of lit pips above the cannon, one per wave still to wait.
void AddCountdown(SetCannonInMap* placer, int pips) {
  // With no pips there is no row object at all, and the placer's list stays empty.
  if (pips <= 0) return;
  GameObject* row = engine::World::Get().CreateObject("Countdown", placer->gameObject);
  row->transform.localPosition = {0, 0.72f, 0};
  for (int i = 0; i < pips; ++i) {
    GameObject* pip = engine::World::Get().CreateObject("Pip" + std::to_string(i), row, false);
    // Centres the row on the cannon with 0.24 between pips: three pips stand at -0.24, 0 and 0.24,
    // two at -0.12 and 0.12.
    pip->transform.localPosition = {0.24f * (static_cast<float>(i) - 0.5f * static_cast<float>(pips - 1)), 0, -0.02f};
    auto* sr = pip->AddComponent<engine::SpriteRenderer>();
    sr->sprite = "Cannon/CountdownPip";
    sr->size = {0.22f, 0.22f};
    sr->sortingOrder = 13;  // above the cannon's own marks
    // Pips are added from left to right, still hidden, so the list's order is their order on
    // screen.
    placer->lisObjSpr.emplace_back(pip);
  }
}

}  // namespace

// Runs the same entry check over all three lists; only the key that names the template differs. An
// absent list is fine, and so is an empty one.
bool CheckMapPlacers(const json& doc, std::string& field, std::string& why) {
  const std::pair<const char*, const char*> lists[] = {
      {"waveCannons", "cannonPrefab"}, {"lockedCannons", "cannonPrefab"}, {"mapItems", "objItemPrefab"}};
  for (const auto& [list, prefabKey] : lists) {
    const auto it = doc.find(list);
    if (it == doc.end()) continue;
    // The size is tested before the entries are walked, so an oversized list is refused without
    // reading it.
    if (!it->is_array() || it->size() > kMostPlacers)
      return FailWith(field, why, list, "not a list of at most " + std::to_string(kMostPlacers) + " entries");
    for (size_t i = 0; i < it->size(); ++i)
      if (!Entry((*it)[i], list, i, prefabKey, field, why)) return false;
  }
  return true;
}

// Expects a document that CheckMapPlacers has accepted, as values are read here without further
// tests. When none of the lists is present, not even the group object is made.
void BuildMapPlacers(const json& doc, GameObject* root) {
  if (!doc.contains("waveCannons") && !doc.contains("lockedCannons") && !doc.contains("mapItems")) return;
  GameObject* group = engine::World::Get().CreateObject("MapPlacers", root);
  // Collects the placers so that they wake only after all three lists are built, in the order they
  // were made.
  std::vector<GameObject*> made;
  size_t i = 0;
  for (const json& e : doc.value("waveCannons", json::array())) {
    GameObject* o = PlacerObject("WaveCannon" + std::to_string(i++), group, e);
    auto* p = o->AddComponent<SetCannonDisplayFlowWave>();
    p->cannonPrefab = e["cannonPrefab"].get<std::string>();
    p->waveAppear = Int(e, "waveAppear", 1);
    // An absent level means 1, although the file may ask for 0 outright.
    p->lvSetup = Int(e, "lvSetup", 1);
    p->isAutoHellfire = e.value("isAutoHellfire", false);
    made.push_back(o);
  }
  // The counter restarts for each list, so names match the indexes in the file: the first locked
  // cannon is "LockedCannon0".
  i = 0;
  for (const json& e : doc.value("lockedCannons", json::array())) {
    GameObject* o = PlacerObject("LockedCannon" + std::to_string(i++), group, e);
    auto* p = o->AddComponent<SetCannonInMap>();
    p->cannonPrefab = e["cannonPrefab"].get<std::string>();
    p->waveAppear = Int(e, "waveAppear", 1);
    p->lvSetup = Int(e, "lvSetup", 1);
    p->isAutoHellfire = e.value("isAutoHellfire", false);
    // Only locked cannons get the pips. They are attached before the placer wakes, so its list is
    // complete by then.
    AddCountdown(p, Int(e, "countdown", 0));
    made.push_back(o);
  }
  i = 0;
  for (const json& e : doc.value("mapItems", json::array())) {
    GameObject* o = PlacerObject("MapItem" + std::to_string(i++), group, e);
    o->AddComponent<SetItemInMap>()->objItemPrefab = e["objItemPrefab"].get<std::string>();
    made.push_back(o);
  }
  // Woken once their values are set.
  for (GameObject* o : made) o->SetActive(true);
}

}  // namespace scenes
