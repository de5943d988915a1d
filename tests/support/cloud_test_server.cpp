/*
 * Turns HTTP requests from loopback sockets into operations on a local tree and sends the results
 * back as JSON. Serve runs on the listener's thread for each connection: it parses one request,
 * logs it, then stalls, sends the canned answer or asks Answer, in that order of precedence.
 * Answer checks the token, the path and the refused path before it touches the tree. Tests change
 * the canned answer and the refused path while the server runs, so these and the request log are
 * kept under the mutex, while the stall flag is atomic.
 */
#include "tests/support/cloud_test_server.h"

#include <sys/socket.h>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <thread>

namespace {

using nlohmann::json;

// A '%' counts only with two hex digits after it, otherwise it is copied as it is: "a%2Fb" gives
// "a/b", "50%" stays "50%". A '+' is not turned into a space.
std::string Decode(const std::string& s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '%' && i + 2 < s.size() && std::isxdigit(static_cast<unsigned char>(s[i + 1])) &&
        std::isxdigit(static_cast<unsigned char>(s[i + 2]))) {
      out += static_cast<char>(std::strtol(s.substr(i + 1, 2).c_str(), nullptr, 16));
      i += 2;
    } else {
      out += s[i];
    }
  }
  return out;
}

// Splits before decoding, so an encoded '&' or '=' stays inside its value. A piece without '=' is
// dropped and a repeated name keeps its last value: "a=1&b&a=2" gives only a = "2".
std::map<std::string, std::string> Params(const std::string& query) {
  std::map<std::string, std::string> out;
  size_t start = 0;
  while (start < query.size()) {
    size_t end = query.find('&', start);
    if (end == std::string::npos) end = query.size();
    std::string pair = query.substr(start, end - start);
    size_t eq = pair.find('=');
    if (eq != std::string::npos) out[Decode(pair.substr(0, eq))] = Decode(pair.substr(eq + 1));
    start = end + 1;
  }
  return out;
}

std::string Error(const std::string& text) { return json{{"error", text}}.dump(); }

std::string Trim(const std::string& s) {
  const size_t b = s.find_first_not_of(" \t");
  const size_t e = s.find_last_not_of(" \t");
  return b == std::string::npos ? "" : s.substr(b, e - b + 1);
}

}  // namespace

// The listener starts its thread while it is constructed, so Serve may run before this constructor
// returns; as the last member it finds the tree, token and mutex ready.
CloudTestServer::CloudTestServer(const std::string& dbFile, std::string authToken, double maxSeconds)
    : tree(engine::MakeLocalCloudBackend(dbFile)),
      token(std::move(authToken)),
      listener([this](int fd) { Serve(fd); }, maxSeconds) {}

CloudTestServer::~CloudTestServer() = default;

std::string CloudTestServer::BaseUrl() const { return listener.BaseUrl(); }

std::vector<std::string> CloudTestServer::Requests() const {
  std::lock_guard<std::mutex> lock(mutex);
  return requests;
}

void CloudTestServer::AnswerWith(int status, std::string body, bool endless) {
  std::lock_guard<std::mutex> lock(mutex);
  cannedStatus = status;
  cannedBody = std::move(body);
  cannedEndless = endless;
}

void CloudTestServer::Stall() { stall = true; }

