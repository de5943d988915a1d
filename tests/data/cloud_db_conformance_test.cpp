// One suite, run on both databases: the embedded SQLite tree and the REST client talking to a
// server on 127.0.0.1 that serves another embedded tree.
#include <chrono>
#include <thread>
#include <vector>

#include "engine/cloud_db.h"
#include "engine/log.h"
#include "engine/settings.h"
#include "tests/data/cloud_await.h"
#include "tests/support/cloud_test_server.h"
#include "tests/support/game_fixture.h"

using engine::CloudDatabase;
using engine::CloudSnapshot;
using engine::CloudTask;
using nlohmann::json;

namespace {

// Runs one set of expectations against a tree embedded in SQLite and against a REST client talking
// to a loopback server, then checks what only one of the two offers. The parameterised fixture
// builds the database its parameter names, and its helpers make asynchronous calls look
// synchronous by stepping frames until the task completes. Tests mostly write JSON at a path, read
// it back and compare the exact text, so key order and spacing are part of what is expected. The
// closing suites build their databases themselves, either through the default instance and its
// settings or straight from a backend.
const char* const kToken = "s3cr3t-Token/with+chars";

}  // namespace

// The parameter is "local" or "rest". The server exists only for "rest", while db is set for both,
// so a test body can use the helpers without knowing which database it runs on.
class CloudDbConformance : public GameFixture, public ::testing::WithParamInterface<std::string> {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    if (GetParam() == "rest") {
      server = std::make_unique<CloudTestServer>(dataDir + "/server.db", kToken);
      // A fatal failure here leaves db null, but GoogleTest then skips the test body and still
      // calls TearDown(), where resetting null pointers is harmless.
      ASSERT_FALSE(server->BaseUrl().empty());
      // The slash added to the address makes the client cope with a base that ends in one;
      // CloudDbRest passes BaseUrl() as it is.
      db = CloudDatabase::Create(engine::MakeRestCloudBackend(server->BaseUrl() + "/", kToken));
    } else {
      db = CloudDatabase::Create(engine::MakeLocalCloudBackend(dataDir + "/cloud.db"));
    }
  }
  void TearDown() override {
    // The client goes before the server it talks to, and both go before the base fixture is torn
    // down. On the local run server is null and its reset does nothing.
    db.reset();
    server.reset();
    GameFixture::TearDown();
  }

  engine::CloudReference At(const std::string& path) { return db->RootReference().Child(path); }

  // False covers both a timeout and a fault, so callers assert on it before reading back.
  bool Put(const std::string& path, const std::string& text) {
    auto t = At(path).SetRawJsonValueAsync(text);
    return AwaitCloudTask(t) && !t.IsFaulted();
  }
  // Uses EXPECT rather than ASSERT because GoogleTest's fatal assertions can't return from a
  // function that yields a value. A failure is recorded and the caller carries on with whatever
  // Result() gives.
  CloudSnapshot Read(const std::string& path) {
    auto t = At(path).GetValueAsync();
    EXPECT_TRUE(AwaitCloudTask(t));
    EXPECT_FALSE(t.IsFaulted()) << t.Error();
    return t.Result();
  }
  // The placeholder can't be mistaken for stored data: a stored text would come back as JSON with
  // quotes around it.
  std::string Raw(const std::string& path) { return Read(path).GetRawJsonValue().value_or("<missing>"); }
  // Keeps the order Children() gives, so comparing the result checks order as well as content.
  static std::vector<std::string> Keys(const CloudSnapshot& s) {
    std::vector<std::string> k;
    for (const auto& c : s.Children()) k.push_back(c.Key());
    return k;
  }

  std::unique_ptr<CloudTestServer> server;
  std::shared_ptr<CloudDatabase> db;
};

TEST_P(CloudDbConformance, DependencyCheckIsAvailable) {
  auto t = db->CheckDependenciesAsync();
  ASSERT_TRUE(AwaitCloudTask(t));
  EXPECT_EQ(t.Result(), engine::DependencyStatus::Available);
}

