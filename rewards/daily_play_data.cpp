#include "rewards/daily_play_data.h"

#include "engine/saturate.h"
#include "engine/storage.h"

void DailyPlay_Data::AddNumberWin() {
  using engine::Storage;
  Storage::Transaction save;
  Storage::SetInt("NumberWinThisDay", engine::SaturatingAdd(Storage::GetInt("NumberWinThisDay", 0), 1));
  Storage::SetInt("NumberWinThisWeek", engine::SaturatingAdd(Storage::GetInt("NumberWinThisWeek", 0), 1));
}
