// The campaign progress store and star gates over a real storage file.
#include <gtest/gtest.h>

#include <algorithm>

#include "data/data_map_exp_star.h"
#include "data/load_map_from_resource.h"
#include "data/protect_ship_data.h"
#include "engine/assets.h"
#include "engine/log.h"
#include "engine/world.h"
#include "tests/support/game_fixture.h"

using engine::Storage;
using S = Data_MapExpStar;

namespace {

// Sets the template count to 60 so that the map numbers used here are not cut down. Tests about
// the count itself replace it, and one that restarts sets it again.
class ProgressTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    LoadMapFromResource::numberMapNormal = 60;
  }
  // Sets every map 1..n at normal to `stars`.
  static void Fill(int n, int stars) {
    // The difficulty is passed explicitly, so the result does not depend on the one currently
    // selected.
    for (int i = 1; i <= n; ++i) S::SetStarMap(i, stars, 1);
  }
};

TEST_F(ProgressTest, FreshInstallDefaultsAndFirstUnlock) {
  EXPECT_EQ(S::typeLevelPlay(), 1);
  EXPECT_EQ(S::GetMapMax(), 1);
  EXPECT_EQ(S::GetTotalStar(), 0);
  EXPECT_EQ(ConditionOpenNewMap::GetNumberStarToNextMap(), 0);
  EXPECT_EQ(S::GetExp(), 0);
  S::CheckOpenNewMap();
  EXPECT_EQ(S::GetMapMax(), 1);  // map 1 not won yet
  // Without a third argument the stars go to the difficulty in play, here the default 1; that is
  // why they are found under "Map11", map 1 at difficulty 1.
  S::SetStarMap(1, 2);
  S::CheckOpenNewMap();
  EXPECT_EQ(S::GetMapMax(), 2);
  Restart();
  LoadMapFromResource::numberMapNormal = 60;
  EXPECT_EQ(S::GetMapMax(), 2);  // kept in storage
  EXPECT_EQ(Int("Map11"), 2);
}

TEST_F(ProgressTest, StarGateAtMapNine) {
  S::SetMapMax(9);
  Fill(9, 5);                 // 45 at normal
  S::SetStarMap(1, 4, 2);     // 49 in total
  // The gate after map 9 asks for 50 stars over all difficulties, so 50 - 49 leaves 1 missing.
  EXPECT_EQ(ConditionOpenNewMap::GetNumberStarToNextMap(), 1);
  S::CheckOpenNewMap();
  EXPECT_EQ(S::GetMapMax(), 9);
  S::SetStarMap(2, 1, 3);     // 50
  S::CheckOpenNewMap();
  EXPECT_EQ(S::GetMapMax(), 10);
  S::CheckOpenNewMap();       // map 10 has no normal star yet
  EXPECT_EQ(S::GetMapMax(), 10);
  // With this star the total is 51 and map 10 is won at normal, so both conditions for opening map
  // 11 hold.
  S::SetStarMap(10, 1, 1);
  S::CheckOpenNewMap();
  EXPECT_EQ(S::GetMapMax(), 11);
}

TEST_F(ProgressTest, HardStarsCountButOnlyANormalStarOpensTheMap) {
  S::SetMapMax(5);
  S::SetStarMap(5, 3, 2);
  // Stars at difficulty 2 add to the total used by the gates, but they do not count as winning map
  // 5, so map 6 stays closed.
  S::CheckOpenNewMap();
  EXPECT_EQ(S::GetMapMax(), 5);
}

TEST_F(ProgressTest, TemporaryDifficultyRedirectsStarKeys) {
  S::SetStarMap(3, 4, 2);
  S::SetStarMap(3, 1, 1);
  S::SetTypeLevelPlayTemporary(2);
  // A difficulty of -1 stands for the one in play, and a temporary choice takes precedence over
  // the stored one until UseLevelPlayExactly ends it.
  EXPECT_EQ(S::GetStarMap(3, -1), 4);  // Map32
  S::UseLevelPlayExactly();
  EXPECT_EQ(S::GetStarMap(3, -1), 1);  // Map31
  S::SetTypeLevelPlayTemporary(3);
  S::SetTypeLevelPlay(2);  // choosing a difficulty ends the temporary one
  EXPECT_EQ(S::typeLevelPlay(), 2);
  EXPECT_EQ(Int("TypeLevelPlayBrakmoor"), 2);
  // The key is the map number followed directly by the difficulty digit, so the last digit is
  // always the difficulty.
  EXPECT_EQ(S::StarKey(12, 2), "Map122");
}

TEST_F(ProgressTest, MapsBeyondTheHighestUnlockedAreNotCounted) {
  S::SetMapMax(4);
  Fill(4, 5);
  S::SetStarMap(7, 5, 1);
  // Four unlocked maps with 5 stars make 20; the 5 stars of map 7 would have made it 25.
  EXPECT_EQ(S::GetTotalStar(), 20);
  // When no unlocked map is short of five stars, the answer falls back to the highest unlocked
  // one, 4. After map 2 drops to 3 stars, the answer is 2.
  EXPECT_EQ(S::GetMapNotEnough5Star(1), 4);
  S::SetStarMap(2, 3, 1);
  EXPECT_EQ(S::GetMapNotEnough5Star(-1), 2);
}

TEST_F(ProgressTest, HighestMapIsClampedToTheTemplates) {
  S::SetMapMax(200);
  EXPECT_EQ(S::GetMapMax(), 60);
  LoadMapFromResource::numberMapNormal = 0;
  // The maximum drops without another SetMapMax, so the limit is applied on reading and follows
  // the current template count.
  EXPECT_EQ(S::GetMapMax(), 0);
  EXPECT_EQ(ConditionOpenNewMap::GetNumberStarToNextMap(), 0);
}

