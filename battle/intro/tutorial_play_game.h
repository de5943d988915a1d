#pragma once
// The first-battle tutorial: in a campaign battle of map 1 at difficulty 1 a circle, a pointing
// hand and tap targets that take only the expected tap walk the player through the hero button,
// the hero's move, the machine-gun button, dragging it onto the marked slot, selecting the placed
// cannon, its automatic fire and its upgrade. It runs every time such a battle is played until its
// last step is done or it is skipped from the first-play dialogue; nothing about it is stored.
//
// The controller is one scene object, hidden until the intro ship's arrival shows it. Each step
// anchor is a scene object carrying the tap target of its step; only the current step's anchor is
// shown. Main thread only.
#include <functional>
#include <vector>

#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/render.h"
#include "engine/routine.h"

class TutorialHand;

class Tutorial_PlayGame : public engine::Component {
 public:
  // ---- Scene data ----
  engine::Ref<engine::GameObject> traHand;  // the hand pointer
  engine::Ref<TutorialHand> aniHand;        // its look; isClick plays the tapping loop
  engine::Ref<engine::Camera> camUI;        // the camera of the tutorial layer
  engine::Ref<engine::Camera> camMove;      // the battle camera
  engine::Ref<engine::GameObject> traCircle;
  /// Follows the pointer while the cannon is dragged in step 2.
  engine::Ref<engine::GameObject> objCheckPutCannon;
  engine::Ref<engine::SpriteRenderer> srRangerCannon;
  /// [0] a free placement lies under the marker, [1] none does.
  std::vector<engine::Color> arrColorRangerCannon{{0.45f, 0.95f, 0.45f, 0.8f}, {0.95f, 0.35f, 0.3f, 0.8f}};
  // The step anchors. posTargetHeroMove, posBtnHero, posBtnCannonMachineGun, posAutoHellfire and
  // posPutUplevelCannon stand in the tutorial layer; posPutCannon1 and posClickCannon1 on the map.
  engine::Ref<engine::GameObject> posBtnHero, posTargetHeroMove, posBtnCannonMachineGun, posPutCannon1, posClickCannon1,
      posPutUplevelCannon, posAutoHellfire;

  // ---- Run-time state ----
  bool isPuttingCannon = false;
  std::vector<std::function<void()>> lisActionTutorial;
  engine::RoutineHandle moveHandIE;

  /// The running tutorial: set by the first tutorial that starts a tutorial battle while none is
  /// set, cleared when it finishes.
  static inline engine::Ref<Tutorial_PlayGame> instan;
  /// Set when a tutorial finishes; cleared when the battle scene loads and when a tutorial starts.
  static inline bool isTutoFinish = false;
  /// The player's current press is on the spot the tutorial expects.
  static inline bool isTutorialClickOk = false;
  /// The step now shown; −1 before the first step and after the tutorial object is destroyed.
  static inline int indexNext = -1;
  static int indexTutorial() { return indexNext; }

  /// True in a campaign battle (mode neither 1 nor 2) of map 1 at difficulty 1 whose tutorial has
  /// not finished or been skipped. Computed on every call.
  static bool IsTutorialPlayGame();
  /// Advances to the next step; after the last one the tutorial finishes. Nothing when the tutorial
  /// was never set up in this battle.
  void ClickOkay();
  /// Ends the tutorial: the popup "Tutorial" goes, the first-install restore button is hidden and
  /// the controller's object with it.
  void FinishTutorialPlayGame();
  void OnOffThis(bool isOn);
  /// Sets isPuttingCannon; turning it off also hides the drag marker.
  void SetOnCheckPutCannon(bool isOn);
  /// The point of the tutorial layer that lies on screen over battle-map point `pos`.
  engine::Vector3 PosCovertToCamUI(const engine::Vector3& pos) const;
  /// Shows or hides the circle's parent (scene bindings).
  void SetActiveCircleParent(bool isActive);
  void StepClick() {}

  Tutorial_PlayGame();
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  /// The scene load of a battle: a tutorial of an earlier battle no longer counts as finished.
  static void WhenBattleSceneLoads() { isTutoFinish = false; }
  static void ResetRunState();

 private:
  void SetUpSteps();
  void RunStep(engine::GameObject* anchor, bool inUiLayer, bool slide);
  void SetOnOnlyClick(engine::GameObject* anchor);
  void PlaceCircle(const engine::Vector3& at);
  engine::Routine MoveHandToPos(engine::Ref<engine::GameObject> anchor, bool inUiLayer, bool slide);
  void UpdateDragMarker();
  void ShowHand(bool on);
};
