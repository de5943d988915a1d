#pragma once
// The small parts of the two end boards: the Continue / Back-to-map button, the Retry button,
// the defeat texts and the defeat board's sub-board toggle. Their actions are bound by name in
// the scene ("Continue", "PlayAgain", "CheckOnBoardDefeat", "OffBoardDefeat").
#include "engine/handle.h"
#include "engine/object.h"
#include "engine/render.h"

class RunTex;
class TextInObj;

/// Leaves the battle through the loading door: the first time after a battle on map 1 at
/// difficulty 1 to the title ("StartGame"), otherwise to the map screen ("ChooseMap").
class BtnContinue : public engine::Component {
 public:
  enum class TypeTexContinue { Continue = 0, BackToMap = 1 };
  TypeTexContinue typeDisplayTex = TypeTexContinue::Continue;
  engine::Ref<TextInObj> texBtn;

  /// Closes the door; once closed, loads the next scene and raises a first install's counter
  /// (the first battle counts as played).
  void Continue();
  /// What Continue does, for the back key on an end board.
  static void LeaveBattle();
  void Awake() override;
  void Start() override;
};

/// Plays the battle again through the loading door.
class BtnPlayAgain : public engine::Component {
 public:
  /// The video sign, shown on gift maps.
  engine::Ref<engine::GameObject> objSprVideo;
  engine::Ref<TextInObj> texBtn;

  /// On a gift map with a video ready, the replay waits for the video's answer; otherwise it
  /// follows at once.
  void PlayAgain();
  /// Closes the door, then loads the active scene again.
  static void LoadScene();
  void Awake() override;
  void Start() override;
};

class EndGame_Defeat : public engine::Component {
 public:
  engine::Ref<TextInObj> texDefeat, texLoadWave;
  /// The camera that draws the defeat board (may be absent).
  engine::Ref<engine::Camera> cameraDefeat;
  void Start() override;
};

/// Types one random defeat tip in real time.
class TexDefeat : public engine::Component {
 public:
  engine::Ref<RunTex> texRun;
  /// The width a tip may take on the board, in world units (scene data); 0: one line, as written.
  float widthTip = 0;
  void Start() override;
  /// `tip` broken onto at most three lines of `widthTip` at the size of the typewriter's text.
  std::string TipLines(const std::string& tip) const;
};

class ClickLoadGameInDefeat : public engine::Component {
 public:
  engine::Ref<engine::GameObject> objBoardDefeat;
  /// Shows the sub-board, only once the battle is over.
  void CheckOnBoardDefeat();
  void OffBoardDefeat();
  void Awake() override;
};
