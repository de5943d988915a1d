#pragma once
// Developer switches and test tools. The developer switch is the build's company name: only when
// it is "Test" (a developer build's setting "company"; a release build cannot carry it) does
// Test_Brakmoor unlock progress. MenuSelect and TestVictory act in whatever scene carries them;
// UIFacebook is switched off in loaded scenes by the social-button hider. The hero tuning
// constants are read in every build. Main thread only.
#include <string>
#include <vector>

#include "app/flow/developer_switch.h"
#include "engine/handle.h"
#include "engine/object.h"
#include "engine/render.h"

/// An immediate-mode panel for the developer tools: each frame its owner asks for the widgets it
/// wants at fixed screen rectangles (pixels, x from the left, y from the top) and gets the
/// clicks and edits of that frame; widgets not asked for in a frame are hidden. Drawn over
/// everything by the main camera.
class DevPanel {
 public:
  struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
  };
  explicit DevPanel(engine::Component& owner) : owner(owner) {}

  void Begin();
  void Label(const Rect& r, const std::string& text);
  /// True in the frame of a release inside the button that was pressed inside it.
  bool Button(const Rect& r, const std::string& text);
  /// The field's text: `text` while it is not focused; while focused (a press inside focuses
  /// it, a press elsewhere ends it) the field edits its own copy, taken at the focus: typed text
  /// is added and Backspace deletes, so a field can pass through texts its owner does not take.
  std::string TextField(const Rect& r, const std::string& text);
  void End();

  /// Whether the pointer's screen point lies in the rectangle.
  static bool Contains(const Rect& r, const engine::Vector3& screen);

 private:
  struct Widget {
    engine::Ref<engine::GameObject> obj;
    engine::Ref<engine::SpriteRenderer> back;
    engine::Ref<engine::TextRenderer> text;
  };
  Widget& Place(const Rect& r, const std::string& text, engine::Color backColor);

  engine::Component& owner;
  std::vector<Widget> widgets;
  size_t next = 0;
  int focused = -1;
  std::string editBuffer;
  int pressed = -1;
  bool claimedPress = false;
};

namespace caimpainMode {

/// The launcher: three fields edit the mode, the map and the hero (1..6, bought and put in use)
/// as whole numbers, and "Play" starts that battle at once, without the door.
class MenuSelect : public engine::Component {
 public:
  int mode = 2;
  int map = 1;
  int hero = 1;
  /// Sets the mode and the map to play, then loads "PlayGame".
  void Play();
  MenuSelect() : panel(*this) {}
  void Update() override;

 private:
  DevPanel panel;
};

}  // namespace caimpainMode

/// Fills the victory board with sample gifts when it starts.
class TestVictory : public engine::Component {
 public:
  void Start() override;
};

/// The developer unlock: when it starts under the company name "Test", stars on the maps below
/// mapMax, the highest unlocked map and protect-ship stage, the map tutorial done, a Quarn
/// balance, some exp and hero 6. With any other company name it does nothing.
class Test_Brakmoor : public engine::Component {
 public:
  int mapMax = 0;
  int quarnTest = 0;
  int expTest = 0;
  /// Multipliers of the hero's normal attack and of both hero skills (DeveloperSwitch's).
  static constexpr float rateDamageHero = DeveloperSwitch::rateDamageHero;
  static constexpr float rateDamageSkill = DeveloperSwitch::rateDamageSkill;

  /// The build's company name opens the developer behaviour.
  static bool IsDeveloperCompany() { return DeveloperSwitch::IsDeveloperCompany(); }
  void Start() override;
};

/// The share test: a button calls the social share, a label shows whether it completed.
class UIFacebook : public engine::Component {
 public:
  bool done = false;
  UIFacebook() : panel(*this) {}
  void Update() override;

 private:
  DevPanel panel;
};
