// Network time against a tiny HTTP server on 127.0.0.1 run by the test: the date header read as
// local and UTC time, and the device clock as the fallback whenever the server cannot answer.
#include "app/services/network_time.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <thread>

#include "app/services/time_in_game.h"
#include "engine/device.h"
#include "engine/log.h"
#include "engine/settings.h"
#include "tests/support/game_fixture.h"

using namespace std::chrono;

namespace {

// Answers every request with a fixed response; stops after `maxRequests` or 5 s without one.
class TinyHttpServer {
 public:
  // The socket is bound and listening before the constructor returns, so a client may connect at
  // once and wait in the queue until the thread accepts it.
  TinyHttpServer(std::string response, int maxRequests) : reply(std::move(response)), left(maxRequests) {
    fd = socket(AF_INET, SOCK_STREAM, 0);
    int one = 1;
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free port, which getsockname then reads back for Url().
    // Tests running side by side therefore do not collide.
    addr.sin_port = 0;
    bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    listen(fd, 4);
    socklen_t len = sizeof addr;
    getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    port = ntohs(addr.sin_port);
    // Started last, because the thread uses the descriptor that the lines above set up.
    worker = std::thread([this] { Serve(); });
  }
  ~TinyHttpServer() {
    // The order matters: the flag ends the loop at its next turn, join waits for that, and only
    // then is the descriptor closed, as the thread would otherwise still be polling it.
    stop = true;
    worker.join();
    close(fd);
  }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port) + "/"; }
  // Atomic because the serving thread counts while the test thread reads.
  std::atomic<int> served{0};

 private:
  void Serve() {
    while (!stop && left > 0) {
      pollfd p{fd, POLLIN, 0};
      // Waiting in slices of 100 ms instead of blocking in accept lets the loop notice the stop
      // flag.
      int ready = poll(&p, 1, 100);
      if (ready <= 0) {
        // The quiet slices add up over the server's whole life, and the 51st ends the thread.
        if (++idleTicks > 50) return;
        continue;
      }
      int client = accept(fd, nullptr, nullptr);
      if (client < 0) continue;
      ReadRequest(client);
      ++served;  // before the answer: the client may read it and check the count at once
      --left;
      // MSG_NOSIGNAL turns a client that has already hung up into an error return; otherwise
      // SIGPIPE could end the whole test program.
      send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
      close(client);
    }
  }
  // Reads up to the blank line that ends the headers. Closing a socket with unread input can reset
  // the connection and lose the reply. On a time-out or a closed connection it just returns, and
  // the reply is sent all the same.
  static void ReadRequest(int client) {
    std::string req;
    char buf[1024];
    // The search runs over everything received so far, since the four end characters may be split
    // between two reads.
    while (req.find("\r\n\r\n") == std::string::npos) {
      pollfd p{client, POLLIN, 0};
      if (poll(&p, 1, 1000) <= 0) return;
      ssize_t n = recv(client, buf, sizeof buf, 0);
      if (n <= 0) return;
      req.append(buf, static_cast<size_t>(n));
    }
  }
  std::string reply;
  int left;
  int idleTicks = 0;
  int fd = -1;
  int port = 0;
  std::atomic<bool> stop{false};
  std::thread worker;
};

// A date line must bring its own line end; an empty string leaves the header out altogether.
std::string Response(const std::string& dateLine) {
  return "HTTP/1.1 200 OK\r\n" + dateLine + "Content-Length: 0\r\nConnection: close\r\n\r\n";
}

sys_seconds Utc(int y, unsigned mo, unsigned d, int h, int mi, int s) {
  return sys_days{year(y) / month(mo) / day(d)} + hours(h) + minutes(mi) + seconds(s);
}

class NetworkTimeTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    // POSIX counts offsets westward, so the minus sign means east of Greenwich.
    UseTimeZone("ICT-7");  // UTC+7 in POSIX form
    engine::SetLogSink([](const std::string&) {});
  }
  void TearDown() override {
    // An empty function puts the real clock back, and the empty sink below does the same for the
    // log.
    DeviceClock::Set({});
    engine::SetLogSink({});
    GameFixture::TearDown();
  }
  // A port nothing listens on: connections are refused at once.
  static std::string ClosedUrl() {
    int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    getsockname(s, reinterpret_cast<sockaddr*>(&addr), &len);
    // The port was bound but never listened on. Once it is closed the number belongs to nobody, so
    // a connection there fails quickly instead of timing out.
    close(s);
    return "http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port)) + "/";
  }
};

TEST_F(NetworkTimeTest, TheDateHeaderReadsAsLocalAndUtcTime) {
  // Three requests, one for each read below. The count checked at the end shows that no read is
  // answered from a stored value.
  TinyHttpServer server(Response("Date: Sun, 06 Nov 1994 08:49:37 GMT\r\n"), 3);
  engine::Settings::Set("time.url", server.Url());
  // Value() uses a local clock type that does not compare with UTC directly, so the plain
  // durations are compared: 08:49:37 plus 7 hours is 15:49:37.
  EXPECT_EQ(TimeOnline::Value().time_since_epoch(), Utc(1994, 11, 6, 15, 49, 37).time_since_epoch());
  EXPECT_EQ(TimeOnline::UTCValue(), Utc(1994, 11, 6, 8, 49, 37));
  // A device clock a day ahead does not move the network time.
  DeviceClock::Set([] { return system_clock::now() + hours(24); });
  EXPECT_EQ(TimeOnline::UTCValue(), Utc(1994, 11, 6, 8, 49, 37));
  EXPECT_EQ(server.served, 3);
}

