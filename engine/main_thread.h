#pragma once
// Hands work from worker threads to the main thread. Posted functions run on the main thread in the
// order they were posted, at the start of the next frame (the input phase), or at an explicit Drain.
#include <functional>

namespace engine {

class MainThread {
 public:
  MainThread() = delete;

  /// Queues `fn` to run on the main thread. Safe from any thread.
  static void Post(std::function<void()> fn);

  /// Registers the once-per-frame drain with the world. Main thread only; later calls do nothing.
  /// Every service that posts calls it when it is created, so nothing waits on a queue nobody drains.
  static void Install();

  /// Runs the functions posted before this call (those they post run at the next drain). Main
  /// thread only.
  static void Drain();
};

}  // namespace engine
