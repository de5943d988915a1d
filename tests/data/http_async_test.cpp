// Asynchronous HTTP: answers handed to the main thread at a frame, progress, cancelling, owners
// that have gone, time-outs from the settings, and the shutdown at exit. The loopback cloud
// server stands in for any web server.
#include <chrono>
#include <thread>

#include "engine/http.h"
#include "engine/settings.h"
#include "engine/world.h"
#include "tests/support/cloud_test_server.h"
#include "tests/support/game_fixture.h"

using engine::Http;
using engine::HttpCall;
using engine::HttpRequest;
using engine::HttpResponse;

namespace {

// Gives each test its own CloudTestServer with its database file in dataDir. An empty base URL
// ends SetUp with a fatal failure, so no request is built on it.
class HttpAsyncTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    server = std::make_unique<CloudTestServer>(dataDir + "/server.db", "");
    ASSERT_FALSE(server->BaseUrl().empty());
  }
  void TearDown() override {
    // The server goes before the base teardown, the reverse of SetUp, because its database file
    // lies in the fixture's dataDir.
    server.reset();
    GameFixture::TearDown();
  }
  // Builds a request without sending it: "list" becomes the base URL plus "/list.json". The
  // address is read from the current server on every call, so replacing the server redirects later
  // requests.
  HttpRequest Get(const std::string& path) {
    HttpRequest r;
    r.url = server->BaseUrl() + "/" + path + ".json";
    return r;
  }
  // Frames until the call is done, at most `seconds` of wall time.
  static bool Await(const HttpCall& call, double seconds = 10) {
    // The loop has to run frames, since a finished answer is handed over in a frame and sleeping
    // alone would never complete the call. The steady clock keeps the limit independent of changes
    // to the system time.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!call.IsDone() && std::chrono::steady_clock::now() < deadline) {
      engine::World::Get().Frame();
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return call.IsDone();
  }
  std::unique_ptr<CloudTestServer> server;
};

TEST_F(HttpAsyncTest, TheAnswerReachesTheMainThreadAtAFrameWithItsProgress) {
  HttpRequest put = Get("list");
  put.method = "PUT";
  put.body = R"({"title":"Game","imageUrl":"https://example.com/a.png"})";
  ASSERT_TRUE(Http::Send(put).ok);

  int calls = 0;
  std::string body;
  HttpCall call = Http::SendAsync(Get("list"), [&](const HttpResponse& r) {
    ++calls;
    body = r.body;
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(200));  // the worker has the answer by now
  EXPECT_FALSE(call.IsDone()) << "answered only in a frame";
  EXPECT_EQ(calls, 0);
  ASSERT_TRUE(Await(call));
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(call.Response().ok);
  EXPECT_EQ(call.Response().status, 200);
  // The keys come back in another order than they were sent, so the expected text is the server's
  // own rendering of the record, not the bytes of the PUT.
  EXPECT_EQ(body, R"({"imageUrl":"https://example.com/a.png","title":"Game"})");
  EXPECT_EQ(call.BytesReceived(), body.size());
  EXPECT_EQ(call.BytesExpected(), body.size());
  EXPECT_FLOAT_EQ(call.Progress(), 1);
  RunFrames(3);
  EXPECT_EQ(calls, 1) << "answered once";
}

TEST_F(HttpAsyncTest, ACancelledCallIsAnsweredCancelledUnlessItsOwnerHasGone) {
  // With the server stalled, neither call can finish by itself before it is cancelled.
  server->Stall();
  engine::GameObject* owner = engine::World::Get().CreateObject("MoreGameBoard");
  int ownerCalls = 0, freeCalls = 0;
  HttpCall owned = Http::SendAsync(
      Get("a"), [&](const HttpResponse&) { ++ownerCalls; }, owner);
  HttpCall free = Http::SendAsync(Get("b"), [&](const HttpResponse&) { ++freeCalls; });
  engine::Destroy(owner);
  RunFrames(1);
  owned.Cancel();
  free.Cancel();
  // Three seconds is less than the 5 s default time-out, so a cancel that merely waited for the
  // time-out would fail here.
  ASSERT_TRUE(Await(owned, 3));
  ASSERT_TRUE(Await(free, 3));
  // The handle still reaches its done state and carries a response, although the callback was
  // dropped along with its owner.
  EXPECT_TRUE(owned.Response().cancelled);
  EXPECT_FALSE(owned.Response().ok);
  EXPECT_EQ(ownerCalls, 0);
  EXPECT_EQ(freeCalls, 1);
  EXPECT_EQ(free.Response().error, "cancelled");
}

TEST_F(HttpAsyncTest, TimeOutsComeFromTheSettings) {
  engine::Settings::Set("http.timeout_ms", "300");
  engine::Settings::Set("http.connect_timeout_ms", "200");
  const engine::HttpLimits limits = engine::HttpLimits::FromSettings();
  EXPECT_EQ(limits.timeoutMs, 300);
  EXPECT_EQ(limits.connectTimeoutMs, 200);
  server->Stall();
  HttpRequest r = Get("slow");
  // The request takes its limits from Apply; they must be set before SendAsync.
  r.Apply(limits);
  HttpCall call = Http::SendAsync(r);
  ASSERT_TRUE(Await(call, 4)) << "the 5 s default would still be waiting";
  EXPECT_FALSE(call.Response().ok);
  EXPECT_FALSE(call.Response().cancelled);
  // Leaving out the first letter accepts both "Timeout" and "timeout".
  EXPECT_NE(call.Response().error.find("imeout"), std::string::npos) << call.Response().error;
}

TEST_F(HttpAsyncTest, ABodyOverTheCapFailsClearly) {
  server->AnswerWith(200, std::string(200000, 'z'));
  HttpRequest r = Get("big");
  r.maxBodyBytes = 100000;
  HttpCall call = Http::SendAsync(r);
  ASSERT_TRUE(Await(call));
  EXPECT_FALSE(call.Response().ok);
  EXPECT_TRUE(call.Response().tooLarge);
  EXPECT_TRUE(call.Response().body.empty()) << "nothing half-read is handed on";
  EXPECT_EQ(call.Response().error, "the answer is larger than 100000 bytes");
}

// At exit every call still queued or running is dropped unanswered; HTTP works again afterwards
// (tests run many games in one process).
TEST_F(HttpAsyncTest, ShutdownDropsEveryCallAndHttpStartsAgainLater) {
  server->Stall();
  std::vector<HttpCall> calls;
  for (int i = 0; i < 3; ++i) calls.push_back(Http::SendAsync(Get("p" + std::to_string(i))));
  // The pause gives the calls time to get under way, so Shutdown meets work in progress.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  Http::Shutdown();
  RunFrames(5);
  // A dropped call never becomes done, so code that waits on its handle needs a limit of its own,
  // as Await has.
  for (const HttpCall& c : calls) EXPECT_FALSE(c.IsDone());
  server.reset();
  server = std::make_unique<CloudTestServer>(dataDir + "/server2.db", "");
  HttpCall after = Http::SendAsync(Get("x"));
  ASSERT_TRUE(Await(after));
  EXPECT_TRUE(after.Response().ok);
  // The second server starts on a new database file, where "x" has no record, and a missing record
  // reads as the JSON text null.
  EXPECT_EQ(after.Response().body, "null");
}

}  // namespace
