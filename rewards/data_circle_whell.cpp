#include "rewards/data_circle_whell.h"

#include "engine/storage.h"

void Data_CircleWhell::SetNumberTickit(int count) { engine::Storage::SetInt("TickitWhell", count); }
