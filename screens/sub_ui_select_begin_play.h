#pragma once
// The pre-battle board of the map screen: every battle started there passes through it. Its one
// entry OnSelectBeginPlayStatic opens it for a map after a delay; the player fills the cannon and
// item slots (screens/choice_buttons.h) and presses Play, which closes the loading door and loads
// "PlayGame". The board's own tap dispatcher CheckClick hands taps to InterfaceClickDown. Another
// board (shop, hero board) may hide it for a while and bring it back. Main thread only.
#include <string>
#include <vector>

#include "engine/events.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/routine.h"

class MoveObjToPos;
class TextInObj;
namespace engine {
class SpriteRenderer;
class Camera;
class BoxCollider2D;
}  // namespace engine

/// What a tap on the board does to the object tapped. The flag is true only when a play slot hands
/// the tap on to the choice button that owns the icon in it.
class InterfaceClickDown {
 public:
  virtual ~InterfaceClickDown() = default;
  virtual void ChooseThis(bool isClickInBtnOnToPlay) = 0;
};

class Sub_UISelectBeginPlay : public engine::Component {
 public:
  /// The first board that wakes.
  static inline engine::Ref<Sub_UISelectBeginPlay> instan;
  engine::Ref<engine::GameObject> objUISelect;
  engine::Ref<engine::GameObject> objBG;
  engine::Ref<TextInObj> texNameBoardItem, texNameBoardCannon;
  /// The board's slides; each toggles between its rest place and its target.
  std::vector<engine::Ref<MoveObjToPos>> lisMoveObjToPosScript;

  /// Fired when a delayed opening has finished.
  static engine::Event<> deleWhenAppear;
  static inline int indexMapChoose = -1;
  static inline bool isOffUISelect = true;
  static inline bool isOffTemporary = false;
  static inline bool isLockOnOff = false;
  static inline std::string idOff = "1";

  /// Opens the board for `map` after `timeDelayOn` s of game time. The board's popup entry is
  /// pushed at once, once per board: a second request within the delay restarts the wait (the
  /// board then opens for the second map) and adds no second entry. Nothing without a board.
  static void OnSelectBeginPlayStatic(int indexMapChoosed, float timeDelayOn);
  /// Closes the board: the slides go back, the board's own popup entry is removed.
  void OffUISelect();
  static void OffUISelectStatic();
  /// Hides the open board while the board `id` covers it; refused while another hide is in force.
  static void OffBoardSelectCannonItemStatic(const std::string& id);
  /// Brings the board back for the same map when `id` is the one that hid it.
  static void OnBoardSelectCannonItemStatic(const std::string& id);

  /// True while the board holds its popup entry.
  bool HasPobupEntry() const { return hasPobupEntry; }

  void Awake() override;
  void OnDestroy() override;
  static void ResetRunState();

 private:
  engine::Routine DelayOn(int map, float delay);
  void ShowContent();
  void HideContent();
  engine::RoutineHandle corDelayOn;
  bool hasPobupEntry = false;
  int slidesEnded = 0;
};

/// The Play button: enabled once enough cannons sit in the slots; a tap starts the battle.
class BtnPlay : public engine::Component, public InterfaceClickDown {
 public:
  static inline engine::Ref<BtnPlay> instan;
  int numberCannonNeedToPlayGame = 1;
  /// [0] the enabled look, [1] the disabled look.
  std::vector<std::string> arrSprPlay;
  /// Fired by Play before the scene changes (the choice icons hand their pictures to the battle).
  static engine::Event<> deleWhenPlayGame;
  engine::Ref<engine::BoxCollider2D> boxThis;
  engine::Ref<engine::SpriteRenderer> srThis;

  /// The stored flag "BtnIsPlayGame": 1 from Play until the map screen is loaded again.
  static bool isPlayGame();
  static void SetIsPlayGame(bool value);
  /// Play is enabled when `numberCannonChoose` reaches numberCannonNeedToPlayGame; nothing without
  /// a Play button.
  static void NumberCannonChoosedStatic(int numberCannonChoose);
  void NumberCannonChoosed(int numberCannonChoose);
  bool IsEnabled() const { return enabledLook; }

  void ChooseThis(bool isClickInBtnOnToPlay) override;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  static void ResetRunState();

 private:
  bool enabledLook = false;
};

/// The board's close button; the back key calls it when the board is on top.
class BtnOffUISelect : public engine::Component, public InterfaceClickDown {
 public:
  static inline engine::Ref<BtnOffUISelect> instan;
  /// The map strip's target marker, set back to its resting look.
  engine::Ref<engine::GameObject> aniEfxTargetMap;
  /// Plays the close sound, closes the board (the argument is not used).
  void ChooseThis(bool isClickInBtnOnToPlay) override;
  BtnOffUISelect();
  void Start() override;
  void Awake() override;
  void OnDestroy() override;
  static void ResetRunState() { instan.Reset(); }
};

/// The two selection borders of the board.
enum class typeBorderSelectBegin { Cannon = 0, Item = 1 };
class BodeBtnSelectBegin : public engine::Component {
 public:
  static inline engine::Ref<BodeBtnSelectBegin> instan;
  engine::Ref<engine::GameObject> tra_BorderCannon, tra_BorderItem;
  /// Puts the border of `type` on `button` (child of it at local (0, 0, 0.5)).
  static void SetPosBorder(engine::GameObject* button, typeBorderSelectBegin type);
  void Awake() override;
  static void ResetRunState() { instan.Reset(); }
};

/// The board's tap dispatcher: while the board is on top of the popup stack a press and a release
/// less than 0.5 world units apart tap the object under the release, when it answers taps.
class CheckClick : public engine::Component {
 public:
  engine::Ref<engine::Camera> cameraCheck;
  engine::Vector3 posMoseDown;
  void Update() override;
};
