#pragma once
// The listening half of the tests' small HTTP servers: a socket on 127.0.0.1 at a free port and a
// thread that accepts one connection at a time and hands it to the server's handler, until the
// listener is destroyed or, at the latest, after `maxSeconds`. Each connection reads with a 2 s
// time-out and is closed after its handler returns.
#include <atomic>
#include <functional>
#include <string>
#include <thread>

class LoopbackListener {
 public:
  /// Starts listening at once; `serve` runs on the listener's thread for every connection.
  LoopbackListener(std::function<void(int fd)> serve, double maxSeconds);
  ~LoopbackListener();
  LoopbackListener(const LoopbackListener&) = delete;
  LoopbackListener& operator=(const LoopbackListener&) = delete;

  /// "http://127.0.0.1:<port>"; empty when the socket could not be opened.
  std::string BaseUrl() const;
  /// True once the listener is being destroyed: handlers that wait or stream should end.
  bool Stopping() const { return stop; }

 private:
  void Run(double maxSeconds);

  std::function<void(int)> serve;
  int listenFd = -1;
  int port = 0;
  std::atomic<bool> stop{false};
  std::thread thread;
};
