/*
 * Switches off buttons whose actions lead to social pages or the more-games board, then closes the
 * gaps in their menus. Init handles the active scene and hooks ProcessScene to later loads;
 * ProcessScene picks the buttons, groups them by parent and passes each group to Reflow. Reflow
 * splits a parent's button cells into columns and rows with Cluster, and Close hands the existing
 * places to the cells that remain. A file-wide flag and subscription id keep the hook single until
 * ResetRunState removes it.
 */
#include "rewards/hide_social_buttons.h"

#include <algorithm>
#include <map>
#include <numeric>

#include "app/ui/event_button.h"
#include "app/ui/menu_layout.h"
#include "engine/world.h"
#include "rewards/more_games.h"
#include "rewards/more_games_board.h"

namespace {
bool subscribed = false;
engine::SubscriptionId sceneLoadedId{};

// A more-games board: the popup of banners or the board of two games, on the object or below it.
bool HoldsMoreGames(const engine::GameObject& o) {
  return o.GetComponentInChildren<moreGame::TessvaneMoreGame>(true) ||
         o.GetComponentInChildren<moreGame::BoardMoreGame>(true);
}

// A button is social when one of its actions calls a social method or opens the more-games board.
bool IsSocial(const Event_Button& b) {
  // One matching action is enough, whatever else the button does. SetActive is too common a name
  // to match alone, so it counts only when its target holds a more-games board.
  for (const BoundAction& a : b.myEvent) {
    if (HideFacebookButtons::fbMethods().count(a.methodName) || a.methodName == "OpenBoardMoreGame") return true;
    if (a.methodName == "SetActive" && a.target && HoldsMoreGames(*a.target->gameObject)) return true;
  }
  return false;
}

bool HoldsButton(engine::GameObject* o) { return !o->GetComponentsInChildren<Event_Button>(true).empty(); }

// Gives `values` (already in order) to the active cells, ordered by `order`.
void Close(std::vector<engine::GameObject*> cells, const std::vector<engine::GameObject*>& hidden, bool alongY) {
  auto key = [alongY](engine::GameObject* o) {
    return alongY ? o->transform.localPosition.y : o->transform.localPosition.x;
  };
  // Takes the places of all cells, hidden ones included, before anything moves. With y places 3, 1
  // and -1 and the middle cell hidden, the two that remain get 3 and 1, and -1 stays free.
  std::vector<float> values;
  for (auto* c : cells) values.push_back(key(c));
  // Columns fill from the top (highest y first), rows from the left (lowest x first).
  if (alongY)
    std::sort(values.begin(), values.end(), std::greater<float>());
  else
    std::sort(values.begin(), values.end());
  std::vector<engine::GameObject*> active;
  for (auto* c : cells)
    if (std::find(hidden.begin(), hidden.end(), c) == hidden.end()) active.push_back(c);
  // Sorts by the old positions, so it must come before the loop below overwrites them.
  std::stable_sort(active.begin(), active.end(),
                   [&](auto* a, auto* b) { return alongY ? key(a) > key(b) : key(a) < key(b); });
  for (size_t i = 0; i < active.size(); ++i) {
    if (alongY)
      active[i]->transform.localPosition.y = values[i];
    else
      active[i]->transform.localPosition.x = values[i];
  }
}
}  // namespace

const std::set<std::string>& HideFacebookButtons::fbMethods() {
  static const std::set<std::string> names = {"FeedBackPageBrakmoor", "FeedBackGroupBrakmoor", "FeedBackPageTessvane",
                                              "AddFriendFace", "FeedBackMail"};
  return names;
}

void HideFacebookButtons::Init() {
  if (subscribed) return;
  subscribed = true;
  // The active scene's load event may already have passed, so it is handled here directly.
  ProcessScene(engine::SceneManager::ActiveSceneName());
  sceneLoadedId =
      engine::SceneManager::SceneLoaded().Add(nullptr, [](const std::string& scene) { ProcessScene(scene); });
}

void HideFacebookButtons::ResetRunState() {
  // The hook was added without an owner object, so it is taken off by its saved id; after this
  // Init can run again.
  if (subscribed) engine::SceneManager::SceneLoaded().Remove(sceneLoadedId);
  subscribed = false;
}

