// settings.ini and --set pairs: any file or argument list must load, and every lookup answer.
#include <string>
#include <vector>

#include "engine/settings.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string& dir = fuzz::ScratchDir();
  const std::string text = fuzz::Text(data, size);
  // The input is the file; split at zero bytes it is also a command line.
  fuzz::WriteFile(dir + "/settings.ini", text);
  engine::Settings::Clear();
  engine::Settings::Load(dir);
  std::vector<std::string> args;
  std::string arg;
  for (char c : text) {
    if (c == '\0') {
      args.push_back(arg);
      arg.clear();
    } else if (arg.size() < 256) {
      arg += c;
    }
  }
  args.push_back(arg);
  engine::Settings::ApplyCommandLine(args);
  for (const char* key :
       {"server", "cloud.url", "cloud.auth", "company", "font.path", "network.reachable", "retries"}) {
    engine::Settings::Get(key);
    engine::Settings::GetInt(key, 7);
    engine::Settings::GetBool(key);
    engine::Settings::GetFilePath(key);
  }
  return 0;
}
