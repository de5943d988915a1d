// Storage under trouble: transactions that commit whole or not at all, a file the process may not
// write, a disk that refuses writes, values beyond the int range and foreign SQLite files.

#include <gtest/gtest.h>
#include <pwd.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/storage.h"
#include "tests/support/file_bytes.h"

namespace fs = std::filesystem;
using engine::Storage;

namespace {

void Exec(const fs::path& path, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

// Runs `body` in a child process and returns its exit code (-signal when killed).
int InChild(const std::function<int()>& body) {
  const pid_t child = fork();
  if (child == 0) _exit(body());
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

class StorageSafety : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/storage_safety_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir = pattern;
    path = (dir / "prefs.db").string();
    engine::SetLogSink([this](const std::string& line) { logs.push_back(line); });
  }

  void TearDown() override {
    Storage::Close();
    engine::SetLogSink({});
    fs::remove_all(dir);
  }

  void Reopen() {
    Storage::Close();
    ASSERT_TRUE(Storage::Open(path));
  }

  std::vector<fs::path> Files() const {
    std::vector<fs::path> names;
    for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path dir;
  std::string path;
  std::vector<std::string> logs;
};

TEST_F(StorageSafety, TransactionCommitsOnceAtTheOutermostScope) {
  ASSERT_TRUE(Storage::Open(path));
  Storage::SetInt("Kept", 1);
  Storage::SetInt("Gone", 1);
  {
    Storage::Transaction outer;
    Storage::SetInt("QuarnInGameBrakmoor", 500);
    {
      Storage::Transaction inner;  // joins the outer scope
      Storage::SetInt("ExpToUpLevelHero", 40);
      Storage::DeleteKey("Gone");
    }
    // Reads inside see the scope's own writes; another connection sees nothing yet.
    EXPECT_EQ(Storage::GetInt("ExpToUpLevelHero"), 40);
    EXPECT_FALSE(Storage::HasKey("Gone"));
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    sqlite3_stmt* count = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(other, "SELECT count(*) FROM prefs", -1, &count, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(count), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(count, 0), 2);
    sqlite3_finalize(count);
    sqlite3_close(other);
  }
  Reopen();
  EXPECT_EQ(Storage::GetInt("QuarnInGameBrakmoor"), 500);
  EXPECT_EQ(Storage::GetInt("ExpToUpLevelHero"), 40);
  EXPECT_FALSE(Storage::HasKey("Gone"));
  EXPECT_EQ(Storage::GetInt("Kept"), 1);

  // A wipe inside a scope hides the old keys at once and keeps the scope's later writes.
  {
    Storage::Transaction wipe;
    Storage::DeleteAll();
    EXPECT_FALSE(Storage::HasKey("Kept"));
    Storage::SetString("After", "yes");
  }
  Reopen();
  EXPECT_FALSE(Storage::HasKey("Kept"));
  EXPECT_EQ(Storage::GetString("After"), "yes");
  EXPECT_TRUE(logs.empty());
}

TEST_F(StorageSafety, AKillInsideATransactionKeepsAllOrNothing) {
  // Children killed at a random point of a 300-key action: every reopen sees the whole action
  // or none of it, never a part.
  for (int run = 0; run < 12; ++run) {
    const int code = InChild([&] {
      if (!Storage::Open(path)) return 1;
      for (int action = 0;; ++action) {
        Storage::Transaction credit;
        for (int k = 0; k < 300; ++k) Storage::SetInt("Key" + std::to_string(k), action);
        if (action == 3 + run) raise(SIGKILL);  // while the scope is still open
      }
    });
    ASSERT_EQ(code, -SIGKILL);
    ASSERT_TRUE(Storage::Open(path));
    const int first = Storage::GetInt("Key0", -1);
    EXPECT_EQ(first, 2 + run);
    for (int k = 1; k < 300; ++k) ASSERT_EQ(Storage::GetInt("Key" + std::to_string(k), -1), first) << k;
    Storage::Close();
  }
}

TEST_F(StorageSafety, AFileThatCannotBeWrittenIsNeverMovedOrReplaced) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to give the file to another owner";
  const passwd* nobody = getpwnam("nobody");
  if (!nobody) GTEST_SKIP() << "no user nobody";
  ASSERT_TRUE(Storage::Open(path));
  Storage::SetInt("MapBrakmoorMax1", 7);
  Storage::Close();
  fs::permissions(dir, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_all);

  struct Case {
    const char* what;
    mode_t mode;    // the file's mode, owned by root
    bool readable;  // whether nobody can read it
  };
  const Case cases[] = {{"read-only for others", 0644, true}, {"another owner's private file", 0600, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(chmod(path.c_str(), c.mode), 0);
    const std::string before = ReadFileBytes(path);
    const std::vector<fs::path> filesBefore = Files();
    const int code = InChild([&] {
      if (setgid(nobody->pw_gid) != 0 || setuid(nobody->pw_uid) != 0) return 10;
      std::vector<std::string> lines;
      engine::SetLogSink([&](const std::string& line) { lines.push_back(line); });
      if (Storage::Open(path)) return 11;  // no file in use
      if (Storage::GetStatus().problem != Storage::Problem::Unreadable) return 12;
      if (Storage::GetInt("MapBrakmoorMax1", -1) != (c.readable ? 7 : -1)) return 13;
      Storage::SetInt("MapBrakmoorMax1", 9);  // memory only
      if (Storage::GetInt("MapBrakmoorMax1") != 9) return 14;
      {
        Storage::Transaction t;
        Storage::SetInt("Other", 1);
      }
      Storage::Close();
      return lines.size() == 1 ? 0 : 15;
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(ReadFileBytes(path), before);
    EXPECT_EQ(Files(), filesBefore);
  }

  // No save yet, in a folder of another owner: told as well, and nothing is made there.
  const fs::path folder = dir / "theirs";
  fs::create_directory(folder);
  fs::permissions(folder, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
  const int code = InChild([&] {
    if (setgid(nobody->pw_gid) != 0 || setuid(nobody->pw_uid) != 0) return 10;
    engine::SetLogSink([](const std::string&) {});
    if (Storage::Open((folder / "prefs.db").string())) return 11;
    return Storage::GetStatus().problem == Storage::Problem::Unreadable ? 0 : 12;
  });
  EXPECT_EQ(code, 0);
  EXPECT_TRUE(fs::is_empty(folder));
}

TEST_F(StorageSafety, RefusedWritesAreLoggedOncePerEpisodeAndRetried) {
  ASSERT_TRUE(Storage::Open(path));
  Storage::SetInt("Small", 1);
  Storage::Close();
  const int code = InChild([&] {
    std::vector<std::string> lines;
    engine::SetLogSink([&](const std::string& line) { lines.push_back(line); });
    signal(SIGXFSZ, SIG_IGN);
    if (!Storage::Open(path)) return 10;
    // The disk is "full": no file of this process may grow past its current size.
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit full{8192, limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    const std::string big(300000, 'x');
    for (int i = 0; i < 50; ++i) {
      Storage::Transaction restore;
      Storage::SetString("Big" + std::to_string(i % 2), big);
      Storage::SetInt("Count", i);
    }
    if (lines.size() != 1) return 11;
    const Storage::Status failing = Storage::GetStatus();
    if (failing.problem != Storage::Problem::WriteFailed) return 12;
    if (Storage::GetInt("Count") != 49 || Storage::GetString("Big1") != big) return 13;  // memory keeps them
    // Space again: the next write takes every unsaved change with it.
    setrlimit(RLIMIT_FSIZE, &limit);
    Storage::SetInt("Small", 2);
    if (Storage::GetStatus().problem != Storage::Problem::None || lines.size() != 2) return 14;
    // A second episode is a new one: logged and counted again.
    setrlimit(RLIMIT_FSIZE, &full);
    Storage::SetString("Big0", big + "y");
    if (lines.size() != 3 || Storage::GetStatus().episode != failing.episode + 1) return 15;
    setrlimit(RLIMIT_FSIZE, &limit);
    Storage::Close();  // tries once more on the way out
    return 0;
  });
  ASSERT_EQ(code, 0);
  ASSERT_TRUE(Storage::Open(path));
  EXPECT_EQ(Storage::GetInt("Count"), 49);
  EXPECT_EQ(Storage::GetInt("Small"), 2);
  EXPECT_EQ(Storage::GetString("Big1"), std::string(300000, 'x'));
  EXPECT_EQ(Storage::GetString("Big0"), std::string(300000, 'x') + "y");
}

TEST_F(StorageSafety, IntsBeyondTheIntRangeAreClamped) {
  ASSERT_TRUE(Storage::Open(path));
  Storage::Close();
  Exec(path,
       "INSERT INTO prefs VALUES('Huge', 0, 99999999999), ('Tiny', 0, -99999999999), ('Max', 0, 2147483647),"
       "('Wide', 1, 1e300)");
  ASSERT_TRUE(Storage::Open(path));
  EXPECT_EQ(Storage::GetInt("Huge"), INT_MAX);
  EXPECT_EQ(Storage::GetInt("Tiny"), INT_MIN);
  EXPECT_EQ(Storage::GetInt("Max"), INT_MAX);
  EXPECT_EQ(Storage::GetFloat("Wide"), FLT_MAX);
  EXPECT_EQ(logs.size(), 2u);  // one line for each clamped int
}

TEST_F(StorageSafety, AForeignDatabaseIsKeptAsideByteForByte) {
  // Journal modes that a switch to WAL would rewrite in the header.
  for (const char* mode : {"DELETE", "TRUNCATE"}) {
    SCOPED_TRACE(mode);
    Storage::Close();
    for (const auto& name : Files()) fs::remove(dir / name);
    Exec(path, std::string("PRAGMA journal_mode=") + mode +
                   "; CREATE TABLE scores(name TEXT, points INTEGER); INSERT INTO scores VALUES('a', 1);");
    const std::string original = ReadFileBytes(path);
    ASSERT_TRUE(Storage::Open(path));
    std::vector<fs::path> aside;
    for (const auto& name : Files())
      if (name.string().find(".corrupt-") != std::string::npos) aside.push_back(dir / name);
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadFileBytes(aside[0]), original);
  }
}

}  // namespace
