#include "engine/platform_calls.h"

namespace engine {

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

void PlatformCalls::Install(std::unique_ptr<PlatformCalls> calls) { Installed() = std::move(calls); }

}  // namespace engine
