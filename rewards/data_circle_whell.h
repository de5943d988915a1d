#pragma once
// The lucky wheel's ticket stock: local int "TickitWhell" (3 for a new player).

class Data_CircleWhell {
 public:
  static void SetNumberTickit(int count);
  /// Adds n (saturating); a result below 0 stores 0.
  static void AddTickit(int n);
  static int GetNumberTickit();
};