std::vector<std::vector<int>> HideFacebookButtons::Cluster(const std::vector<float>& keys, float tolerance) {
  std::vector<int> order(keys.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return keys[a] < keys[b]; });
  std::vector<std::vector<int>> groups;
  // Each key is compared with the last one added, not with the group's first, so groups can chain:
  // with tolerance 0.6, keys 0, 0.5 and 1.0 form one group. The groups hold indices into `keys`,
  // not the keys themselves.
  for (int i : order) {
    if (!groups.empty() && keys[i] - keys[groups.back().back()] <= tolerance)
      groups.back().push_back(i);
    else
      groups.push_back({i});
  }
  return groups;
}

void HideFacebookButtons::Reflow(engine::GameObject& parent, const std::vector<engine::GameObject*>& hidden) {
  std::vector<engine::GameObject*> cells;
  for (engine::GameObject* c : parent.transform.Children())
    if (HoldsButton(c)) cells.push_back(c);
  if (cells.size() < 2) return;
  std::vector<float> xs, ys;
  for (auto* c : cells) {
    xs.push_back(c->transform.localPosition.x);
    ys.push_back(c->transform.localPosition.y);
  }
  // A quarter of the spread, at most 0.6; the extra 0.001 absorbs rounding when all keys are
  // nearly equal. For x values 0, 0.1 and 4 it gives 0.601, so the first two share a column and 4
  // starts another.
  auto tol = [](const std::vector<float>& v) {
    auto [lo, hi] = std::minmax_element(v.begin(), v.end());
    return std::min(0.25f * (*hi - *lo), 0.6f) + 0.001f;
  };
  auto isHidden = [&](engine::GameObject* c) { return std::find(hidden.begin(), hidden.end(), c) != hidden.end(); };
  // Hidden cells whose gap a column has closed; the row pass must not close the same gap again.
  std::vector<engine::GameObject*> handled;
  for (const auto& column : Cluster(xs, tol(xs))) {
    std::vector<engine::GameObject*> group;
    for (int i : column) group.push_back(cells[i]);
    if (group.size() < 2 || std::none_of(group.begin(), group.end(), isHidden)) continue;
    Close(group, hidden, true);
    for (auto* g : group)
      if (isHidden(g)) handled.push_back(g);
  }
  // Rows use the y values read before the columns moved anything. Only a hidden cell that stood
  // alone in its column still needs its row closed.
  for (const auto& row : Cluster(ys, tol(ys))) {
    std::vector<engine::GameObject*> group;
    for (int i : row) group.push_back(cells[i]);
    const bool needed = std::any_of(group.begin(), group.end(), [&](auto* g) {
      return isHidden(g) && std::find(handled.begin(), handled.end(), g) == handled.end();
    });
    if (group.size() < 2 || !needed) continue;
    Close(group, hidden, false);
  }
}

std::vector<engine::Ref<engine::GameObject>> HideFacebookButtons::ProcessScene(const std::string& scene) {
  std::vector<engine::Ref<engine::GameObject>> hidden;
  if (scene.empty() || scene != engine::SceneManager::ActiveSceneName()) return hidden;
  std::map<engine::GameObject*, std::vector<engine::GameObject*>> byParent;
  for (Event_Button* b : engine::World::Get().FindObjectsOfType<Event_Button>(true)) {
    engine::GameObject* o = b->gameObject;
    // An object can carry several Event_Buttons; it is hidden and recorded once.
    if (!IsSocial(*b) || std::find(hidden.begin(), hidden.end(), engine::Ref<engine::GameObject>(o)) != hidden.end())
      continue;
    o->SetActive(false);
    hidden.emplace_back(o);
    // A button without a parent is hidden but has no menu to close up.
    if (engine::GameObject* p = o->transform.Parent()) byParent[p].push_back(o);
  }
  for (auto& [parent, group] : byParent) Reflow(*parent, group);
  ChooseMapUIAdjust::Apply(scene, hidden);
  return hidden;
}
