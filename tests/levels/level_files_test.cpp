// Every packaged level file read through the loaders' own checks (templates, wave tables,
// previews, stage rules), and the campaign-wide rules the battle relies on: enemy ids in the stats
// table, no drop boat in a sea group, roads admitting ordinary enemies first in each kind, zones in
// pairs, complete soldier-drop pairs, one numbered template per map and fewer maps than star gates.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "battle/scriptable_map_brakmoor.h"
#include "data/data_map_exp_star.h"
#include "enemies/enemy_stats.h"
#include "engine/assets.h"
#include "scenes/map_template_check.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path kAssets = GAME_SOURCE_ASSETS;

json Read(const fs::path& p) {
  std::ifstream in(p);
  return json::parse(in, nullptr, false);
}

/// The numbers n of the files "Map<n>.json" in a folder.
std::set<int> Numbers(const fs::path& folder) {
  std::set<int> out;
  if (!fs::exists(folder)) return out;
  for (const auto& e : fs::directory_iterator(folder)) {
    const std::string name = e.path().filename().string();
    if (name.rfind("Map", 0) == 0 && e.path().extension() == ".json") out.insert(std::stoi(name.substr(3)));
  }
  return out;
}

int CampaignCount() { return static_cast<int>(Numbers(kAssets / "Map/MapNormal").size()); }

TEST(LevelFiles, EveryTemplateAndWaveTablePassesTheLoadersChecks) {
  engine::Assets::SetRoot(kAssets.string());
  for (const char* mode : {"MapNormal", "MapProtectShip", "MapCastleDefense"}) {
    const std::set<int> maps = Numbers(kAssets / "Map" / mode);
    ASSERT_FALSE(maps.empty()) << mode;
    EXPECT_EQ(*maps.rbegin(), static_cast<int>(maps.size())) << mode << ": templates are numbered without gaps";
    for (int n : maps) {
      const std::string name = std::string(mode) + "/Map" + std::to_string(n);
      const json doc = Read(kAssets / "Map" / (name + ".json"));
      std::string field, why;
      EXPECT_TRUE(scenes::CheckMapTemplate(doc, field, why)) << name << ": " << field << ": " << why;
      std::string error;
      EXPECT_NE(ScriptableMapBrakmoor::Load("DataO_CallEnemy/" + name, &error), nullptr) << name << ": " << error;
      for (const auto& art : doc.value("landArt", json::array()))
        EXPECT_TRUE(fs::exists(kAssets / "sprites" / (art.get<std::string>() + ".svg"))) << name << " " << art;
    }
  }
}

TEST(LevelFiles, EveryCampaignMapHasAPreviewWhosePictureExists) {
  for (int n = 1; n <= CampaignCount(); ++n) {
    const json doc = Read(kAssets / "Map/MapPreview" / ("Map" + std::to_string(n) + ".json"));
    ASSERT_TRUE(doc.is_object() && doc.contains("sprite") && doc["sprite"].is_string()) << "preview of map " << n;
    EXPECT_TRUE(fs::exists(kAssets / "sprites" / (doc["sprite"].get<std::string>() + ".svg"))) << n;
  }
}

// A stage without rules has no file (the board then reads "Win the battle"), so every file names
// a stage that exists and forbids something.
TEST(LevelFiles, StageRulesAreFlagsOfExistingStagesThatForbidSomething) {
  const std::set<int> stages = Numbers(kAssets / "Map/MapProtectShip");
  for (int n : Numbers(kAssets / "SpecialModeRules")) {
    const json doc = Read(kAssets / "SpecialModeRules" / ("Map" + std::to_string(n) + ".json"));
    ASSERT_TRUE(doc.is_object()) << n;
    EXPECT_TRUE(stages.count(n)) << "rules for stage " << n << ", which has no template";
    bool forbids = false;
    for (const auto& [key, value] : doc.items()) {
      EXPECT_TRUE(value.is_boolean()) << n << " " << key;
      forbids = forbids || (value.is_boolean() && value.get<bool>());
    }
    EXPECT_TRUE(forbids) << "stage " << n << ": a rules file that forbids nothing";
  }
}

// The stage board offers stages up to the developer unlock's 10, each with its ship.
TEST(LevelFiles, EveryStageUpToTheDeveloperUnlockHasItsShip) {
  const std::set<int> stages = Numbers(kAssets / "Map/MapProtectShip");
  EXPECT_GE(static_cast<int>(stages.size()), 10);
  for (int n : stages) {
    const json doc = Read(kAssets / "Map/MapProtectShip" / ("Map" + std::to_string(n) + ".json"));
    ASSERT_TRUE(doc.contains("ship")) << "stage " << n;
    EXPECT_GT(doc["ship"].value("hpMax", 0.0), 0.0) << n;
  }
  for (int n : Numbers(kAssets / "Map/MapCastleDefense"))
    EXPECT_TRUE(Read(kAssets / "Map/MapCastleDefense" / ("Map" + std::to_string(n) + ".json")).contains("castle")) << n;
}

// In castle defense every wave raises the enemies' health by 0.05 (1.0 at wave 14): the season's
// map holds enough waves for that growth to tell players apart.
TEST(LevelFiles, CastleMapsHaveWavesWellPastFullHealth) {
  for (int n : Numbers(kAssets / "Map/MapCastleDefense")) {
    const json table = Read(kAssets / "DataO_CallEnemy/MapCastleDefense" / ("Map" + std::to_string(n) + ".json"));
    ASSERT_TRUE(table.is_object()) << n;
    EXPECT_GE(table["lisWave"].size(), 40u) << n;
  }
}

