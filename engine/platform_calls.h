#pragma once
// Calls into a phone's system that a desktop has no counterpart for: the system bars and the
// run-time permissions. The game makes them through one interface; a phone build installs its
// own, the desktop form (the default) does nothing: there are no system bars to hide, and a
// desktop grants every permission, so none ever needs asking. Main thread only.
#include <functional>
#include <memory>
#include <string>

namespace engine {

class PlatformCalls {
 public:
  virtual ~PlatformCalls() = default;
  /// Hides the status and navigation bars (immersive full screen; a swipe shows them for a
  /// moment). The work may run later on the system's own UI thread.
  virtual void HideSystemBars() {}
  /// Whether a run-time permission, named as in the app manifest, is granted.
  virtual bool HasPermission(const std::string& /*permission*/) const { return true; }
  /// Shows the system's request for the permission; later exactly one of the two actions runs
  /// (an empty action is skipped).
  virtual void RequestPermission(const std::string& /*permission*/, std::function<void()> /*onAllow*/,
                                 std::function<void()> /*onDeny*/) {}

  /// The calls in use: the desktop form unless another was installed.
  static PlatformCalls& Get();
  /// Installs other calls (a phone build, or a test's recorder); null restores the desktop form.
  static void Install(std::unique_ptr<PlatformCalls> calls);
};

}  // namespace engine
