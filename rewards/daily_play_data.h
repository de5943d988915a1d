#pragma once
// The win counters of the daily and weekly play rewards (local storage).

class DailyPlay_Data {
 public:
  /// Adds 1 to "NumberWinThisDay" and to "NumberWinThisWeek".
  static void AddNumberWin();
};
