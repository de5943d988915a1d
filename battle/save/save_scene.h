#pragma once
// The mid-battle autosave and the continue from a saved wave.
//
// SaveScene writes the battle's state into local storage each time a wave starts (one value per
// difficulty, map, mode and wave; never deleted) and reads saved waves back for the load-wave
// board, parsing each at most once per battle scene. Control_SaveScene joins the writer, the
// free-item buttons, the board's wave buttons and the restorer. Btn_ChooseWave is one wave button
// of the board. ShowWaveToPlayContinue reloads the battle scene behind a black overlay with the
// chosen save and, 0.1 s of game time after the reloaded battle starts, puts back the wave number,
// hearts, money, free-item counters, hero start point, cannons and items. The save format is in
// battle/save/save_format.h. Main thread only.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "battle/save/save_format.h"
#include "engine/handle.h"
#include "engine/object.h"
#include "engine/physics.h"

class BtnItemBoomFree;
class BtnItemFlyFree;
class TextInObj;

namespace SaveScene {

class Control_SaveScene;
class ShowWaveToPlayContinue;

/// The index, in the battle's land-slot list, of the slot whose point the position stands on
/// (within 0.01 in x and y); −1 when none.
int LandSlotAt(const engine::Vector3& pos);

class SaveScene : public engine::Component {
 public:
  /// The auto-save label: hidden in a battle that writes no save.
  engine::Ref<engine::GameObject> objTexAutoSave;
  engine::Ref<Control_SaveScene> controlScript;
  /// Every cannon and item registered in this battle, in order of registration; entries stay when
  /// their object is sold or gone and are skipped by the writer. An object is listed once, also
  /// when it comes back from its pool.
  std::vector<engine::Ref<engine::GameObject>> lisObjCannon, lisObjItem;
  /// Saves read in this battle scene, by wave number (emptied by every write).
  std::map<int, IntityWaveSave> dicIntityWave;

  /// False on a branch map, a gift map and map 1 (protect-ship stage 1 and castle-defense map 1
  /// included): no save is written or offered there.
  static bool IsSaveAllowed();
  /// The key of a wave (counted from 1) in the battle being played.
  static std::string KeyOfWave(int wave);

  void AddCannon(engine::GameObject* cannon);
  void AddItem(engine::GameObject* item);
  /// The save of wave n (counted from 1) of this battle's difficulty, map and mode; none when
  /// nothing is stored, or the stored value is refused (logged once per battle scene).
  std::optional<IntityWaveSave> GetIntityWave(int wave);
  /// The writer: stores the state under the starting wave's key (nothing before the first wave).
  void WhenNewWave();
  /// The state now, as the writer would store it.
  IntityWaveSave CollectState() const;

  void Start() override;
  void OnDestroy() override;

 private:
  bool isHooked = false;
  std::map<int, bool> refusedLogged;
};

class Btn_ChooseWave;

class Control_SaveScene : public engine::Component {
 public:
  engine::Ref<SaveScene> saveSceneScript;
  engine::Ref<ShowWaveToPlayContinue> loadToShowScript;
  /// The battle bar's free-item buttons; the running battle's buttons when not set.
  engine::Ref<BtnItemBoomFree> btnItemBoomFreeScript;
  engine::Ref<BtnItemFlyFree> btnItemFlyFreeScript;
  /// The parent of the wave buttons and the buttons in order (wave 1 first).
  engine::Ref<engine::GameObject> traParentBtn;
  std::vector<engine::Ref<Btn_ChooseWave>> lisBtnChooseWave;

  void AddCannon(engine::GameObject* cannon);
  void AddItem(engine::GameObject* item);
  std::optional<IntityWaveSave> GetIntityWave(int wave);
  int GetNumberItemBoomFree() const;
  int GetNumberItemFlyFree() const;
  void SetNumberItemBoom(int count);
  void SetNumberItemFly(int percent);

  /// Every wave button shows its wave.
  void OnBoard();
  /// Wave n was chosen: the board hides at once and the battle restarts at that wave. Nothing
  /// when wave n has no usable save.
  void ShowWaveToPlay(int wave);

 private:
  BtnItemBoomFree* Boom() const;
  BtnItemFlyFree* Fly() const;
};

/// One wave button of the load-wave board ("WAVE n", the hearts of its save, a dark cover when it
/// cannot be chosen). Its tap action is "ChooseThis".
class Btn_ChooseWave : public engine::Component {
 public:
  /// 1 for the first button, and so on.
  int waveIndex = 1;
  engine::Ref<Control_SaveScene> controlScript;
  engine::Ref<TextInObj> texHeartGame, texNameWave;
  engine::Ref<engine::GameObject> objDark;
  engine::Ref<engine::Collider2D> boxThis;

  /// Hidden beyond the battle's wave count; on with its save's hearts, or off (dark, no tap).
  void Appear();
  void ChooseThis();
  /// Whether the button can be chosen (shown and its tap shape on).
  bool IsOn() const;

  Btn_ChooseWave();

 private:
  void SwitchOn(bool on);
};

class ShowWaveToPlayContinue : public engine::Component {
 public:
  engine::Ref<Control_SaveScene> controlSaveSceneScript;
  /// Cannon templates: entry k − 1 for kind k, the last one for kinds from 100 up.
  std::vector<std::string> lisPrefabCannon;
  /// Item templates of battle items 1, 2, 7, 8 and 111, in that order.
  std::vector<std::string> lisPrefabItem;
  /// The save chosen on the board; it crosses the scene reload and is cleared by the restore.
  static inline std::optional<IntityWaveSave> intityWave;

  /// Keeps the save and reloads the active scene at once behind the black overlay (the reloaded
  /// scene counts the loading door as open).
  void ShowWave(const IntityWaveSave& save);
  /// The restore of the kept save; run 0.1 s of game time after the component starts.
  void ShowWaveWhenStart();

  void Start() override;
  static void ResetRunState() { intityWave.reset(); }

 private:
  void RestoreCannon(const IntityCannonSave& c);
  void RestoreItem(const IntityItemSave& item);
};

}  // namespace SaveScene
