#pragma once
// The load-wave board of the battle and the facade of the mid-battle autosave. Cannon and item
// placement registers every object it makes through AddCannon / AddItem; the board lists the
// map's waves and restarts the battle at a saved one (battle/save/save_scene.h). The board opens
// by itself 5 s of game time into a battle started from the map screen when wave 2 has a save,
// and from the defeat board's load-wave button. Main thread only.
#include <optional>

#include "battle/save/save_format.h"
#include "engine/handle.h"
#include "engine/object.h"

class MoveObjToPos;
class TextInObj;
namespace SaveScene {
class Control_SaveScene;
}

class Sub_SaveScene : public engine::Component {
 public:
  /// The board of the scene: set by every instance when it wakes (the latest wins).
  static inline engine::Ref<Sub_SaveScene> instan;
  /// Set by the map screen's Play: the battle was started there (the board is offered by itself
  /// only then). Cleared when the board's component starts, so Retry and continue do not offer it.
  static inline bool isPlayFromBtnPlayChooseMap = false;

  /// Where the board stands over the end boards (15 is added to its z).
  engine::Ref<engine::GameObject> traPosCameraEndgame;
  engine::Ref<SaveScene::Control_SaveScene> controlScript;
  /// The slide of the board; its object is the board.
  engine::Ref<MoveObjToPos> moveScript;
  engine::Ref<TextInObj> texNameBoard;
  /// The video offer has been used in this battle.
  bool isRunShowVideoAddMoney = false;

  /// Opens the board: over the end boards once the battle is over, its popup on the stack, every
  /// wave button shown, the board slides in.
  void OnBoardSaveScene();
  /// Slides the board out; it hides and its popup entry goes when it arrives.
  void OffBoardSaveScene();
  /// Hides the board at once and removes its popup entry.
  void OffBoardSaveSceneToLoadScene();
  /// The 300-money video offer: once per battle, not under a popup; nothing is paid while no video
  /// is ready (the advertising wrapper never has one).
  void ShowVideoAddMoney();

  /// Registers a cannon / battle item for the autosave; nothing without a board in the scene.
  static void AddCannon(engine::GameObject* cannon);
  static void AddItem(engine::GameObject* item);
  /// The save of wave n (counted from 1) of the running battle; none without a board.
  static std::optional<IntityWaveSave> GetIntityWave(int wave);

  Sub_SaveScene();
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  static void ResetRunState() {
    instan.Reset();
    isPlayFromBtnPlayChooseMap = false;
  }

 private:
  engine::GameObject* Board() const;
};