TEST_F(NetworkTimeTest, WithoutAnAnswerTheDeviceClockAnswers) {
  const sys_seconds device = Utc(2024, 3, 5, 1, 2, 3);
  // The extra 400 ms must not show: the fallback answers in whole seconds, just as the date header
  // does.
  DeviceClock::Set([device] { return system_clock::time_point(device) + milliseconds(400); });
  struct Case {
    const char* what;
    std::string reply;  // empty: no server at all
    bool reachable;
  };
  const Case cases[] = {
      {"the network switched off", Response("Date: Sun, 06 Nov 1994 08:49:37 GMT\r\n"), false},
      {"nothing listening", "", true},
      {"no date header", Response(""), true},
      {"a date in another form", Response("Date: Sunday, 06-Nov-94 08:49:37 GMT\r\n"), true},
      {"not HTTP at all", "garbage\r\n\r\n", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::Device::SetNetworkReachable(c.reachable);
    std::unique_ptr<TinyHttpServer> server;
    // Two requests, for the UTC and the local read. In the first row the server would answer
    // correctly, so only the network switch can bring out the device time there.
    if (!c.reply.empty()) server = std::make_unique<TinyHttpServer>(c.reply, 2);
    engine::Settings::Set("time.url", server ? server->Url() : ClosedUrl());
    auto started = steady_clock::now();
    EXPECT_EQ(TimeOnline::UTCValue(), device);
    EXPECT_EQ(TimeOnline::Value().time_since_epoch(), (device + hours(7)).time_since_epoch());
    // Bounded by the request's time-out (checked loosely; speed belongs to benchmarks).
    EXPECT_LT(steady_clock::now() - started, milliseconds(4 * TimeOnline::kTimeoutMs));
  }
}

TEST_F(NetworkTimeTest, OnlyTheExactHttpDateFormParses) {
  struct Case {
    const char* text;
    bool ok;
  };
  const Case cases[] = {
      {"Sun, 06 Nov 1994 08:49:37 GMT", true},  {"Thu, 29 Feb 2024 23:59:59 GMT", true},
      {"Mon, 06 Nov 1994 08:49:37 GMT", false},  // the day name does not match the date
      {"Sun, 6 Nov 1994 08:49:37 GMT", false},  {"Sun, 06 nov 1994 08:49:37 GMT", false},
      {"Sun, 06 Nov 1994 08:49:37 UTC", false}, {"Thu, 30 Feb 2024 00:00:00 GMT", false},
      {"Sun, 06 Nov 1994 24:00:00 GMT", false}, {"", false},
  };
  // Each refused text breaks one rule: the weekday, the two-digit day, the case of the month, the
  // zone name, a day that exists, an hour below 24, or being there at all.
  for (const Case& c : cases) EXPECT_EQ(TimeOnline::ParseHttpDate(c.text).has_value(), c.ok) << c.text;
  EXPECT_EQ(*TimeOnline::ParseHttpDate("Thu, 29 Feb 2024 23:59:59 GMT"), Utc(2024, 2, 29, 23, 59, 59));
}

TEST_F(NetworkTimeTest, TheThreadedReadCallsBackWithLocalFields) {
  TinyHttpServer server(Response("Date: Sun, 06 Nov 1994 08:49:37 GMT\r\n"), 1);
  engine::Settings::Set("time.url", server.Url());
  // Set last in the callback. Seeing it true guarantees that the writes to got and callee are
  // complete and may be read here without a lock.
  std::atomic<bool> done{false};
  IntityTime got;
  std::thread::id caller = std::this_thread::get_id(), callee;
  TimeInGame::GetTimeNowFromGoogle([&](IntityTime t) {
    got = t;
    callee = std::this_thread::get_id();
    done = true;
  });
  // A generous bound: on a busy machine the reading thread may wait long for a processor.
  for (int i = 0; i < 3000 && !done; ++i) std::this_thread::sleep_for(milliseconds(10));
  ASSERT_TRUE(done);
  EXPECT_NE(callee, caller);
  EXPECT_EQ(got, IntityTime(1994, 11, 6, 15, 49, 37));

  // Without a network no thread is involved: the callback runs before the call returns, on the
  // caller's own thread and with a zero time. A plain bool is therefore enough.
  engine::Device::SetNetworkReachable(false);
  bool called = false;
  TimeInGame::GetTimeNowFromGoogle([&](IntityTime t) {
    called = true;
    EXPECT_EQ(std::this_thread::get_id(), caller);
    EXPECT_TRUE(TimeInGame::IsTimeZero(t));
  });
  EXPECT_TRUE(called);
}

}  // namespace
