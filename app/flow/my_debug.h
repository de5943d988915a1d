#pragma once
// The discarding logger of level-design checks and refused operations: the text goes nowhere.
#include <string>

class MyDebug {
 public:
  static void Log(const std::string&) {}
};