// Once idle, every request made has its answer waiting for the next frame, in order.
TEST_P(CloudDbConformance, WhenIdleEveryAnswerArrivesAtTheNextFrame) {
  std::vector<CloudTask<CloudSnapshot>> reads;
  // The reads are queued behind the write without awaiting it, yet each must see "1". That holds
  // only if requests are served in the order they were made.
  auto write = At("idle/a").SetRawJsonValueAsync("1");
  for (int i = 0; i < 5; ++i) reads.push_back(At("idle/a").GetValueAsync());
  // This wait runs no frame, so the worker can finish all six requests while their tasks still
  // look incomplete. The single Frame() below must then deliver all six answers.
  ASSERT_TRUE(db->WaitUntilIdle(std::chrono::seconds(30)));
  EXPECT_FALSE(write.IsCompleted()) << "answered only in a frame";
  engine::World::Get().Frame();
  EXPECT_TRUE(write.IsCompleted() && !write.IsFaulted());
  for (const auto& r : reads) {
    ASSERT_TRUE(r.IsCompleted());
    EXPECT_EQ(r.Result().GetRawJsonValue().value_or("<missing>"), "1");
  }
  // With a zero timeout the call can't wait for anything, so true means the database was idle
  // already.
  EXPECT_TRUE(db->WaitUntilIdle(std::chrono::milliseconds(0)));  // nothing more was asked
  db->Shutdown();
  EXPECT_TRUE(db->WaitUntilIdle(std::chrono::milliseconds(0)));  // a stopped worker is never waited on
}

TEST_P(CloudDbConformance, TreeRoundTripKeepsNestedRecordsAndLists) {
  ASSERT_TRUE(Put("UserBackUp/p1", R"({"username":"Ann \"A\" é","quarn":12,"lis":[3,0,5],"h":[{"a":1},{"a":2}]})"));
  // Object members come back sorted by key, whatever order they were written in, while list
  // elements keep their positions. The zero inside the list is a value and stays.
  EXPECT_EQ(Raw("UserBackUp/p1"), R"({"h":[{"a":1},{"a":2}],"lis":[3,0,5],"quarn":12,"username":"Ann \"A\" é"})");
  // List elements are addressed by index: position 2 of [3,0,5] is 5.
  EXPECT_EQ(Raw("UserBackUp/p1/lis/2"), "5");
  EXPECT_EQ(Raw("UserBackUp"), R"({"p1":{"h":[{"a":1},{"a":2}],"lis":[3,0,5],"quarn":12,"username":"Ann \"A\" é"}})");
  auto snap = Read("UserBackUp/p1");
  EXPECT_EQ(snap.Key(), "p1");
  EXPECT_EQ(Keys(snap), (std::vector<std::string>{"h", "lis", "quarn", "username"}));
}

TEST_P(CloudDbConformance, SlashesAreNormalised) {
  ASSERT_TRUE(Put("Setup/", R"({"a":1})"));
  EXPECT_EQ(Raw("Setup"), R"({"a":1})");
  // Leading, doubled and trailing slashes add no path segments, so this reaches the same node as
  // "Setup/a".
  EXPECT_EQ(Raw("/Setup//a/"), "1");
  EXPECT_EQ(Read("Setup/").Key(), "Setup");
}

TEST_P(CloudDbConformance, WritesReplaceTheWholeNode) {
  ASSERT_TRUE(Put("n", R"({"a":1,"b":{"c":2}})"));
  ASSERT_TRUE(Put("n", R"({"d":3})"));
  EXPECT_EQ(Raw("n"), R"({"d":3})");
  // A tree written below a plain value replaces it, and a plain value replaces a tree.
  ASSERT_TRUE(Put("n/d/e", "4"));
  // The member d held the number 3. Writing 4 at n/d/e turns it into an object, because a node is
  // either a plain value or a tree.
  EXPECT_EQ(Raw("n"), R"({"d":{"e":4}})");
  ASSERT_TRUE(Put("n", R"("plain")"));
  EXPECT_EQ(Raw("n"), R"("plain")");
  // The old child must really be gone, not merely left out of the parent's text.
  EXPECT_FALSE(Read("n/d").Exists());
}