void CloudTestServer::SendCanned(int fd) {
  std::string status, body;
  bool endless;
  {
    // The canned answer is copied under the lock and sent without it, so an endless send does not
    // block AnswerWith or Requests.
    std::lock_guard<std::mutex> lock(mutex);
    status = std::to_string(cannedStatus);
    body = cannedBody;
    endless = cannedEndless;
  }
  if (!endless) {
    std::string response = "HTTP/1.1 " + status +
                           " X\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) +
                           "\r\nConnection: close\r\n\r\n" + body;
    ::send(fd, response.data(), response.size(), MSG_NOSIGNAL);
    return;
  }
  std::string head = "HTTP/1.1 " + status + " X\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n";
  ::send(fd, head.data(), head.size(), MSG_NOSIGNAL);
  char size[32];
  // A chunk starts with its length in hex: a body of 26 bytes gives "1a".
  std::snprintf(size, sizeof size, "%zx\r\n", body.size());
  const std::string chunk = size + body + "\r\n";
  // Ends when the client hangs up, since MSG_NOSIGNAL makes that a failed send instead of a
  // SIGPIPE, or when the listener is stopping.
  while (!listener.Stopping() && ::send(fd, chunk.data(), chunk.size(), MSG_NOSIGNAL) > 0) {
  }
}

void CloudTestServer::Serve(int fd) {
  std::string data;
  char buf[4096];
  size_t headerEnd;
  // The headers may arrive in several pieces, so the search for the blank line is repeated after
  // each one. A closed connection, a time-out or more than 1 MiB without that line ends the
  // request unanswered and unlogged.
  while ((headerEnd = data.find("\r\n\r\n")) == std::string::npos) {
    ssize_t n = ::recv(fd, buf, sizeof buf, 0);
    if (n <= 0 || data.size() > (1 << 20)) return;
    data.append(buf, static_cast<size_t>(n));
  }
  const std::string head = data.substr(0, headerEnd);
  size_t length = 0;
  Request req;
  for (size_t pos = head.find("\r\n"); pos != std::string::npos; pos = head.find("\r\n", pos + 2)) {
    // At the last header the inner find returns npos; the count is then huge and substr cuts it at
    // the end of the head.
    std::string line = head.substr(pos + 2, head.find("\r\n", pos + 2) - pos - 2);
    std::string lower;
    // Only the matching uses the lower-case copy; the if-match value is cut from the original line
    // because tags are compared with their case.
    for (char c : line) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower.rfind("content-length:", 0) == 0) length = std::strtoul(line.substr(15).c_str(), nullptr, 10);
    if (lower == "x-firebase-etag: true") req.wantsTag = true;
    if (lower.rfind("if-match:", 0) == 0) req.ifMatch = Trim(line.substr(9));
  }
  // The reads above may already have taken some or all of the body, so only the remainder is
  // awaited.
  std::string body = data.substr(headerEnd + 4);
  while (body.size() < length) {
    ssize_t n = ::recv(fd, buf, sizeof buf, 0);
    if (n <= 0) return;
    body.append(buf, static_cast<size_t>(n));
  }
  const std::string requestLine = head.substr(0, head.find("\r\n"));
  // The target lies between the first and the last space; a line with fewer than two spaces is
  // dropped without an answer.
  const size_t sp1 = requestLine.find(' '), sp2 = requestLine.rfind(' ');
  if (sp1 == std::string::npos || sp2 <= sp1) return;
  req.method = requestLine.substr(0, sp1);
  req.target = requestLine.substr(sp1 + 1, sp2 - sp1 - 1);
  req.body = std::move(body);
  {
    // Logged before the stall and canned branches, so Requests also shows requests the tree never
    // sees.
    std::lock_guard<std::mutex> lock(mutex);
    requests.push_back(req.method + " " + req.target);
  }
  if (stall) {
    while (!listener.Stopping()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return;
  }
  bool canned;
  {
    std::lock_guard<std::mutex> lock(mutex);
    canned = cannedStatus != 0;
  }
  if (canned) {
    SendCanned(fd);
    return;
  }
  const Reply reply = Answer(req);
  std::string response = "HTTP/1.1 " + std::to_string(reply.status) + (reply.status == 200 ? " OK" : " Error") +
                         "\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(reply.body.size()) +
                         (reply.tag.empty() ? "" : "\r\nETag: " + reply.tag) + "\r\nConnection: close\r\n\r\n" +
                         reply.body;
  ::send(fd, response.data(), response.size(), MSG_NOSIGNAL);
}

