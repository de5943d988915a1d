#pragma once
// The small parts of the first-battle tutorial that stand on its step anchors: the pointer check
// of the map spots, the delayed checks after the cannon taps, the press of the machine-gun button
// made for the player, the arrow from the bar to the slot, and the keeper that holds a
// tutorial-layer anchor over its map point. Main thread only.
#include <vector>

#include "app/ui/event_button.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/render.h"

class Tutorial_PlayGame;
class CreatObjBase;
class ChooseObjOnToPlayPutMap;

/// Every frame while the pointer is down: isTutorialClickOk tells whether it is within
/// rangerCheckClik of this object (through `cam`). On release with the flag set, evenClick runs.
class Tutorial_ClickNotBox : public engine::Component {
 public:
  float rangerCheckClik = 1;
  engine::Ref<engine::Camera> cam;
  /// The press counts only while a cannon is selected; the object hides once one is.
  bool isCheckClickCannon = false;
  std::vector<BoundAction> evenClick;
  void Update() override;
};

/// The tap on the placed cannon: selects the cannon standing under the anchor (the cannon's own
/// button ignores taps while the tutorial's popup is up), then advances 0.05 s later when a cannon
/// is selected.
class TutorialBtnChooseCannon : public engine::Component {
 public:
  engine::Ref<Tutorial_PlayGame> tutoScript;
  /// How near the anchor a cannon must stand to be the one selected, world units.
  float rangerFindCannon = 1;
  TutorialBtnChooseCannon();
  void ChooseCannonUnder();
  void ChooseThis();
};

/// The release on the slot: 0.05 s later, a cannon on the map advances the tutorial; without one
/// the slot button's creator makes the cannon here first.
class Tutorial_PosPutCannon : public engine::Component {
 public:
  engine::Ref<Tutorial_PlayGame> tutoScript;
  engine::Ref<CreatObjBase> creatObjScript;
  Tutorial_PosPutCannon();
  void ChooseThis();
};

/// Presses the first battle-bar cannon button for the player: the drag of that cannon begins.
class Tutorial_StepClickBtnMachineGun : public engine::Component {
 public:
  engine::Ref<ChooseObjOnToPlayPutMap> chooseObjScript;
  engine::Ref<engine::GameObject> traParentBtnCannon;
  static inline engine::Ref<Tutorial_StepClickBtnMachineGun> instan;
  Tutorial_StepClickBtnMachineGun();
  void Awake() override;
  void WhenClickCannon();
};

/// An arrow from posBtn toward the slot's point in the tutorial layer, laid out each time the
/// object is shown.
class DirectSprite : public engine::Component {
 public:
  engine::Ref<engine::GameObject> posPutCannon, posBtn;
  engine::Ref<engine::Camera> camUI, camMove;
  engine::Ref<engine::GameObject> arrow;  // the stretched picture (a child)
  void OnEnable() override;
};

/// The hero button's tap in the tutorial: selects the battle hero, as the button's own press
/// would, so that the next step's map tap walks it there.
class TutorialChooseHero : public engine::Component {
 public:
  TutorialChooseHero();
  void ChooseHero();
};

/// Keeps a tutorial-layer anchor over a battle-map point (the camera may still settle).
class TutorialFollowMapPoint : public engine::Component {
 public:
  engine::Ref<Tutorial_PlayGame> tutoScript;
  engine::Ref<engine::GameObject> mapPoint;
  void LateUpdate() override;
};
