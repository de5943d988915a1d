#include "app/flow/control_click_pobup.h"

#include <algorithm>
#include <string>

#include "app/flow/loading_door.h"
#include "engine/world.h"

std::vector<TypePobup> ControlClickPobup::lisPobDisplaying;
bool ControlClickPobup::isSubscribed = false;
engine::SubscriptionId ControlClickPobup::sceneLoadedId = 0;

TypePobup ControlClickPobup::GetPobupDisplaying() {
  return lisPobDisplaying.empty() ? TypePobup::None : lisPobDisplaying.back();
}

void ControlClickPobup::AddPobupDisplayingCheckClick(TypePobup pob) {
  lisPobDisplaying.push_back(pob);
  if (isSubscribed) return;
  isSubscribed = true;
  // The stack belongs to no scene, so its handler has no owner and stays for the whole run.
  sceneLoadedId = engine::SceneManager::SceneLoaded().Add(nullptr, [](const std::string&) { WhenSceneLoaded(); });
}

void ControlClickPobup::OffPobup(TypePobup pob) {
  auto it = std::find(lisPobDisplaying.begin(), lisPobDisplaying.end(), pob);
  if (it != lisPobDisplaying.end()) lisPobDisplaying.erase(it);
}

void ControlClickPobup::OffPobupTop(TypePobup own) {
  // Search from the top: a board closing under another one must not take that board's entry,
  // or the board left open would stop gating the buttons under it.
  auto it = std::find(lisPobDisplaying.rbegin(), lisPobDisplaying.rend(), own);
  if (it != lisPobDisplaying.rend()) lisPobDisplaying.erase(std::next(it).base());
}

void ControlClickPobup::WhenSceneLoaded() {
  Sub_DoorLoading::OpenDoorStatic(nullptr);
  lisPobDisplaying.clear();
}

void ControlClickPobup::ResetRunState() {
  lisPobDisplaying.clear();
  if (isSubscribed) engine::SceneManager::SceneLoaded().Remove(sceneLoadedId);
  isSubscribed = false;
  sceneLoadedId = 0;
}
