/*
 * Reads and raises a stored start counter to choose between the battle and the title, then leaves
 * through a delayed call by method name. Scene loading with a percentage runs as a coroutine that
 * holds activation back until the text has reached 100. The remaining components act from their
 * own wake or start, and the one that removes duplicate event systems also runs again after every
 * scene load.
 */
#include "app/flow/load_scene_start.h"

#include <cmath>

#include "app/flow/game_mode.h"
#include "app/flow/my_debug.h"
#include "data/data_map_exp_star.h"
#include "engine/device.h"
#include "engine/event_system.h"
#include "engine/storage.h"
#include "engine/world.h"

using engine::Storage;

// ---- LoadSceneStart ----

int LoadSceneStart::GetFirstInstallApp() { return Storage::GetInt("FirstInstallApp", 0); }
bool LoadSceneStart::IsFirstInstallApp() { return GetFirstInstallApp() <= 0; }
void LoadSceneStart::OkFirstInstallApp() { Storage::SetInt("FirstInstallApp", GetFirstInstallApp() + 1); }
bool LoadSceneStart::GetIsInstallNewVersion() { return Storage::GetInt("SetIsInstallNewVersion", 1) == 1; }

// The guard key makes the first start's answer permanent, even though the counter may grow later.
void LoadSceneStart::SetIsInstallNewVersion(bool isNew) {
  if (Storage::GetInt("OnlyOneSetNewVesionaaaaa", 0) == 1) return;
  Storage::SetInt("OnlyOneSetNewVesionaaaaa", 1);
  Storage::SetInt("SetIsInstallNewVersion", isNew ? 1 : 0);
}

void LoadSceneStart::Awake() {
  RegisterMethod("DelayLoadScenePlay", [this] { DelayLoadScenePlay(); });
  RegisterMethod("DelayLoadSceneStart", [this] { DelayLoadSceneStart(); });
  // The map test comes first; the company name is read only when it fails.
  if (Data_MapExpStar::GetMapMax() > 1 || engine::Device::CompanyName() == "Test") OkFirstInstallApp();
  // Read after the possible raise: a stored 0 with map max 3 becomes 1 and leads to the title,
  // while with map max 1 it stays 0 and leads to the battle.
  int c = GetFirstInstallApp();
  SetIsInstallNewVersion(c <= 0);
  Invoke(c <= 0 ? "DelayLoadScenePlay" : "DelayLoadSceneStart", 0.68f);
  GameMode::modeIndex = 0;
}

void LoadSceneStart::DelayLoadScenePlay() { engine::SceneManager::LoadScene("PlayGame"); }
void LoadSceneStart::DelayLoadSceneStart() { engine::SceneManager::LoadScene("StartGame"); }

// ---- LoadSceneAsync ----

void LoadSceneAsync::Awake() {
  RegisterMethod("LoadScene", [this](const engine::CallArg& a) {
    if (auto* name = std::get_if<std::string>(&a)) LoadScene(*name);
  });
}

void LoadSceneAsync::LoadScene(const std::string& sceneName) {
  if (isLoading) return;
  isLoading = true;
  StartCoroutine(LoadRoutine(sceneName));
}

// The name is taken by value because the coroutine outlives the caller's string.
engine::Routine LoadSceneAsync::LoadRoutine(std::string sceneName) {
  auto op = engine::SceneManager::LoadSceneAsync(sceneName);
  op->allowSceneActivation = false;
  int shown = 0;
  while (op->progress <= 0.9f) {
    // One sample serves both the text and the 0.9 test below, so activation is allowed only after
    // 100 was shown.
    float p = op->progress;
    int target = static_cast<int>(p / 0.9f * 100.f);
    while (target != shown) {
      // Snaps when within 2: from 0 to 5 it shows 2, 4, 5. Fixed steps of 2 would jump back and
      // forth around an odd target and never end the loop.
      shown = std::abs(target - shown) <= 2 ? target : shown + (target > shown ? 2 : -2);
      if (auto* t = percentageText.Get()) t->text = std::to_string(shown) + "%";
      co_await engine::NextFrame();
    }
    co_await engine::WaitForEndOfFrame();
    if (p == 0.9f) {
      op->allowSceneActivation = true;
    } else {
      // Resuming at the end of a frame that already showed a step would show a second one before
      // the next draw; start the next steps on the next frame.
      co_await engine::NextFrame();
    }
  }
}

// ---- Display settings ----

void TargetFrameRate::Awake() {
  engine::Application::vSyncCount = 0;
  engine::Application::targetFrameRate = 50;
  engine::Application::screenNeverSleeps = true;
}

void VSyncCount::Start() { engine::Application::vSyncCount = 0; }

// ---- KillDuplicateEventSystem ----

engine::Ref<KillDuplicateEventSystem> KillDuplicateEventSystem::instan;

void KillDuplicateEventSystem::Awake() {
  // A later copy leaves before subscribing, so only the kept one handles scene loads.
  if (instan && instan.Get() != this) {
    engine::Destroy(gameObject);
    return;
  }
  instan = this;
  engine::DontDestroyOnLoad(gameObject);
  loadedSubscription =
      engine::SceneManager::SceneLoaded().Add(this, [this](const std::string&) { RemoveDuplicates(); });
  RemoveDuplicates();
}

void KillDuplicateEventSystem::OnDestroy() {
  // A rejected copy holds no subscription, so it must not remove one.
  if (instan.Raw() == this) engine::SceneManager::SceneLoaded().Remove(loadedSubscription);
}

void KillDuplicateEventSystem::RemoveDuplicates() {
  engine::EventSystem* keep = engine::EventSystem::current();
  for (engine::EventSystem* es : engine::EventSystem::All()) {
    // Objects outside any scene are templates, not live copies.
    if (!es || es->gameObject->IsDestroyPending() || es->gameObject->SceneName().empty()) continue;
    // With no current event system, the first live one found is kept.
    if (!keep) keep = es;
    if (es == keep) continue;
    MyDebug::Log(es->gameObject->name);
    engine::Destroy(es->gameObject);
  }
}

// ---- Android-only objects ----

void CheckIOSToEnableObj::Start() {
  if (auto* a = objAndroid.Get()) a->SetActive(true);
  if (auto* i = objIOS.Get()) i->SetActive(false);
}
