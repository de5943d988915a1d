#pragma once
// The pieces of the title scene "StartGame": a background picked at random that opens the door,
// a re-check of the campaign unlock, the title's two labels, the version label, the tap that
// leads to the map screen, and the version check that offers the update board when the cloud
// publishes a newer version. Also the map screen's back button, which leads back to the title.
// Button bindings reach the operations by name. Main thread only.
#include <optional>
#include <string>
#include <vector>

#include "engine/handle.h"
#include "engine/object.h"
#include "engine/render.h"

class MoveObjToPos;
class RunTex;
class TextInObj;

/// Shows one of its sprites, drawn uniformly when it wakes (none with an empty list), and opens
/// the door over the title when it starts.
class BG_StartGame : public engine::Component {
 public:
  engine::Ref<engine::SpriteRenderer> srThis;
  std::vector<std::string> lisSpr;
  void Awake() override;
  void Start() override;
};

/// The title's tap area ("TapToPlay"): the door closes with "SELECT MAP" and the map screen loads.
class Btn_TabToPlay : public engine::Component {
 public:
  void TapToPlay();
  Btn_TabToPlay();
};

/// The map screen's back button ("ChooseThis"); also called by the back key.
class BtnBack : public engine::Component {
 public:
  /// The last back button to start.
  static engine::Ref<BtnBack> instan;
  /// Only in "ChooseMap": the door closes with "LOADING..." and the title loads.
  void ChooseThis();
  BtnBack();
  void Start() override;
  static void ResetRunState();
};

/// Opens the next map on arriving at the title when its star gate was reached elsewhere.
class CheckOpenNewMapStartGame : public engine::Component {
 public:
  void Start() override;
};

/// The title's "START GAME" and "SETTING" labels.
class TexSceneBegin : public engine::Component {
 public:
  engine::Ref<TextInObj> texStartGame;
  engine::Ref<TextInObj> texSeting;
  void Start() override;
};

/// Its object's plain mesh text shows "Version " and the app's version.
class VersionCode : public engine::Component {
 public:
  void Start() override;
};

/// A version text read part by part: "1.0.5" is {1, 0, 5}. Each part is one or more decimal
/// digits that fit an int; anything else (letters, empty parts, signs, spaces) reads as nothing.
std::optional<std::vector<int>> ParseVersion(const std::string& text);
/// -1, 0 or 1 as version a is older than, equal to or newer than b, comparing part by part as
/// numbers; missing parts count 0 ("1.1" equals "1.1.0", "1.10" is newer than "1.9").
int CompareVersions(const std::vector<int>& a, const std::vector<int>& b);

/// The version check of each visit to the title, and the update board it opens.
class CheckVersionUpdate : public engine::Component {
 public:
  engine::Ref<MoveObjToPos> moveBoardScript;  // the board's slide; its object is the board
  engine::Ref<engine::GameObject> objParentBoard;
  engine::Ref<RunTex> texContent;
  static engine::Ref<CheckVersionUpdate> instan;
  /// A newer version has been found in this run (stays set).
  static bool isNewVersion;
  /// The published version last read.
  static std::string versionNew;
  /// The app's version, taken when the check starts.
  std::string versionThis;

  /// Pushes BoardUpNewVersion, shows and slides the board in, then types the new version.
  void OnBoard();
  /// Slides the board out; at the end hides it and its parent and removes its popup entry.
  void OffBoard();
  /// The cloud's answer: ignored off the title, or when missing or not a version; a published
  /// version newer than versionThis opens the board and sets isNewVersion.
  void WhenVersionRead(const std::optional<std::string>& answer);

  CheckVersionUpdate();
  void Start() override;
  static void ResetRunState();
};

/// The update button: from 2 s after it starts, every second, shown at tra_PosDefault while a
/// newer version is known and hidden otherwise. Its tap ("ChooseThis") opens the update board.
class Btn_UpdateVersion : public engine::Component {
 public:
  engine::Ref<engine::GameObject> tra_PosDefault;
  void ChooseThis();
  void CheckOn();
  Btn_UpdateVersion();
  void Start() override;
};
