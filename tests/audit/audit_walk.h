#pragma once
// The walk of the screen audit: a player's screens opened by taps, as the headless loop runs them,
// with the audit run after each opening has settled. Boards are found as the game shows them: an
// open board carries its dimming veil ("Dim", the picture "UI/Dim"), and the board that showed last
// is the one on top.
#include <string>
#include <vector>

#include "engine/object.h"
#include "tests/audit/screen_audit.h"
#include "tests/battle/end_fixture.h"
#include "tests/support/shots.h"

/// With BRAKMOOR_SHOTS=<folder> set, a picture of each screen the audit looks at is written there.
class AuditWalk : public WithShots<EndFixture, WithoutShots::kRun> {
 protected:
  /// "Root/descendant/...": each name is looked for anywhere under the one before, shown objects
  /// first.
  static engine::GameObject* FindPath(const std::string& path);
  /// Taps the object at its place on screen and lets the opening settle; a missing object is a finding.
  void TapPath(const std::string& path, int settleFrames = 60);
  /// The back key pressed and released, then the opening settles.
  void BackKey(int settleFrames = 60);
  /// Runs the audit on the screen as it stands; `label` names the opening in the finding lines.
  void Audit(const std::string& label);
  /// Loads a scene as a player reaches it: the app started first (title, app-wide back key), then
  /// the scene behind the loading door, open, and `seconds` more.
  void LoadThroughDoor(const std::string& scene, float seconds);
  /// Uses a window of this size from the next scene load on; pictures are painted at that size.
  void UseScreen(int width, int height);
  /// Marks the first opening's prompts (language choice, rate board, first-install offers) as
  /// already answered, so a walk meets the screens a returning player sees.
  static void SkipFirstOpeningPrompts();
  /// Forgets the open boards (a scene load empties them).
  void NewScene() { open.clear(); }

  std::string sceneLabel;     // the scene, with the window size
  std::string languageLabel;  // "en", "vi" or "ru"
  std::vector<std::string> findings;
  /// The boards shown, oldest first: the last is on top.
  std::vector<audit::TopBoard> open;
};