// Boss 1130 takes the battle's single boss-map hook (its spawner holds it until the boss comes), so
// a map holds at most one of them, from its wave table or its template's spawner.
TEST(LevelFiles, EachMapHoldsAtMostOneBossMapHook) {
  const std::set<int> hookBosses{1130};
  const char* hookKeys[] = {"boss1130Spawner"};
  for (const char* mode : {"MapNormal", "MapProtectShip", "MapCastleDefense"})
    for (int n : Numbers(kAssets / "Map" / mode)) {
      const std::string file = "Map" + std::to_string(n) + ".json";
      const json doc = Read(kAssets / "Map" / mode / file);
      const json table = Read(kAssets / "DataO_CallEnemy" / mode / file);
      int hooks = 0;
      for (const char* key : hookKeys) hooks += doc.contains(key) ? 1 : 0;
      for (const auto& wave : table.value("lisWave", json::array()))
        for (const auto& group : wave["lisParaEnemyInWave"])
          if (hookBosses.count(group["enemyID"].get<int>())) hooks += group["numberEnemy"].get<int>();
      EXPECT_LE(hooks, 1) << mode << " " << n;
    }
}

TEST(LevelFiles, TheCampaignHasFewerMapsThanStarGates) {
  // The map screen shows one button per template and "COMING SOON" past the last; every map
  // after the first needs a gate of its own.
  EXPECT_GE(CampaignCount(), 54);
  EXPECT_LT(CampaignCount(), ConditionOpenNewMap::kGateCount);
}

void CheckRoads(int n, const json& doc) {
  std::map<std::string, bool> bossOnlySeen;
  std::set<std::string> kinds;
  for (const auto& road : doc["roads"]) {
    const std::string kind = road["kind"];
    kinds.insert(kind);
    const bool normal = road.value("isEnemyNormal", true);
    EXPECT_FALSE(normal && bossOnlySeen[kind]) << "map " << n << ": a boss-only " << kind << " road comes first";
    if (!normal) bossOnlySeen[kind] = true;
    std::map<std::string, int> zones;
    for (const auto& p : road["points"]) {
      for (const char* k : {"isPosTunnel", "isMinusHeart"})
        if (p.value(k, false)) ++zones[k];
      if (p.contains("typePointMove")) ++zones[p["typePointMove"].get<std::string>()];
    }
    for (const auto& [k, count] : zones)
      if (k != "MoveNormal") EXPECT_EQ(count % 2, 0) << "map " << n << " " << kind << ": odd " << k;
  }
  for (int k = 1; k <= 5; ++k)
    EXPECT_EQ(kinds.count("seaDropSoldier" + std::to_string(k)), kinds.count("landDropSoldier" + std::to_string(k)))
        << "map " << n << ": drop pair " << k;
  // The drop planes are announced when a wave begins, before its groups: a wave enemy whose road
  // starts at the planes' marker (start points within 0.3 share one) finds it shown and tapped
  // already, and would wait for a release no marker can give.
  for (const auto& plane : doc["roads"]) {
    if (plane["kind"] != "flyDropSoldier" || plane["points"].empty()) continue;
    const auto& a = plane["points"][0];
    for (const auto& road : doc["roads"]) {
      const std::string kind = road["kind"];
      if ((kind != "land" && kind != "sea" && kind != "sky") || road["points"].empty()) continue;
      const auto& b = road["points"][0];
      EXPECT_GE(std::hypot(a["x"].get<double>() - b["x"].get<double>(), a["y"].get<double>() - b["y"].get<double>()),
                0.6)
          << "map " << n << ": the drop planes start at the marker of a " << kind << " road";
    }
  }
  EXPECT_TRUE(doc.contains("heroMarker")) << n;
  EXPECT_GT(doc["roadController"].value("smootPoitMove", 0.001), 0.0) << n;
}

void CheckWaves(int n, const json& doc, const json& table) {
  std::set<std::string> admitting;
  for (const auto& road : doc["roads"])
    if (road.value("isEnemyNormal", true)) admitting.insert(road["kind"].get<std::string>());
  ASSERT_FALSE(table["lisWave"].empty()) << n;
  for (const auto& wave : table["lisWave"])
    for (const auto& group : wave["lisParaEnemyInWave"]) {
      const int id = group["enemyID"];
      EXPECT_TRUE(Data_Enemy_Save::IsEnemyIdKnown(id)) << "map " << n << ": enemy " << id;
      EXPECT_NE(id, 223) << "map " << n << ": the drop boat has no timing row";
      const EnemyIdPrefix prefix = GetEnemyIdPrefix(id);
      const char* kind = prefix == EnemyIdPrefix::land ? "land" : prefix == EnemyIdPrefix::sea ? "sea" : "sky";
      EXPECT_TRUE(admitting.count(kind)) << "map " << n << ": enemy " << id << " has no " << kind << " road";
    }
}

TEST(LevelFiles, MapsOfEveryModeKeepTheBattlesRules) {
  for (const char* mode : {"MapNormal", "MapProtectShip", "MapCastleDefense"})
    for (int n : Numbers(kAssets / "Map" / mode)) {
      SCOPED_TRACE(mode);
      const std::string file = "Map" + std::to_string(n) + ".json";
      const json doc = Read(kAssets / "Map" / mode / file);
      const json table = Read(kAssets / "DataO_CallEnemy" / mode / file);
      ASSERT_TRUE(doc.is_object() && table.is_object()) << n;
      CheckRoads(n, doc);
      CheckWaves(n, doc, table);
      EXPECT_FALSE(doc.value("landAll", json::array()).empty()) << n;
      EXPECT_FALSE(doc.value("landNormal", json::array()).empty()) << n;
    }
}

}  // namespace
