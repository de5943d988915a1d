#pragma once
// A small HTTP server on 127.0.0.1 that speaks the realtime-database REST protocol over the
// embedded tree, so the REST client can be tested without a hosted service. One connection at a
// time, one request per connection; it stops when destroyed or, at the latest, after `maxSeconds`.
// It also speaks the protocol's entity tags: a read asked with "X-Firebase-ETag: true" gets an
// "ETag", and a write with "if-match" is made only while the node's tag is still that one (else
// 412 with the node's current value and tag).
#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/cloud_db.h"
#include "tests/support/loopback_listener.h"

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

  /// A hostile or broken server: every answer is replaced by `status` with the raw `body`, sent
  /// in one piece, or endlessly repeated when `endless` (a chunked body that never ends).
  void AnswerWith(int status, std::string body, bool endless = false);
  /// Accept connections but never answer (a server that hangs).
  void Stall();
  /// Writes (PUT, PATCH, DELETE) at `path` or below it are refused with 403, as a database whose
  /// rules forbid them; reads still answer. An empty path refuses nothing.
  void RefuseWritesAt(const std::string& path);

  /// What a request carries that the answer depends on.
  struct Request {
    std::string method, target, body;
    bool wantsTag = false;  // X-Firebase-ETag: true
    std::string ifMatch;    // if-match header, "" when absent
  };
  /// The answer to one request: status, body and the entity tag to send ("" for none).
  struct Reply {
    int status = 400;
    std::string body;
    std::string tag;
  };

 private:
  void Serve(int fd);
  Reply Answer(const Request& request);
  bool Refused(const std::string& path) const;
  void SendCanned(int fd);

  std::unique_ptr<engine::CloudBackend> tree;
  std::string token;
  mutable std::mutex mutex;
  std::vector<std::string> requests;
  int cannedStatus = 0;  // 0: answer from the tree
  std::string cannedBody;
  bool cannedEndless = false;
  std::atomic<bool> stall{false};
  std::string refusedPath;    // under mutex
  LoopbackListener listener;  // last: its thread stops before the rest goes
};
