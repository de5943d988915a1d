// Packaged assets read from a root folder: loads, refusals and their log lines.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets.h"
#include "engine/log.h"

namespace fs = std::filesystem;
using namespace engine;

namespace {

// Gives every test its own folder tree on disk, points the asset loader at it and collects the log
// lines, so tests can check both the result and what was reported.
class AssetsRoot : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the final name over the X characters, so this must be a writable array and
    // not a pointer to a literal.
    char pattern[] = "/tmp/assets_test_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir = pattern;
    // The root lies one level below the temporary folder. The file written through ".." thus still
    // lands inside that folder and is deleted with it.
    root = dir / "assets";
    Write("Map/MapNormal/Map1.json", R"({"waves": [1, 2, 3], "name": "first"})");
    Write("Map/MapNormal/Map2.json", R"({"waves": [1, 2,)");
    Write("Map/MapNormal/Map3.json", "");
    Write("Map/MapNormal/.hidden", "x");
    Write("Map/MapNormal/Sub/Map9.json", "{}");
    Write("Text/Intro.txt", "Hello\nworld");
    Write("Text/Intro.csv", "a,b");
    Write("Text/Empty.txt", "");
    Write("../secret.json", R"({"secret": true})");  // beside the root, reachable only through ".."
    Assets::SetRoot(root.string());
    // The sink holds this fixture's address, so TearDown has to remove it before the fixture goes
    // away.
    SetLogSink([this](const std::string& line) { logs.push_back(line); });
  }

  void TearDown() override {
    SetLogSink({});
    Assets::SetRoot("");
    fs::remove_all(dir);
  }

  // Missing parent folders are made on the way. The stream is a temporary that closes at the end
  // of its statement, so the text is on disk before a loader reads it.
  void Write(const std::string& relative, const std::string& text) {
    const fs::path file = root / relative;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }

  fs::path dir, root;
  std::vector<std::string> logs;
};

TEST_F(AssetsRoot, LoadsJsonAndTextByTheGamesPath) {
  nlohmann::json map;
  ASSERT_TRUE(Assets::LoadJson("Map/MapNormal/Map1", map));
  EXPECT_EQ(map["name"], "first");
  EXPECT_EQ(map["waves"].size(), 3u);

  std::string text;
  ASSERT_TRUE(Assets::LoadText("Text/Intro", text));
  EXPECT_EQ(text, "Hello\nworld");
  ASSERT_TRUE(Assets::LoadText("Text/Intro", text, ".csv"));
  EXPECT_EQ(text, "a,b");
  // The variable still holds "a,b" here, so the check below shows that an empty text file loads
  // successfully and replaces the old content.
  ASSERT_TRUE(Assets::LoadText("Text/Empty", text));
  EXPECT_EQ(text, "");

  EXPECT_EQ(Assets::FullPath("Map/MapNormal/Map1", ".json"), (root / "Map/MapNormal/Map1.json").string());
  EXPECT_TRUE(logs.empty());
}

// A failed load returns false, leaves the caller's value untouched and logs one line with the path
// as it was asked for. Paths that climb out, even from the middle, are refused, as are absolute
// ones, backslashes and an empty path.
TEST_F(AssetsRoot, FailedLoadsLeaveTheFallbackAndLogThePath) {
  const std::pair<const char*, const char*> cases[] = {
      {"Map/MapNormal/Map7", "no file"},
      {"Map/MapNormal/Map2", "malformed"},
      {"Map/MapNormal/Map3", "malformed"},  // an empty file is not JSON
      {"Map/MapNormal", "no file"},         // a folder is not an asset
      {"../secret", "refused"},
      {"Map/../../secret", "refused"},
      {"/etc/hostname", "refused"},
      {"Map\\MapNormal\\Map1", "refused"},
      {"", "refused"},
  };
  for (const auto& [path, reason] : cases) {
    SCOPED_TRACE(path);
    logs.clear();
    nlohmann::json out = "fallback";
    EXPECT_FALSE(Assets::LoadJson(path, out));
    EXPECT_EQ(out, "fallback");
    ASSERT_EQ(logs.size(), 1u);
    const std::string& line = logs[0];
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(line.rfind("asset " + std::string(path) + ": ", 0), 0u) << line;
    EXPECT_NE(line.find(reason), std::string::npos) << line;
    EXPECT_NE(line.find("; using the fallback"), std::string::npos) << line;
  }

  logs.clear();
  std::string text = "fallback";
  // With this extension the path names a file that does exist, so the failure comes from the
  // refusal and not from a missing file.
  EXPECT_FALSE(Assets::LoadText("../secret", text, ".json"));
  EXPECT_FALSE(Assets::LoadText("Text/Missing", text));
  EXPECT_EQ(text, "fallback");
  EXPECT_EQ(logs.size(), 2u);
  EXPECT_EQ(Assets::FullPath("../secret", ".json"), "");
}

TEST_F(AssetsRoot, ExistsAndCountLookOnlyWhereThePathSays) {
  EXPECT_TRUE(Assets::Exists("Map/MapNormal/Map1"));
  EXPECT_TRUE(Assets::Exists("Text/Intro"));
  EXPECT_FALSE(Assets::Exists("Map/MapNormal/Map7"));
  EXPECT_FALSE(Assets::Exists("Map/MapNormal"));
  EXPECT_FALSE(Assets::Exists("Map/MapNormal/Map9"));  // lives in a subfolder
  EXPECT_TRUE(logs.empty());  // a missing asset is an answer, not an error
  EXPECT_FALSE(Assets::Exists("../secret"));
  EXPECT_EQ(logs.size(), 1u);

  EXPECT_EQ(Assets::CountInFolder("Map/MapNormal"), 3);  // not .hidden, not Sub/Map9
  // Files are counted, not distinct asset names: Intro.txt and Intro.csv both count, along with
  // Empty.txt.
  EXPECT_EQ(Assets::CountInFolder("Text"), 3);
  EXPECT_EQ(Assets::CountInFolder("Map"), 0);
  EXPECT_EQ(Assets::CountInFolder("Map/MapHard"), 0);
  // The folder above the root does contain a file, so 0 means that the path was not followed.
  EXPECT_EQ(Assets::CountInFolder(".."), 0);
  EXPECT_EQ(Assets::CountInFolder(""), 0);
}

}  // namespace
