#pragma once
// Waiting for a cloud task: frames are stepped because the worker answers through the main-thread queue.
#include <chrono>
#include <thread>

#include "engine/cloud_db.h"
#include "engine/world.h"

/// Steps frames until `task` completes or `seconds` of wall time pass; true if it completed.
template <class T>
bool AwaitCloudTask(const engine::CloudTask<T>& task, double seconds = 10) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!task.IsCompleted() && std::chrono::steady_clock::now() < deadline) {
    engine::World::Get().Frame();
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  return task.IsCompleted();
}
