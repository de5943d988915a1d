#include "rewards/daily_play_data.h"

#include "engine/storage.h"

void DailyPlay_Data::AddNumberWin() {
  using engine::Storage;
  Storage::SetInt("NumberWinThisDay", Storage::GetInt("NumberWinThisDay", 0) + 1);
  Storage::SetInt("NumberWinThisWeek", Storage::GetInt("NumberWinThisWeek", 0) + 1);
}
