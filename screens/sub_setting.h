#pragma once
// The map screen's settings board (effect and music volume sliders, the captions of its entries,
// the stored language applied again) and the name-change board's slide. Each slides in and out;
// the settings board takes its own popup entry (BoardSetting), so the back key closes it. Main
// thread only.
#include "engine/handle.h"
#include "engine/object.h"

class Event_Button;
class LanguageControl;
class MoveObjToPos;
class Slider;
class TextInObj;

/// Hands slider values to the sound service, which stores and applies them at once.
class AdiustVolumSound : public engine::Component {
 public:
  static void SetVolumSoundNormal(float volume);
  static void SetVolumSoundTrack(float volume);
};

class Sub_Setting : public engine::Component {
 public:
  /// The latest board to start.
  static inline engine::Ref<Sub_Setting> instan;
  engine::Ref<MoveObjToPos> moveBoardSetting;
  engine::Ref<Slider> sliderSoundNornal, sliderSoundTrack;
  engine::Ref<Event_Button> evenButton;
  engine::Ref<LanguageControl> languageControl;
  bool isOffing = false;

  /// Shows and slides the board in, pushes popup BoardSetting, shows the stored volumes.
  void OnSetting();
  /// Closes at once (no slide); ignored while closing or hidden.
  void OffSetting();
  /// Slides out; ignored while closing or hidden. The back key's closer.
  void OffMoveSetting();

  Sub_Setting();
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  static void ResetRunState() { instan.Reset(); }

 private:
  bool IsShown() const;
  void DelaySetLanguage();
};

/// The settings board's captions, written each time their holder is shown.
class TextBoardSetting : public engine::Component {
 public:
  engine::Ref<TextInObj> texNameBoard, texLanguage, texBackup, texFanpage, texMoreGame, texMail;
  void OnEnable() override;
};

/// The name-change board: it slides in and out and takes no popup entry.
class Sub_ChangeName : public engine::Component {
 public:
  static inline engine::Ref<Sub_ChangeName> instan;
  engine::Ref<MoveObjToPos> moveChangeName;
  void OnBoard();
  void OffBoard();
  Sub_ChangeName();
  void Awake() override;
  static void ResetRunState() { instan.Reset(); }
};
