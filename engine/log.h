#pragma once

#include <functional>
#include <string>

namespace engine {

// Writes one line "[game] <text>" to stderr, or hands <text> (without the prefix) to the sink set
// by SetLogSink. Safe to call from any thread; lines never interleave.
// Never pass secrets (auth tokens, setting values) in the text.
void Log(const std::string& text);

// Sends every following log line to sink instead of stderr; an empty function restores stderr.
// Meant for tests that check what was logged.
void SetLogSink(std::function<void(const std::string&)> sink);

}  // namespace engine
