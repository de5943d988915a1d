// Local storage on a real SQLite file, and the number helpers behind stored values.

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/random.h"
#include "engine/storage.h"
#include "engine/text_format.h"
#include "tests/support/file_bytes.h"

namespace fs = std::filesystem;
using namespace engine;

namespace {

// Drives Storage through real files in a temporary folder made for each test, then checks float
// and int text conversion and random ranges on their own. Storage is shared by the whole process,
// so the fixture closes it after each test and redirects the log into `logs`, which shows whether
// an open had to set a file aside. The storage tests follow one path: write, drop memory with
// Reopen or a killed child, then read back what reached the disk. The recovery tests plant a bad
// file first and compare the copy kept beside it with the original.
void WriteBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// Makes a SQLite file holding the given schema, to stand for a database that is not ours.
void MakeDatabase(const fs::path& path, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
}

// The -wal and -shm companions are left out so that one kept database counts once, however many
// files moved with it. Directory order is unspecified, so callers may rely on a position only when
// a single copy is expected.
std::vector<fs::path> CorruptCopies(const fs::path& dir) {
  std::vector<fs::path> copies;
  for (const auto& entry : fs::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    if (name.find(".corrupt-") != std::string::npos && name.find("-wal") == std::string::npos &&
        name.find("-shm") == std::string::npos) {
      copies.push_back(entry.path());
    }
  }
  return copies;
}

class StorageFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the final name over the X characters, so this has to be a writable array and
    // not a pointer to a literal.
    char pattern[] = "/tmp/storage_test_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir = pattern;
    path = (dir / "prefs.db").string();
    SetLogSink([this](const std::string& line) { logs.push_back(line); });
  }

  void TearDown() override {
    // Closing comes first, while the sink can still take a line and the folder still exists. The
    // sink captures `this`, so it must be replaced before the fixture is destroyed.
    Storage::Close();
    SetLogSink({});
    fs::remove_all(dir);
  }

  // Close empties the values in memory, so whatever is read after this call came from the file.
  void Reopen() {
    Storage::Close();
    ASSERT_TRUE(Storage::Open(path));
  }

  fs::path dir;
  std::string path;
  std::vector<std::string> logs;
};

TEST_F(StorageFile, TypedValuesSurviveCloseAndOpen) {
  ASSERT_TRUE(Storage::Open(path));
  EXPECT_EQ(Storage::Path(), path);
  // The explicit length keeps the inner NUL: 4 + 1 + 4 = 9 bytes. Without it the string would end
  // at "zero", and the test would miss a key or value cut short at the NUL.
  const std::string binary("zero\0byte", 9);
  Storage::SetInt("QuarnInGameBrakmoor", std::numeric_limits<int>::min());
  Storage::SetFloat("SaveVolumetrack", 0.1f);
  Storage::SetFloat("Tiny", std::numeric_limits<float>::denorm_min());
  Storage::SetString("Name", "Trần Hưng");
  Storage::SetString(binary, binary);
  // Writing a key again replaces its type as well as its value, so after the reopen the int read
  // of this key falls back to -1.
  Storage::SetInt("Retyped", 5);
  Storage::SetString("Retyped", "now text");
  Storage::SetInt("Deleted", 1);
  Storage::DeleteKey("Deleted");

  Reopen();
  EXPECT_EQ(Storage::GetInt("QuarnInGameBrakmoor"), std::numeric_limits<int>::min());
  EXPECT_EQ(Storage::GetFloat("SaveVolumetrack"), 0.1f);
  EXPECT_EQ(Storage::GetFloat("Tiny"), std::numeric_limits<float>::denorm_min());
  EXPECT_EQ(Storage::GetString("Name"), "Trần Hưng");
  EXPECT_EQ(Storage::GetString(binary), binary);
  EXPECT_EQ(Storage::GetString("Retyped"), "now text");
  EXPECT_EQ(Storage::GetInt("Retyped", -1), -1);
  EXPECT_FALSE(Storage::HasKey("Deleted"));

  // The reopen that follows proves the wipe reached the file and did not just clear memory.
  Storage::DeleteAll();
  Reopen();
  EXPECT_FALSE(Storage::HasKey("Name"));
  EXPECT_EQ(Storage::GetInt("QuarnInGameBrakmoor", 3), 3);
  EXPECT_TRUE(logs.empty());
}

