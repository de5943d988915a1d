#pragma once
// A small blocking HTTP client on libcurl. Call it from a worker thread unless the wait is short
// (every request has a time-out). Never put secrets in log lines: the URL may carry an auth token,
// so only the scheme and host are ever logged.
#include <map>
#include <string>

namespace engine {

struct HttpResponse {
  bool ok = false;         // the transfer completed (any status)
  long status = 0;         // HTTP status, 0 when no answer
  std::string body;        // response bytes
  std::string error;       // transport error text when !ok
  std::map<std::string, std::string> headers;  // names in lower case; the last value wins
  /// The header's value ("" when absent); the name is matched without regard to case.
  std::string Header(const std::string& name) const;
};

struct HttpRequest {
  std::string method = "GET";  // GET, PUT, PATCH, POST, DELETE
  std::string url;
  std::string body;
  std::string contentType = "application/json";
  long timeoutMs = 5000;
  long connectTimeoutMs = 3000;
};

class Http {
 public:
  static HttpResponse Send(const HttpRequest& request);
  static HttpResponse Get(const std::string& url, long timeoutMs = 5000);
  /// Percent-encodes a query or path component.
  static std::string Escape(const std::string& text);
  /// "scheme://host" of a URL, safe to log.
  static std::string SafeOrigin(const std::string& url);
};

}  // namespace engine
