// The designer's wave generator: its position pool, the ordering of kinds, the waves it builds at
// the edges where a careless build would read outside its lists or divide by zero, the file it
// writes (read back by the battle's own loader) and a battle played on a generated table.
#include "tools/wavegen/wavegen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "battle/end/end_game.h"
#include "battle/intro/random_enemy_appear_brakmoor.h"
#include "battle/intro/wave_table_file.h"
#include "engine/random.h"
#include "tests/battle/battle_fixture.h"
#include "tests/support/shots.h"

namespace fs = std::filesystem;

namespace {

// A temporary folder for the files the tests write.
class TempDir {
 public:
  TempDir() {
    char tmpl[] = "/tmp/wavegen-test-XXXXXX";
    path = mkdtemp(tmpl);
  }
  ~TempDir() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
  std::string File(const std::string& name) const { return path + "/" + name; }
  std::string path;
};

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

struct Settings {
  float land = 60, fly = 20, sea = 20;
  int difficulty = 2, waves = 10, map = 0;
  bool allBosses = false;
  std::vector<int> bosses = {};  // boss indices allowed besides allBosses
};

// A generator woken and started as its scene object would be, under a seed.
void Generate(RandomEnemyAppearBrakmoor& gen, const Settings& s, std::uint32_t seed) {
  engine::Random::Seed(seed);
  gen.persendAppearLand = s.land;
  gen.persendAppearFly = s.fly;
  gen.persendAppearSea = s.sea;
  gen.levelDifficult = s.difficulty;
  gen.numberWaveInMap = s.waves;
  gen.indexMap = s.map;
  for (int b = 0; b < DataEnemyBrakmoor::kBossCount; ++b) gen.SetBossAllowed(b, s.allBosses);
  for (int b : s.bosses) gen.SetBossAllowed(b, true);
  gen.Awake();
  gen.Start();
}

std::vector<int> Ids(const std::vector<const EnemyToCreatData*>& rows) {
  std::vector<int> ids;
  for (const auto* r : rows) ids.push_back(r->enemyID);
  return ids;
}

const EnemyToCreatData* FindRow(const RandomEnemyAppearBrakmoor& gen, int id) {
  for (const auto* r : gen.lisDataEnemy)
    if (r->enemyID == id) return r;
  return nullptr;
}

// Writes the command's table of land, sea and air kinds with bosses for map 3 (seed 3) to `path`.
void WriteMap3Table(const std::string& path) {
  std::string error;
  auto options = ParseWaveGenArgs({"--out", path, "--seed", "3", "--land", "50", "--fly", "20", "--sea", "20",
                                   "--difficulty", "2", "--waves", "5", "--bosses", "all", "--map", "3"},
                                  error);
  ASSERT_TRUE(options) << error;
  std::ostringstream out, err;
  ASSERT_EQ(RunWaveGen(*options, out, err), 0) << err.str();
}

}  // namespace

TEST(WaveGenPool, HoldsTheWeightedPositionsAsDescribed) {
  RandomEnemyAppearBrakmoor gen;
  const std::vector<int>& P = gen.lisIntRandom;
  ASSERT_EQ(P.size(), 689u);
  EXPECT_TRUE(std::is_sorted(P.begin(), P.end()));
  std::map<int, int> count;
  for (int v : P) ++count[v];
  EXPECT_EQ(count.size(), 86u);  // every value 1 to 86
  EXPECT_EQ(count.begin()->first, 1);
  const std::map<int, int> given = {{1, 39},  {2, 18},  {3, 22},  {4, 15}, {5, 11}, {6, 2},
                                    {45, 17}, {71, 17}, {74, 16}, {85, 4}, {86, 2}};
  for (const auto& [value, n] : given) EXPECT_EQ(count[value], n) << value;
  EXPECT_EQ(std::count_if(P.begin(), P.end(), [](int v) { return v <= 5; }), 105);
  EXPECT_EQ(std::count_if(P.begin(), P.end(), [](int v) { return v <= 10; }), 135);
  EXPECT_EQ(P[411], 50);  // the 412th entry
  EXPECT_LT(P[410], 50);
  // After 1: 3, 2, then 45 and 71, then 74 weigh most; every other value weighs less.
  for (const auto& [value, n] : count)
    if (!given.count(value) || value > 74) EXPECT_LT(n, 16) << value;
}

