#pragma once
// Calls into a phone's system that a desktop has no counterpart for, or only a different one:
// the system bars, the run-time permissions and the opening of links. The game makes them through
// one interface; a phone build installs its own. The desktop form (the default) hides no bars
// (there are none), grants every permission, so none ever needs asking, and opens links in the
// desktop's browser or mail program. Main thread only.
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
  /// Hands a link to the system (browser, store, mail program). Only links that Links::OpenURL
  /// has checked arrive here. False when the system could not take it. The desktop form uses
  /// SDL_OpenURL, which starts the desktop's opener directly, never through a shell; without a
  /// window (headless runs) it only logs the link's scheme and host.
  virtual bool OpenURL(const std::string& url);

  /// The calls in use: the desktop form unless another was installed.
  static PlatformCalls& Get();
  /// Installs other calls (a phone build, or a test's recorder); null restores the desktop form.
  static void Install(std::unique_ptr<PlatformCalls> calls);
};

}  // namespace engine
