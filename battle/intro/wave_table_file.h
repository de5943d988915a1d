#pragma once
// Wave tables as files: the text the battle's loader reads (assets/README.md, "Wave tables"),
// written from a ScriptableMapBrakmoor, and a check that reads a written file back through the
// battle's own loader. Used by the designer's wave generator (tools/wavegen). Main thread only.
#include <string>

#include "battle/scriptable_map_brakmoor.h"

/// The table as JSON text in the wave-table form, fields in the loader's order, each time written
/// as the shortest decimal that reads back to the same value.
std::string WaveTableJsonText(const ScriptableMapBrakmoor& table);

/// Writes the table to `path` (a file name, its folder must exist). False and the reason in
/// `error` when the file cannot be written whole.
bool WriteWaveTableFile(const std::string& path, const ScriptableMapBrakmoor& table, std::string& error);

/// Reads the file at `path` through ScriptableMapBrakmoor::Load, as a battle would (the asset
/// root is moved to the file's folder for the read and put back), and checks that every group's
/// enemy is one a battle can call. Gives the table, or none and the first fault in `error`.
std::shared_ptr<ScriptableMapBrakmoor> LoadWaveTableFile(const std::string& path, std::string& error);
