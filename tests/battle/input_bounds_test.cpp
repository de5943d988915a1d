// Level data and saved waves that would not fit on any map: refused, or their off-map points left
// out, each with a log line, and the battle stays within a memory budget above its normal peak.
#include <sys/resource.h>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "app/geometry/geometry.h"
#include "battle/save/save_scene.h"
#include "battle/ui/sub_save_scene.h"
#include "data/data_map_exp_star.h"
#include "data/data_money_game.h"
#include "engine/storage.h"
#include "engine/world.h"
#include "heroes/hero_life.h"
#include "scenes/battle_builders.h"
#include "tests/battle/end_fixture.h"

namespace {

using engine::Storage;
using engine::Vector3;
using nlohmann::json;

// What any input may make the game take above its normal peak.
constexpr long kBudgetMb = 256;

long PeakMb() {
  rusage use{};
  getrusage(RUSAGE_SELF, &use);
  return use.ru_maxrss / 1024;
}

json PackagedTemplate(int map) {
  std::ifstream in(std::string(GAME_SOURCE_ASSETS) + "/Map/MapNormal/Map" + std::to_string(map) + ".json");
  return json::parse(std::string(std::istreambuf_iterator<char>(in), {}));
}

class InputBounds : public EndFixture {
 protected:
  void SetUp() override {
    EndFixture::SetUp();
    Storage::SetInt("FirstInstallApp", 1);
  }
  static SaveScene::Btn_ChooseWave* WaveButton(int wave) {
    engine::GameObject* o = Find("WAVE " + std::to_string(wave));
    return o ? o->GetComponent<SaveScene::Btn_ChooseWave>() : nullptr;
  }
};

TEST_F(InputBounds, AHeroMarkerAtTheFloatsLargestIsRefusedAndTheBattleStaysSmall) {
  json doc = PackagedTemplate(2);
  doc["heroMarker"]["target"]["x"] = 3.5e38;
  UseAssets({{"Map/MapNormal/Map2", doc.dump()}});
  const long peak = PeakMb();
  CaptureLog();
  StartBattle(2);
  EXPECT_EQ(LogCount("map template \"Map/MapNormal/Map2\": field heroMarker.target"), 1);
  RunSeconds(20);  // the hero's first walk, and more
  EXPECT_LT(PeakMb() - peak, kBudgetMb);
  // A marker inside the float range but off this map is refused the same way.
  doc["heroMarker"]["target"]["x"] = 30;
  WriteFile(dataDir + "/assets/Map/MapNormal/Map2.json", doc.dump());
  logLines.clear();
  StartBattle(2);
  EXPECT_EQ(LogCount("field heroMarker.target: outside the map"), 1);
}

TEST_F(InputBounds, ASavedWaveWithItsHeroFarOffIsRefusedAndOffMapPointsAreLeftOut) {
  Data_MapExpStar::mapCurrent = 3;
  Data_MapExpStar::SetTypeLevelPlay(1);
  // Beyond the largest map a template may hold: the save does not read.
  Storage::SetString(SaveScene::SaveScene::KeyOfWave(2), "0;0;500;11;100000_0_0;");
  // Within that, but off this map: the save reads, and the restore leaves those points out.
  Storage::SetString(SaveScene::SaveScene::KeyOfWave(3),
                     "0;0;400;11;9000_1_0;3:9000_1.5_5:0:100:False:1:-1:False;7:-9000_-2_5");
  const long peak = PeakMb();
  CaptureLog();
  StartBattle(3);
  const Vector3 walk = PosFirstAppearHero::instan->GetPosMoveToTarget();
  Sub_SaveScene::instan->OnBoardSaveScene();
  RunFrames(40);
  EXPECT_EQ(LogCount("refused: bad hero position"), 1);
  ASSERT_NE(WaveButton(2), nullptr);
  EXPECT_FALSE(WaveButton(2)->IsOn());
  ASSERT_NE(WaveButton(3), nullptr);
  ASSERT_TRUE(WaveButton(3)->IsOn());
  Tap(WaveButton(3)->gameObject);
  RunSeconds(0.5f);
  EXPECT_EQ(Data_MoneyGame::GetMoney(), 400);
  EXPECT_EQ(LogCount("Saved wave: the hero's point at (9000"), 1);
  EXPECT_EQ(LogCount("Saved wave: a cannon at (9000"), 1);
  EXPECT_EQ(LogCount("Saved wave: an item at (-9000"), 1);
  const Vector3 walkAfter = PosFirstAppearHero::instan->GetPosMoveToTarget();
  EXPECT_EQ(walkAfter.x, walk.x);
  EXPECT_EQ(walkAfter.y, walk.y);
  RunSeconds(15);
  EXPECT_LT(PeakMb() - peak, kBudgetMb);
}

// Every number of a packaged template pushed, one at a time, to a value no map holds: the template
// is built (whole or bare, with a log line) and the hero's walk from its marker sampled, as a
// battle does, all within the budget.
TEST_F(InputBounds, MutatedTemplatesStayWithinTheBudget) {
  const json base = PackagedTemplate(2);
  std::vector<json::json_pointer> numbers;
  const json flat = base.flatten();
  for (auto it = flat.begin(); it != flat.end(); ++it)
    if (it->is_number()) numbers.emplace_back(it.key());
  ASSERT_GT(numbers.size(), 50u);
  const double extremes[] = {3.5e38, -3.5e38, 1e5, -1e5, 1e-30, 0, 2147483647.0};
  std::mt19937 draw(40);
  UseAssets({});
  const long peak = PeakMb();
  int refused = 0;
  for (int m = 0; m < 120; ++m) {
    json doc = base;
    const json::json_pointer& at = numbers[draw() % numbers.size()];
    doc[at] = extremes[draw() % std::size(extremes)];
    SCOPED_TRACE(at.to_string() + " = " + doc[at].dump());
    WriteFile(dataDir + "/assets/Map/MapNormal/Map2.json", doc.dump());
    logLines.clear();
    CaptureLog();
    auto& world = engine::World::Get();
    world.Reset();
    engine::GameObject* map = scenes::BuildMapTemplate("Map/MapNormal/Map2", nullptr);
    ASSERT_NE(map, nullptr);
    refused += LogCount("map template \"Map/MapNormal/Map2\"");
    if (engine::GameObject* marker = map->Find("PosFirstAppearHero")) {
      std::vector<Vector3> walk;
      std::vector<float> heading;
      GetPosPlugin::GetLisPosBezier(
          {marker->Find("PosAppear")->transform.Position(), marker->Find("PosTarget")->transform.Position()}, walk,
          heading, 0.001f, false);
    }
    world.RunFrames(2);
  }
  engine::World::Get().Reset();
  EXPECT_GT(refused, 10);
  EXPECT_LT(PeakMb() - peak, kBudgetMb);
}

}  // namespace