TEST(WaveGenOrder, SharesDecideTheKindsInTheList) {
  for (std::uint32_t seed : {1u, 2u, 3u, 77u}) {
    {
      RandomEnemyAppearBrakmoor gen;
      Generate(gen, {.land = 0, .fly = -1, .sea = 0, .allBosses = true}, seed);
      EXPECT_TRUE(gen.lisDataEnemy.empty()) << "no share above 0, bosses on; seed " << seed;
      EXPECT_TRUE(gen.generated.lisWave.empty());
      EXPECT_FALSE(gen.warnings.empty());
    }
    {
      RandomEnemyAppearBrakmoor gen;
      Generate(gen, {.land = 50, .fly = 0, .sea = 0}, seed);
      EXPECT_EQ(Ids(gen.lisDataEnemy), Ids(gen.lisDataEnemyLand)) << "land only, no bosses; seed " << seed;
    }
    {
      // Air alone never starts the list: its step waits for five rows already in it.
      RandomEnemyAppearBrakmoor gen;
      Generate(gen, {.land = 0, .fly = 40, .sea = 0}, seed);
      EXPECT_TRUE(gen.lisDataEnemy.empty()) << "air only; seed " << seed;
      EXPECT_TRUE(gen.generated.lisWave.empty());
    }
  }
}

TEST(WaveGenOrder, BossesExtendTheListAndTheLandRowsComeAgainFromTheTenth) {
  int bossesSeen = 0, landAgain = 0;
  for (std::uint32_t seed = 1; seed <= 20; ++seed) {
    RandomEnemyAppearBrakmoor gen;
    Generate(gen, {.land = 50, .fly = 0, .sea = 0, .difficulty = 10, .allBosses = true}, seed);
    const std::vector<int> ids = Ids(gen.lisDataEnemy);
    const std::vector<int> land = Ids(gen.lisDataEnemyLand);
    int bosses = 0, landRows = 0;
    for (int id : ids) {
      if (gen.isCheckIDBoss(id)) {
        ++bosses;
        continue;
      }
      // The first 16 land rows are the table in order, the rest start again at its tenth row.
      const int expected = landRows < 16 ? land[landRows] : land[9 + (landRows - 16) % 7];
      EXPECT_EQ(id, expected) << "seed " << seed << " land row " << landRows;
      ++landRows;
    }
    // One step may add a land row and a boss, so the list can end a little past its target.
    EXPECT_GE(static_cast<int>(ids.size()), gen.numberEnemyAll) << "seed " << seed;
    EXPECT_EQ(gen.numberEnemyAll, 16 + bosses) << "seed " << seed;
    bossesSeen += bosses;
    landAgain += landRows > 16;
  }
  EXPECT_GT(bossesSeen, 0);
  EXPECT_GT(landAgain, 0);
}

TEST(WaveGenNaming, TheMapNumberComesFromTheObjectName) {
  const struct {
    const char* name;
    int expected;
  } cases[] = {{"Map (12)", 12}, {"Map (7)", 7}, {"Map 7", 33}, {"Map (x)", 0}, {"Map (123)", 0}, {")", 0}};
  for (const auto& c : cases) {
    DataEnemyBrakmoor gen;
    gen.indexMap = 33;
    gen.SetIndexMapFromName(c.name);
    EXPECT_EQ(gen.indexMap, c.expected) << c.name;
  }
}

