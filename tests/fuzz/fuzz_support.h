#pragma once
// Shared by the fuzz targets: a scratch folder for the input file, quiet logs, and the input as text.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/log.h"

namespace fuzz {

/// A folder of this process, made on first use; the files written there are the input under test.
inline const std::string& ScratchDir() {
  static const std::string dir = [] {
    char pattern[] = "/tmp/brakmoor-fuzz-XXXXXX";
    const char* made = mkdtemp(pattern);
    if (!made) std::abort();
    // The log sink drops every line: the targets check that bad input is survived, not what it says.
    engine::SetLogSink([](const std::string&) {});
    return std::string(made);
  }();
  return dir;
}

inline void WriteFile(const std::string& path, const std::string& content) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
}

inline std::string Text(const uint8_t* data, size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}

}  // namespace fuzz
