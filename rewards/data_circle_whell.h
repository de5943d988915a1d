#pragma once
// The lucky wheel's ticket count: local int "TickitWhell".

class Data_CircleWhell {
 public:
  static void SetNumberTickit(int count);
};
