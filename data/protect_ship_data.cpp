/*
 * Reads and writes one integer under a shared storage key, 1 until set.
 */
#include "data/protect_ship_data.h"

#include "engine/storage.h"

int ProtectShipData::GetMapCurrent() { return engine::Storage::GetInt("MapBrakmoorMaxProtect", 1); }
void ProtectShipData::SetMapCurrent(int stage) { engine::Storage::SetInt("MapBrakmoorMaxProtect", stage); }
