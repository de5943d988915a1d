#pragma once
// Hides, at every scene load, each button that leads to the social pages, the feedback mail or
// the more-games board (the game has none of them), and closes the gaps they leave: in each
// column the remaining buttons move up into the places above, in each row left. Main thread only.
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/handle.h"
#include "engine/object.h"

class HideFacebookButtons {
 public:
  HideFacebookButtons() = delete;
  /// The action names whose buttons are hidden.
  static const std::set<std::string>& fbMethods();
  /// Processes the loaded scene and every later scene load; later calls do nothing.
  static void Init();
  /// Hides the scene's social buttons and re-lays their menus; returns the hidden buttons.
  static std::vector<engine::Ref<engine::GameObject>> ProcessScene(const std::string& scene);
  /// Re-lays the button cells of `parent` after `hidden` were hidden.
  static void Reflow(engine::GameObject& parent, const std::vector<engine::GameObject*>& hidden);
  /// Groups items by key (ascending, stable), a new group starting where the key jumps by more
  /// than `tolerance` from the last one.
  static std::vector<std::vector<int>> Cluster(const std::vector<float>& keys, float tolerance);
  static void ResetRunState();
};