TEST_F(StorageFile, ReadsOfMissingOrOtherTypedKeysGiveTheDefault) {
  ASSERT_TRUE(Storage::Open(path));
  Storage::SetInt("int", 4);
  Storage::SetFloat("float", 4.f);
  Storage::SetString("string", "4");
  // Each key goes through all three getters, so a value is found only under its own type: the
  // string "4" is not parsed as an int, and the float 4 is not converted to one.
  for (const char* key : {"int", "float", "string", "missing"}) {
    SCOPED_TRACE(key);
    const std::string name = key;
    EXPECT_EQ(Storage::GetInt(key, -7), name == "int" ? 4 : -7);
    EXPECT_EQ(Storage::GetFloat(key, -7.f), name == "float" ? 4.f : -7.f);
    EXPECT_EQ(Storage::GetString(key, "def"), name == "string" ? "4" : "def");
    EXPECT_EQ(Storage::HasKey(key), name != "missing");
  }
  EXPECT_EQ(Storage::GetInt("missing"), 0);
  EXPECT_EQ(Storage::GetFloat("missing"), 0.f);
  EXPECT_EQ(Storage::GetString("missing"), "");
}

TEST_F(StorageFile, QuotesAndSqlInKeysAndValuesAreStoredVerbatim) {
  ASSERT_TRUE(Storage::Open(path));
  Storage::SetInt("Keep", 1);
  // Pasted into a quoted SQL literal, this key would end the statement and drop the table. "Keep"
  // is read back later to show the table survived.
  const std::string key = "x'); DROP TABLE prefs; --";
  const std::string value = "'\"; DELETE FROM prefs WHERE '1'='1";
  Storage::SetString(key, value);
  Storage::SetString("%_*?", "\\n");
  Reopen();
  EXPECT_EQ(Storage::GetString(key), value);
  EXPECT_EQ(Storage::GetString("%_*?"), "\\n");
  EXPECT_EQ(Storage::GetInt("Keep"), 1);
  Storage::DeleteKey("%");  // a LIKE pattern must match nothing
  EXPECT_TRUE(Storage::HasKey("%_*?"));
}

TEST_F(StorageFile, AKilledProcessKeepsEveryCommittedWrite) {
  // The fork happens before the parent opens the file, because an SQLite connection must not be
  // carried into a child process.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // No Close, no destructors: the process dies right after the writes return.
    if (!Storage::Open(path)) _exit(1);
    // SIGKILL cannot be caught, so nothing gets flushed or closed after these writes. If the open
    // fails, the child leaves through _exit instead, which keeps it from running the fixture's
    // TearDown and deleting the folder the parent still needs.
    for (int i = 0; i < 100; ++i) Storage::SetInt("Map" + std::to_string(i), i);
    Storage::SetString("Last", "written");
    raise(SIGKILL);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
  ASSERT_TRUE(Storage::Open(path));
  EXPECT_EQ(Storage::GetInt("Map99", -1), 99);
  EXPECT_EQ(Storage::GetString("Last"), "written");
}

TEST_F(StorageFile, GarbageFileIsKeptAsideAndAFreshStoreStarts) {
  std::string garbage(5000, '\0');
  // Byte 0 is 0 and byte 1 is 7919 % 251 = 138, so the file does not begin with the SQLite header
  // text.
  for (size_t i = 0; i < garbage.size(); ++i) garbage[i] = static_cast<char>((i * 7919) % 251);
  WriteBytes(path, garbage);
  // The companion must move along with its database: left behind, it would sit beside the fresh
  // store under the name SQLite uses for that store's own log.
  WriteBytes(path + "-wal", "stale wal");

  ASSERT_TRUE(Storage::Open(path));
  const std::vector<fs::path> copies = CorruptCopies(dir);
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(ReadFileBytes(copies[0]), garbage);
  EXPECT_EQ(ReadFileBytes(copies[0].string() + "-wal"), "stale wal");
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_NE(logs[0].find(path), std::string::npos) << logs[0];
  EXPECT_NE(logs[0].find(copies[0].string()), std::string::npos) << logs[0];

  EXPECT_FALSE(Storage::HasKey("anything"));
  Storage::SetInt("MapBrakmoorMax1", 3);
  Reopen();
  EXPECT_EQ(Storage::GetInt("MapBrakmoorMax1"), 3);

  // A second bad file in the same second must not replace the first kept copy.
  Storage::Close();
  // `copies` still holds the path of the first kept file, so the last check reads that same file
  // again after the second one is set aside.
  WriteBytes(path, "more garbage, not a database at all");
  ASSERT_TRUE(Storage::Open(path));
  EXPECT_EQ(CorruptCopies(dir).size(), 2u);
  EXPECT_EQ(ReadFileBytes(copies[0]), garbage);
}

