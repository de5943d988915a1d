#include "tests/rewards/web_test_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

WebTestServer::WebTestServer(double maxSeconds) {
  listenFd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = 0;
  socklen_t len = sizeof addr;
  if (listenFd < 0 || ::bind(listenFd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
      ::listen(listenFd, 8) != 0 || ::getsockname(listenFd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
    if (listenFd >= 0) ::close(listenFd);
    listenFd = -1;
    return;
  }
  port = ntohs(addr.sin_port);
  thread = std::thread([this, maxSeconds] { Run(maxSeconds); });
}

WebTestServer::~WebTestServer() {
  stop = true;
  if (thread.joinable()) thread.join();
  if (listenFd >= 0) ::close(listenFd);
}

std::string WebTestServer::BaseUrl() const {
  return listenFd < 0 ? std::string() : "http://127.0.0.1:" + std::to_string(port);
}

void WebTestServer::Put(const std::string& path, std::string body, int status) {
  std::lock_guard<std::mutex> lock(mutex);
  files[path] = {status, std::move(body)};
}

std::vector<std::string> WebTestServer::Requests() const {
  std::lock_guard<std::mutex> lock(mutex);
  return requests;
}

void WebTestServer::Run(double maxSeconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(maxSeconds);
  while (!stop && std::chrono::steady_clock::now() < end) {
    pollfd p{listenFd, POLLIN, 0};
    if (::poll(&p, 1, 50) <= 0) continue;
    const int fd = ::accept(listenFd, nullptr, nullptr);
    if (fd < 0) continue;
    Serve(fd);
    ::close(fd);
  }
}

void WebTestServer::Serve(int fd) {
  std::string head;
  char buf[4096];
  while (head.find("\r\n\r\n") == std::string::npos && head.size() < 65536) {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, 2000) <= 0) return;
    const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
    if (n <= 0) return;
    head.append(buf, static_cast<size_t>(n));
  }
  const size_t a = head.find(' '), b = head.find(' ', a + 1);
  const std::string path = a == std::string::npos ? "" : head.substr(a + 1, b - a - 1);
  File file{404, "not found"};
  {
    std::lock_guard<std::mutex> lock(mutex);
    requests.push_back(path);
    if (auto it = files.find(path); it != files.end()) file = it->second;
  }
  const std::string response = "HTTP/1.1 " + std::to_string(file.status) +
                               " X\r\nContent-Length: " + std::to_string(file.body.size()) +
                               "\r\nConnection: close\r\n\r\n" + file.body;
  ::send(fd, response.data(), response.size(), MSG_NOSIGNAL);
}
