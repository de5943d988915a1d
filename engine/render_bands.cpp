#include "engine/render_bands.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::draw {

namespace {

constexpr int kMaxBands = 4;
// Queued drawings not painted yet by every worker; the main thread waits when it is full.
constexpr std::uint64_t kRing = 4096;
// How long an idle worker keeps looking for work before it sleeps (pause instructions).
constexpr int kSpin = 1000;
// Drawings a worker paints before it lets go of its band, so that the main thread may take over.
constexpr std::uint64_t kStretch = 8;

inline void Pause() {
#if defined(__SSE2__)
  _mm_pause();
#else
  std::this_thread::yield();
#endif
}

// A band's painter: its worker, or the main thread when the worker lags (on a busy machine a
// worker may wait for a processor while the main thread waits for it). Whoever holds `busy`
// paints the band's next drawings in order, so each pixel still gets them one after another.
struct alignas(64) Worker {
  std::atomic<std::uint64_t> done{0};  // drawings painted (or skipped) in this worker's band
  std::atomic_flag busy = ATOMIC_FLAG_INIT;
  int band = 0;
};

struct Pool {
  std::vector<BandDrawing> ring = std::vector<BandDrawing>(kRing);
  alignas(64) std::atomic<std::uint64_t> queued{0};
  std::atomic<std::uint32_t> bell{0};  // rung when drawings are queued while workers sleep
  std::atomic<int> sleeping{0};
  alignas(64) std::uint64_t next = 0;  // the main thread's count of queued drawings
  std::atomic<int> bands{1};
  bool held = false;  // drawings are told to the workers only at FinishBands
  std::vector<std::unique_ptr<Worker>> workers;  // grows only; workers past `bands` stay idle
  bool configured = false;
};

// Never destroyed: workers may still sleep on it while the program ends.
Pool& P() {
  static auto* pool = new Pool;
  return *pool;
}

void Paint(const BandDrawing& d, int band, int bands) {
  const int h = d.out->h;
  const int y0 = static_cast<int>(static_cast<std::int64_t>(h) * band / bands);
  const int y1 = static_cast<int>(static_cast<std::int64_t>(h) * (band + 1) / bands);
  if (y0 < y1) d.run(d, y0, y1);
}

// Paints the band's drawings from where it stands up to `upTo`, at most `most` of them; the
// caller holds the band.
void PaintBand(Pool& p, Worker& w, std::uint64_t upTo, std::uint64_t most) {
  const int bands = p.bands.load(std::memory_order_relaxed);
  std::uint64_t at = w.done.load(std::memory_order_relaxed);
  for (const std::uint64_t end = std::min(upTo, at + most); at < end; ++at) {
    if (w.band < bands) Paint(p.ring[at % kRing], w.band, bands);
    w.done.store(at + 1, std::memory_order_release);
  }
}

void Work(Pool& p, Worker& w) {
  for (;;) {
    const std::uint64_t upTo = p.queued.load(std::memory_order_acquire);
    if (w.done.load(std::memory_order_acquire) < upTo) {
      if (w.busy.test_and_set(std::memory_order_acquire)) {
        Pause();  // the main thread paints this band just now
        continue;
      }
      PaintBand(p, w, upTo, kStretch);
      w.busy.clear(std::memory_order_release);
      continue;
    }
    for (int i = 0; i < kSpin && p.queued.load(std::memory_order_acquire) == upTo; ++i) Pause();
    // Counted as sleeping before the last look at the queue: a drawing queued after that look
    // sees the count and rings.
    p.sleeping.fetch_add(1, std::memory_order_seq_cst);
    const std::uint32_t rung = p.bell.load(std::memory_order_seq_cst);
    if (p.queued.load(std::memory_order_seq_cst) == upTo) p.bell.wait(rung, std::memory_order_seq_cst);
    p.sleeping.fetch_sub(1, std::memory_order_relaxed);
  }
}

void Start(Pool& p, int bands) {
  while (static_cast<int>(p.workers.size()) < bands) {
    auto w = std::make_unique<Worker>();
    w->band = static_cast<int>(p.workers.size());
    w->done.store(p.next, std::memory_order_relaxed);
    Worker* raw = w.get();
    p.workers.push_back(std::move(w));
    std::thread([&p, raw] { Work(p, *raw); }).detach();
  }
}

// The fewest drawings any of the first `bands` workers has painted.
std::uint64_t LeastDone(const Pool& p, size_t bands) {
  std::uint64_t least = p.next;
  for (size_t i = 0; i < bands; ++i) least = std::min(least, p.workers[i]->done.load(std::memory_order_acquire));
  return least;
}

// Waits until the first `bands` workers are past `upTo` drawings, painting those of a band
// whose worker is not at it meanwhile.
void WaitUntil(Pool& p, size_t bands, std::uint64_t upTo) {
  for (int spins = 0;; ++spins) {
    bool behind = false;
    for (size_t i = 0; i < bands; ++i) {
      Worker& w = *p.workers[i];
      if (w.done.load(std::memory_order_acquire) >= upTo) continue;
      behind = true;
      if (w.busy.test_and_set(std::memory_order_acquire)) continue;
      PaintBand(p, w, upTo, upTo);
      w.busy.clear(std::memory_order_release);
    }
    if (!behind) return;
    if (spins > 1000) std::this_thread::yield();
    Pause();
  }
}

int DefaultBands() {
  const int cpus = static_cast<int>(std::thread::hardware_concurrency());
  return std::clamp(cpus - 1, 1, kMaxBands);
}

void Configure(Pool& p) {
  if (p.configured) return;
  p.configured = true;
  const int bands = DefaultBands();
  if (bands > 1) Start(p, bands);
  p.bands.store(bands, std::memory_order_relaxed);
}

// Lets the workers see every drawing queued so far.
void Tell(Pool& p) {
  p.queued.store(p.next, std::memory_order_seq_cst);
  if (p.sleeping.load(std::memory_order_seq_cst) == 0) return;
  p.bell.fetch_add(1, std::memory_order_seq_cst);
  p.bell.notify_all();
}

}  // namespace

void DrawInBands(const BandDrawing& d) {
  Pool& p = P();
  Configure(p);
  const int bands = p.bands.load(std::memory_order_relaxed);
  if (bands <= 1) return d.run(d, 0, d.out->h);
  // Workers outside the bands in use skip the drawings, but they too read the ring.
  if (p.next - LeastDone(p, p.workers.size()) >= kRing) WaitUntil(p, p.workers.size(), p.next - kRing + 1);
  p.ring[p.next % kRing] = d;
  ++p.next;
  if (!p.held || p.next - LeastDone(p, p.workers.size()) >= kRing) Tell(p);
}

void FinishBands() {
  Pool& p = P();
  const int bands = p.bands.load(std::memory_order_relaxed);
  if (bands <= 1) return;
  if (p.held) Tell(p);
  WaitUntil(p, static_cast<size_t>(bands), p.next);
}

void SetBandCount(int bands) {
  Pool& p = P();
  Configure(p);
  // Every worker, painting or skipping, is past every drawing before the bands change: none
  // paints an old drawing in a new band.
  Tell(p);
  WaitUntil(p, p.workers.size(), p.next);
  bands = std::clamp(bands, 1, kMaxBands);
  if (bands > 1) Start(p, bands);
  p.bands.store(bands, std::memory_order_relaxed);
}

void HoldBandsForTest(bool hold) {
  Pool& p = P();
  FinishBands();
  p.held = hold;
}

int BandCount() {
  Pool& p = P();
  Configure(p);
  return p.bands.load(std::memory_order_relaxed);
}

}  // namespace engine::draw