// Properties every generated wave keeps, over many seeds and settings.
TEST(WaveGenWaves, GroupsKeepTheirRulesOverManySeeds) {
  const Settings settings[] = {
      {.land = 60, .fly = 20, .sea = 20, .difficulty = 2, .waves = 10, .map = 2, .allBosses = true},
      {.land = 86, .fly = 0, .sea = 0, .difficulty = 20, .waves = 18, .map = 30, .allBosses = true},
      {.land = 10, .fly = 68, .sea = 68, .difficulty = 8, .waves = 5, .map = 12, .allBosses = false},
  };
  for (const Settings& s : settings)
    for (std::uint32_t seed = 1; seed <= 30; ++seed) {
      RandomEnemyAppearBrakmoor gen;
      Generate(gen, s, seed);
      const auto& waves = gen.generated.lisWave;
      ASSERT_EQ(static_cast<int>(waves.size()), s.waves) << "seed " << seed;
      const float timeFactorLate = 0.8f;
      for (int w = 0; w < s.waves; ++w) {
        const auto& groups = waves[w].lisParaEnemyInWave;
        const std::string at = "seed " + std::to_string(seed) + " difficulty " + std::to_string(s.difficulty) +
                               " wave " + std::to_string(w);
        if (w == 0 && s.difficulty <= 5) {
          ASSERT_FALSE(groups.empty()) << at;
          EXPECT_EQ(groups.front().enemyID, 111) << at;
        }
        if (!groups.empty()) EXPECT_FALSE(gen.isCheckIDBoss(groups.back().enemyID)) << at;
        for (const ParameterSortEnemy& g : groups) {
          EXPECT_GT(g.numberEnemy, 0) << at;
          EXPECT_TRUE(std::isfinite(g.timeAppearTop)) << at;
          if (gen.isCheckIDBoss(g.enemyID) && w <= 5) EXPECT_EQ(g.numberEnemy, 1) << at << " boss " << g.enemyID;
          // The opening group of an easy first wave is not drawn from a row.
          if (w == 0 && &g == &groups.front() && g.enemyID == 111 && g.timeAppearEnemy == 0.8f) continue;
          // An id may stand in the list twice with two times (224 as a sea kind and a boss).
          ASSERT_NE(FindRow(gen, g.enemyID), nullptr) << at << " id " << g.enemyID;
          const float factor = w > s.waves / 2 ? timeFactorLate : 1.f;
          const bool split = g.timeAppearTop > 0;
          bool fromARow = false;
          for (const auto* row : gen.lisDataEnemy)
            if (row->enemyID == g.enemyID)
              fromARow = fromARow || g.timeAppearEnemy == row->timeAppear * (split ? 0.5f : factor);
          EXPECT_TRUE(fromARow) << at << " id " << g.enemyID << " gap " << g.timeAppearEnemy;
          if (split) {
            // A split group: half the gap, a wait of at most 8 s, and at least 4 s below ten enemies
            // (where the wait would have divided by zero).
            EXPECT_LE(g.timeAppearTop, 8.f) << at;
            if (g.numberEnemy < 10) EXPECT_GE(g.timeAppearTop, 4.f) << at;
          }
        }
      }
    }
}

