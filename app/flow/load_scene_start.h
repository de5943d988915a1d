#pragma once
// The first scene's start-up selector, the display settings, the asynchronous loader with its
// percentage text, the remover of duplicate input-event objects and the Android-only switches.
#include <string>

#include "engine/events.h"
#include "engine/handle.h"
#include "engine/object.h"
#include "engine/render.h"

/// Picks where the player goes at start: a brand-new install straight into its first battle,
/// everybody else to the title.
class LoadSceneStart : public engine::Component {
 public:
  /// The stored start-up counter "FirstInstallApp" (default 0).
  static int GetFirstInstallApp();
  /// True while the counter is 0 or less (a brand-new install that has not reached the map screen).
  static bool IsFirstInstallApp();
  /// Raises the counter by 1.
  static void OkFirstInstallApp();
  static bool GetIsInstallNewVersion();
  /// Written once per install: later calls change nothing.
  static void SetIsInstallNewVersion(bool isNew);

  void Awake() override;

 private:
  void DelayLoadScenePlay();
  void DelayLoadSceneStart();
};

/// Loads a scene asynchronously while a rich text climbs to 100 % by at most 2 per frame.
class LoadSceneAsync : public engine::Component {
 public:
  bool isLoading = false;
  engine::Ref<engine::TextRenderer> percentageText;
  /// Starts the load; ignored once this component has started one.
  void LoadScene(const std::string& sceneName);
  void Awake() override;

 private:
  engine::Routine LoadRoutine(std::string sceneName);
};

/// Vertical sync off, 50 frames per second, the screen never sleeps.
class TargetFrameRate : public engine::Component {
 public:
  void Awake() override;
};

class VSyncCount : public engine::Component {
 public:
  void Start() override;
};

/// Keeps one input-event object across scenes and destroys the others.
class KillDuplicateEventSystem : public engine::Component {
 public:
  static engine::Ref<KillDuplicateEventSystem> instan;
  void Awake() override;
  void OnDestroy() override;

 private:
  void RemoveDuplicates();
  engine::SubscriptionId loadedSubscription = 0;
};

/// Shows the Android object and hides the iOS one (the game runs the Android way everywhere).
class CheckIOSToEnableObj : public engine::Component {
 public:
  engine::Ref<engine::GameObject> objAndroid;
  engine::Ref<engine::GameObject> objIOS;
  void Start() override;
};

/// Does nothing outside iOS.
class CheckIOSOffThis : public engine::Component {};