TEST_F(ProgressTest, CampaignLongerThanTheGateTableHasNoGatePastItAndIsReported) {
  std::string root = dataDir + "/assets";
  for (int i = 1; i <= 125; ++i) WriteFile(root + "/Map/MapNormal/Map" + std::to_string(i) + ".json", "{}");
  engine::Assets::SetRoot(root);
  std::vector<std::string> lines;
  engine::SetLogSink([&](const std::string& l) { lines.push_back(l); });
  // A count of -1 means not counted yet. The 60 from SetUp would otherwise be returned without a
  // look at the folder.
  LoadMapFromResource::numberMapNormal = -1;
  EXPECT_EQ(LoadMapFromResource::GetNumberMapNormal(), 125);
  // The sink refers to the local vector, so it must be removed before that vector goes out of
  // scope.
  engine::SetLogSink(nullptr);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("Map/MapNormal"), std::string::npos);
  S::SetMapMax(122);
  EXPECT_EQ(ConditionOpenNewMap::GetNumberStarToNextMap(), 0);  // no read past the table
}

TEST_F(ProgressTest, TemplatesAreCountedOnceFromTheFolder) {
  std::string root = dataDir + "/assets";
  for (int i = 1; i <= 3; ++i) WriteFile(root + "/Map/MapNormal/Map" + std::to_string(i) + ".json", "{}");
  engine::Assets::SetRoot(root);
  LoadMapFromResource::numberMapNormal = -1;
  EXPECT_EQ(LoadMapFromResource::GetNumberMapNormal(), 3);
  WriteFile(root + "/Map/MapNormal/Map4.json", "{}");
  // The fourth file arrives after the first count, and the remembered 3 is returned until the
  // count is set back to -1.
  EXPECT_EQ(LoadMapFromResource::GetNumberMapNormal(), 3);
}

TEST_F(ProgressTest, EnemyHitPointFactor) {
  struct Case {
    int map, difficulty;
    float factor;
  };
  // The expected values can be read as a difficulty rate times a map rate. At difficulty 1, map 15
  // gives 1.05 * 0.3 = 0.315 and map 20 gives 1.05 * 0.6 = 0.63; map 49 at difficulty 2 gives 2.15
  // * 1.35 = 2.9025.
  for (const Case& c : {Case{8, 2, 0.43f}, Case{15, 1, 0.315f}, Case{60, 3, 4.95f}, Case{20, 1, 0.63f},
                        Case{16, 1, 1.05f * 0.45f}, Case{49, 2, 2.15f * (0.3f + 0.15f * 7)}, Case{9, 4, 4 * 0.3f}}) {
    // The factor takes no arguments and reads the current map and difficulty from shared state, so
    // both must be set before the call.
    S::mapCurrent = c.map;
    S::SetTypeLevelPlay(c.difficulty);
    EXPECT_FLOAT_EQ(S::RateHeartEnemyDefault(), c.factor) << c.map << " " << c.difficulty;
  }
}

TEST_F(ProgressTest, ProtectStageOpensOnlyForward) {
  ProtectShipData::SetMapCurrent(7);
  S::mapCurrent = 3;
  // Finishing map 3 must not pull the stage back from 7. Finishing map 7, the current stage, moves
  // it on to 8.
  S::CheckOpenNewMapProtect();
  EXPECT_EQ(ProtectShipData::GetMapCurrent(), 7);
  S::mapCurrent = 7;
  S::CheckOpenNewMapProtect();
  EXPECT_EQ(Int("MapBrakmoorMaxProtect"), 8);
}

TEST_F(ProgressTest, ExpPoolTellsItsHandlerUnlessTheOwnerIsGone) {
  auto* screen = engine::World::Get().CreateObject("MapScreen");
  // The starting value -1 cannot be confused with a real pool total.
  int seen = -1;
  S::WhenChangeExp.Set(screen, [&](int total) { seen = total; });
  S::AddExp(100);
  EXPECT_EQ(seen, 100);
  EXPECT_FALSE(S::AddExp(-150));  // more than the pool: refused, nothing told
  EXPECT_EQ(S::GetExp(), 100);
  EXPECT_EQ(seen, 100);
  // Taking out exactly what is left is allowed and brings the pool to 0.
  EXPECT_TRUE(S::AddExp(-100));
  EXPECT_EQ(S::GetExp(), 0);
  EXPECT_EQ(seen, 0);
  S::SetExp(7);  // restore: no handler call
  EXPECT_EQ(seen, 0);
  engine::Destroy(screen);
  RunFrames(1);
  S::AddExp(1);
  EXPECT_EQ(seen, 0);
  // The pool still grows from 7 to 8 after the owner has gone; just the handler stays silent.
  EXPECT_EQ(S::GetExp(), 8);
}

TEST_F(ProgressTest, CastleDefenseResultWithoutSignInIsRefusedAndLogged) {
  std::vector<std::string> lines;
  engine::SetLogSink([&](const std::string& l) { lines.push_back(l); });
  S::CheckOpenNewMapCastleDefense();
  engine::SetLogSink(nullptr);
  // Sorting makes the comparison independent of the order in which the two messages are logged,
  // while an extra or missing line still fails.
  std::sort(lines.begin(), lines.end());
  EXPECT_EQ(lines, (std::vector<std::string>{"Id is null.", "Upload rank False"}));
}

TEST_F(ProgressTest, GiftMapFactor) {
  EXPECT_EQ(S::GetXQuarnMapGift8h(), 1);
  S::SetPlayMapGift(true);
  // The flag alone raises the factor from 1 to 5.
  EXPECT_EQ(S::GetXQuarnMapGift8h(), 5);
}

}  // namespace