// Lists shorter than the generator was made for: a draw may point before the first row and a wave
// may keep no group at all. Both must give a table, never a read outside the list; each empty wave
// is reported.
TEST(WaveGenWaves, ShortListsAndEmptyWavesAreGuarded) {
  const struct {
    const char* what;
    std::vector<int> rows;  // ids of the ordered list, from the timing table
    int difficulty;
    bool bosses;
    int emptyWaves;  // -1: any number
    int waves = 12;
  } cases[] = {
      {"one land row", {112}, 8, false, -1},
      {"two rows", {112, 113}, 8, false, -1},
      {"four rows", {111, 112, 331, 221}, 8, false, -1},
      {"a boss alone: its trailing group is dropped", {1116}, 8, true, 12},
      {"a boss alone, easy: the opening 111 fills wave 0", {1116}, 5, true, 11},
      // The position range of wave 0 already ends below the first row: nothing is generated.
      {"one row at difficulty 2", {112}, 2, false, 0, 0},
  };
  for (const auto& c : cases)
    for (std::uint32_t seed = 1; seed <= 10; ++seed) {
      RandomEnemyAppearBrakmoor gen;
      Generate(gen, {.land = 50, .difficulty = c.difficulty, .waves = 12, .map = 8, .allBosses = c.bosses}, seed);
      gen.lisDataEnemy.clear();
      for (int id : c.rows) {
        const auto& lists = {&gen.lisDataEnemyLand, &gen.lisDataEnemyFly, &gen.lisDataEnemySea,
                             &gen.lisDataEnemyLandBoss};
        for (const auto* lis : lists)
          for (const auto* row : *lis)
            if (row->enemyID == id && FindRow(gen, id) == nullptr) gen.lisDataEnemy.push_back(row);
      }
      ASSERT_EQ(gen.lisDataEnemy.size(), c.rows.size()) << c.what;
      gen.RandomEnemy();
      ASSERT_EQ(static_cast<int>(gen.generated.lisWave.size()), c.waves) << c.what;
      int empty = 0;
      for (size_t w = 0; w < gen.generated.lisWave.size(); ++w) {
        const auto& groups = gen.generated.lisWave[w].lisParaEnemyInWave;
        empty += groups.empty();
        for (const auto& g : groups)
          EXPECT_TRUE(FindRow(gen, g.enemyID) || g.enemyID == 111) << c.what << " id " << g.enemyID;
        if (w == 0 && c.difficulty <= 5) EXPECT_FALSE(groups.empty()) << c.what;
      }
      if (c.emptyWaves >= 0) EXPECT_EQ(empty, c.emptyWaves) << c.what << " seed " << seed;
      // One line per empty wave, or one for the waves that could not be made.
      EXPECT_EQ(static_cast<int>(gen.warnings.size()), empty + (c.waves < 12)) << c.what << " seed " << seed;
    }
}

TEST(WaveGenWaves, DrawsOnAListShorterThanFiveTakeItsRows) {
  for (int rows = 1; rows <= 4; ++rows)
    for (std::uint32_t seed = 1; seed <= 10; ++seed) {
      RandomEnemyAppearBrakmoor gen;
      Generate(gen, {.land = 50, .difficulty = 8, .waves = 12, .map = 8}, seed);
      gen.lisDataEnemy.resize(rows);  // the first land rows
      for (int w = 0; w < 12; ++w) {
        // Ranges past the list's end make the draws fall back to its last five rows.
        for (const auto range : {gen.PositionRange(w), RandomEnemyAppearBrakmoor::Range{80, 86}}) {
          const std::vector<int> ids = gen.DrawIds(w, range, 40);
          ASSERT_EQ(ids.size(), 40u);
          for (int id : ids) EXPECT_NE(FindRow(gen, id), nullptr) << rows << " rows, wave " << w << ", id " << id;
        }
      }
    }
}

TEST(WaveGenPick, PositionsStayInThePoolAndOutsideRangesGiveOne) {
  RandomEnemyAppearBrakmoor gen;
  engine::Random::Seed(5);
  EXPECT_EQ(gen.GetNumberFromlisIntRandom(0, 0, 10), 1);  // below the pool
  EXPECT_EQ(gen.GetNumberFromlisIntRandom(0, -6, 10), 1);
  EXPECT_EQ(gen.GetNumberFromlisIntRandom(1, 3, 90), 1);  // above the pool's top, 86
  for (int w = 0; w < 18; ++w)
    for (int lo : {1, 5, 20, 60, 86})
      for (int i = 0; i < 20; ++i) {
        const int q = gen.GetNumberFromlisIntRandom(w, lo, lo + 6);
        EXPECT_GE(q, 1);
        EXPECT_LE(q, 86);
      }
  // A later wave on the same lower bound moves down the pool; an earlier one never reads before it.
  gen.waveOld = 17;
  gen.minOld = 3;
  for (int i = 0; i < 50; ++i) {
    const int q = gen.GetNumberFromlisIntRandom(0, 3, 8);
    EXPECT_GE(q, 1);
    EXPECT_LE(q, 8);
    gen.waveOld = 17;
    gen.minOld = 3;
  }
}