TEST_P(CloudDbConformance, PlainValuesAndMissingNodes) {
  // SetValueAsync takes a value, not JSON text. The bare 1.2.3 would not parse as JSON, but as a
  // string value it is stored and gains its quotes only in the raw form.
  auto t = At("VersionIOS").SetValueAsync("1.2.3");
  ASSERT_TRUE(AwaitCloudTask(t));
  ASSERT_FALSE(t.IsFaulted()) << t.Error();
  auto s = Read("VersionIOS");
  ASSERT_TRUE(s.Value().is_string());
  EXPECT_EQ(s.Value().get<std::string>(), "1.2.3");
  EXPECT_EQ(s.GetRawJsonValue().value(), "\"1.2.3\"");

  auto missing = Read("Nothing/here");
  // A missing node is an ordinary answer, not a fault: Read() has already checked that the task
  // succeeded.
  EXPECT_FALSE(missing.Exists());
  EXPECT_FALSE(missing.GetRawJsonValue().has_value());
  EXPECT_EQ(missing.ChildrenCount(), 0u);
}

TEST_P(CloudDbConformance, NullsAndEmptyNodesAreNotStored) {
  // Pruning works upwards: e is null, so d has nothing left and goes too, as do the empty object
  // and the empty list. Only f survives, since zero is a value.
  ASSERT_TRUE(Put("r", R"({"a":null,"b":{},"c":[],"d":{"e":null},"f":0})"));
  EXPECT_EQ(Raw("r"), R"({"f":0})");
  // Writing null to a node amounts to removing it.
  ASSERT_TRUE(Put("r", "null"));
  EXPECT_FALSE(Read("r").Exists());
}

TEST_P(CloudDbConformance, RemoveDeletesTheNodeAndKeepsSiblings) {
  ASSERT_TRUE(Put("a", R"({"x":{"y":1},"z":2})"));
  auto t = At("a/x").RemoveValueAsync();
  ASSERT_TRUE(AwaitCloudTask(t));
  EXPECT_FALSE(t.IsFaulted());
  EXPECT_EQ(Raw("a"), R"({"z":2})");
  auto t2 = At("a/z").RemoveValueAsync();
  ASSERT_TRUE(AwaitCloudTask(t2));
  EXPECT_FALSE(Read("a").Exists());  // a node left without values disappears
  // Removing a node that was never there succeeds, so callers need not check for it first.
  auto t3 = At("never/there").RemoveValueAsync();
  ASSERT_TRUE(AwaitCloudTask(t3));
  EXPECT_FALSE(t3.IsFaulted());
}

TEST_P(CloudDbConformance, UpdateReplacesOnlyTheNamedMembers) {
  ASSERT_TRUE(Put("u", R"({"a":1,"b":{"c":2,"d":3}})"));
  // A member name with a slash is a path below the node: "b/c" changes c to 7 and leaves its
  // sibling d at 3. Naming "b" itself would replace the whole object.
  auto t = At("u").UpdateChildrenAsync(R"({"a":9,"b/c":7,"e":[1]})");
  ASSERT_TRUE(AwaitCloudTask(t));
  ASSERT_FALSE(t.IsFaulted()) << t.Error();
  EXPECT_EQ(Raw("u"), R"({"a":9,"b":{"c":7,"d":3},"e":[1]})");
  // An update needs an object of named members, so a list faults although it is valid JSON.
  auto bad = At("u").UpdateChildrenAsync("[1,2]");
  ASSERT_TRUE(AwaitCloudTask(bad));
  EXPECT_TRUE(bad.IsFaulted());
}

TEST_P(CloudDbConformance, ChildrenComeInKeyOrder) {
  ASSERT_TRUE(Put("k", R"({"b":1,"10":1,"9":1,"a":1,"-1":1,"007":1})"));
  // Whole-number keys come first, by value, so 9 precedes 10. "007" has leading zeros and counts
  // as text, which puts it after the numbers and before "a".
  EXPECT_EQ(Keys(Read("k")), (std::vector<std::string>{"-1", "9", "10", "007", "a", "b"}));
  // Sparse whole-number keys stay an object; dense ones read back as a list.
  ASSERT_TRUE(Put("s", R"({"0":"a","5":"b"})"));
  EXPECT_EQ(Raw("s"), R"({"0":"a","5":"b"})");
  ASSERT_TRUE(Put("d", R"({"0":"a","2":"c","1":"b"})"));
  // The keys 0, 1 and 2 leave no gap, so they read back as a list in index order although they
  // were written as 0, 2, 1.
  EXPECT_EQ(Raw("d"), R"(["a","b","c"])");
}

