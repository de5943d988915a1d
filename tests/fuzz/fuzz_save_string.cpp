// The mid-battle save string as local storage hands it back: any text must be refused or read,
// a save that reads must write back to a text that reads to the same save (floats to the writer's
// 7 significant digits), again and again, and the hero's walk to its saved point must be sampled
// without a huge allocation.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/geometry/geometry.h"
#include "battle/save/save_format.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

// The writer keeps 7 significant digits: a float read with more comes back within that rounding.
bool Same(float a, float b) { return std::fabs(a - b) <= 1e-6f * std::max(std::fabs(a), std::fabs(b)); }

bool Same(const engine::Vector3& a, const engine::Vector3& b) { return Same(a.x, b.x) && Same(a.y, b.y) && Same(a.z, b.z); }

bool Same(const IntityWaveSave& a, const IntityWaveSave& b) {
  if (a.numberItemBoomFree != b.numberItemBoomFree || a.numberItemFlyFree != b.numberItemFlyFree ||
      a.money != b.money || a.heartWave != b.heartWave || a.wave != b.wave || !Same(a.posHeroAppear, b.posHeroAppear) ||
      a.lisIntityCannon.size() != b.lisIntityCannon.size() || a.lisIntityItemSave.size() != b.lisIntityItemSave.size())
    return false;
  for (size_t i = 0; i < a.lisIntityCannon.size(); ++i) {
    const IntityCannonSave& x = a.lisIntityCannon[i];
    const IntityCannonSave& y = b.lisIntityCannon[i];
    if (x.index != y.index || x.level != y.level || !Same(x.heartCannon, y.heartCannon) || !Same(x.posCannon, y.posCannon) ||
        x.isAutoHellfire != y.isAutoHellfire || x.typeTarget != y.typeTarget || x.idLandParent != y.idLandParent ||
        x.isUpLeving != y.isUpLeving)
      return false;
  }
  for (size_t i = 0; i < a.lisIntityItemSave.size(); ++i)
    if (a.lisIntityItemSave[i].index != b.lisIntityItemSave[i].index ||
        !Same(a.lisIntityItemSave[i].posItem, b.lisIntityItemSave[i].posItem))
      return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::ScratchDir();  // quiet logs
  const std::string text = fuzz::Text(data, size);
  IntityWaveSave save;
  std::string error;
  std::vector<std::string> skipped;
  if (!SaveScene::ParseSaveString(text, 3, save, error, skipped)) {
    if (error.empty()) std::abort();  // a refusal always says why
    return 0;
  }
  // What was read is what the writer writes: it reads back whole, with nothing left to skip.
  IntityWaveSave back = save;
  for (int round = 0; round < 2; ++round) {
    const IntityWaveSave before = back;
    std::vector<std::string> skippedAgain;
    if (!SaveScene::ParseSaveString(SaveScene::WriteSaveString(before), 3, back, error, skippedAgain) ||
        !skippedAgain.empty() || !Same(before, back))
      std::abort();
  }
  // The continued battle sends its hero from the map's middle to the saved point, at the walk's step.
  std::vector<engine::Vector3> walk;
  std::vector<float> heading;
  GetPosPlugin::GetLisPosBezier({{0, 0, 0}, save.posHeroAppear}, walk, heading, 0.001f, false);
  if (walk.size() > static_cast<size_t>(GetPosPlugin::kMostPathPoints)) std::abort();
  return 0;
}
