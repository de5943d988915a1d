// Map templates: any file must give a template (built whole or bare) whose roads the battle can
// build into lanes and whose hero marker the hero can walk, without a crash, a hang or a huge
// allocation.
#include <filesystem>
#include <vector>

#include "app/geometry/geometry.h"

#include "engine/assets.h"
#include "engine/world.h"
#include "scenes/battle_builders.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

const std::string& AssetRoot() {
  static const std::string root = [] {
    const std::string r = fuzz::ScratchDir() + "/assets";
    std::filesystem::create_directories(r + "/Map/MapNormal");
    fuzz::WriteFile(r + "/Map/MapNormal/Map1.json", "{}");
    engine::Assets::SetRoot(r);
    scenes::RegisterMapTemplatePrefabs();
    return r;
  }();
  return root;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string& root = AssetRoot();
  fuzz::WriteFile(root + "/Map/MapNormal/Map1.json", fuzz::Text(data, size));
  auto& world = engine::World::Get();
  world.Reset();
  // The battle's map holder makes the template as a prefab: its road controller then turns the
  // roads into lanes (every scene but the map screen).
  engine::GameObject* map = engine::Prefabs::Instantiate("Map/MapNormal/Map1", nullptr);
  // The hero's first walk, sampled as the battle's hero samples it.
  if (engine::GameObject* marker = map ? map->Find("PosFirstAppearHero") : nullptr) {
    engine::GameObject* appear = marker->Find("PosAppear");
    engine::GameObject* target = marker->Find("PosTarget");
    std::vector<engine::Vector3> walk;
    std::vector<float> heading;
    if (appear && target)
      GetPosPlugin::GetLisPosBezier({appear->transform.Position(), target->transform.Position()}, walk, heading,
                                    0.001f, false);
  }
  world.RunFrames(2);
  world.Reset();
  return 0;
}
