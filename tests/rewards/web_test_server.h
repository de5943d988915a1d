#pragma once
// A small web server on 127.0.0.1 serving files from memory: the maker's web site of the
// more-games tests. One connection at a time, one GET per connection; unknown paths get 404. It
// stops when destroyed or, at the latest, after `maxSeconds`.
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "tests/support/loopback_listener.h"

class WebTestServer {
 public:
  explicit WebTestServer(double maxSeconds = 120);
  ~WebTestServer();
  WebTestServer(const WebTestServer&) = delete;
  WebTestServer& operator=(const WebTestServer&) = delete;

  /// "http://127.0.0.1:<port>"; empty when the server could not start.
  std::string BaseUrl() const;
  /// Serves `body` at `path` ("/moregame.txt") with `status`.
  void Put(const std::string& path, std::string body, int status = 200);
  /// The paths requested so far, in order.
  std::vector<std::string> Requests() const;

 private:
  void Serve(int fd);

  struct File {
    int status = 200;
    std::string body;
  };
  mutable std::mutex mutex;
  std::map<std::string, File> files;
  std::vector<std::string> requests;
  LoopbackListener listener;  // last: its thread stops before the rest goes
};
