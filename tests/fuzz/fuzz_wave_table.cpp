// Wave tables: any text must be refused or give a table the schedule can walk.
#include "battle/scriptable_map_brakmoor.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::ScratchDir();
  std::string error;
  auto table = ScriptableMapBrakmoor::FromJsonText(fuzz::Text(data, size), &error);
  if (!table) return 0;
  // What the schedule relies on of an accepted table.
  for (const auto& wave : table->lisWave)
    for (const auto& group : wave.lisParaEnemyInWave)
      if (group.numberEnemy < 0 || group.numberEnemy > 1000 || !(group.timeAppearTop >= 0) ||
          !(group.timeAppearEnemy >= 0) || group.timeAppearTop > 100000 || group.timeAppearEnemy > 100000)
        __builtin_trap();
  return 0;
}