TEST_P(CloudDbConformance, OrderedQueryGivesTheLastNByChild) {
  ASSERT_TRUE(Put("Rank/P", R"({
    "u1":{"wave":5,"id":"u1"}, "u2":{"wave":12,"id":"u2"}, "u3":{"wave":5,"id":"u3"},
    "u4":{"id":"u4"}, "u5":{"wave":30,"id":"u5"}, "u6":{"wave":"text"}, "u7":{"wave":1}})"));
  // The full order is u4, u7, u1, u3, u2, u5, u6, and the last four start at u3. The cut falls
  // between u1 and u3, which both have wave 5, so only the tie-break by key decides which one
  // stays.
  auto t = At("Rank/P").GetOrderedByChildLastAsync("wave", 4);
  ASSERT_TRUE(AwaitCloudTask(t));
  ASSERT_FALSE(t.IsFaulted()) << t.Error();
  // Missing child first, then numbers by value (ties by key), then texts.
  EXPECT_EQ(Keys(t.Result()), (std::vector<std::string>{"u3", "u2", "u5", "u6"}));
  EXPECT_EQ(t.Result().Key(), "P");

  // A limit above the seven children returns them all, including u4, which has no wave.
  auto all = At("Rank/P").GetOrderedByChildLastAsync("wave", 50);
  ASSERT_TRUE(AwaitCloudTask(all));
  EXPECT_EQ(Keys(all.Result()), (std::vector<std::string>{"u4", "u7", "u1", "u3", "u2", "u5", "u6"}));

  auto none = At("Rank/Empty").GetOrderedByChildLastAsync("wave", 50);
  ASSERT_TRUE(AwaitCloudTask(none));
  ASSERT_FALSE(none.IsFaulted()) << none.Error();
  EXPECT_FALSE(none.Result().Exists());
  EXPECT_EQ(none.Result().ChildrenCount(), 0u);
}

TEST_P(CloudDbConformance, InvalidPathsAndKeysFaultAndWriteNothing) {
  // Covers the characters . # $ [ ] in a key, two control characters, and a byte that is not valid
  // UTF-8. In "x/#" the bad key is the second segment, so each segment has to be checked.
  const std::vector<std::string> hostile = {"a.b",
                                            "x/#",
                                            "$y",
                                            "[z]",
                                            "q]",
                                            "c\x01",
                                            "d\x7f",
                                            "bad\xff"
                                            "utf8"};
  for (const std::string& bad : hostile) {
    auto t = At("Safe/" + bad).SetRawJsonValueAsync("1");
    ASSERT_TRUE(AwaitCloudTask(t)) << bad;
    EXPECT_TRUE(t.IsFaulted()) << bad;
    // Reads are held to the same key rules as writes, here with the bad text at the start of the
    // path.
    auto r = At(bad).GetValueAsync();
    ASSERT_TRUE(AwaitCloudTask(r));
    EXPECT_TRUE(r.IsFaulted()) << bad;
  }
  // One bad key inside the body refuses the whole write. The valid member "ok" must not be stored
  // either, which the last check of this test confirms.
  auto nested = At("Safe").SetRawJsonValueAsync(R"({"ok":1,"no.dot":2})");
  ASSERT_TRUE(AwaitCloudTask(nested));
  EXPECT_TRUE(nested.IsFaulted());
  auto text = At("Safe").SetRawJsonValueAsync("{not json");
  ASSERT_TRUE(AwaitCloudTask(text));
  EXPECT_TRUE(text.IsFaulted());
  EXPECT_FALSE(Read("Safe").Exists());
}

