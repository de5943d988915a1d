#include "data/load_map_from_resource.h"

#include "data/data_map_exp_star.h"
#include "engine/assets.h"
#include "engine/log.h"

int LoadMapFromResource::numberMapNormal = -1;

int LoadMapFromResource::GetNumberMapNormal() {
  if (numberMapNormal < 0) {
    numberMapNormal = engine::Assets::CountInFolder("Map/MapNormal");
    // The star gates are indexed by the highest unlocked map, which this count bounds; a campaign
    // longer than the gate table needs a longer table, so say so where a maintainer will see it.
    if (numberMapNormal >= ConditionOpenNewMap::kGateCount)
      engine::Log("Map/MapNormal holds " + std::to_string(numberMapNormal) + " templates, more than the " +
                  std::to_string(ConditionOpenNewMap::kGateCount - 1) + " the star gates cover");
  }
  return numberMapNormal;
}
