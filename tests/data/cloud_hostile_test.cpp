// The cloud database against hostile or broken servers and files: answers nested too deep or too
// large, server text that carries the token or forges log lines, a server that hangs while the
// game quits, answers for objects already gone, and damaged or foreign database files.
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/cloud_db.h"
#include "engine/log.h"
#include "engine/settings.h"
#include "tests/data/cloud_await.h"
#include "tests/support/cloud_test_server.h"
#include "tests/support/file_bytes.h"
#include "tests/support/game_fixture.h"

using engine::CloudDatabase;
using engine::CloudTask;
using nlohmann::json;

namespace {

const char* const kHostileToken = "tok-SECRET-42";

class CloudHostileServer : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    server = std::make_unique<CloudTestServer>(dataDir + "/server.db", kHostileToken);
    ASSERT_FALSE(server->BaseUrl().empty());
  }
  void TearDown() override {
    db.reset();
    server.reset();
    GameFixture::TearDown();
  }
  void Connect(const engine::HttpLimits& limits = {}) {
    db = CloudDatabase::Create(engine::MakeRestCloudBackend(server->BaseUrl(), kHostileToken, limits));
  }
  CloudTask<engine::CloudSnapshot> Get(const std::string& path) {
    auto t = db->RootReference().Child(path).GetValueAsync();
    EXPECT_TRUE(AwaitCloudTask(t));
    return t;
  }

  std::unique_ptr<CloudTestServer> server;
  std::shared_ptr<CloudDatabase> db;
};

// Answers the database must refuse whole, with a clear error and no crash.
TEST_F(CloudHostileServer, DeepLargeAndEndlessAnswersFaultClearly) {
  struct Case {
    const char* name;
    std::string body;
    bool endless;
    const char* error;
  };
  const int kDeep = 100000;
  const std::vector<Case> cases = {
      {"nested 100,000 deep", std::string(kDeep, '[') + std::string(kDeep, ']'), false, "nested deeper"},
      {"larger than the cap", "\"" + std::string(3 << 20, 'x') + "\"", false, "larger than 1048576 bytes"},
      {"endless chunked body", std::string(8192, ' '), true, "larger than 1048576 bytes"},
  };
  engine::HttpLimits limits;
  limits.maxBodyBytes = 1 << 20;
  Connect(limits);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    server->AnswerWith(200, c.body, c.endless);
    auto t = Get("Rank");
    ASSERT_TRUE(t.IsCompleted());
    EXPECT_TRUE(t.IsFaulted());
    EXPECT_NE(t.Error().find(c.error), std::string::npos) << t.Error();
  }
}

TEST_F(CloudHostileServer, BodyCapComesFromTheSettings) {
  engine::Settings::Set("http.max_body_bytes", "1000");
  EXPECT_EQ(engine::HttpLimits::FromSettings().maxBodyBytes, 1000u);
  engine::Settings::Set("http.max_body_bytes", "-5");
  EXPECT_EQ(engine::HttpLimits::FromSettings().maxBodyBytes, engine::HttpLimits::kDefaultMaxBodyBytes);
  engine::Settings::Set("http.max_body_bytes", "1000");
  engine::Settings::Set("cloud.url", server->BaseUrl());
  engine::Settings::Set("cloud.auth", kHostileToken);
  CloudDatabase::ResetDefault();
  server->AnswerWith(200, "\"" + std::string(5000, 'y') + "\"");
  auto t = CloudDatabase::DefaultInstance()->RootReference().Child("x").GetValueAsync();
  ASSERT_TRUE(AwaitCloudTask(t));
  EXPECT_TRUE(t.IsFaulted());
  EXPECT_NE(t.Error().find("larger than 1000 bytes"), std::string::npos) << t.Error();
  CloudDatabase::ResetDefault();
}

