#pragma once
// The battle's settings and pause board (popup BoardSetting, 9): the effects and music volumes,
// Get Quarn, Get Item, the encyclopedia, Load Wave, more games, tips and the social pages. It opens from the back key and the pause button, and by
// itself when the app loses focus during a running battle; while it is open the battle is paused
// under "idPauseBoardSetting" with the music playing. Put the component on an object that stays
// shown, the board (the slide's object) under it. Main thread only.
#include <string>

#include "engine/events.h"
#include "engine/handle.h"
#include "engine/object.h"

class MoveObjToPos;
class Slider;
class TextInObj;

class Sub_BoardSetting : public engine::Component {
 public:
  /// The board of the battle: the first that started.
  static inline engine::Ref<Sub_BoardSetting> instan;
  static inline const std::string idPauseSetting = "idPauseBoardSetting";

  engine::Ref<MoveObjToPos> moveBoardScript;
  engine::Ref<TextInObj> texNameBoardSetting, texNameBtnLoadGame, texMoreGames, texGroupFacebook, texFanpage;
  /// Effects and music volumes (0 to 1).
  engine::Ref<Slider> sliderSoundNornal, sliderSoundTrack;

  /// Opens the board: sliders show the volumes, the battle pauses, the popup is pushed, the board
  /// slides in. Nothing while it is already open.
  void AppearBoard();
  /// Closes it: the battle resumes, its own popup entry goes, the board slides out and hides.
  /// Nothing while it is closed.
  void OffBoard();
  /// Load Wave: closes this board and opens the battle's load-wave board, when the scene has one.
  void OpenLoadWave();
  /// The focus loss of the app: opens the board when the battle runs with nothing over it.
  void WhenFocusChanged(bool hasFocus);
  /// Whether a focus loss now would open the board (door open, map 2 unlocked, the game running,
  /// no black fade, the battle not over, no popup open).
  static bool CanAppearWhenFocusLost();
  bool IsOpen() const { return isOpen; }

  Sub_BoardSetting();
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  static void ResetRunState() { instan.Reset(); }

 private:
  void ShowVolumes();
  bool isOpen = false;
};

/// A label button of the settings board: its caption is set when it starts.
class Btn_LabelSetting : public engine::Component {
 public:
  engine::Ref<TextInObj> texBtn;

 protected:
  void SetLabel(const std::string& label);
};

class Btn_Encyclopedia : public Btn_LabelSetting {
 public:
  Btn_Encyclopedia();
  void Start() override;
  /// Closes the settings board and shows the enemy details of the wave on the map.
  void OnPressedButtonEncyclopedia();
};

class Btn_GetQuarn : public Btn_LabelSetting {
 public:
  Btn_GetQuarn();
  void Start() override;
  /// Opens the battle's Quarn board.
  void OnPressedButtonGetQuarn();
};

class Btn_Tips : public Btn_LabelSetting {
 public:
  Btn_Tips();
  void Start() override;
  /// Shows one of the loading tips as a floating notice.
  void ShowTip();
};

class Btn_InviteFriends : public engine::Component {};

/// Get Item: grey and untappable while no item was brought into the battle. Decided on its first
/// frame and again whenever an item button registers with the item board, whichever comes first.
class Btn_GetItem : public Btn_LabelSetting {
 public:
  Btn_GetItem();
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  /// Asks for more items (the shortage router opens the item board).
  void OnPressedButtonGetItemIngame();
  /// Enables the tap area and tints the picture white with items brought, else grey and off.
  void Refresh();
};
