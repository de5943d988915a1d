#pragma once
// A small HTTP server on 127.0.0.1 that speaks the realtime-database REST protocol over the
// embedded tree, so the REST client can be tested without a hosted service. One connection at a
// time, one request per connection; it stops when destroyed or, at the latest, after `maxSeconds`.
#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/cloud_db.h"

class CloudTestServer {
 public:
  /// Serves the tree kept in `dbFile`; requests whose `auth` parameter is not `authToken` get 401.
  CloudTestServer(const std::string& dbFile, std::string authToken, double maxSeconds = 120);
  ~CloudTestServer();
  CloudTestServer(const CloudTestServer&) = delete;
  CloudTestServer& operator=(const CloudTestServer&) = delete;

  /// "http://127.0.0.1:<port>"; empty when the server could not start.
  std::string BaseUrl() const;
  /// Method and target of every request served so far ("GET /a/b.json?auth=...").
  std::vector<std::string> Requests() const;

 private:
  void Run(double maxSeconds);
  void Serve(int fd);
  std::string Answer(const std::string& method, const std::string& target, const std::string& body, int& status);

  std::unique_ptr<engine::CloudBackend> tree;
  std::string token;
  int listenFd = -1;
  int port = 0;
  std::atomic<bool> stop{false};
  mutable std::mutex mutex;
  std::vector<std::string> requests;
  std::thread thread;
};