TEST_P(CloudDbConformance, TextIsStoredByteForByte) {
  // The quotes, backslash and SQL fragment would change or break the text if it were pasted
  // unescaped into a statement or a JSON body.
  const std::string hostile = "'); DROP TABLE nodes; -- \\ \" \n \t ü 漢";
  auto t = At("t").SetValueAsync(hostile);
  ASSERT_TRUE(AwaitCloudTask(t));
  ASSERT_FALSE(t.IsFaulted()) << t.Error();
  EXPECT_EQ(Read("t").Value().get<std::string>(), hostile);
  // Spaces and non-ASCII letters are allowed in keys.
  ASSERT_TRUE(Put("k", R"({"spaces and ü":1})"));
  EXPECT_EQ(Keys(Read("k")), std::vector<std::string>{"spaces and ü"});
}

TEST_P(CloudDbConformance, OfflineRequestsFaultUntilOnlineAgain) {
  db->GoOffline();
  EXPECT_FALSE(db->IsOnline());
  auto t = At("o").SetRawJsonValueAsync("1");
  EXPECT_FALSE(t.IsCompleted());  // answered on the main thread, never inside the call
  // The fault arrives while the database is still offline: a request does not wait for the
  // connection to return.
  ASSERT_TRUE(AwaitCloudTask(t));
  EXPECT_TRUE(t.IsFaulted());
  db->GoOnline();
  ASSERT_TRUE(Put("o", "2"));
  EXPECT_EQ(Raw("o"), "2");
}

// A guarded write lands only while the node holds what the versioned read saw; otherwise it
// answers with the node as it is now and that answer's tag lets the next try land.
TEST_P(CloudDbConformance, GuardedWriteLandsOnlyWhileTheNodeIsUnchanged) {
  ASSERT_TRUE(Put("Season/Setup", R"({"week":1,"open":true})"));
  auto read = At("Season/Setup").GetVersionedValueAsync();
  ASSERT_TRUE(AwaitCloudTask(read));
  ASSERT_FALSE(read.IsFaulted()) << read.Error();
  // The version is treated as opaque: it is compared for equality or handed back, never taken
  // apart.
  const std::string first = read.Result().Version();
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(read.Result().Value(), json::parse(R"({"week":1,"open":true})"));

  // Losing the race is a normal answer, not a fault, so callers must look at written to learn
  // whether the value landed.
  auto write = [&](const std::string& text, const std::string& version) {
    auto t = At("Season/Setup").SetRawJsonValueIfUnchangedAsync(text, version);
    EXPECT_TRUE(AwaitCloudTask(t));
    EXPECT_FALSE(t.IsFaulted()) << t.Error();
    return t.Result();
  };
  EXPECT_TRUE(write(R"({"week":2})", first).written);
  EXPECT_EQ(Raw("Season/Setup"), R"({"week":2})");

  // A second writer that read the same version loses, and sees the first writer's value.
  engine::CloudGuardedWrite lost = write(R"({"week":3})", first);
  EXPECT_FALSE(lost.written);
  EXPECT_EQ(lost.current.GetRawJsonValue().value_or(""), R"({"week":2})");
  EXPECT_NE(lost.current.Version(), first);
  EXPECT_EQ(Raw("Season/Setup"), R"({"week":2})");
  // The refused write already brought back the current version, so the retry needs no read in
  // between.
  EXPECT_TRUE(write(R"({"week":3})", lost.current.Version()).written);

  // A plain write in between changes the version too; a guarded removal with a stale tag keeps it.
  auto again = At("Season/Setup").GetVersionedValueAsync();
  ASSERT_TRUE(AwaitCloudTask(again));
  // Writes a child, not the node itself, and must still change the version of the node above it.
  ASSERT_TRUE(Put("Season/Setup/week", "4"));
  auto remove = At("Season/Setup").SetValueIfUnchangedAsync(nullptr, again.Result().Version());
  ASSERT_TRUE(AwaitCloudTask(remove));
  EXPECT_FALSE(remove.Result().written);
  EXPECT_EQ(Raw("Season/Setup"), R"({"week":4})");
}

