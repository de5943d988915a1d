/*
 * Decides whether a map file can be built, and names the first faulty field when it cannot.
 * CheckMapTemplate reads the lane settings first, since each road's size estimate needs them, then
 * checks the roads and their total, the outlines and markers, and last the points that must lie on
 * the map. A Check object travels through the helpers and holds the fault, and every helper
 * returns false at once so that later steps never work on values that failed. The order matters,
 * because several steps read earlier fields without testing them again. Placers and mode objects
 * are checked at the end by their own functions.
 */
#include "scenes/map_template_check.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "battle/roads/intity_path.h"
#include "battle/roads/lane_curve.h"
#include "scenes/map_placer_builders.h"
#include "scenes/mode_builders.h"

using nlohmann::json;

namespace scenes {

namespace {

// Far beyond every designed map, and small enough that a broken file cannot ask for a huge
// allocation: a battle keeps every path point of every lane in memory.
constexpr double kMostTemplateCoordinate = 10000;  // world units from the origin
// This limits "numberPathEachRoad", and a road is counted that many times plus one in the map's
// total.
constexpr int kMostLanesPerRoad = 50;              // copies of each drawn lane
constexpr double kMostLaneWidth = 10;
constexpr size_t kMostRoads = 100;
constexpr size_t kMostControlPoints = 500;
// The lower limit also keeps the division in PointsPerLane away from zero.
constexpr double kLeastSpacing = 1e-4;  // world units between path points
constexpr double kMostSpacing = 100;
// At the default spacing of 0.001 this allows a lane of about 200 world units, the fan allowance
// included.
constexpr double kMostPointsPerLane = 200000;
// At the default 20 copies, counted as 21, one road at the per-lane limit needs 4.2 million points
// and passes, but two such roads need 8.4 million and are refused.
constexpr double kMostPathPoints = 6000000;  // all lanes of the map together
constexpr size_t kMostOutlinePoints = 10000;
constexpr size_t kMostOutlines = 1000;

// Carries the first fault out of nested helpers. Fail records where and what, and returns false so
// that a caller can report and leave in one statement.
struct Check {
  std::string field;
  std::string why;