TEST_F(StorageFile, DatabaseOfAnotherShapeIsKeptAside) {
  // Both are valid SQLite files, so only a look at the tables can turn them away: the first has no
  // prefs table, the second has one with other columns.
  const char* const schemas[] = {
      "CREATE TABLE other(a, b); INSERT INTO other VALUES(1, 2);",
      "CREATE TABLE prefs(name TEXT, data BLOB); INSERT INTO prefs VALUES('k', 'v');",
  };
  for (const char* schema : schemas) {
    SCOPED_TRACE(schema);
    Storage::Close();
    fs::remove(path);
    logs.clear();
    MakeDatabase(path, schema);
    // Taken before Open, so it describes the untouched file. The copies are removed at the end of
    // each round, which leaves `copies.back()` only this round's file to find.
    const std::uintmax_t size = fs::file_size(path);

    ASSERT_TRUE(Storage::Open(path));
    EXPECT_EQ(logs.size(), 1u);
    Storage::SetInt("Works", 1);
    Reopen();
    EXPECT_EQ(Storage::GetInt("Works"), 1);
    EXPECT_FALSE(Storage::HasKey("k"));
    const std::vector<fs::path> copies = CorruptCopies(dir);
    ASSERT_FALSE(copies.empty());
    EXPECT_EQ(fs::file_size(copies.back()), size);
    for (const auto& copy : copies) fs::remove(copy);
  }
}

TEST_F(StorageFile, DamagedPagesAreFoundAndTheFileKeptAside) {
  ASSERT_TRUE(Storage::Open(path));
  // The values alone come to 2000 * 40 = 80000 bytes, enough for the damaged range below to fall
  // well inside the file.
  for (int i = 0; i < 2000; ++i) Storage::SetString("LevelHero" + std::to_string(i), std::string(40, 'h'));
  Storage::Close();  // folds the WAL into the file
  // With no WAL left, the main file holds all the rows. Otherwise newer pages in the log could
  // hide the damage made below.
  ASSERT_FALSE(fs::exists(path + "-wal"));
  std::string bytes = ReadFileBytes(path);
  ASSERT_GT(bytes.size(), 40000u);
  for (size_t i = 20000; i < 36000; ++i) bytes[i] = static_cast<char>(i * 31);  // header intact
  WriteBytes(path, bytes);

  ASSERT_TRUE(Storage::Open(path));
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_NE(logs[0].find(path), std::string::npos) << logs[0];
  const std::vector<fs::path> copies = CorruptCopies(dir);
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(ReadFileBytes(copies[0]), bytes);
  // Nothing is salvaged from the damaged file: the store starts empty, even for keys whose pages
  // were not overwritten.
  EXPECT_FALSE(Storage::HasKey("LevelHero0"));
  Storage::SetInt("LevelHero0", 1);
  Reopen();
  EXPECT_EQ(Storage::GetInt("LevelHero0"), 1);
}

