// Local storage speed on a real file: reads come from the memory copy, writes are committed.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/storage.h"

namespace {

// A storage file in a fresh temporary folder, filled with a realistic number of keys.
class OpenStore {
 public:
  OpenStore() {
    char pattern[] = "/tmp/bench_storage_XXXXXX";
    if (mkdtemp(pattern)) dir = pattern;
    engine::Storage::Open(dir + "/prefs.db");
    for (int i = 0; i < 500; ++i) engine::Storage::SetInt("NumberItemThis" + std::to_string(i), i);
  }
  ~OpenStore() {
    engine::Storage::Close();
    std::filesystem::remove_all(dir);
  }
  std::string dir;
};

void BM_CachedGetInt(benchmark::State& state) {
  OpenStore store;
  const std::string key = "NumberItemThis250";
  for (auto _ : state) benchmark::DoNotOptimize(engine::Storage::GetInt(key));
}
BENCHMARK(BM_CachedGetInt);

void BM_CommittedSetInt(benchmark::State& state) {
  OpenStore store;
  const std::string key = "QuarnInGameBrakmoor";
  int value = 0;
  for (auto _ : state) engine::Storage::SetInt(key, ++value);
  state.counters["file"] = engine::Storage::Path().empty() ? 0 : 1;
}
BENCHMARK(BM_CommittedSetInt);

}  // namespace