// A server whose error text echoes the request (token and all) and holds line breaks.
TEST_F(CloudHostileServer, ServerErrorTextIsRedactedAndEscaped) {
  std::vector<std::string> lines;
  engine::SetLogSink([&](const std::string& l) { lines.push_back(l); });
  Connect();
  const std::string echo = std::string("Permission denied: GET ") + server->BaseUrl() +
                           "/a.json?auth=" + kHostileToken + "&x=1\n[game] forged line\r\x1b[2J token " + kHostileToken;
  server->AnswerWith(401, json{{"error", echo}}.dump());
  auto t = Get("a");
  engine::SetLogSink(nullptr);
  ASSERT_TRUE(t.IsFaulted());
  const std::string& e = t.Error();
  EXPECT_EQ(e.find("SECRET"), std::string::npos) << e;
  EXPECT_EQ(e.find('\n'), std::string::npos) << e;
  EXPECT_EQ(e.find('\r'), std::string::npos) << e;
  EXPECT_EQ(e.find('\x1b'), std::string::npos) << e;
  EXPECT_NE(e.find("HTTP 401: Permission denied"), std::string::npos) << e;
  EXPECT_NE(e.find("\\n[game] forged line"), std::string::npos) << e;
  for (const auto& l : lines) EXPECT_EQ(l.find("SECRET"), std::string::npos) << l;
}

// Quitting while the server hangs: the queued requests are dropped, the running one stops, the
// worker is joined, and nothing is answered afterwards. Each request alone would wait 5 s.
TEST_F(CloudHostileServer, ShutdownDropsPendingWorkAndJoinsAtOnce) {
  server->Stall();
  Connect();
  std::vector<CloudTask<engine::CloudSnapshot>> tasks;
  for (int i = 0; i < 4; ++i) tasks.push_back(db->RootReference().Child("p" + std::to_string(i)).GetValueAsync());
  std::this_thread::sleep_for(std::chrono::milliseconds(100));  // the first is on the wire
  const auto start = std::chrono::steady_clock::now();
  db->Shutdown();
  const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // Far below one request's 5 s time-out: nothing was waited for (a generous bound for busy machines).
  EXPECT_LT(took, 3.0) << "the worker still serves queued requests at shutdown";
  RunFrames(5);
  for (const auto& t : tasks) EXPECT_FALSE(t.IsCompleted());
  auto late = db->RootReference().Child("q").GetValueAsync();
  RunFrames(2);
  EXPECT_TRUE(late.IsFaulted());
}

// The last handle let go without a shutdown drops the queue the same way: five requests to a
// hanging server, each 5 s alone, and the worker is gone at once (within 0.5 s on an idle machine).
TEST_F(CloudHostileServer, ADestroyedDatabaseDropsItsQueueAndStopsTheRunningRequest) {
  server->Stall();
  Connect();
  std::vector<CloudTask<engine::CloudSnapshot>> tasks;
  for (int i = 0; i < 5; ++i) tasks.push_back(db->RootReference().Child("p" + std::to_string(i)).GetValueAsync());
  std::this_thread::sleep_for(std::chrono::milliseconds(100));  // the first is on the wire
  const auto start = std::chrono::steady_clock::now();
  db.reset();
  const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_LT(took, 1.0) << "the destructor still serves queued requests";
  RunFrames(5);
  for (const auto& t : tasks) EXPECT_FALSE(t.IsCompleted());
}

// An answer owned by an object is dropped once the object is gone.
class CloudTaskOwner : public GameFixture {};

TEST_F(CloudTaskOwner, AnswersOwnedByADestroyedObjectAreNeverDelivered) {
  engine::GameObject* owner = engine::World::Get().CreateObject("Owner");
  engine::GameObject* keeper = engine::World::Get().CreateObject("Keeper");
  int ownerCalls = 0, keeperCalls = 0;
  CloudTask<engine::CloudDone> t;
  t.ContinueWith(*owner, [&](const auto&) { ++ownerCalls; });
  t.ContinueWith(*keeper, [&](const auto&) { ++keeperCalls; });
  engine::Destroy(owner);
  RunFrames(1);    // the destroy takes effect at the end of the frame
  t.Complete({});  // as the database does on the main thread
  EXPECT_EQ(ownerCalls, 0);
  EXPECT_EQ(keeperCalls, 1);
  t.ContinueWith(*keeper, [&](const auto&) { ++keeperCalls; });  // already done: at once
  EXPECT_EQ(keeperCalls, 2);
}