TEST_F(StorageFile, WithoutAFileStorageWorksFromMemory) {
  EXPECT_EQ(Storage::Path(), "");
  Storage::SetInt("a", 1);
  Storage::SetFloat("b", 2.5f);
  Storage::SetString("c", "three");
  EXPECT_EQ(Storage::GetInt("a"), 1);
  EXPECT_EQ(Storage::GetFloat("b"), 2.5f);
  EXPECT_EQ(Storage::GetString("c"), "three");
  Storage::DeleteKey("a");
  EXPECT_FALSE(Storage::HasKey("a"));
  Storage::DeleteAll();
  EXPECT_FALSE(Storage::HasKey("c"));

  // A folder that does not exist gives no file: memory goes on, nothing is created or moved.
  const std::string nowhere = (dir / "missing" / "prefs.db").string();
  // A failed open returns false but leaves the memory store usable. The empty folder checked below
  // also shows that the absent parent directory was not created.
  EXPECT_FALSE(Storage::Open(nowhere));
  EXPECT_EQ(Storage::Path(), "");
  Storage::SetInt("a", 9);
  EXPECT_EQ(Storage::GetInt("a"), 9);
  EXPECT_TRUE(fs::is_empty(dir));

  // Opening a file replaces memory with the file's values, and Close empties it again.
  ASSERT_TRUE(Storage::Open(path));
  EXPECT_FALSE(Storage::HasKey("a"));
  Storage::SetInt("f", 1);
  Storage::Close();
  EXPECT_FALSE(Storage::HasKey("f"));
  EXPECT_EQ(Storage::Path(), "");
}

TEST(FloatText, WritesTheShortestTextThatReadsBack) {
  const std::pair<float, const char*> cases[] = {
      {0.1f, "0.1"}, {2.f, "2"}, {-1.5f, "-1.5"}, {1e20f, "1e+20"}, {0.f, "0"}, {-0.f, "-0"},
      {std::numeric_limits<float>::max(), "3.4028235e+38"}, {std::numeric_limits<float>::infinity(), "inf"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(FloatToString(value), text);

  // Every bit pattern but NaN comes back identical.
  Random::Seed(11);
  for (int i = 0; i < 20000; ++i) {
    // Range takes ints and cannot span 32 bits, so it supplies the upper 30 and the loop counter
    // cycles the lowest two through 0 to 3. A draw of 0x3FFFFFFF with i & 3 = 3 gives 0xFFFFFFFF,
    // a NaN, which is skipped.
    const uint32_t bits = static_cast<uint32_t>(Random::Range(0, 1 << 30)) << 2 | static_cast<uint32_t>(i & 3);
    float value;
    std::memcpy(&value, &bits, sizeof value);
    if (std::isnan(value)) continue;
    float back = 0.f;
    ASSERT_TRUE(ParseFloat(FloatToString(value), back)) << FloatToString(value);
    // Compares bits because == treats 0 and -0 as equal and would miss a lost sign.
    ASSERT_EQ(std::memcmp(&back, &value, sizeof value), 0) << FloatToString(value);
  }
}

TEST(FloatText, ParsingRejectsAnythingButOneWholeNumber) {
  const std::pair<const char*, bool> floats[] = {
      {"1.5", true}, {"-2e3", true}, {"1,5", false}, {"1.5x", false}, {"", false},
      {" 1", false}, {"1 ", false}, {"1e99", false}, {"x", false},
  };
  for (const auto& [text, ok] : floats) {
    // The 42 is a marker: a refused text must leave the output as it was. That includes "1e99",
    // which is well formed but too large for a float.
    float out = 42.f;
    EXPECT_EQ(ParseFloat(text, out), ok) << text;
    if (!ok) {
      EXPECT_EQ(out, 42.f) << text;
    }
  }
  float parsed = 0.f;
  ASSERT_TRUE(ParseFloat("-2e3", parsed));
  EXPECT_EQ(parsed, -2000.f);

  const std::pair<const char*, bool> ints[] = {
      {"12", true}, {"-7", true}, {"12a", false}, {"1.0", false}, {"", false}, {"99999999999", false},
  };
  for (const auto& [text, ok] : ints) {
    int out = 42;
    EXPECT_EQ(ParseInt(text, out), ok) << text;
    if (!ok) {
      EXPECT_EQ(out, 42) << text;
    }
  }
}

TEST(FloatText, UsesADotUnderACommaLocale) {
  const char* chosen = nullptr;
  for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "ru_RU.UTF-8", "vi_VN.UTF-8"}) {
    if (std::setlocale(LC_ALL, name)) {
      chosen = name;
      break;
    }
  }
  if (!chosen) GTEST_SKIP() << "no locale with a decimal comma is installed";
  // Everything that depends on the locale is gathered before switching back to "C", and the
  // assertions come after. A failing ASSERT returns at once and would otherwise leave the comma
  // locale on for later tests.
  const bool comma = std::localeconv()->decimal_point[0] == ',';
  float parsed = 0.f;
  const std::string text = FloatToString(1.25f);
  const bool ok = ParseFloat("1.25", parsed);
  std::setlocale(LC_ALL, "C");
  ASSERT_TRUE(comma) << chosen;
  EXPECT_EQ(text, "1.25");
  EXPECT_TRUE(ok);
  EXPECT_EQ(parsed, 1.25f);
}

