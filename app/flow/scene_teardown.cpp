#include "app/flow/scene_teardown.h"

#include <cstring>
#include <map>
#include <string_view>

#include "text/language_control.h"

namespace {

// Built on first use: registrations run during static initialisation, in an order between source
// files that nothing fixes, so the table cannot be a plain namespace-scope object.
std::map<std::string_view, SceneTeardown::Fn>& Steps() {
  static std::map<std::string_view, SceneTeardown::Fn> steps;
  return steps;
}

}  // namespace

SceneTeardown::SceneTeardown(const char* name, Fn fn) { Steps()[std::string_view(name, std::strlen(name))] = fn; }

void WhenReLoadScene::OnDestroy() {
  LanguageControl::deleWhenChangeChanguage.Clear();
  for (const auto& [name, fn] : Steps()) fn();
}
