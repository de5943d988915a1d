// Map templates: any file must give a template (built whole or bare) whose roads the battle can
// build into lanes, without a crash, a hang or a huge allocation.
#include <filesystem>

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
  engine::Prefabs::Instantiate("Map/MapNormal/Map1", nullptr);
  world.RunFrames(2);
  world.Reset();
  return 0;
}
