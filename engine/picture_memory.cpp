#include "engine/picture_memory.h"

#include <SDL.h>
#include <sys/mman.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

namespace engine::draw {

namespace {

constexpr std::size_t kPage = 4096;
// Smaller allocations are never served from ready blocks: their faults cost little.
constexpr std::size_t kLarge = 1u << 20;
// SDL allocates a surface's pixels with an alignment header of at most a few hundred bytes.
constexpr std::size_t kHeader = 256;
// A block serves an allocation at most this much smaller than itself.
constexpr std::size_t kSlack = 64u << 10;
// Ready blocks count toward the process's memory: at most this many bytes of them, each kept
// at most kKeepMs before it is given back.
constexpr std::size_t kMaxReadyBytes = 32u << 20;
constexpr Uint64 kKeepMs = 2000;

struct Block {
  void* p = nullptr;
  std::size_t size = 0;
  Uint64 madeMs = 0;
};

struct State {
  std::mutex m;
  std::condition_variable wake;
  std::vector<Block> ready;
  std::size_t readyBytes = 0;
  std::unordered_map<void*, std::size_t> live;  // blocks handed to SDL, by address
  std::deque<std::size_t> wanted;               // sizes for the background thread
  std::deque<SDL_Surface*> unwanted;            // surfaces it frees
  std::atomic<int> readyCount{0}, liveCount{0};
  std::thread::id mainThread;
  bool installed = false, threadStarted = false;
  SDL_malloc_func malloc = nullptr;
  SDL_calloc_func calloc = nullptr;
  SDL_realloc_func realloc = nullptr;
  SDL_free_func free = nullptr;
};

// Never destroyed: SDL frees memory until the process ends.
State& M() {
  static State* state = new State;
  return *state;
}

std::size_t BlockSize(std::size_t bytes) { return (bytes + kHeader + kPage - 1) / kPage * kPage; }

void Unmap(const Block& b) { munmap(b.p, b.size); }

// Blocks kept too long are given back (under the lock; unmapped by the caller).
void Expire(State& s, std::vector<Block>& gone) {
  const Uint64 now = SDL_GetTicks64();
  for (auto it = s.ready.begin(); it != s.ready.end();) {
    if (now - it->madeMs < kKeepMs) {
      ++it;
      continue;
    }
    gone.push_back(*it);
    s.readyBytes -= it->size;
    it = s.ready.erase(it);
  }
  s.readyCount = static_cast<int>(s.ready.size());
}

void MakeReady(std::size_t bytes) {
  const std::size_t size = BlockSize(bytes);
  void* p = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (p == MAP_FAILED) return;
  // A write a page takes every fault here; the pages stay zero, as a fresh allocation's are.
  auto* bytesAt = static_cast<volatile unsigned char*>(p);
  for (std::size_t i = 0; i < size; i += kPage) bytesAt[i] = 0;
  State& s = M();
  std::vector<Block> gone;
  {
    std::lock_guard lock(s.m);
    Expire(s, gone);
    if (s.readyBytes + size <= kMaxReadyBytes) {
      s.ready.push_back({p, size, SDL_GetTicks64()});
      s.readyBytes += size;
      s.readyCount = static_cast<int>(s.ready.size());
      p = nullptr;
    }
  }
  if (p) munmap(p, size);
  for (const Block& b : gone) Unmap(b);
}

void Background() {
  State& s = M();
  std::unique_lock lock(s.m);
  for (;;) {
    s.wake.wait(lock, [&] { return !s.wanted.empty() || !s.unwanted.empty(); });
    if (!s.unwanted.empty()) {
      SDL_Surface* surface = s.unwanted.front();
      s.unwanted.pop_front();
      lock.unlock();
      SDL_FreeSurface(surface);
      lock.lock();
      continue;
    }
    const std::size_t bytes = s.wanted.front();
    s.wanted.pop_front();
    lock.unlock();
    MakeReady(bytes);
    lock.lock();
  }
}

// The ready block that best fits an allocation of `size` bytes (under the lock), or ready.end().
std::vector<Block>::iterator BestFit(State& s, std::size_t size) {
  auto best = s.ready.end();
  for (auto it = s.ready.begin(); it != s.ready.end(); ++it)
    if (it->size >= size && it->size - size <= kSlack && (best == s.ready.end() || it->size < best->size)) best = it;
  return best;
}

void* Take(std::size_t size) {
  State& s = M();
  if (size < kLarge || s.readyCount.load(std::memory_order_relaxed) == 0 || std::this_thread::get_id() != s.mainThread)
    return nullptr;
  std::lock_guard lock(s.m);
  const auto it = BestFit(s, size);
  if (it == s.ready.end()) return nullptr;
  void* p = it->p;
  s.live[p] = it->size;
  s.readyBytes -= it->size;
  s.ready.erase(it);
  s.readyCount = static_cast<int>(s.ready.size());
  ++s.liveCount;
  return p;
}

// The size of a block handed to SDL, 0 for memory of the previous allocator.
std::size_t Owned(void* p) {
  State& s = M();
  if (s.liveCount.load(std::memory_order_relaxed) == 0 || reinterpret_cast<std::uintptr_t>(p) % kPage != 0) return 0;
  std::lock_guard lock(s.m);
  const auto it = s.live.find(p);
  return it == s.live.end() ? 0 : it->second;
}

void Release(void* p, std::size_t size) {
  State& s = M();
  {
    std::lock_guard lock(s.m);
    s.live.erase(p);
    --s.liveCount;
  }
  munmap(p, size);
}

void* SDLCALL Malloc(std::size_t size) {
  if (void* p = Take(size)) return p;
  return M().malloc(size);
}

void* SDLCALL Calloc(std::size_t count, std::size_t each) {
  std::size_t size = 0;
  if (!__builtin_mul_overflow(count, each, &size))
    if (void* p = Take(size)) return p;  // its pages are zero
  return M().calloc(count, each);
}

void SDLCALL Free(void* p) {
  if (!p) return;
  if (const std::size_t size = Owned(p)) return Release(p, size);
  M().free(p);
}

void* SDLCALL Realloc(void* p, std::size_t size) {
  const std::size_t owned = p ? Owned(p) : 0;
  if (!owned) return M().realloc(p, size);
  void* moved = Malloc(size);
  if (!moved && size) return nullptr;
  if (moved) std::memcpy(moved, p, std::min(owned, size));
  Release(p, owned);
  return moved;
}

// Under the lock.
void StartBackground(State& s) {
  if (s.threadStarted) return;
  s.threadStarted = true;
  std::thread(Background).detach();
}

}  // namespace

void UsePictureMemory() {
  State& s = M();
  if (s.installed) return;
  s.installed = true;
  s.mainThread = std::this_thread::get_id();
  SDL_GetMemoryFunctions(&s.malloc, &s.calloc, &s.realloc, &s.free);
  // Memory SDL took before keeps going to the previous allocator: Free and Realloc pass on every
  // address that is not a ready block's.
  SDL_SetMemoryFunctions(Malloc, Calloc, Realloc, Free);
}

void PreparePictureMemory(std::size_t bytes) {
  if (bytes + kHeader < kLarge) return;
  State& s = M();
  std::lock_guard lock(s.m);
  StartBackground(s);
  s.wanted.push_back(bytes);
  s.wake.notify_one();
}

void FreeSurfaceLater(SDL_Surface* surface) {
  if (!surface) return;
  if (static_cast<std::size_t>(surface->pitch) * static_cast<std::size_t>(surface->h) < kLarge) return SDL_FreeSurface(surface);
  State& s = M();
  std::lock_guard lock(s.m);
  StartBackground(s);
  s.unwanted.push_back(surface);
  s.wake.notify_one();
}

void PreparePictureMemoryHere(std::size_t bytes) {
  if (bytes + kHeader >= kLarge) MakeReady(bytes);
}

bool PictureMemoryReady(std::size_t bytes) {
  State& s = M();
  std::lock_guard lock(s.m);
  return BestFit(s, bytes + kHeader / 2) != s.ready.end();
}

void DropPictureMemory() {
  State& s = M();
  std::vector<Block> gone;
  {
    std::lock_guard lock(s.m);
    gone.swap(s.ready);
    s.readyBytes = 0;
    s.readyCount = 0;
  }
  for (const Block& b : gone) Unmap(b);
}

std::size_t ReadyPictureBytes() {
  State& s = M();
  std::lock_guard lock(s.m);
  return s.readyBytes;
}

}  // namespace engine::draw
