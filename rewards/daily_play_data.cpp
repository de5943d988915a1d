/*
 * Keeps the win counts and gift marks purely in storage, with no copy in memory. AddNumberWin
 * first lets RunDueResets close finished periods, then raises both counts. The claim queries
 * combine a stored mark with the count that CounterOf picks for the threshold, so a reset has to
 * clear marks and count together.
 */
#include "rewards/daily_play_data.h"

#include <string>

#include "app/services/time_in_game.h"
#include "engine/saturate.h"
#include "engine/storage.h"

using engine::Storage;

namespace {

std::string MarkKey(int threshold) { return "IsReceiveGiftDailyPlay" + std::to_string(threshold); }
std::string BaseKey(int threshold) { return "IsReceiveGiftDailyPlayBase" + std::to_string(threshold); }

// Ends one period when now is past its point; sets the next end either way once it has passed.
template <class Reset>
void ResetPeriod(const char* id, int days, Reset reset) {
  // An unset point has year 0: it skips the reset, so counts already stored survive, and only gets
  // its first end.
  const IntityTime end = TimeInGame::GetIntityTimeStatic(id);
  if (TimeInGame::Compare(TimeInGame::GetTimeNow(), end) <= 0) return;
  if (end.year != 0) reset();
  // Counts from today, not from the old end, so a long absence costs one reset. A week that ended
  // on Monday and is noticed on Wednesday next ends at the start of the following Wednesday.
  TimeInGame::SetTimeTarget(id,
                            TimeInGame::GetResultTimePlus(TimeInGame::GetTimeNowThisDay(), IntityTime(days, 0, 0, 0)));
}

}  // namespace

int DailyPlay_Data::GetNumberWinDaily() { return Storage::GetInt("NumberWinThisDay", 0); }
int DailyPlay_Data::GetNumberWinWeek() { return Storage::GetInt("NumberWinThisWeek", 0); }

void DailyPlay_Data::AddNumberWin() {
  Storage::Transaction save;
  // A win after midnight belongs to the new day: the old day ends first.
  RunDueResets();
  // Saturating keeps a full counter at its maximum; a wrap to a negative number would put every
  // gift out of reach.
  Storage::SetInt("NumberWinThisDay", engine::SaturatingAdd(GetNumberWinDaily(), 1));
  Storage::SetInt("NumberWinThisWeek", engine::SaturatingAdd(GetNumberWinWeek(), 1));
}

void DailyPlay_Data::RunDueResets() {
  Storage::Transaction save;
  ResetPeriod(strIDDailyPlay, 1, &ResetNumberWinDaily);
  ResetPeriod(strIDWeekPlay, 7, &ResetNumberWinWeek);
}

void DailyPlay_Data::ResetNumberWinDaily() {
  Storage::Transaction save;
  for (int t : {1, 2, 4}) {
    SetIsReceivedGift(t, 0);
    SetIsReceivedBase(t, false);
  }
  Storage::SetInt("NumberWinThisDay", 0);
}

void DailyPlay_Data::ResetNumberWinWeek() {
  Storage::Transaction save;
  // The week's own gifts start again with the week (the day's reset leaves them alone).
  for (int t : {12, 30}) {
    SetIsReceivedGift(t, 0);
    SetIsReceivedBase(t, false);
  }
  Storage::SetInt("NumberWinThisWeek", 0);
}

void DailyPlay_Data::SetIsReceivedGift(int threshold, int value) {
  Storage::SetInt(MarkKey(threshold), value != 0 ? 1 : 0);
}

bool DailyPlay_Data::GetIsReceivedGift(int threshold) {
  const int mark = Storage::GetInt(MarkKey(threshold), 0);
  // A mark left beside a lower count reads as not taken: with mark 1 and 3 wins, threshold 4
  // returns false.
  return (mark == 1 || mark == -1) && CounterOf(threshold) >= threshold;
}

bool DailyPlay_Data::GetIsReceivedBase(int threshold) { return Storage::GetInt(BaseKey(threshold), 0) == 1; }
void DailyPlay_Data::SetIsReceivedBase(int threshold, bool value) {
  Storage::SetInt(BaseKey(threshold), value ? 1 : 0);
}

int DailyPlay_Data::CounterOf(int threshold) { return threshold < 6 ? GetNumberWinDaily() : GetNumberWinWeek(); }

bool DailyPlay_Data::IsClaimable(int threshold) {
  // Thresholds without a gift yield −1 Quarn and stop here: 3 is not claimable even after 5 wins.
  return GetGiftWinIndex(threshold).quarn >= 0 && !GetIsReceivedGift(threshold) && CounterOf(threshold) >= threshold;
}

DailyPlay_Gift DailyPlay_Data::GetGiftWinIndex(int threshold) {
  switch (threshold) {
    case 1:
      return {300, 350};
    case 2:
      return {500, 350};
    case 4:
      return {800, 450};
    case 12:
      return {1200, 920};
    case 30:
      return {2000, 1200};
    default:
      return {};
  }
}
