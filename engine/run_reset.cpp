#include "engine/run_reset.h"

#include <cstring>
#include <map>
#include <string_view>

namespace engine {

namespace {

// Built on first use: registrations run during static initialisation, in an order between source
// files that nothing fixes, so the table cannot be a plain namespace-scope object.
std::map<std::string_view, RunReset::Fn>& Table() {
  static std::map<std::string_view, RunReset::Fn> table;
  return table;
}

}  // namespace

RunReset::RunReset(const char* name, Fn fn) { Table()[std::string_view(name, std::strlen(name))] = fn; }

void ResetRunStates() {
  for (const auto& [name, fn] : Table()) fn();
}

}  // namespace engine
