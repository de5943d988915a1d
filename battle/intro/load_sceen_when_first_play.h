#pragma once
// The first-play dialogue: at the start of a battle on difficulty 1 the enemy's speech bubble
// slides in and its line is typed out, a tap brings the hero's answer, and after the hero's
// animation a last tap closes it; the dialogue's closing animation then releases the battle's
// opening zoom-out and the hero's first entry and hides the dialogue. On other difficulties it
// closes at once. From the second dialogue on a skip button is offered until the hero's line
// begins: it ends the first-battle tutorial when one runs, else the dialogue itself.
// Storage: "LoadSceenWhenFirstPlay111" (int, 1 once a dialogue has started). Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/services/music_scheduler.h"
#include "app/ui/event_button.h"
#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/handle.h"
#include "engine/object.h"
#include "engine/render.h"

class MoveObjToPos;
class RunTex;
class TextInObj;

namespace Talk {

/// One speech bubble (scene data).
struct ObjTalk {
  engine::Ref<MoveObjToPos> moveTalk;  // between its resting (hidden) place and its place on screen
  engine::Ref<TextInObj> texTalk;
  engine::Ref<RunTex> texRun;  // types the line
};

class LoadSceenWhenFirstPlay : public engine::Component {
 public:
  // ---- Scene data ----
  engine::Ref<engine::GameObject> objBtnSkipp;
  std::shared_ptr<engine::AudioClip> clipHeroFinish, clipRadaAppear;
  /// Trigger "isTalkFinish" (the hero's answer, or with "isFinish" the closing), bool "isFinish".
  engine::Ref<engine::Animator> aniHero;
  ObjTalk heroTalk, enemyTalk;
  engine::Ref<engine::GameObject> objHand;  // "tap to continue"
  std::vector<engine::Ref<engine::GameObject>> arrObjEfx, arrObjEfx2;
  /// Lines are broken between words before this many characters (the bubbles do not wrap).
  int numberCharOneLine = 36;

  // ---- Run-time state ----
  int indexTalk = -1;
  std::vector<std::function<void()>> lisStepTalk;
  bool isStartTalk = false;
  bool isTalk = false;
  bool isRunningTex = true;
  /// The closing has run (it runs once).
  bool isEndTalk = false;

  /// Cleared whenever a dialogue wakes. The tutorial battle's opening zoom-out waits for the first,
  /// its hero's first entry for the second; the map-1 markers and music read the third.
  static inline bool isStartZoomStatic = false;
  static inline bool isStartHeroMoveStatic = false;
  /// The music of the first battle waits for it: the flag is the music scheduler's.
  static inline bool& isFinishTalk = OnSoundBackGroundMap1::isFinishTalk;
  /// A dialogue is up in this battle and has not finished (false without one).
  static bool IsTalkRunning();

  LoadSceenWhenFirstPlay();
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  /// The next line, or the closing.
  void NextTalk();
  void EndTalk();
  void OnOffHand(bool isOn);
  /// The skip button: ends the running tutorial, or the dialogue when no tutorial runs.
  void SkipTalk();
  // Animation events.
  void ContinueTalkFromAnimation();
  void StartZoom() { isStartZoomStatic = true; }
  void StartHeroMove() { isStartHeroMoveStatic = true; }
  void Key_OffEfx();
  void Key_OffEfx2();
  void FinishOffLoadScene();

  static void ResetRunState();

 private:
  void Step1();
  void Step2();
  void SetTalk(ObjTalk& talk, const std::string& text);
  void StopTalkNextAnimationHero();
  void HideRoot();
  static inline engine::Ref<LoadSceenWhenFirstPlay> running;
};

/// A tap target of the dialogue: acts when a press that began on its shape is released.
class BtnLoadScreen : public engine::Component {
 public:
  std::vector<BoundAction> myEvent;
  bool isBtnSkipp = false;
  engine::Ref<LoadSceenWhenFirstPlay> talkScript;  // the dialogue the skip button ends
  engine::Ref<engine::Camera> cam;                 // the camera the shape is seen through
  void Update() override;

 private:
  bool isPressed = false;
  bool HitsThis() const;
};

/// Reads the dialogue's flags.
class Sub_Talk {
 public:
  static bool IsStartHeroMoveStatic() { return LoadSceenWhenFirstPlay::isStartHeroMoveStatic; }
  static bool IsStartZoomStatic() { return LoadSceenWhenFirstPlay::isStartZoomStatic; }
  static bool IsFinish() { return LoadSceenWhenFirstPlay::isFinishTalk; }
};

}  // namespace Talk

using Talk::LoadSceenWhenFirstPlay;
