#pragma once
// The win counters of the daily and weekly play gifts (local storage): every victory counts once
// toward the day ("NumberWinThisDay") and the week ("NumberWinThisWeek"). The day's gifts (1, 2
// and 4 wins) and the week's (12 and 30) are taken once per period ("IsReceiveGiftDailyPlay" +
// threshold = 1); a gift's first press is stored too ("IsReceiveGiftDailyPlayBase" + threshold),
// so each of its two presses grants once. The periods end at "strIDDailyPlay" (the next midnight)
// and "strIDWeekPlay" (7 days after the week's first visit); their resets run before a win is
// counted and when the map screen loads. Main thread only.

/// What one play gift grants (−1, −1 for a threshold without a gift).
struct DailyPlay_Gift {
  int quarn = -1;
  int exp = -1;
  DailyPlay_Gift() = default;
  DailyPlay_Gift(int quarn_, int exp_) : quarn(quarn_), exp(exp_) {}
};

class DailyPlay_Data {
 public:
  static constexpr const char* strIDDailyPlay = "strIDDailyPlay";
  static constexpr const char* strIDWeekPlay = "strIDWeekPlay";
  static constexpr int kThresholds[5] = {1, 2, 4, 12, 30};

  /// Runs the due resets, then adds 1 to both counters (one storage transaction).
  static void AddNumberWin();
  static int GetNumberWinDaily();
  static int GetNumberWinWeek();
  /// Ends the periods whose time has passed: the day clears the day counter and the day gifts'
  /// marks; the week clears the week counter and the week gifts' marks. A period never set starts
  /// without a reset.
  static void RunDueResets();
  static void ResetNumberWinDaily();
  static void ResetNumberWinWeek();
  /// Stores the taken mark: any non-zero value is stored as 1 (−1 included), 0 clears it.
  static void SetIsReceivedGift(int threshold, int value);
  /// Taken (stored 1, or −1 from an older save) while the gift's counter still reaches it.
  static bool GetIsReceivedGift(int threshold);
  /// The first press was made (its grant given); the second press takes the gift.
  static bool GetIsReceivedBase(int threshold);
  static void SetIsReceivedBase(int threshold, bool value);
  /// The counter of the gift: the day's below 6, the week's from 6 up.
  static int CounterOf(int threshold);
  /// Not taken and its counter reaches it.
  static bool IsClaimable(int threshold);
  static DailyPlay_Gift GetGiftWinIndex(int threshold);
};
