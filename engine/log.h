#pragma once

#include <functional>
#include <string>

namespace engine {

/// How much the game writes to stderr: errors only, errors and warnings (the default), or every
/// line including debug chatter.
enum class LogLevel { Error = 0, Warning = 1, Debug = 2 };

// Writes one line "[game] <text>" to stderr when its level is within the level in force, or hands
// <text> (without the prefix) to the sink set by SetLogSink, which receives every line whatever
// the level. Safe to call from any thread; lines never interleave.
// Never pass secrets (auth tokens, setting values) in the text.

/// Something the game could not do and gives up on (no window, no data folder).
void LogError(const std::string& text);
/// Something wrong that the game works around (a broken asset, a refused value).
void Log(const std::string& text);
/// What the game is doing, for a developer (uploads done, records removed, missing sounds).
void LogDebug(const std::string& text);

/// The level in force for stderr; Warning until set.
void SetLogLevel(LogLevel level);
LogLevel GetLogLevel();

/// Takes the level from the setting "log.level" ("error", "warning" or "debug", any letter case);
/// an unset setting keeps the level, another value is logged and keeps it. Call once the
/// settings are read.
void UseLogLevelSetting();

// Sends every following log line to sink instead of stderr; an empty function restores stderr.
// Meant for tests that check what was logged.
void SetLogSink(std::function<void(const std::string&)> sink);

}  // namespace engine
