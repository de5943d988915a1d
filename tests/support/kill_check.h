#pragma once
// Player actions under kill -9. A child process runs one action and dies at a random point of it:
// just before one of the action's writes to the save's files, or half-way through that write, or
// just after the action. The save it leaves must be the state before the action or the state
// after the whole of it, never a part.
#include <functional>
#include <string>
#include <vector>

struct KillReport {
  int writes = 0;                        // file writes one action makes
  int kills = 0;                         // children killed during (or right after) the action
  int before = 0;                        // saves found in the state before the action
  int after = 0;                         // saves found in the state after the whole action
  std::vector<std::string> torn;         // one line per save that was neither: the keys that differ
  std::vector<std::string> changedKeys;  // the keys the action writes
};

/// Call with storage open on `storagePath`, holding the state before the action, and the scene
/// ready for `action` (one whole player action, frames included). A first child runs the action to
/// learn the state after it and how many file writes it makes; then `kills` children, forked from
/// the same state, run it and are killed at a point drawn from `seed`. Returns with storage open
/// again in the state before. An action that changes nothing reports no changed keys and no kills.
KillReport KillDuringAction(const std::string& storagePath, const std::function<void()>& action, int kills,
                            unsigned seed);

/// "" when every kill left a whole state and the action changes the save; else what went wrong.
std::string KillFailures(const KillReport& report);
