/*
 * Serves connections to a loopback TCP socket one after another on a single thread, started by the
 * constructor and joined by the destructor. If set-up fails, listenFd stays -1, no thread starts
 * and BaseUrl is empty. The atomic stop flag tells both the accept loop and the running handler to
 * end.
 */
#include "tests/support/loopback_listener.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

LoopbackListener::LoopbackListener(std::function<void(int fd)> serveConnection, double maxSeconds)
    : serve(std::move(serveConnection)) {
  listenFd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = 0;  // any free port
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

LoopbackListener::~LoopbackListener() {
  stop = true;
  // Joined before the socket is closed, so the thread never polls a closed or reused descriptor.
  if (thread.joinable()) thread.join();
  if (listenFd >= 0) ::close(listenFd);
}

std::string LoopbackListener::BaseUrl() const {
  return listenFd < 0 ? std::string() : "http://127.0.0.1:" + std::to_string(port);
}

void LoopbackListener::Run(double maxSeconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(maxSeconds);
  while (!stop && std::chrono::steady_clock::now() < deadline) {
    pollfd p{listenFd, POLLIN, 0};
    // The 50 ms limit lets an idle loop notice the stop flag and the deadline.
    if (::poll(&p, 1, 50) <= 0) continue;
    const int fd = ::accept(listenFd, nullptr, nullptr);
    if (fd < 0) continue;
    timeval tv{2, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    serve(fd);
    ::close(fd);
  }
}