class CloudDamagedFile : public GameFixture {
 protected:
  std::string MakeDatabase(const std::string& name, int rows) {
    const std::string file = dataDir + "/" + name;
    auto db = CloudDatabase::Create(engine::MakeLocalCloudBackend(file));
    json value = json::object();
    for (int i = 0; i < rows; ++i) value["p" + std::to_string(i)] = std::string(200, 'a' + i % 26);
    auto t = db->RootReference().Child("Rank").SetValueAsync(value);
    EXPECT_TRUE(AwaitCloudTask(t));
    EXPECT_FALSE(t.IsFaulted()) << t.Error();
    return file;
  }
  static void Exec(const std::string& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
  }
  engine::DependencyStatus Check(const std::string& file) {
    auto db = CloudDatabase::Create(engine::MakeLocalCloudBackend(file));
    auto check = db->CheckDependenciesAsync();
    EXPECT_TRUE(AwaitCloudTask(check));
    return check.Result();
  }
};

// Files the database must not use or change: damaged pages, another program's database.
TEST_F(CloudDamagedFile, DamagedOrForeignFilesAreUnavailableLoggedAndKept) {
  const std::string damaged = MakeDatabase("damaged.db", 400);
  {
    std::fstream f(damaged, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(4096 * 2 + 100);  // inside the table's pages, past the file header
    const std::string junk(3000, '\x5a');
    f.write(junk.data(), static_cast<std::streamsize>(junk.size()));
  }
  const std::string foreign = dataDir + "/foreign.db";
  Exec(foreign, "CREATE TABLE scores(name TEXT, points INTEGER); INSERT INTO scores VALUES('a', 1)");
  for (const std::string& file : {damaged, foreign}) {
    SCOPED_TRACE(file);
    const std::string before = ReadFileBytes(file);
    std::vector<std::string> lines;
    engine::SetLogSink([&](const std::string& l) { lines.push_back(l); });
    EXPECT_NE(Check(file), engine::DependencyStatus::Available);
    engine::SetLogSink(nullptr);
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.front().find("cannot use the cloud database file"), std::string::npos) << lines.front();
    EXPECT_EQ(ReadFileBytes(file), before) << "left byte for byte";
  }
}

// Rows this program never wrote are left out of a read and logged once, with the rest still read.
TEST_F(CloudDamagedFile, UnreadableRowsAreLoggedAndTheRestIsRead) {
  const std::string file = MakeDatabase("rows.db", 3);
  std::string deepPath = "Rank/deep";
  for (int i = 0; i < 200; ++i) deepPath += "/k";
  Exec(file, "INSERT INTO nodes VALUES('Rank/bad', '{not json'); INSERT INTO nodes VALUES('" + deepPath +
                 "', '1'); INSERT INTO nodes VALUES('Rank/p0/under', '2')");
  std::vector<std::string> lines;
  engine::SetLogSink([&](const std::string& l) { lines.push_back(l); });
  auto db = CloudDatabase::Create(engine::MakeLocalCloudBackend(file));
  auto t = db->RootReference().Child("Rank").GetValueAsync();
  ASSERT_TRUE(AwaitCloudTask(t));
  engine::SetLogSink(nullptr);
  ASSERT_FALSE(t.IsFaulted()) << t.Error();
  EXPECT_EQ(t.Result().ChildrenCount(), 3u);
  EXPECT_TRUE(t.Result().Value()["p1"].is_string());
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("3 stored row(s) could not be read"), std::string::npos) << lines[0];
}

}  // namespace
