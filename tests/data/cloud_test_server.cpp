/*
 * Answers HTTP requests on the loopback address from a background thread, using a local tree
 * backend as the data store. Run accepts one connection at a time, Serve reads and logs the
 * request, and Answer turns it into a tree call and a status. The socket and port are set before
 * the thread starts and are not changed while it runs, so they need no lock. The request log is
 * shared with the test's thread and is guarded by the mutex. Shutdown has a fixed order: raise the
 * stop flag, join the thread, then close the listening socket.
 */
#include "tests/data/cloud_test_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <map>

namespace {

using nlohmann::json;

// Undoes percent-encoding: "%2F" becomes "/". A percent sign without two hex digits after it is
// copied as it stands, so "a%2" stays "a%2". A plus sign is not turned into a space.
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

// Splits on & and the first = before decoding, so an encoded separator stays inside its value:
// "auth=a%26b&x" gives auth = "a&b". A piece without = is dropped, and the last of several equal
// keys wins.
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

}  // namespace

CloudTestServer::CloudTestServer(const std::string& dbFile, std::string authToken, double maxSeconds)
    : tree(engine::MakeLocalCloudBackend(dbFile)), token(std::move(authToken)) {
  listenFd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the system pick a free port, so servers running side by side do not collide.
  // getsockname below reads back the number chosen.
  addr.sin_port = 0;
  socklen_t len = sizeof addr;
  // The calls run left to right and stop at the first failure. listenFd then ends at -1, no thread
  // starts, and BaseUrl returns an empty string.
  if (listenFd < 0 || ::bind(listenFd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
      ::listen(listenFd, 8) != 0 || ::getsockname(listenFd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
    if (listenFd >= 0) ::close(listenFd);
    listenFd = -1;
    return;
  }
  port = ntohs(addr.sin_port);
  // Started last, because Run uses the listening socket at once.
  thread = std::thread([this, maxSeconds] { Run(maxSeconds); });
}

CloudTestServer::~CloudTestServer() {
  stop = true;
  // Not joinable when start-up failed. A thread that has already passed its deadline must still be
  // joined, since destroying a joinable std::thread ends the program.
  if (thread.joinable()) thread.join();
  if (listenFd >= 0) ::close(listenFd);
}

std::string CloudTestServer::BaseUrl() const {
  return listenFd < 0 ? std::string() : "http://127.0.0.1:" + std::to_string(port);
}

// Returns a copy made under the lock, because the server thread may append while the caller reads.
std::vector<std::string> CloudTestServer::Requests() const {
  std::lock_guard<std::mutex> lock(mutex);
  return requests;
}

void CloudTestServer::Run(double maxSeconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(maxSeconds);
  while (!stop && std::chrono::steady_clock::now() < deadline) {
    pollfd p{listenFd, POLLIN, 0};
    // Wakes at least about every 50 ms, so the stop flag and the deadline are noticed even when no
    // client connects.
    if (::poll(&p, 1, 50) <= 0) continue;
    int fd = ::accept(listenFd, nullptr, nullptr);
    if (fd < 0) continue;
    // Limits each receive to two seconds, so a silent client cannot block the only serving thread,
    // and with it the destructor's join, for good.
    timeval tv{2, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    Serve(fd);
    ::close(fd);
  }
}

void CloudTestServer::Serve(int fd) {
  std::string data;
  char buf[4096];
  size_t headerEnd;
  // The blank line that ends the headers may be split across two reads, so the whole buffer is
  // searched after each one.
  while ((headerEnd = data.find("\r\n\r\n")) == std::string::npos) {
    ssize_t n = ::recv(fd, buf, sizeof buf, 0);
    // Zero means the client closed, and a negative value is an error or the time-out. Either way,
    // or once over 1 MiB has come without a header end, the connection closes unanswered.
    if (n <= 0 || data.size() > (1 << 20)) return;
    data.append(buf, static_cast<size_t>(n));
  }
  const std::string head = data.substr(0, headerEnd);
  size_t length = 0;
  // Starts at the first line break and so skips the request line. For the last header the inner
  // find returns npos; the huge length that results is cut by substr to the end of the text.
  for (size_t pos = head.find("\r\n"); pos != std::string::npos; pos = head.find("\r\n", pos + 2)) {
    std::string line = head.substr(pos + 2, head.find("\r\n", pos + 2) - pos - 2);
    std::string lower;
    for (char c : line) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower.rfind("content-length:", 0) == 0) length = std::strtoul(line.substr(15).c_str(), nullptr, 10);
  }
  // The read that completed the headers may already hold part of the body, so only the rest is
  // received below.
  std::string body = data.substr(headerEnd + 4);
  while (body.size() < length) {
    ssize_t n = ::recv(fd, buf, sizeof buf, 0);
    if (n <= 0) return;
    body.append(buf, static_cast<size_t>(n));
  }
  const std::string requestLine = head.substr(0, head.find("\r\n"));
  // The target lies between the first and last space: "GET /a.json HTTP/1.1" gives "GET" and
  // "/a.json".
  const size_t sp1 = requestLine.find(' '), sp2 = requestLine.rfind(' ');
  if (sp1 == std::string::npos || sp2 <= sp1) return;
  const std::string method = requestLine.substr(0, sp1);
  const std::string target = requestLine.substr(sp1 + 1, sp2 - sp1 - 1);
  {
    // Logged before the answer is sent, so a client that has its answer finds its request in
    // Requests(). Refused requests are logged too.
    std::lock_guard<std::mutex> lock(mutex);
    requests.push_back(method + " " + target);
  }
  int status = 200;
  std::string answer = Answer(method, target, body, status);
  std::string response = "HTTP/1.1 " + std::to_string(status) + (status == 200 ? " OK" : " Error") +
                         "\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(answer.size()) +
                         "\r\nConnection: close\r\n\r\n" + answer;
  ::send(fd, response.data(), response.size(), MSG_NOSIGNAL);
}

std::string CloudTestServer::Answer(const std::string& method, const std::string& target, const std::string& body,
                                    int& status) {
  // Set first so that each early error return below means 400 unless it sets another code; 200 is
  // set only at the end.
  status = 400;
  const size_t q = target.find('?');
  std::string rawPath = target.substr(0, q);
  auto params = Params(q == std::string::npos ? "" : target.substr(q + 1));
  // A missing auth parameter reads as an empty string and so fails against a non-empty token. An
  // empty token turns the check off.
  if (!token.empty() && params["auth"] != token) {
    status = 401;
    return Error("Permission denied");
  }
  if (rawPath.size() < 5 || rawPath.compare(rawPath.size() - 5, 5, ".json") != 0) return Error("Not a .json path");
  rawPath = rawPath.substr(0, rawPath.size() - 5);
  std::string path;
  for (const auto& seg : engine::CloudPath::Segments(rawPath)) path += (path.empty() ? "" : "/") + Decode(seg);
  if (!engine::CloudPath::IsValid(path)) return Error("Invalid path");

  engine::CloudResult r;
  if (method == "GET" && params.count("orderBy")) {
    // The field name arrives as a JSON string, quotes included. Parsing without exceptions gives a
    // discarded value for bad text, which fails the is_string test; a limit that is not a number
    // becomes 0 and is refused as well.
    json child = json::parse(params["orderBy"], nullptr, false);
    int limit = params.count("limitToLast") ? std::atoi(params["limitToLast"].c_str()) : 0;
    if (!child.is_string() || limit <= 0) return Error("orderBy must be a JSON string and limitToLast above 0");
    r = tree->QueryLast(path, child.get<std::string>(), limit);
  } else if (method == "GET") {
    r = tree->Get(path);
  } else if (method == "DELETE") {
    r = tree->Set(path, nullptr);
  } else if (method == "PUT" || method == "PATCH") {
    // Exceptions are off because one escaping on the server thread would end the whole test
    // program.
    json value = json::parse(body, nullptr, false);
    if (value.is_discarded()) return Error("Invalid data; couldn't parse JSON");
    r = method == "PUT" ? tree->Set(path, value) : tree->Update(path, value);
    // A successful write is answered with the value that was sent; for PATCH that is the changes,
    // not the merged node.
    if (r.ok) r.value = value;
  } else {
    status = 405;
    return Error("Method not allowed");
  }
  if (!r.ok) return Error(r.error);
  status = 200;
  return engine::CloudDump(r.value);
}