TEST(WaveGenCommand, WritesATableTheLoaderReadsTheSameSeedAgain) {
  TempDir dir;
  std::string error;
  auto options =
      ParseWaveGenArgs({"--out", dir.File("Map9.json"), "--seed", "42", "--land", "50", "--fly", "10", "--sea", "10",
                        "--difficulty", "6", "--waves", "12", "--bosses", "0,1120,10", "--name", "Map (9)"},
                       error);
  ASSERT_TRUE(options) << error;
  std::ostringstream out, err;
  ASSERT_EQ(RunWaveGen(*options, out, err), 0) << err.str();
  EXPECT_NE(out.str().find("12 waves (seed 42, map 9)"), std::string::npos) << out.str();

  const auto table = LoadWaveTableFile(dir.File("Map9.json"), error);
  ASSERT_TRUE(table) << error;
  EXPECT_EQ(table->lisWave.size(), 12u);
  // The generator's own waves under the same seed and settings, and the loaded file, are the same.
  RandomEnemyAppearBrakmoor gen;
  Generate(gen, {.land = 50, .fly = 10, .sea = 10, .difficulty = 6, .waves = 12, .map = 9, .bosses = {0, 3, 10}}, 42);
  EXPECT_EQ(WaveTableJsonText(*table), WaveTableJsonText(gen.generated));

  // The same seed writes the same bytes; another seed another table; an existing file is kept.
  const std::string first = ReadAll(dir.File("Map9.json"));
  options->out = dir.File("Again.json");
  ASSERT_EQ(RunWaveGen(*options, out, err), 0) << err.str();
  EXPECT_EQ(ReadAll(dir.File("Again.json")), first);
  options->seed = 43;
  EXPECT_EQ(RunWaveGen(*options, out, err), 1);
  EXPECT_NE(err.str().find("exists; pass --force"), std::string::npos);
  EXPECT_EQ(ReadAll(dir.File("Again.json")), first);
  options->force = true;
  ASSERT_EQ(RunWaveGen(*options, out, err), 0) << err.str();
  EXPECT_NE(ReadAll(dir.File("Again.json")), first);
  // Times are written short: a gap of 0.28 × 0.8 reads "0.224", not its float's long expansion.
  EXPECT_EQ(first.find("0000000"), std::string::npos);
}