TEST_P(CloudDbConformance, AMissingNodeHasAVersionToo) {
  auto read = At("Fresh/node").GetVersionedValueAsync();
  ASSERT_TRUE(AwaitCloudTask(read));
  ASSERT_FALSE(read.IsFaulted()) << read.Error();
  EXPECT_FALSE(read.Result().Exists());
  // The version of an absent node makes this a create-only-if-absent write.
  auto create = At("Fresh/node").SetValueIfUnchangedAsync(json{{"n", 1}}, read.Result().Version());
  ASSERT_TRUE(AwaitCloudTask(create));
  EXPECT_TRUE(create.Result().written);
  // Reuses the version from before the creation, so it must lose and leave n at 1.
  auto twice = At("Fresh/node").SetValueIfUnchangedAsync(json{{"n", 2}}, read.Result().Version());
  ASSERT_TRUE(AwaitCloudTask(twice));
  EXPECT_FALSE(twice.Result().written) << "someone created it in between";
  EXPECT_EQ(Raw("Fresh/node"), R"({"n":1})");
}

// Trees deeper than the database's limit are refused whole, before anything walks them.
TEST_P(CloudDbConformance, TooDeepTreesAreRefusedAndWriteNothing) {
  const int kDeep = 100000;
  const std::string deepText = std::string(kDeep, '[') + "1" + std::string(kDeep, ']');
  auto text = At("Deep").SetRawJsonValueAsync(deepText);
  ASSERT_TRUE(AwaitCloudTask(text));
  EXPECT_TRUE(text.IsFaulted());
  // Checking the message shows that the text was refused for its depth and not as malformed JSON.
  EXPECT_NE(text.Error().find("nested deeper"), std::string::npos) << text.Error();

  json value = 1;
  // Each round wraps the value in one more object, going just past the limit. Moving hands the
  // tree over instead of copying it each time.
  for (int i = 0; i < engine::kCloudMaxDepth + 1; ++i) value = json{{"k", std::move(value)}};
  auto plain = At("Deep").SetValueAsync(value);
  ASSERT_TRUE(AwaitCloudTask(plain));
  EXPECT_TRUE(plain.IsFaulted());
  EXPECT_FALSE(Read("Deep").Exists());

  json fits = 1;
  // Two levels fewer than the refused tree, so this one must be stored and read back equal.
  for (int i = 0; i < engine::kCloudMaxDepth - 1; ++i) fits = json{{"k", std::move(fits)}};
  auto ok = At("Deep").SetValueAsync(fits);
  ASSERT_TRUE(AwaitCloudTask(ok));
  EXPECT_FALSE(ok.IsFaulted()) << ok.Error();
  EXPECT_EQ(Read("Deep").Value(), fits);
}

// The parameter doubles as the suffix of the test name, so a failure shows which database it came
// from.
INSTANTIATE_TEST_SUITE_P(BothDatabases, CloudDbConformance, ::testing::Values("local", "rest"),
                         [](const auto& info) { return info.param; });

// ---- What only one of them has ----

class CloudDbRest : public GameFixture {};

TEST_F(CloudDbRest, TokenGoesAsAuthParameterAndIsNeverLogged) {
  std::vector<std::string> lines;
  // The sink writes into a local list, so it is taken off again before that list goes away.
  engine::SetLogSink([&](const std::string& l) { lines.push_back(l); });
  CloudTestServer server(dataDir + "/server.db", kToken);
  engine::Settings::Set("cloud.url", server.BaseUrl());
  engine::Settings::Set("cloud.auth", kToken);
  // Drops any existing default instance, so that the next DefaultInstance() is built from the two
  // settings above.
  CloudDatabase::ResetDefault();
  auto db = CloudDatabase::DefaultInstance();
  auto ok = db->RootReference().Child("a").SetRawJsonValueAsync("1");
  ASSERT_TRUE(AwaitCloudTask(ok));
  EXPECT_FALSE(ok.IsFaulted()) << ok.Error();
  auto reqs = server.Requests();
  ASSERT_FALSE(reqs.empty());
  // In a query, "/" and "+" have to be percent-encoded, as %2F and %2B; an unescaped plus is
  // commonly read as a space.
  EXPECT_NE(reqs.back().find("auth=s3cr3t-Token%2Fwith%2Bchars"), std::string::npos) << reqs.back();

  auto wrong = CloudDatabase::Create(engine::MakeRestCloudBackend(server.BaseUrl(), "other"));
  auto refused = wrong->RootReference().Child("a").GetValueAsync();
  ASSERT_TRUE(AwaitCloudTask(refused));
  EXPECT_TRUE(refused.IsFaulted());
  EXPECT_NE(refused.Error().find("401"), std::string::npos);
  CloudDatabase::ResetDefault();
  engine::SetLogSink(nullptr);
  // Searches for two fragments that percent-encoding leaves alone, so a raw, encoded or partly cut
  // token would be found.
  for (const auto& l : lines) EXPECT_EQ(l.find("s3cr3t"), std::string::npos) << l;
  for (const auto& l : lines) EXPECT_EQ(l.find("Token"), std::string::npos) << l;
}

