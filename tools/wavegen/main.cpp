// wavegen: writes a random wave table for a map from a designer's settings (wavegen.h).
#include <iostream>
#include <string>
#include <vector>

#include "tools/wavegen/wavegen.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  for (const std::string& a : args)
    if (a == "--help" || a == "-h") {
      std::cout << WaveGenUsage();
      return 0;
    }
  std::string error;
  const auto options = ParseWaveGenArgs(args, error);
  if (!options) {
    std::cerr << "wavegen: " << error << "\n" << WaveGenUsage();
    return 1;
  }
  return RunWaveGen(*options, std::cout, std::cerr);
}
