#pragma once
// The 30-day gift board's timer: the named time point "IdTimeTargetDailyGift".

class Sub_DailyGift {
 public:
  /// Sets the next daily gift to the coming local midnight.
  static void SetNextTimeReceiveGift();
};
