#pragma once
// The registry of run-state resets: each subsystem registers the function that puts its statics
// back to their values at app start, and ResetRunStates runs them all, so a test or a benchmark can
// begin a fresh run in the same process without knowing which subsystems hold statics.
//
// Register from a namespace-scope object in the subsystem's own sources (each game folder keeps
// one, run_resets.cpp):
//   namespace { const engine::RunReset kRunReset("battle", &ResetStatics); }
// The game library is linked whole (see CMakeLists.txt), so every such object is built before main
// even though nothing refers to it.

namespace engine {

class RunReset {
 public:
  using Fn = void (*)();
  /// Registers fn under name (a literal: it is kept, not copied). A second registration under
  /// the same name replaces the first. Static initialisation or the main thread only.
  RunReset(const char* name, Fn fn);
};

/// Runs every registered reset once, in the order of their names, so the order never depends on
/// link order. Main thread only; call with no scene running (after World::Reset).
void ResetRunStates();

}  // namespace engine
