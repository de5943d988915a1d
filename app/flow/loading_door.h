#pragma once
// The loading door that hides every scene change, and the black fade that reloads a scene
// without it.
//
// The door is one app-wide object (the first copy to wake; later copies go after half their
// start delay). It closes over the current scene, shows its word, runs the caller's callback (which
// loads the next scene) and is opened again by the new scene. Its open and closed moments are the
// events of its animations "Ani_LoadClose", "Ani_LoadOpen1" and "Load_StartGame", which call
// DoorLoading's "WhenCloseFinish" / "WhenOpenFinish" and DoorLoading_Sound's
// "TurnOnSoundDoorClose" / "TurnOnSoundDoorOpen" by name. Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/handle.h"
#include "engine/object.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/routine.h"

class DoorLoading;
class TextInObj;

/// The word on the closed door.
enum class TypeCloseDoor : int {
  loading = 0,    // "LOADING..."
  selectMap = 1,  // "SELECT MAP"
  play = 2,       // "PLAY"
};

/// A chosen cannon or item icon handed from the pre-battle board to the battle bar.
struct IntitySpriteObj {
  std::string spr;
  int index = 0;
};

/// The door's root component.
class Sub_DoorLoading : public engine::Component {
 public:
  engine::Ref<engine::Animation> aniDoor;
  engine::Ref<DoorLoading> doorLoadingScript;
  /// The loading sign shown while the battle scene waits to open.
  engine::Ref<engine::GameObject> objRunLoading;
  /// Seconds of game time from the first door's wake to its first opening.
  float timeDelayWhenStart = 1;
  /// The last delayed opening started.
  engine::RoutineHandle corDelayOpen;

  /// The one door of the run.
  static engine::Ref<Sub_DoorLoading> instan;
  /// Show a loading tip on the next closing; cleared by every OpenDoorStatic.
  static bool hasTip;
  /// Icons chosen on the pre-battle board, kept for the whole run (the door never touches them).
  static std::vector<IntitySpriteObj> lisSprCannonToPlay;
  static std::vector<IntitySpriteObj> lisSprItemToPlay;

  /// Resumes a paused battle, sets the base game speed, marks the door not open, then closes the
  /// door with `type`'s word; `callBack` runs when the door is closed. Without a door the callback
  /// runs at once.
  static void CloseDoorStatic(TypeCloseDoor type, std::function<void()> callBack);
  /// What closing the door calls first to resume a paused game, whatever paused it. The battle
  /// registers it when the program starts (battle/frame_hooks.cpp); without one nothing resumes.
  static void SetResumeGame(void (*resume)());
  /// Clears the tip flag, stops the looping sounds and opens the door (after 2 s of game time in
  /// "PlayGame"); `callBack` runs when it is open. Without a door the callback runs at once.
  static void OpenDoorStatic(std::function<void()> callBack);
  /// True only while the door is fully open.
  static bool IsOpenFinish();

  /// Stops a pending opening and makes the door open at once, without its animation.
  void OpenFinishNow();
  void CloseDoor(TypeCloseDoor type, std::function<void()> callBack);
  void OpenDoor(std::function<void()> callBack);

  void Awake() override;

  static void ResetRunState();

 private:
  engine::Routine DelayOpen(bool inBattle);
  void StopPendingOpen();
  engine::GameObject* DoorObject() const;
};

/// The animation-event receiver on the door object (the object that carries the animations).
class DoorLoading : public engine::Component {
 public:
  engine::Ref<TextInObj> texDoor;
  std::function<void()> callBack;
  /// The word shown once the door is closed.
  std::string strTexDoor;
  /// True only while the door is fully open; false from app start until the first opening ends.
  static bool isOpenFinish;

  /// The closing animation's end: shows the word, runs the callback, restores the base speed.
  void WhenCloseFinish();
  /// The opening animations' end: runs the callback, marks the door open, hides the door object.
  void WhenOpenFinish();

  void Awake() override;
};

/// The door's two sounds, played by its animations on the one-shot channel (pause-aware).
class DoorLoading_Sound : public engine::Component {
 public:
  std::shared_ptr<engine::AudioClip> clipClose;
  std::shared_ptr<engine::AudioClip> clipOpen;

  void TurnOnSoundDoorClose();
  void TurnOnSoundDoorOpen();

  void Awake() override;
};

/// The tip line on the door: each time the door is shown, a random loading tip when
/// Sub_DoorLoading::hasTip is set, else no tip.
class LoadingTips : public engine::Component {
 public:
  engine::Ref<engine::GameObject> objTip;
  engine::Ref<engine::TextRenderer> textTips;
  engine::Ref<TextInObj> textInObjTips;

  void OnEnable() override;
};

/// A scene's full-screen black overlay: darkens, reloads the active scene without the door, and
/// fades the reloaded scene in. While the overlay is darker than 0.68 its box collider swallows
/// taps. The newest copy wins.
class DarkNight : public engine::Component {
 public:
  engine::Ref<engine::SpriteRenderer> sr;
  engine::Ref<engine::BoxCollider2D> boxThis;
  /// Alpha change per frame when darkening / when clearing.
  float speedDark = 0.05f;
  float speedNight = 0.05f;
  engine::RoutineHandle runColor;

  static engine::Ref<DarkNight> instan;
  /// True from the start of any fade until a fade toward alpha 0.1 or less ends.
  static bool isDarkNighting;
  /// The next scene is reached by a black reload: it opens the door at once and fades in.
  static bool isOffDoorLoad;

  /// Fades to black, then reloads the active scene by name; the reloaded scene counts the door as
  /// open.
  void LoadSceneCurrent();
  /// Fades toward alpha 1 at speedDark per frame, then runs `callBack`.
  void Dark(bool isOffDoorLoad, std::function<void()> callBack);
  /// Alpha 1 at once, then runs `callBack` at once.
  void DarkNow(bool isOffDoorLoad, std::function<void()> callBack);
  /// Fades toward alpha 0 at speedNight per frame.
  void Night();

  void Awake() override;
  void Start() override;

  static void ResetRunState();

 private:
  void RunColor(float target, float step, std::function<void()> callBack);
  engine::Routine RunColorIE(float target, float step, std::function<void()> callBack);
  void SetAlpha(float a);
  float Alpha() const;
};
