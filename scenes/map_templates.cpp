// Map templates from the map files: the scene objects a battle map is made of, with the values of
// the file (assets/README.md describes the format).
#include <nlohmann/json.hpp>

#include "battle/call_map_to_play.h"
#include "battle/roads/road_view.h"
#include "battle/roads/round_controller.h"
#include "cannons/land_put_cannon.h"
#include "engine/assets.h"
#include "engine/log.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/world.h"
#include "heroes/hero_life.h"
#include "scenes/battle_builders.h"
#include "scenes/battle_map_fx.h"
#include "scenes/battle_tutorial_prefabs.h"
#include "scenes/boss_builders.h"
#include "scenes/map_placer_builders.h"
#include "scenes/map_template_check.h"
#include "scenes/mode_builders.h"
#include "scenes/prefab_parts.h"

using engine::GameObject;
using engine::World;
using nlohmann::json;

namespace scenes {
namespace {

// Callers pass the component's current value as `def`, so a missing key or a value of another type
// leaves that field at its own default instead of failing.
float Num(const json& j, const char* key, float def) {
  auto it = j.find(key);
  return it != j.end() && it->is_number() ? it->get<float>() : def;
}

// Counts JSON true and false alone: 1 or "true" in the file gives `def`, just as a missing key
// does.
bool ReadFlag(const json& j, const char* key, bool def = false) {
  auto it = j.find(key);
  return it != j.end() && it->is_boolean() ? it->get<bool>() : def;
}

// Takes both spellings of a point: {"x": 3, "y": -1.5} and [3, -1.5] give the same vector. `out`
// is written on success only, so a false result leaves the caller's value as it was.
bool ReadTemplatePoint(const json& j, engine::Vector2& out) {
  if (j.is_object() && j.contains("x") && j.contains("y") && j["x"].is_number() && j["y"].is_number()) {
    out = {j["x"].get<float>(), j["y"].get<float>()};
    return true;
  }
  // The exact size matters: [1, 2, 3] is refused rather than read as its first two numbers.
  if (j.is_array() && j.size() == 2 && j[0].is_number() && j[1].is_number()) {
    out = {j[0].get<float>(), j[1].get<float>()};
    return true;
  }
  return false;
}

// Appends to `out`, so the caller must pass an empty list. After a false result `out` may still
// hold the points read before the faulty one. An empty "points" list passes here.
bool ReadOutline(const json& j, std::vector<engine::Vector2>& out, std::string& why) {
  if (!j.is_object() || !j.contains("points") || !j["points"].is_array()) {
    why = "an outline has no \"points\" list";
    return false;
  }
  for (const json& p : j["points"]) {
    engine::Vector2 v;
    if (!ReadTemplatePoint(p, v)) {
      why = "an outline point is not [x, y]";
      return false;
    }
    out.push_back(v);
  }
  return true;
}

// The parent object of a road kind under the controller; the sea soldier-drop lanes stand directly
// under the controller.
GameObject* KindParent(GameObject* controller, TypeRoadDraw kind) {
  std::string name;
  switch (kind) {
    case TypeRoadDraw::land:
      name = "ParentRoadLand";
      break;
    case TypeRoadDraw::sea:
      name = "ParentRoadSea";
      break;
    case TypeRoadDraw::sky:
      name = "ParentRoadSky";
      break;
    case TypeRoadDraw::flyDropSoldier:
      name = "ParentRoadFlyDropSoldier";
      break;
    // The remaining kinds are told apart by the text of their enum name. One that starts with
    // "sea" goes directly under the controller; for the others the last character is taken as the
    // number, so a name ending in 2 gives "ParentRoadLandDropSoldier2". That works for one digit
    // only, so a new kind with another name pattern needs its own case.
    default: {
      const std::string member = TypeRoadDrawName(kind);
      if (member.rfind("sea", 0) == 0) return controller;
      name = "ParentRoadLandDropSoldier" + member.substr(member.size() - 1);
    }
  }
  // The first road of a kind creates the parent and later roads find it again, so roads of one
  // kind share a parent and stand under it in file order.
  if (GameObject* found = controller->Find(name)) return found;
  return MakeChildAt(name, controller);
}

// Adds one "PosN" object to the holder. The caller goes through the list in file order, so the
// order of the holder's children is the order of the points in the file.
bool BuildControlPoint(const json& p, int index, GameObject* holder, std::string& why) {
  engine::Vector2 pos;
  if (!ReadTemplatePoint(p, pos)) {
    why = "a control point has no x and y";
    return false;
  }
  GameObject* point = MakeChildAt("Pos" + std::to_string(index), holder, pos);
  auto* special = point->AddComponent<PosSpecial>();
  // A point written as [x, y] has no room for flags, so it keeps the defaults of PosSpecial. Only
  // the object form can set them.
  if (p.is_object()) {
    special->isPosTunnel = ReadFlag(p, "isPosTunnel");
    special->isFlyDropEnemy = ReadFlag(p, "isFlyDropEnemy");
    special->isMinusHeart = ReadFlag(p, "isMinusHeart");
    special->isPosAppearEnemy = ReadFlag(p, "isPosAppearEnemy");
    const auto field = p.find("typePointMove");
    // A missing typePointMove, or one that is not text, counts as MoveNormal, while a text that is
    // none of the three names fails the whole road.
    const std::string move = field != p.end() && field->is_string() ? field->get<std::string>() : "MoveNormal";
    if (move == "MoveFast")
      special->typePointMove = PosSpecial::TypeMove::MoveFast;
    else if (move == "MoveSlow")
      special->typePointMove = PosSpecial::TypeMove::MoveSlow;
    else if (move != "MoveNormal") {
      why = "unknown typePointMove \"" + move + "\"";
      return false;
    }
  }
  // Both flags are derived from the enum after it is final, so the two forms of the same setting
  // cannot disagree. Set them here and not in the branches above.
  special->isMoveFast = special->typePointMove == PosSpecial::TypeMove::MoveFast;
  special->isMoveSlow = special->typePointMove == PosSpecial::TypeMove::MoveSlow;
  if (special->isPosAppearEnemy) MakeChildAt("PosAppearEnemy", point)->AddComponent<PosAppearEnemyInMap>();
  if (special->isFlyDropEnemy) MakeChildAt("PosCheckFlyToDropSoldier", point)->AddComponent<PosCheckFlyToDropSoldier>();
  return true;
}

// Returns false at the first fault and leaves the half-built lane in place. BuildMapTemplate then
// destroys everything under the controller, so no clean-up is needed here.
bool BuildRoad(const json& r, int index, GameObject* controller, std::string& why) {
  TypeRoadDraw kind{};
  if (!r.is_object() || !r.contains("kind") || !r["kind"].is_string() ||
      !TypeRoadDrawFromName(r["kind"].get<std::string>(), kind)) {
    why = "road " + std::to_string(index) + " has no known \"kind\"";
    return false;
  }
  // Two points are the least that give a path a start and an end.
  if (!r.contains("points") || !r["points"].is_array() || r["points"].size() < 2) {
    why = "road " + std::to_string(index) + " needs at least two control points";
    return false;
  }
  GameObject* lane =
      MakeChildAt("Road_" + TypeRoadDrawName(kind) + "_" + std::to_string(index), KindParent(controller, kind));
  auto* path = lane->AddComponent<DrawPath>();
  path->typeRoadDraw = kind;
  path->isOnlyEnemyFromFly = ReadFlag(r, "isOnlyEnemyFromFly");
  path->isMoveRacing = ReadFlag(r, "isMoveRacing");
  // The order in the braces is normal enemies first, bosses second. Both default to true, so a
  // road that names neither flag is open to both.
  path->typeEnemyCanMoveInThisRoad = {ReadFlag(r, "isEnemyNormal", true), ReadFlag(r, "isEnemyBoss", true)};
  path->displayAlarm = Num(r, "displayAlarm", path->displayAlarm);
  path->smootPoitMove = Num(r, "smootPoitMove", path->smootPoitMove);
  // Written as a negated comparison so that NaN is refused too; `smootPoitMove <= 0` would let it
  // through.
  if (!(path->smootPoitMove > 0)) {
    why = "road " + std::to_string(index) + ": smootPoitMove must be above 0";
    return false;
  }
  GameObject* holder = MakeChildAt("PosInRound", lane);
  // The path gets the holder before the points are added under it; it refers to the object, so the
  // points that follow are reached through the same link.
  path->tranPosInRoundParent = holder;
  int i = 0;
  for (const json& p : r["points"])
    if (!BuildControlPoint(p, i++, holder, why)) {
      // Puts the road's number in front of the point's fault, as in: road 2: unknown typePointMove
      // "Fast".
      why = "road " + std::to_string(index) + ": " + why;
      return false;
    }
  return true;
}

// Expects the RoundController to be on the controller already, as BuildMapTemplate arranges; the
// pointer is used without a test.
bool BuildRoads(const json& doc, GameObject* controller, std::string& why) {
  auto* rc = controller->GetComponent<RoundController>();
  if (auto it = doc.find("roadController"); it != doc.end() && it->is_object()) {
    // The count goes through float and the cast drops the fraction, so 2.9 in the file becomes 2.
    rc->numberPathEachRoad =
        static_cast<int>(Num(*it, "numberPathEachRoad", static_cast<float>(rc->numberPathEachRoad)));
    rc->withOfLane = Num(*it, "withOfLane", rc->withOfLane);
    // The fallback here is true and not the component's value: a "roadController" block without
    // this flag turns sorting on, while a map without the block keeps the component's default.
    rc->isSortObjRoad = ReadFlag(*it, "isSortObjRoad", true);
  }
  // The list itself is required, unlike the optional parts of the map. An empty list passes this
  // step and gives a controller without roads.
  if (!doc.contains("roads") || !doc["roads"].is_array()) {
    why = "no \"roads\" list";
    return false;
  }
  int index = 0;
  for (const json& r : doc["roads"])
    if (!BuildRoad(r, index++, controller, why)) return false;
  return true;
}

bool BuildOutlines(const json& doc, const char* key, const char* prefix, const std::string& layer, GameObject* root,
                   std::string& why) {
  auto it = doc.find(key);
  // The list is optional. Without it not even the group object is made, so code looking for the
  // group by its key must expect to find none.
  if (it == doc.end()) return true;
  if (!it->is_array()) {
    why = std::string("\"") + key + "\" is not a list";
    return false;
  }
  GameObject* group = MakeChildAt(key, root);
  int i = 0;
  for (const json& o : *it) {
    std::vector<engine::Vector2> outline;
    if (!ReadOutline(o, outline, why)) return false;
    GameObject* obj = MakeChildAt(prefix + std::to_string(i++), group);
    if (!layer.empty()) obj->layer = engine::LayerMask::NameToLayer(layer);
    obj->AddComponent<engine::PolygonCollider2D>()->points = outline;
    // `key` is wrapped in std::string so that the text is compared; two char pointers would
    // compare addresses. Land areas also get their drawn plane, and walls their flash, which reads
    // the outline's own entry and can fail the map.
    if (std::string(key) == "landPolygons") BuildLandPlane(obj);
    if (std::string(key) == "walls" && !BuildWallFlash(o, obj, why)) return false;
  }
  return true;
}

// One slot set: "landAll" or "landNormal", a list of { "x", "y", "tag" }.
bool BuildLandSet(const json& doc, const char* key, const std::string& name, GameObject* control,
                  engine::Ref<LandToPutCannon>& out, std::string& why) {
  GameObject* setObj = MakeChildAt(name, control);
  auto* set = setObj->AddComponent<LandToPutCannon>();
  set->indexLayerLandPut = 2;  // above the land art and the roads
  // Linked before the list is looked up, so a map without this key still gives the control an
  // empty set instead of a null reference.
  out = set;
  auto it = doc.find(key);
  if (it == doc.end()) return true;
  if (!it->is_array()) {
    why = std::string("\"") + key + "\" is not a list";
    return false;
  }
  int i = 0;
  for (const json& s : *it) {
    engine::Vector2 pos;
    if (!ReadTemplatePoint(s, pos)) {
      why = std::string("a slot of \"") + key + "\" has no x and y";
      return false;
    }
    GameObject* slot = MakeChildAt("Land" + std::to_string(i++), setObj, pos);
    // Without a tag the slot keeps the default tag of a new object and gets the plain picture
    // below.
    if (s.is_object() && s.contains("tag")) {
      if (!s["tag"].is_string()) {
        why = std::string("a slot of \"") + key + "\" has a tag that is not text";
        return false;
      }
      slot->tag = s["tag"].get<std::string>();
    }
    auto* sr = slot->AddComponent<engine::SpriteRenderer>();
    // The picture follows the tag. Another tag text is kept on the slot but shows the plain
    // "Map/LandSlot".
    sr->sprite = slot->tag == "LandPower"    ? "Map/LandSlotPower"
                 : slot->tag == "LandRanger" ? "Map/LandSlotRanger"
                                             : "Map/LandSlot";
    sr->size = {1.2f, 1.2f};
    set->lisLand.emplace_back(slot);
  }
  return true;
}

// The battle's place service with its two slot sets; the set of the difficulty is chosen when the
// map's copy wakes in the battle.
bool BuildLandSlots(const json& doc, GameObject* root, std::string& why) {
  GameObject* control = MakeChildAt("ControlLandPutCannon", root);
  auto* c = control->AddComponent<Control_LandPutCannon>();
  // The && stops at the first faulty set, so `why` still describes that fault and is not
  // overwritten by the second set.
  return BuildLandSet(doc, "landAll", "LandAll", control, c->landAll, why) &&
         BuildLandSet(doc, "landNormal", "LandNormal", control, c->landNormal, why);
}

// A named marker object at a point of the file (camera bounds corner, marker boundary).
bool BuildMarker(const json& doc, const char* key, const std::string& name, const std::string& childName,
                 GameObject* root, std::string& why) {
  auto it = doc.find(key);
  if (it == doc.end()) return true;
  engine::Vector2 pos;
  if (!ReadTemplatePoint(*it, pos)) {
    why = std::string("\"") + key + "\" has no x and y";
    return false;
  }
  // With a child name the outer object stays at the root's origin and the child carries the point:
  // "cameraBounds" [9, 5] gives CameraBounds at (0, 0) with Corner at (9, 5). Without one, as for
  // "markerBoundary", the object itself stands at the point.
  GameObject* obj = MakeChildAt(name, root, childName.empty() ? pos : engine::Vector2{});
  if (!childName.empty()) MakeChildAt(childName, obj, pos);
  return true;
}

// Cannot fail the map: a missing list is passed over and an entry that is not text is skipped
// without using up a number, so ["A", 5, "B"] gives Land0 and Land1.
void BuildLandArt(const json& doc, GameObject* root, MapCheckScene* check) {
  auto it = doc.find("landArt");
  if (it == doc.end() || !it->is_array()) return;
  GameObject* group = MakeChildAt("Land", root);
  int i = 0;
  for (const json& s : *it) {
    if (!s.is_string()) continue;
    GameObject* art = MakeChildAt("Land" + std::to_string(i), group);
    auto* sr = art->AddComponent<engine::SpriteRenderer>();
    sr->sprite = s.get<std::string>();
    // Each picture is stretched to the map's own width and height, whatever its proportions; 19.2
    // by 10.8 stands in for a missing number.
    sr->size = {Num(doc, "width", 19.2f), Num(doc, "height", 10.8f)};
    sr->sortingLayerName = "Background";
    sr->staticShape = true;
    // Only the first picture starts visible. The rest wait inactive in the check script's lists.
    art->SetActive(i == 0);
    // The two lists are filled together and must stay in step: index n is the same picture as
    // object and as renderer.
    check->arrObjLand.emplace_back(art);
    check->arrSr.emplace_back(sr);
    ++i;
  }
}

bool BuildHeroMarker(const json& doc, GameObject* root, std::string& why);

// Runs the builders one after another and stops at the first that fails, with `why` from that one.
// What was built up to then stays; the caller removes it.
bool BuildFromDocument(const json& doc, GameObject* root, GameObject* controller, std::string& why) {
  if (!doc.is_object()) {
    why = "not a JSON object";
    return false;
  }
  if (!BuildRoads(doc, controller, why)) return false;
  // Needs the MapCheckScene that BuildMapTemplate puts on the root before it calls this.
  BuildLandArt(doc, root, root->GetComponent<MapCheckScene>());
  return BuildLandSlots(doc, root, why) && BuildOutlines(doc, "walls", "Wall", "WallNotGunThrough", root, why) &&
         // Free ground where items and cannons may be put down besides the slots.
         BuildOutlines(doc, "putCannon", "PutCannon", "PutCannon", root, why) &&
         // Land areas are drawn and asked about by explicit layer only: on the default layer they
         // would catch every tap on the map before the battle's own targets.
         BuildOutlines(doc, "landPolygons", "LandPolygon", "Ignore Raycast", root, why) &&
         BuildMarker(doc, "cameraBounds", "CameraBounds", "Corner", root, why) &&
         BuildMarker(doc, "markerBoundary", "PosBoudaryDirection", "", root, why) && BuildHeroMarker(doc, root, why) &&
         BuildIntroAndTutorialPoints(doc, root, why);
}

// The hero's marker: child 0 where the hero enters, child 1 where it first walks to.
bool BuildHeroMarker(const json& doc, GameObject* root, std::string& why) {
  auto it = doc.find("heroMarker");
  if (it == doc.end()) return true;
  engine::Vector2 appear, target;
  if (!it->is_object() || !it->contains("appear") || !it->contains("target") ||
      !ReadTemplatePoint((*it)["appear"], appear) || !ReadTemplatePoint((*it)["target"], target)) {
    why = "\"heroMarker\" needs \"appear\" and \"target\" points";
    return false;
  }
  // Created inactive and switched on last, so that PosFirstAppearHero does not start before both
  // of its children exist.
  GameObject* marker = World::Get().CreateObject("PosFirstAppearHero", root, false);
  MakeChildAt("PosAppear", marker, appear);
  MakeChildAt("PosTarget", marker, target);
  marker->AddComponent<PosFirstAppearHero>();
  marker->SetActive(true);
  return true;
}

// "Maps/Map3" gives "Map3". Without a slash find_last_of returns npos, and npos + 1 wraps to 0, so
// the whole text is returned.
std::string FileName(const std::string& assetPath) { return assetPath.substr(assetPath.find_last_of('/') + 1); }

}  // namespace

// Hands back a root in every case. A file that cannot be loaded, parsed or built leaves the bare
// template: the check script, the rounds with their controller, and the road view.
GameObject* BuildMapTemplate(const std::string& assetPath, GameObject* parent) {
  GameObject* root = World::Get().CreateObject(FileName(assetPath), parent);
  auto* check = root->AddComponent<MapCheckScene>();
  GameObject* rounds = MakeChildAt("Rounds", root);
  GameObject* controller = MakeChildAt("Rounds_Controller", rounds);
  check->roundControScript = controller->AddComponent<RoundController>();
  root->AddComponent<RoadView>();

  std::string text;
  if (!engine::Assets::LoadText(assetPath, text, ".json")) return root;  // the load logged why
  // With exceptions switched off, bad JSON comes back as a discarded value, which is tested below,
  // instead of throwing.
  json doc = json::parse(text, nullptr, false);
  // Preset for the parse failure: the && below then skips CheckMapTemplate, so nothing else would
  // fill in the reason.
  std::string why = "not valid JSON";
  // Checked whole before anything is built: a bad value must not reach the road builders, where a
  // huge or non-finite number would become a huge allocation.
  std::string field;
  bool ok = !doc.is_discarded() && CheckMapTemplate(doc, field, why);
  // `field` is filled by the document check only. After a parse failure it is empty and the reason
  // is logged without a path.
  if (!ok && !field.empty()) why = "field " + field + ": " + why;
  if (!ok || !BuildFromDocument(doc, root, controller, why)) {
    // Keep the bare template: the battle can be entered and the log names the broken file.
    engine::Log("map template \"" + assetPath + "\": " + why + "; built without the rest of its content");
    // Loops over a copy of the child list, so destroying a child cannot upset the iteration. The
    // controller itself stays, including numbers already read from "roadController".
    for (GameObject* c : std::vector<GameObject*>(controller->transform.Children())) engine::Destroy(c);
    for (GameObject* c : std::vector<GameObject*>(root->transform.Children()))
      if (c != rounds) engine::Destroy(c);
  } else {
    // These three run only after the whole document has been built, and their outcome is not
    // looked at: nothing in them can turn the map back into the bare template.
    BuildMapPlacers(doc, root);   // the map's ready-made cannons and items
    BuildModeObjects(doc, root);  // the protected ship, the castle
    BuildBossObjects(doc, root);  // boss markers and spawners
  }
  return root;
}

// The names come from the count, not from the files found: a count of 3 gives Map1, Map2 and Map3.
// The maps of a folder must therefore be numbered from 1 without gaps.
std::vector<std::string> MapTemplateNames(const std::string& folder) {
  std::vector<std::string> names;
  const int n = engine::Assets::CountInFolder(folder);
  for (int i = 1; i <= n; ++i) names.push_back(folder + "/Map" + std::to_string(i));
  return names;
}

// Registers builders only; a map file is read when its prefab is built. The lambda copies `name`,
// because the list it comes from is gone by then.
void RegisterMapTemplatePrefabs() {
  for (const char* folder : {kMapFolderNormal, kMapFolderProtectShip, kMapFolderCastleDefense})
    for (const std::string& name : MapTemplateNames(folder))
      engine::Prefabs::Register(name, [name](GameObject* parent) { return BuildMapTemplate(name, parent); });
}

}  // namespace scenes
