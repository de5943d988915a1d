#include "rewards/rate_auto_popup.h"

#include "engine/storage.h"

int RateAutoPopup::GetMapPop() { return engine::Storage::GetInt("MapPopRate", 3); }
void RateAutoPopup::SetMapPop(int map) { engine::Storage::SetInt("MapPopRate", map); }
