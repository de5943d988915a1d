/*
 * Reads and writes the ticket count directly in storage, keeping no copy.
 */
#include "rewards/data_circle_whell.h"

#include <algorithm>

#include "engine/saturate.h"
#include "engine/storage.h"

void Data_CircleWhell::SetNumberTickit(int count) { engine::Storage::SetInt("TickitWhell", count); }

// Saturation comes before the clamp, since a sum wrapped below zero would be stored as 0.
void Data_CircleWhell::AddTickit(int n) { SetNumberTickit(std::max(0, engine::SaturatingAdd(GetNumberTickit(), n))); }

int Data_CircleWhell::GetNumberTickit() { return engine::Storage::GetInt("TickitWhell", 3); }
