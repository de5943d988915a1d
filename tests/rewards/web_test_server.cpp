/*
 * Answers one HTTP request per connection from a map of bodies and logs the path asked for. The
 * listener calls Serve for each connection, while tests call Put and Requests; the mutex guards
 * the map and log they share.
 */
#include "tests/rewards/web_test_server.h"

#include <poll.h>
#include <sys/socket.h>

WebTestServer::WebTestServer(double maxSeconds) : listener([this](int fd) { Serve(fd); }, maxSeconds) {}

WebTestServer::~WebTestServer() = default;

std::string WebTestServer::BaseUrl() const { return listener.BaseUrl(); }

void WebTestServer::Put(const std::string& path, std::string body, int status) {
  std::lock_guard<std::mutex> lock(mutex);
  files[path] = {status, std::move(body)};
}

std::vector<std::string> WebTestServer::Requests() const {
  std::lock_guard<std::mutex> lock(mutex);
  return requests;
}

void WebTestServer::Serve(int fd) {
  std::string head;
  char buf[4096];
  while (head.find("\r\n\r\n") == std::string::npos && head.size() < 65536) {
    pollfd p{fd, POLLIN, 0};
    // Two seconds without data drops the connection, unanswered and unlogged.
    if (::poll(&p, 1, 2000) <= 0) return;
    const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
    if (n <= 0) return;
    head.append(buf, static_cast<size_t>(n));
  }
  // In "GET /moregame.txt HTTP/1.1" the spaces are at 3 and 17, so 13 characters from 4 are the
  // path.
  const size_t a = head.find(' '), b = head.find(' ', a + 1);
  const std::string path = a == std::string::npos ? "" : head.substr(a + 1, b - a - 1);
  File file{404, "not found"};
  {
    std::lock_guard<std::mutex> lock(mutex);
    requests.push_back(path);
    // Copied under the lock, so sending needs no lock.
    if (auto it = files.find(path); it != files.end()) file = it->second;
  }
  const std::string response = "HTTP/1.1 " + std::to_string(file.status) +
                               " X\r\nContent-Length: " + std::to_string(file.body.size()) +
                               "\r\nConnection: close\r\n\r\n" + file.body;
  ::send(fd, response.data(), response.size(), MSG_NOSIGNAL);
}