TEST(RandomRange, BoundsFollowTheRules) {
  Random::Seed(1234);
  struct IntCase {
    int min, max, lowest, highest;
  };
  const IntCase ints[] = {
      {-2, 2, -2, 1},  // upper bound excluded
      {0, 1, 0, 0},
      {5, 5, 5, 5},    // empty range gives min
      {7, 3, 7, 7},    // reversed range gives min
      {std::numeric_limits<int>::min(), std::numeric_limits<int>::min() + 2, std::numeric_limits<int>::min(),
       std::numeric_limits<int>::min() + 1},
  };
  for (const IntCase& c : ints) {
    std::set<int> seen;
    // With at most four possible values, 2000 draws practically cannot miss one. The size check
    // then rules out gaps: for -2..2 it expects 1 - (-2) + 1 = 4 distinct values.
    for (int i = 0; i < 2000; ++i) seen.insert(Random::Range(c.min, c.max));
    EXPECT_EQ(*seen.begin(), c.lowest) << c.min << ".." << c.max;
    EXPECT_EQ(*seen.rbegin(), c.highest) << c.min << ".." << c.max;
    EXPECT_EQ(seen.size(), static_cast<size_t>(c.highest - c.lowest + 1)) << c.min << ".." << c.max;
  }

  // Two neighbouring floats: an inclusive draw gives both about half the time.
  const float low = 1.f, high = std::nextafter(1.f, 2.f);
  struct FloatCase {
    float min, max, lowest, highest;
  };
  const FloatCase floats[] = {
      {low, high, low, high},  // upper bound included
      {2.f, 2.f, 2.f, 2.f},
      {3.f, 1.f, 3.f, 3.f},    // reversed range gives min
  };
  for (const FloatCase& c : floats) {
    std::set<float> seen;
    // No float lies between the two neighbours, so the set can hold only those two, and 200 draws
    // make missing either one practically impossible.
    for (int i = 0; i < 200; ++i) seen.insert(Random::Range(c.min, c.max));
    EXPECT_EQ(*seen.begin(), c.lowest) << c.min << ".." << c.max;
    EXPECT_EQ(*seen.rbegin(), c.highest) << c.min << ".." << c.max;
  }

  // The width of this range, max - (-max), overflows a float to infinity, so a plain min + t *
  // (max - min) in float would not stay finite.
  const float huge = std::numeric_limits<float>::max();
  for (int i = 0; i < 1000; ++i) {
    const float wide = Random::Range(-huge, huge);
    ASSERT_TRUE(std::isfinite(wide));
    const float unit = Random::Value();
    ASSERT_TRUE(unit >= 0.f && unit <= 1.f) << unit;
  }
}

TEST(RandomRange, TheSameSeedRepeatsTheSequence) {
  std::vector<float> first, second;
  Random::Seed(99);
  // Each entry mixes an int draw and a float draw, so reseeding has to restart both kinds together
  // for the two lists to match.
  for (int i = 0; i < 50; ++i) first.push_back(Random::Range(0, 1000) + Random::Value());
  Random::Seed(99);
  for (int i = 0; i < 50; ++i) second.push_back(Random::Range(0, 1000) + Random::Value());
  EXPECT_EQ(first, second);
}

}  // namespace