void CloudTestServer::RefuseWritesAt(const std::string& path) {
  std::lock_guard<std::mutex> lock(mutex);
  refusedPath = engine::CloudPath::Normalize(path);
}

bool CloudTestServer::Refused(const std::string& path) const {
  std::lock_guard<std::mutex> lock(mutex);
  if (refusedPath.empty()) return false;
  const std::string p = engine::CloudPath::Normalize(path);
  // The added slash keeps siblings apart: with "a/b" refused, "a/b/c" is refused too but "a/bc" is
  // not.
  return p == refusedPath || p.rfind(refusedPath + "/", 0) == 0;
}

CloudTestServer::Reply CloudTestServer::Answer(const Request& req) {
  const size_t q = req.target.find('?');
  std::string rawPath = req.target.substr(0, q);
  auto params = Params(q == std::string::npos ? "" : req.target.substr(q + 1));
  // A missing auth parameter reads as "", which differs from a non-empty token and gives 401; an
  // empty token turns the check off.
  if (!token.empty() && params["auth"] != token) return {401, Error("Permission denied"), ""};
  if (rawPath.size() < 5 || rawPath.compare(rawPath.size() - 5, 5, ".json") != 0)
    return {400, Error("Not a .json path"), ""};
  rawPath = rawPath.substr(0, rawPath.size() - 5);
  std::string path;
  // Segments are split first and decoded afterwards, and IsValid sees the decoded path, so
  // percent-encoding cannot hide a character from it.
  for (const auto& seg : engine::CloudPath::Segments(rawPath)) path += (path.empty() ? "" : "/") + Decode(seg);
  if (!engine::CloudPath::IsValid(path)) return {400, Error("Invalid path"), ""};

  const std::string& method = req.method;
  if (method != "GET" && Refused(path)) return {403, Error("Permission denied"), ""};
  engine::CloudResult r;
  if (method == "GET" && params.count("orderBy")) {
    // The value must be JSON text, quotes included: "score" in quotes passes, while a bare score
    // fails to parse and gives 400. Parsing without exceptions yields a discarded value, which is
    // not a string.
    json child = json::parse(params["orderBy"], nullptr, false);
    int limit = params.count("limitToLast") ? std::atoi(params["limitToLast"].c_str()) : 0;
    if (!child.is_string() || limit <= 0)
      return {400, Error("orderBy must be a JSON string and limitToLast above 0"), ""};
    r = tree->QueryLast(path, child.get<std::string>(), limit);
  } else if (method == "GET") {
    r = req.wantsTag ? tree->GetVersioned(path) : tree->Get(path);
  } else if ((method == "PUT" || method == "DELETE") && !req.ifMatch.empty()) {
    // A conditional DELETE is a conditional write of null, so both methods share the version
    // check.
    json value = method == "DELETE" ? json(nullptr) : json::parse(req.body, nullptr, false);
    if (value.is_discarded()) return {400, Error("Invalid data; couldn't parse JSON"), ""};
    r = tree->SetIfVersion(path, value, req.ifMatch);
    // A conflict comes back with ok set, so it must be caught here or it would be answered as a
    // 200.
    if (r.ok && r.conflict) return {412, engine::CloudDump(r.value), r.version};
    if (r.ok) r.value = value;
  } else if (method == "DELETE") {
    r = tree->Set(path, nullptr);
  } else if (method == "PUT" || method == "PATCH") {
    json value = json::parse(req.body, nullptr, false);
    if (value.is_discarded()) return {400, Error("Invalid data; couldn't parse JSON"), ""};
    r = method == "PUT" ? tree->Set(path, value) : tree->Update(path, value);
    if (r.ok) r.value = value;
  } else {
    return {405, Error("Method not allowed"), ""};
  }
  if (!r.ok) return {400, Error(r.error), ""};
  return {200, engine::CloudDump(r.value), r.version};
}
