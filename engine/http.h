#pragma once
// HTTP on libcurl: a blocking call for short waits and worker threads (the network-time helper,
// the cloud database's worker), and an asynchronous call whose transfer runs on the HTTP worker
// and whose answer is handed to the main thread.
//
// Never put secrets in log lines: a URL may carry an auth token, so only its scheme and host
// (SafeOrigin) are ever logged, and text from a server goes through SafeText first.
#include <atomic>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/handle.h"

namespace engine {

struct HttpResponse {
  bool ok = false;         // the transfer completed (any status)
  long status = 0;         // HTTP status, 0 when no answer
  std::string body;        // response bytes
  std::string error;       // transport error text when !ok ("cancelled", "the answer is larger than ...")
  bool cancelled = false;  // ended by Cancel or by Shutdown
  bool tooLarge = false;   // the body passed the request's cap
  std::map<std::string, std::string> headers;  // names in lower case; the last value wins
  /// The header's value ("" when absent); the name is matched without regard to case.
  std::string Header(const std::string& name) const;
};

/// How long a transfer may take and how much it may bring. Read from the settings on the main
/// thread (FromSettings) and carried by each request, so workers never read the settings.
struct HttpLimits {
  static constexpr long kDefaultTimeoutMs = 5000;
  static constexpr long kDefaultConnectTimeoutMs = 3000;
  static constexpr size_t kDefaultMaxBodyBytes = 16u << 20;

  long timeoutMs = kDefaultTimeoutMs;
  long connectTimeoutMs = kDefaultConnectTimeoutMs;
  size_t maxBodyBytes = kDefaultMaxBodyBytes;

  /// "http.timeout_ms", "http.connect_timeout_ms" and "http.max_body_bytes"; a missing, zero or
  /// negative value keeps the default. Main thread only.
  static HttpLimits FromSettings();
};

/// Set to abort a transfer from another thread; shared by the request and whoever may cancel it.
using HttpCancelFlag = std::shared_ptr<std::atomic<bool>>;

struct HttpRequest {
  std::string method = "GET";  // GET, PUT, PATCH, POST, DELETE
  std::string url;
  std::string body;
  std::string contentType = "application/json";
  /// Extra header lines ("If-Match: abc"). Lines holding a line break are dropped.
  std::vector<std::string> headers;
  long timeoutMs = HttpLimits::kDefaultTimeoutMs;
  long connectTimeoutMs = HttpLimits::kDefaultConnectTimeoutMs;
  /// A longer body ends the transfer with tooLarge set.
  size_t maxBodyBytes = HttpLimits::kDefaultMaxBodyBytes;
  /// When set and true, the transfer stops within about 0.1 s with cancelled set.
  HttpCancelFlag cancel;

  void Apply(const HttpLimits& limits);
};

/// An asynchronous call's handle; copies share it. Read on the main thread.
class HttpCall {
 public:
  HttpCall() = default;
  /// True once the answer has reached the main thread (also after a cancel).
  bool IsDone() const;
  /// The answer once done; an empty, failed one before.
  const HttpResponse& Response() const;
  /// Bytes of the body received so far, and the announced total (0 while unknown).
  size_t BytesReceived() const;
  size_t BytesExpected() const;
  /// Received / expected, 0 to 1; 0 while the total is unknown, 1 once done.
  float Progress() const;
  /// Stops the transfer (or drops it while it waits for the worker). It is still answered, with
  /// cancelled set, unless its owner has gone.
  void Cancel() const;

  struct State;

 private:
  friend class Http;
  std::shared_ptr<State> state;
};

class Http {
 public:
  Http() = delete;

  /// Runs the request on the calling thread and returns its answer.
  static HttpResponse Send(const HttpRequest& request);
  /// A GET with the default limits and `timeoutMs`.
  static HttpResponse Get(const std::string& url, long timeoutMs = HttpLimits::kDefaultTimeoutMs);

  /// Queues the request for the HTTP worker (requests run one after another, in order) and
  /// returns at once. `onDone` runs on the main thread with the answer, unless `owner` is given
  /// and has been destroyed by then. Main thread only.
  static HttpCall SendAsync(HttpRequest request, std::function<void(const HttpResponse&)> onDone = {},
                            const Object* owner = nullptr);

  /// Cancels every queued and running asynchronous call (they are never answered), aborts every
  /// blocking transfer still running on other threads, joins the HTTP worker and releases
  /// libcurl. Run at exit, after the cloud database has shut down; HTTP works again afterwards.
  static void Shutdown();

  /// Percent-encodes a query or path component.
  static std::string Escape(const std::string& text);
  /// "scheme://host" of a URL, safe to log.
  static std::string SafeOrigin(const std::string& url);
  /// Text from a server made safe to log or show: every `secret` (non-empty ones) and every query
  /// string ("?..." up to a space or quote) replaced by "<hidden>", control characters written as
  /// "\n", "\r", "\t" or "\xNN", and the whole cut to `maxLength` bytes ("..." added).
  static std::string SafeText(const std::string& text, const std::vector<std::string>& secrets = {},
                              size_t maxLength = 300);
};

}  // namespace engine
