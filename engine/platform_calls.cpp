/*
 * Opens links through SDL and keeps one replaceable object, which Get() looks up afresh on each
 * call.
 */
#include "engine/platform_calls.h"

#include <SDL.h>

#include "engine/http.h"
#include "engine/log.h"

namespace engine {

bool PlatformCalls::OpenURL(const std::string& url) {
  if (!SDL_WasInit(SDL_INIT_VIDEO)) {
    Log("link not opened without a window: " + Http::SafeOrigin(url));
    return false;
  }
  // SDL reports success as 0, not as true.
  if (SDL_OpenURL(url.c_str()) == 0) return true;
  Log(std::string("link could not be opened: ") + SDL_GetError());
  return false;
}

namespace {

std::unique_ptr<PlatformCalls>& Installed() {
  static std::unique_ptr<PlatformCalls> calls;
  return calls;
}

}  // namespace

PlatformCalls& PlatformCalls::Get() {
  static PlatformCalls desktop;
  auto& c = Installed();
  return c ? *c : desktop;
}

// Assigning destroys the object installed before, so no reference to it from Get() may be kept
// across this call.
void PlatformCalls::Install(std::unique_ptr<PlatformCalls> calls) { Installed() = std::move(calls); }

}  // namespace engine