TEST_F(CloudDbRest, UnusableAddressesAreRefused) {
  // In turn: plain http to a host that is not loopback, a scheme other than http, no scheme at
  // all, and a user name before the host.
  for (std::string url :
       std::vector<std::string>{"http://example.com", "ftp://127.0.0.1", "127.0.0.1:80", "http://user@127.0.0.1"}) {
    auto db = CloudDatabase::Create(engine::MakeRestCloudBackend(url, ""));
    auto check = db->CheckDependenciesAsync();
    ASSERT_TRUE(AwaitCloudTask(check));
    EXPECT_EQ(check.Result(), engine::DependencyStatus::UnavailableInvalid) << url;
    auto t = db->RootReference().Child("a").GetValueAsync();
    ASSERT_TRUE(AwaitCloudTask(t));
    EXPECT_TRUE(t.IsFaulted()) << url;
  }
}

TEST_F(CloudDbRest, NoServerFaultsInsteadOfHanging) {
  int port;
  {
    // Runs only to obtain a port that could be bound. Once the inner scope ends the server is
    // gone, and the request goes to a port it no longer serves.
    CloudTestServer gone(dataDir + "/gone.db", "");
    port = std::stoi(gone.BaseUrl().substr(gone.BaseUrl().rfind(':') + 1));
  }
  auto db = CloudDatabase::Create(engine::MakeRestCloudBackend("http://127.0.0.1:" + std::to_string(port), ""));
  auto t = db->RootReference().Child("a").GetValueAsync();
  // The fault has to arrive within the ten seconds AwaitCloudTask allows by default.
  ASSERT_TRUE(AwaitCloudTask(t));
  EXPECT_TRUE(t.IsFaulted());
}

class CloudDbLocal : public GameFixture {};

TEST_F(CloudDbLocal, DefaultIsTheEmbeddedFileAndSurvivesARestart) {
  CloudDatabase::ResetDefault();
  auto t = CloudDatabase::DefaultInstance()->RootReference().Child("UserBackUp/p9").SetRawJsonValueAsync(R"({"q":1})");
  ASSERT_TRUE(AwaitCloudTask(t));
  ASSERT_FALSE(t.IsFaulted()) << t.Error();
  // Dropped before the restart, so the read below can't be answered from the first instance's
  // memory and must come from the file.
  CloudDatabase::ResetDefault();
  Restart();
  EXPECT_TRUE(std::filesystem::exists(dataDir + "/cloud.db"));
  auto r = CloudDatabase::DefaultInstance()->RootReference().Child("UserBackUp/p9/q").GetValueAsync();
  ASSERT_TRUE(AwaitCloudTask(r));
  EXPECT_EQ(r.Result().GetRawJsonValue().value_or(""), "1");
  CloudDatabase::ResetDefault();
}

TEST_F(CloudDbLocal, DamagedFileIsUnavailableAndKept) {
  // A run of 'x' lacks the header that SQLite files start with, so it can't be opened as a
  // database.
  WriteFile(dataDir + "/bad.db", std::string(4096, 'x'));
  auto db = CloudDatabase::Create(engine::MakeLocalCloudBackend(dataDir + "/bad.db"));
  auto check = db->CheckDependenciesAsync();
  ASSERT_TRUE(AwaitCloudTask(check));
  EXPECT_NE(check.Result(), engine::DependencyStatus::Available);
  auto t = db->RootReference().Child("a").GetValueAsync();
  ASSERT_TRUE(AwaitCloudTask(t));
  EXPECT_TRUE(t.IsFaulted());
  // An unchanged size shows that the file was not replaced by a fresh database.
  EXPECT_EQ(std::filesystem::file_size(dataDir + "/bad.db"), 4096u);
}
