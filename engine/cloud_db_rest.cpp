// The REST client of a hosted realtime database: the JSON tree protocol over HTTPS.
//
//   GET    <base>/<path>.json[?orderBy="<child>"&limitToLast=N]   read a node or a query
//   PUT    <base>/<path>.json   body: the new value                 replace a node
//   PATCH  <base>/<path>.json   body: an object of members           replace some members
//   DELETE <base>/<path>.json                                        remove a node
//
// The auth token travels as the `auth` query parameter. URLs therefore hold a secret: they are never
// logged and never put in an error text; only the scheme and host (Http::SafeOrigin) may be logged,
// and the server's own error text passes Http::SafeText (token and query strings hidden, control
// characters escaped) before it becomes part of an error.
//
// Versioned reads ask for the node's entity tag ("X-Firebase-ETag: true", answered in "ETag");
// a guarded write sends it back as "if-match", and a server whose node has changed answers 412
// with the node's current value and tag.
#include <algorithm>
#include <cctype>

#include "engine/cloud_db.h"
#include "engine/http.h"
#include "engine/log.h"

namespace engine {

namespace {

using nlohmann::json;

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// Plain HTTP would carry the token in the clear, so it is accepted only on this machine.
bool UsableAddress(const std::string& base) {
  const std::string lower = Lower(base);
  std::string rest;
  if (lower.rfind("https://", 0) == 0) {
    rest = lower.substr(8);
  } else if (lower.rfind("http://", 0) == 0) {
    rest = lower.substr(7);
    std::string host = rest.substr(0, rest.find_first_of("/?#"));
    if (host.find('@') != std::string::npos) return false;
    bool loopback = host == "localhost" || host.rfind("localhost:", 0) == 0 || host == "127.0.0.1" ||
                    host.rfind("127.0.0.1:", 0) == 0 || host.rfind("[::1]", 0) == 0;
    if (!loopback) return false;
  } else {
    return false;
  }
  std::string host = rest.substr(0, rest.find_first_of("/?#"));
  return !host.empty() && rest.find_first_of("?#") == std::string::npos;
}

constexpr long kPreconditionFailed = 412;

class RestBackend final : public CloudBackend {
 public:
  RestBackend(std::string baseUrl, std::string token, const HttpLimits& l)
      : base(std::move(baseUrl)), auth(std::move(token)), limits(l) {
    while (!base.empty() && base.back() == '/') base.pop_back();
  }

  void Cancel() override { *cancel = true; }

  DependencyStatus Check() override {
    if (UsableAddress(base)) return DependencyStatus::Available;
    Log("cloud database: the address " + Http::SafeOrigin(base) + " is not usable (https, or http on this machine)");
    return DependencyStatus::UnavailableInvalid;
  }

  CloudResult Set(const std::string& path, const json& value) override {
    if (value.is_null()) return Send("DELETE", path, "", "");
    return Send("PUT", path, "", CloudDump(value));
  }

  CloudResult Update(const std::string& path, const json& changes) override {
    if (!changes.is_object()) return CloudResult::Fail("an update needs a JSON object");
    return Send("PATCH", path, "", CloudDump(changes));
  }

  CloudResult Get(const std::string& path) override { return Send("GET", path, "", ""); }

  CloudResult GetVersioned(const std::string& path) override {
    HttpResponse res;
    CloudResult r = Send("GET", path, "", "", {"X-Firebase-ETag: true"}, &res);
    if (!r.ok) return r;
    r.version = res.Header("etag");
    if (r.version.empty()) return CloudResult::Fail("the database gives no version tags");
    return r;
  }

  CloudResult SetIfVersion(const std::string& path, const json& value, const std::string& version) override {
    if (version.empty() || version.find_first_of("\r\n") != std::string::npos)
      return CloudResult::Fail("not a version tag");
    HttpResponse res;
    const std::string method = value.is_null() ? "DELETE" : "PUT";
    CloudResult r = Send(method, path, "", value.is_null() ? "" : CloudDump(value), {"if-match: " + version}, &res);
    if (res.status == kPreconditionFailed) {
      std::string error;
      r = CloudResult::Ok(res.body.empty() ? json(nullptr) : CloudParse(res.body, error));
      if (r.value.is_discarded()) return CloudResult::Fail("the database's answer is not usable: " + error);
      r.conflict = true;
    }
    if (r.ok) r.version = res.Header("etag");
    return r;
  }

  CloudResult QueryLast(const std::string& path, const std::string& child, int limit) override {
    std::string query =
        "orderBy=" + Http::Escape("\"" + CloudPath::Normalize(child) + "\"") + "&limitToLast=" + std::to_string(limit);
    CloudResult r = Send("GET", path, query, "");
    if (r.ok && r.value.is_null()) r.value = json::object();
    return r;
  }

 private:
  std::string Url(const std::string& path, const std::string& query) const {
    std::string url = base + "/";
    bool first = true;
    for (const auto& seg : CloudPath::Segments(path)) {
      if (!first) url += "/";
      url += Http::Escape(seg);
      first = false;
    }
    url += ".json";
    std::string params = query;
    if (!auth.empty()) params += (params.empty() ? "" : "&") + std::string("auth=") + Http::Escape(auth);
    if (!params.empty()) url += "?" + params;
    return url;
  }

  // One request. `out`, when given, receives the raw answer (status, headers, body); a 412 comes
  // back to the caller as a failure with `out->status` set, for the guarded write to read.
  CloudResult Send(const std::string& method, const std::string& path, const std::string& query,
                   const std::string& body, std::vector<std::string> headers = {}, HttpResponse* out = nullptr) {
    if (!UsableAddress(base)) return CloudResult::Fail("the database address is not usable");
    if (*cancel) return CloudResult::Fail("cancelled");
    HttpRequest req;
    req.Apply(limits);
    req.method = method;
    req.url = Url(path, query);
    req.body = body;
    req.headers = std::move(headers);
    req.cancel = cancel;
    HttpResponse res = Http::Send(req);
    CloudResult r = Read(method, res);
    if (out) *out = std::move(res);
    return r;
  }

  CloudResult Read(const std::string& method, HttpResponse& res) const {
    if (!res.ok) return CloudResult::Fail("no answer from the database: " + res.error);
    if (res.status < 200 || res.status > 299) return CloudResult::Fail(ServerError(res));
    std::string error;
    json answer = res.body.empty() ? json(nullptr) : CloudParse(res.body, error);
    if (answer.is_discarded()) return CloudResult::Fail("the database's answer is not usable: " + error);
    return CloudResult::Ok(method == "GET" ? std::move(answer) : json(nullptr));
  }

  // "HTTP 401: <the server's text>", with the text made safe: servers echo the request's URL.
  std::string ServerError(const HttpResponse& res) const {
    std::string why = "HTTP " + std::to_string(res.status);
    std::string error;
    json answer = res.body.empty() ? json(nullptr) : CloudParse(res.body, error);
    if (answer.is_object() && answer.contains("error") && answer["error"].is_string())
      why += ": " + Http::SafeText(answer["error"].get<std::string>(), {auth});
    return why;
  }

  std::string base;
  std::string auth;
  HttpLimits limits;
  HttpCancelFlag cancel = std::make_shared<std::atomic<bool>>(false);
};

}  // namespace

std::unique_ptr<CloudBackend> MakeRestCloudBackend(const std::string& baseUrl, const std::string& authToken,
                                                   const HttpLimits& limits) {
  return std::make_unique<RestBackend>(baseUrl, authToken, limits);
}

}  // namespace engine
