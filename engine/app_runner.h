#pragma once
// The program's outer loop: the SDL window, or the headless loop for tests, tools and screenshots.
// The caller sets everything up (data folder, settings, storage, scenes) and loads the first scene
// before calling RunApp.
#include <string>

namespace engine {

struct RunOptions {
  bool headless = false;
  /// Headless: seconds of frames to run (50 frames per second), then stop; below 0 runs until
  /// Application::Quit. Window: below 0 runs until the window is closed or Application::Quit.
  float seconds = -1;
  /// When set, the last frame is written there as PNG (headless too, with no display).
  std::string screenshot;
  /// At exit, prints the active scene's name on its own line to stdout.
  bool printScene = false;
};

/// Runs frames until done; returns the process exit code (0, or 1 when the window or a requested
/// screenshot could not be made).
int RunApp(const RunOptions& options);

}  // namespace engine