TEST(WaveGenCommand, RefusesBadSettingsAndWritesNothingWhenNoKindIsOrdered) {
  const struct {
    std::vector<std::string> args;
    const char* error;
  } cases[] = {
      {{"--land", "50"}, "--out is required"},
      {{"--out", "a.txt"}, "must name a .json file"},
      {{"--out", "a.json", "--waves", "4"}, "--waves takes a whole number from 5 to 18"},
      {{"--out", "a.json", "--waves", "19"}, "from 5 to 18"},
      {{"--out", "a.json", "--difficulty", "1"}, "--difficulty takes a whole number from 2 to 20"},
      {{"--out", "a.json", "--land", "87"}, "--land takes a number from 0 to 86"},
      {{"--out", "a.json", "--sea", "nan"}, "--sea takes a number"},
      {{"--out", "a.json", "--bigger-smaller", "0"}, "--bigger-smaller takes a whole number from 1"},
      {{"--out", "a.json", "--bosses", "11"}, "--bosses takes none, all"},
      {{"--out", "a.json", "--bosses", "1117"}, "not \"1117\""},
      {{"--out", "a.json", "--seed", "-1"}, "--seed takes"},
      {{"--out", "a.json", "--map"}, "--map needs a value"},
      {{"--out", "a.json", "--colour", "red"}, "unknown option --colour"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(ParseWaveGenArgs(c.args, error)) << c.error;
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
  TempDir dir;
  std::string error;
  auto options = ParseWaveGenArgs({"--out", dir.File("Air.json"), "--land", "0", "--sea", "0", "--fly", "30"}, error);
  ASSERT_TRUE(options) << error;
  std::ostringstream out, err;
  EXPECT_EQ(RunWaveGen(*options, out, err), 1);
  EXPECT_NE(err.str().find("nothing written"), std::string::npos);
  EXPECT_FALSE(fs::exists(dir.File("Air.json")));
}

TEST(WaveGenCommand, TheBuiltCommandWritesALoadableTable) {
  TempDir dir;
  const std::string file = dir.File("Map3.json");
  const std::string command = std::string(WAVEGEN_BINARY) + " --out " + file +
                              " --seed 7 --land 40 --fly 20 --sea 20 --waves 6 --bosses all > " + dir.File("out.txt") +
                              " 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << ReadAll(dir.File("out.txt"));
  std::string error;
  const auto table = LoadWaveTableFile(file, error);
  ASSERT_TRUE(table) << error;
  EXPECT_EQ(table->lisWave.size(), 6u);
  // A second run into the same file is refused and leaves it alone.
  const std::string before = ReadAll(file);
  EXPECT_NE(std::system(command.c_str()), 0);
  EXPECT_EQ(ReadAll(file), before);
}

class WaveGenBattle : public BattleFixture {};

// A generated table of land, sea and air kinds with bosses, played on map 3 (land, sea and sky
// roads): every group is called, enemies killed as they come, and the battle is won.
TEST_F(WaveGenBattle, AGeneratedTableIsPlayedToVictory) {
  TempDir dir;
  std::string error;
  ASSERT_NO_FATAL_FAILURE(WriteMap3Table(dir.File("Map3.json")));
  const auto table = LoadWaveTableFile(dir.File("Map3.json"), error);
  ASSERT_TRUE(table) << error;
  int expected = 0;
  for (const auto& wave : table->lisWave)
    for (const auto& g : wave.lisParaEnemyInWave) expected += g.numberEnemy;

  ASSERT_GT(expected, 50);
  UseAssets({{"DataO_CallEnemy/MapNormal/Map3", ReadAll(dir.File("Map3.json"))}});
  CaptureLog();
  StartBattle(3);
  WithoutHero();
  ASSERT_GT(RunUntilSpawned(1), 0);
  Sub_GamePlay::NextWaveFromCannon();
  const int won = RunUntil(
      [this] {
        CallShownWaves();
        KillAll();
        return EndGame::isEndGame;
      },
      200000);
  ASSERT_GE(won, 0) << "spawned " << SpawnedCount() << " of " << expected;
  EXPECT_TRUE(CallEnemyAppear::isCallEnemyFinish);
  EXPECT_EQ(SpawnedCount(), expected);
  EXPECT_EQ(LogCount("group skipped"), 0);
  EXPECT_EQ(Sub_GamePlay::GetHeartStatic(), 20);  // nothing got through
}

class WaveGenShots : public WithShots<BattleFixture> {};

// BRAKMOOR_SHOTS=<folder>: a picture of map 3 with the second wave of a generated table under way.
TEST_F(WaveGenShots, GeneratedWavesOnMap3) {
  TempDir dir;
  ASSERT_NO_FATAL_FAILURE(WriteMap3Table(dir.File("Map3.json")));
  UseAssets({{"DataO_CallEnemy/MapNormal/Map3", ReadAll(dir.File("Map3.json"))}});
  StartBattle(3);
  WithoutHero();
  ASSERT_GT(RunUntilSpawned(1), 0);
  Sub_GamePlay::NextWaveFromCannon();
  ASSERT_GE(RunUntil(
                [this] {
                  if (Control()->waveCurrent < 2) KillAll();
                  CallShownWaves();
                  return Control()->waveCurrent >= 2 && CheckLisEnemy::lisEnemyOn.size() >= 12;
                },
                60000),
            0);
  RunSeconds(6);
  Shot("wavegen_map3_wave2");
}
