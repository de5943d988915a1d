#pragma once
// The VIP purchase button: the id of the named time point at which VIP ends.

class BtnBuyVip {
 public:
  static constexpr const char* idTimeBuyVip = "idTimeBuyVip";
};