  bool Fail(const std::string& at, const std::string& fault) {
    field = at;
    why = fault;
    return false;
  }
};

// Builds the path shown to whoever fixes the file: "roads", then index 2, then "kind" become
// "roads[2].kind". With an empty path the key stands alone, which suits fields at the top of the
// document.
std::string KeyPath(const std::string& path, const std::string& key) { return path.empty() ? key : path + "." + key; }
std::string KeyPath(const std::string& path, size_t index) { return path + "[" + std::to_string(index) + "]"; }

// An optional number: absent is fine, present must be finite and in [least, most].
bool Number(const json& j, const char* key, double least, double most, const std::string& path, Check& c) {
  const auto it = j.find(key);
  if (it == j.end()) return true;
  if (!it->is_number()) return c.Fail(KeyPath(path, key), "not a number");
  const double v = it->get<double>();
  // The finite test is needed beside the range, because NaN compares false with both limits and
  // would otherwise pass.
  if (!std::isfinite(v) || v < least || v > most)
    return c.Fail(KeyPath(path, key), "outside " + std::to_string(least) + " to " + std::to_string(most));
  return true;
}

// Just true and false count as flags; 0 and 1 are refused, since later reads ask for a boolean.
bool CheckFlag(const json& j, const char* key, const std::string& path, Check& c) {
  const auto it = j.find(key);
  if (it == j.end() || it->is_boolean()) return true;
  return c.Fail(KeyPath(path, key), "not true or false");
}

// Accepts {"x": 1, "y": 2} or [1, 2] and writes `out` only on success. An array must have exactly
// two numbers, while an object may carry other keys, which ControlPoint then checks.
bool Point(const json& p, const std::string& path, Check& c, engine::Vector3& out) {
  const json* x = nullptr;
  const json* y = nullptr;
  if (p.is_object() && p.contains("x") && p.contains("y")) {
    x = &p["x"];
    y = &p["y"];
  } else if (p.is_array() && p.size() == 2) {
    x = &p[0];
    y = &p[1];
  } else {
    return c.Fail(path, "not a point {\"x\", \"y\"} or [x, y]");
  }
  if (!x->is_number() || !y->is_number()) return c.Fail(path, "x or y is not a number");
  const double vx = x->get<double>(), vy = y->get<double>();
  if (!std::isfinite(vx) || !std::isfinite(vy) || std::abs(vx) > kMostTemplateCoordinate ||
      std::abs(vy) > kMostTemplateCoordinate)
    return c.Fail(path,
                  "x or y is not a finite number within " + std::to_string(static_cast<int>(kMostTemplateCoordinate)));
  // The narrowing to float comes after the range test, so it cannot overflow.
  out = {static_cast<float>(vx), static_cast<float>(vy), 0};
  return true;
}

bool ControlPoint(const json& p, const std::string& path, Check& c, engine::Vector3& out) {
  if (!Point(p, path, c, out)) return false;
  // The array form has no room for flags or a move type, so a valid pair is already complete.
  if (!p.is_object()) return true;
  for (const char* flag : {"isPosTunnel", "isFlyDropEnemy", "isMinusHeart", "isPosAppearEnemy"})
    if (!CheckFlag(p, flag, path, c)) return false;
  const auto move = p.find("typePointMove");
  if (move == p.end()) return true;
  if (!move->is_string()) return c.Fail(KeyPath(path, "typePointMove"), "not a text");
  // The names are compared exactly, upper and lower case included, and an absent key is accepted.
  const std::string name = move->get<std::string>();
  if (name != "MoveNormal" && name != "MoveFast" && name != "MoveSlow")
    return c.Fail(KeyPath(path, "typePointMove"), "unknown value (MoveNormal, MoveFast or MoveSlow)");
  return true;
}

// The path points one lane will hold: its curve's length over the spacing, the lane copies being
// up to `fan` longer per control point; with isMoveRacing about 1 / spacing per curve segment.
double PointsPerLane(const std::vector<engine::Vector3>& controls, double spacing, bool racing, double fan) {
  // A racing road's count ignores its length: 10 control points at spacing 0.01 give about 1000
  // points however far apart they lie. Counting control points rather than the segments between
  // them errs on the high side.
  if (racing) return static_cast<double>(controls.size()) / spacing;
  const std::vector<engine::Vector3> samples = LaneCurve::Samples(controls);
  double length = 0;
  // Sums the straight distances between neighbouring curve samples, starting at 1 because each
  // step looks back at the one before.
  for (size_t i = 1; i < samples.size(); ++i) length += engine::Vector3::Distance(samples[i - 1], samples[i]);
  // For example, a curve 20 units long with 10 control points and a fan of 0.44 gives (20 + 4.4) /
  // 0.001, about 24400 points at the default spacing.
  return (length + fan * static_cast<double>(controls.size())) / spacing;
}

// Checks one road and hands back its estimated points per lane in `points`. The estimate comes
// last, once the spacing and the control points are known to be good.
bool Road(const json& r, const std::string& path, double fan, double& points, Check& c) {
  if (!r.is_object()) return c.Fail(path, "not an object");
  TypeRoadDraw kind{};
  const auto k = r.find("kind");
  if (k == r.end() || !k->is_string() || !TypeRoadDrawFromName(k->get<std::string>(), kind))
    return c.Fail(KeyPath(path, "kind"), "missing or not a known road kind");
  for (const char* flag : {"isOnlyEnemyFromFly", "isMoveRacing", "isEnemyNormal", "isEnemyBoss"})
    if (!CheckFlag(r, flag, path, c)) return false;
  if (!Number(r, "displayAlarm", 0, kMostTemplateCoordinate, path, c)) return false;
  // Must come before the spacing is read below, as it guarantees both a number and a value above
  // zero.
  if (!Number(r, "smootPoitMove", kLeastSpacing, kMostSpacing, path, c)) return false;
  const auto list = r.find("points");
  // One point makes no lane, so two is the least. The upper limit is tested before any point is
  // read.
  if (list == r.end() || !list->is_array() || list->size() < 2 || list->size() > kMostControlPoints)
    return c.Fail(KeyPath(path, "points"), "needs 2 to " + std::to_string(kMostControlPoints) + " control points");
  std::vector<engine::Vector3> controls;
  for (size_t i = 0; i < list->size(); ++i) {
    engine::Vector3 v;
    if (!ControlPoint((*list)[i], KeyPath(KeyPath(path, "points"), i), c, v)) return false;
    controls.push_back(v);
  }
  // The typed reads here would throw on a value of the wrong type, and the checks above rule that
  // out.
  const double spacing = r.value("smootPoitMove", 0.001);
  const bool racing = r.value("isMoveRacing", false);
  points = PointsPerLane(controls, spacing, racing, fan);
  // The fault is put on the spacing, since a larger "smootPoitMove" is the direct way to bring the
  // count down: doubling it halves the points.
  if (points > kMostPointsPerLane)
    return c.Fail(KeyPath(path, "smootPoitMove"),
                  "the lane would hold about " + std::to_string(static_cast<long>(points)) +
                      " path points, more than " + std::to_string(static_cast<long>(kMostPointsPerLane)));
  return true;
}

// Reads the lane count and fan width that Road and the total need.
bool RoadController(const json& doc, int& lanes, double& fan, Check& c) {
  const auto it = doc.find("roadController");
  // The defaults are set before anything is looked up, so a file without "roadController" still
  // gives usable numbers.
  lanes = 20;
  fan = 0.44;
  if (it == doc.end()) return true;
  const std::string path = "roadController";
  if (!it->is_object()) return c.Fail(path, "not an object");
  if (!Number(*it, "numberPathEachRoad", 0, kMostLanesPerRoad, path, c)) return false;
  if (it->contains("numberPathEachRoad")) {
    const double n = (*it)["numberPathEachRoad"].get<double>();
    // The range test has already passed, so only fractions remain to be refused and the cast to
    // int is exact.
    if (n != std::floor(n)) return c.Fail(KeyPath(path, "numberPathEachRoad"), "not a whole number");
    lanes = static_cast<int>(n);
  }
  if (!Number(*it, "withOfLane", 0, kMostLaneWidth, path, c)) return false;
  fan = it->value("withOfLane", 0.44);
  return CheckFlag(*it, "isSortObjRoad", path, c);
}

// Checks a list of outlines, each an object with a "points" list. There is no least number of
// points, so an empty outline passes; the parsed points are dropped, as only their form matters
// here.
bool Outlines(const json& doc, const char* key, Check& c) {
  const auto it = doc.find(key);
  if (it == doc.end()) return true;
  if (!it->is_array() || it->size() > kMostOutlines)
    return c.Fail(key, "not a list of at most " + std::to_string(kMostOutlines) + " outlines");
  for (size_t i = 0; i < it->size(); ++i) {
    const json& o = (*it)[i];
    const std::string path = KeyPath(key, i);
    if (!o.is_object() || !o.contains("points") || !o["points"].is_array() || o["points"].size() > kMostOutlinePoints)
      return c.Fail(KeyPath(path, "points"), "not a list of at most " + std::to_string(kMostOutlinePoints) + " points");
    for (size_t p = 0; p < o["points"].size(); ++p) {
      engine::Vector3 v;
      if (!Point(o["points"][p], KeyPath(KeyPath(path, "points"), p), c, v)) return false;
    }
  }
  return true;
}

// Checks the cannon slots, markers, art names, size and outlines. It must pass before MapPoints
// runs, because RectOf reads "width" and "height" without testing them.
bool Others(const json& doc, Check& c) {
  for (const char* key : {"landAll", "landNormal"}) {
    const auto slots = doc.find(key);
    if (slots == doc.end()) continue;
    if (!slots->is_array() || slots->size() > kMostOutlines)
      return c.Fail(key, "not a list of at most " + std::to_string(kMostOutlines) + " points");
    for (size_t i = 0; i < slots->size(); ++i) {
      engine::Vector3 v;
      const json& slot = (*slots)[i];
      if (!Point(slot, KeyPath(key, i), c, v)) return false;
      // A tag can appear only on a slot written as an object, so the array form skips this.
      if (slot.is_object() && slot.contains("tag") && !slot["tag"].is_string())
        return c.Fail(KeyPath(KeyPath(key, i), "tag"), "not a text");
    }
  }
  for (const char* marker : {"cameraBounds", "markerBoundary"}) {
    engine::Vector3 v;
    // The markers are optional, but one that is present must be a valid point.
    if (doc.contains(marker) && !Point(doc[marker], marker, c, v)) return false;
  }
  if (const auto art = doc.find("landArt"); art != doc.end()) {
    if (!art->is_array() || art->size() > 16) return c.Fail("landArt", "not a list of at most 16 sprite names");
    for (size_t i = 0; i < art->size(); ++i)
      if (!(*art)[i].is_string()) return c.Fail(KeyPath("landArt", i), "not a text");
  }
  // Width and height may be 0 but not negative. The chain stops at the first fault, so that one is
  // reported.
  return Number(doc, "width", 0, kMostTemplateCoordinate, "", c) &&
         Number(doc, "height", 0, kMostTemplateCoordinate, "", c) && Outlines(doc, "walls", c) &&
         Outlines(doc, "putCannon", c) && Outlines(doc, "landPolygons", c);
}

// The map's own rectangle, centred on the origin: half its width and height (19.2 by 10.8 when
// the file gives none), or the camera bounds' corner where that reaches further. Called once
// "width", "height" and "cameraBounds" have passed their checks.
struct MapRect {
  // Half of the default 19.2 by 10.8.
  double halfX = 9.6;
  double halfY = 5.4;
};

// The camera bounds can widen the rectangle but never shrink it: at the default width, a corner at
// x = 13 raises halfX from 9.6 to 13, while one at x = 5 leaves it at 9.6. The absolute value lets
// any of the four corners serve.
MapRect RectOf(const json& doc) {
  MapRect r{doc.value("width", 19.2) / 2, doc.value("height", 10.8) / 2};
  engine::Vector3 corner;
  Check ignored;
  if (doc.contains("cameraBounds") && Point(doc["cameraBounds"], "cameraBounds", ignored, corner)) {
    r.halfX = std::max(r.halfX, static_cast<double>(std::abs(corner.x)));
    r.halfY = std::max(r.halfY, static_cast<double>(std::abs(corner.y)));
  }
  return r;
}

// A point the hero walks to or a tutorial or intro mark stands on: on the map, or refused.
bool OnMap(const json& p, const std::string& path, const MapRect& r, Check& c) {
  // Parsing comes first, so a malformed point is reported as such and not as lying outside the
  // map.
  engine::Vector3 v;
  if (!Point(p, path, c, v)) return false;
  // With the default size, x = 12 is refused; camera bounds reaching 13 would let it through.
  if (std::abs(v.x) > r.halfX || std::abs(v.y) > r.halfY)
    return c.Fail(path, "outside the map (x within " + std::to_string(r.halfX) + ", y within " +
                            std::to_string(r.halfY) + " of the centre)");
  return true;
}

// Each block is optional, but one that is given must have both its points, and each point must lie
// within the rectangle.
bool MapPoints(const json& doc, Check& c) {
  const MapRect r = RectOf(doc);
  if (const auto hero = doc.find("heroMarker"); hero != doc.end()) {
    if (!hero->is_object() || !hero->contains("appear") || !hero->contains("target"))
      return c.Fail("heroMarker", "needs \"appear\" and \"target\" points");
    if (!OnMap((*hero)["appear"], "heroMarker.appear", r, c) || !OnMap((*hero)["target"], "heroMarker.target", r, c))
      return false;
  }
  if (const auto t = doc.find("tutorial"); t != doc.end()) {
    if (!t->is_object() || !t->contains("slot") || !t->contains("heroMove"))
      return c.Fail("tutorial", "needs \"slot\" and \"heroMove\" points");
    if (!OnMap((*t)["slot"], "tutorial.slot", r, c) || !OnMap((*t)["heroMove"], "tutorial.heroMove", r, c))
      return false;
  }
  // The ship has a single point of its own, so presence is the only thing to ask before testing
  // it.
  return !doc.contains("introShip") || OnMap(doc["introShip"], "introShip", r, c);
}

}  // namespace

// Runs every check in order and stops at the first fault.
bool CheckMapTemplate(const json& doc, std::string& field, std::string& why) {
  Check c;
  // Anything but an object is refused first, as all later steps look up keys in it.
  bool ok = doc.is_object() || c.Fail("(document)", "not a JSON object");
  int lanes = 0;
  double fan = 0;
  ok = ok && RoadController(doc, lanes, fan, c);
  if (ok) {
    const auto roads = doc.find("roads");
    if (roads == doc.end() || !roads->is_array() || roads->size() > kMostRoads) {
      ok = c.Fail("roads", "missing or not a list of at most " + std::to_string(kMostRoads) + " roads");
    } else {
      double total = 0;
      for (size_t i = 0; ok && i < roads->size(); ++i) {
        double points = 0;
        ok = Road((*roads)[i], KeyPath("roads", i), fan, points, c);
        // Each road is counted lanes + 1 times, so with "numberPathEachRoad" at 0 its points still
        // count once. With 20, a lane of 10000 points adds 210000.
        total += points * (lanes + 1);
      }
      // Many roads may each pass the per-lane limit and still be too much together, so the sum is
      // tested once the loop has run through.
      if (ok && total > kMostPathPoints)
        ok = c.Fail("roads", "the lanes would hold about " + std::to_string(static_cast<long>(total)) +
                                 " path points, more than " + std::to_string(static_cast<long>(kMostPathPoints)));
    }
  }
  ok = ok && Others(doc, c) && MapPoints(doc, c);
  // Both outputs are overwritten here in every case, and end up empty when all is well so far.
  // This has to precede the last two checks, which write their faults straight into them.
  field = c.field;
  why = c.why;
  if (ok) ok = CheckMapPlacers(doc, field, why);
  if (ok) ok = CheckModeObjects(doc, field, why);
  return ok;
}

}  // namespace scenes
