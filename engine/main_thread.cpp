#include "engine/main_thread.h"

#include <deque>
#include <mutex>

#include "engine/world.h"

namespace engine {

namespace {

struct Queue {
  std::mutex mutex;
  std::deque<std::function<void()>> items;
  bool installed = false;  // touched on the main thread only
};

Queue& Q() {
  static Queue q;
  return q;
}

}  // namespace

void MainThread::Post(std::function<void()> fn) {
  if (!fn) return;
  std::lock_guard<std::mutex> lock(Q().mutex);
  Q().items.push_back(std::move(fn));
}

void MainThread::Install() {
  if (Q().installed) return;
  Q().installed = true;
  World::Get().AddPhaseHook(Phase::Input, [] { Drain(); });
}

void MainThread::Drain() {
  std::deque<std::function<void()>> batch;
  {
    std::lock_guard<std::mutex> lock(Q().mutex);
    batch.swap(Q().items);
  }
  // Run outside the lock: a function may post again, or wait on a worker that posts.
  for (auto& fn : batch) fn();
}

}  // namespace engine
