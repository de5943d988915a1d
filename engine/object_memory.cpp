// Where scene objects, components and their life tokens live: blocks carved in creation order
// from large chunks that the kernel may back with huge pages. An enemy's objects, parts and tokens
// then lie side by side, and a frame that visits thousands of them walks a few pages instead of
// thousands (fewer cache and address-translation misses). Freed blocks are kept per size for the
// next object of that size; chunks are never given back. Under the address sanitizer the blocks
// come from the ordinary heap, so that its checks see every object.
#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>

#include "engine/handle.h"

#if defined(__linux__)
#include <sys/mman.h>
#endif

#if defined(__SANITIZE_ADDRESS__)
#define ENGINE_OBJECT_BLOCKS 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ENGINE_OBJECT_BLOCKS 0
#endif
#endif
#ifndef ENGINE_OBJECT_BLOCKS
#define ENGINE_OBJECT_BLOCKS 1
#endif

namespace engine::detail {

namespace {

#if ENGINE_OBJECT_BLOCKS
// Blocks are whole multiples of 16 bytes; those of 64 bytes or more start on a cache line, so
// that an object spans no more lines than its size needs.
constexpr size_t kGrain = 16;
constexpr size_t kLine = 64;
constexpr size_t kLargest = 4096;  // larger ones come from the heap
constexpr size_t kChunk = size_t{4} << 20;
constexpr size_t kHugePage = size_t{2} << 20;

class Blocks {
 public:
  void* Get(size_t size) {
    const size_t bytes = Rounded(size);
    std::lock_guard<std::mutex> lock(mutex);
    Free*& head = free[bytes / kGrain];
    if (head) {
      Free* f = head;
      head = f->next;
      return f;
    }
    const size_t align = bytes >= kLine ? kLine : kGrain;
    char* at = reinterpret_cast<char*>((reinterpret_cast<std::uintptr_t>(next) + align - 1) & ~(align - 1));
    if (!next || at + bytes > end) {
      NewChunk();
      at = next;
    }
    next = at + bytes;
    return at;
  }
  void Put(void* p, size_t size) {
    const size_t bytes = Rounded(size);
    std::lock_guard<std::mutex> lock(mutex);
    Free* f = static_cast<Free*>(p);
    f->next = free[bytes / kGrain];
    free[bytes / kGrain] = f;
  }

 private:
  struct Free {
    Free* next;
  };
  static size_t Rounded(size_t size) {
    size_t bytes = (size + kGrain - 1) / kGrain * kGrain;
    if (bytes >= kLine) bytes = (bytes + kLine - 1) / kLine * kLine;
    return bytes == 0 ? kGrain : bytes;
  }
  // The first write to each huge page of a fresh chunk has the kernel clear the whole page: a
  // couple of milliseconds, which would land on whichever object happened to be made there (an
  // enemy called out in mid-battle, say). So the next chunk is mapped ahead and touched on a
  // helper thread while the current one fills; it is taken only once the helper is done (until
  // then, or in a forked child where the helper never runs, a fresh chunk is mapped as before).
  void NewChunk() {
    char* chunk = nullptr;
    if (spare && spareReady->load(std::memory_order_acquire)) {
      chunk = spare;
      spare = nullptr;
    } else {
      chunk = MapChunk();
    }
    next = chunk;
    end = chunk + kChunk;
    if (!spare) PrepareSpare();
  }
  void PrepareSpare() {
    spare = MapChunk();
    spareReady = std::make_shared<std::atomic<bool>>(false);
    try {
      std::thread([chunk = spare, ready = spareReady] {
        constexpr size_t kPage = 4096;
        for (size_t at = 0; at < kChunk; at += kPage) static_cast<volatile char*>(chunk)[at] = 0;
        ready->store(true, std::memory_order_release);
      }).detach();
    } catch (const std::system_error&) {
      spareReady->store(true, std::memory_order_release);  // no helper: taken as it is
    }
  }
  static char* MapChunk() {
    char* chunk = nullptr;
#if defined(__linux__)
    // Mapped with room to start on a huge-page boundary, the rest given back.
    void* m = mmap(nullptr, kChunk + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (m != MAP_FAILED) {
      char* raw = static_cast<char*>(m);
      chunk = reinterpret_cast<char*>((reinterpret_cast<std::uintptr_t>(raw) + kHugePage - 1) & ~(kHugePage - 1));
      if (chunk > raw) munmap(raw, static_cast<size_t>(chunk - raw));
      char* tail = chunk + kChunk;
      const size_t after = static_cast<size_t>(raw + kChunk + kHugePage - tail);
      if (after) munmap(tail, after);
      madvise(chunk, kChunk, MADV_HUGEPAGE);
    }
#endif
    if (!chunk) chunk = static_cast<char*>(::operator new(kChunk, std::align_val_t{kLine}));
    return chunk;
  }

  std::mutex mutex;  // tokens may be released on other threads (a handle in a worker's callback)
  std::array<Free*, kLargest / kGrain + 1> free{};
  char* next = nullptr;
  char* end = nullptr;
  char* spare = nullptr;                          // the next chunk, mapped ahead
  std::shared_ptr<std::atomic<bool>> spareReady;  // set by its helper once every page is touched
};

Blocks& TheBlocks() {
  static Blocks* blocks = new Blocks;  // never destroyed: objects may outlive static destruction
  return *blocks;
}
#endif

}  // namespace

void* ObjectBlock(size_t size, size_t align) {
#if ENGINE_OBJECT_BLOCKS
  // A block of a line or more starts on a line: that serves every alignment up to a line.
  if (size <= kLargest && align <= kLine) return TheBlocks().Get(align > kGrain && size < kLine ? kLine : size);
#endif
  return ::operator new(size, std::align_val_t{align < alignof(std::max_align_t) ? alignof(std::max_align_t) : align});
}

void FreeObjectBlock(void* p, size_t size, size_t align) {
  if (!p) return;
#if ENGINE_OBJECT_BLOCKS
  if (size <= kLargest && align <= kLine) {
    TheBlocks().Put(p, align > kGrain && size < kLine ? kLine : size);
    return;
  }
#endif
  ::operator delete(p, std::align_val_t{align < alignof(std::max_align_t) ? alignof(std::max_align_t) : align});
}

}  // namespace engine::detail
