#pragma once
// The screen audit: checks of what the scene graph shows after an opening has settled, read from
// the objects (their pictures, texts, tap boxes and cameras), never from pixels.
//
//   Stacking  the board on top draws above everything that meets its frame and takes every tap
//             inside it;
//   Overlap   no two tappables overlap unless one holds the other, no text lies on a text or a
//             button it does not belong to, nothing of a board lies outside the board's frame;
//   Fit       every text keeps at least 60% of its designed size and stays on its box and board;
//   Bars      every fill grows from its track's left edge and stays inside the track;
//   In view   every shown text and button lies inside the window's view (those of closed boards,
//             waiting off the view, aside);
//   Labels    a button's picture whose label (the text across its middle) is empty, hidden,
//             transparent or drawn under the picture is a button with no label.
//
// Each finding is one line: scene / board / language / object path / what is wrong.
#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/object.h"

namespace audit {

/// A rectangle in screen pixels (x right, y up).
struct Box {
  float minX = 0, minY = 0, maxX = 0, maxY = 0;
  float Width() const { return maxX - minX; }
  float Height() const { return maxY - minY; }
  bool Empty() const { return maxX <= minX || maxY <= minY; }
  /// The common part (Empty when they do not meet).
  Box Meet(const Box& o) const;
  /// Whether `o` lies inside, `slack` pixels allowed on each side.
  bool Holds(const Box& o, float slack) const;
  /// Whether the common part is more than `slack` pixels deep both ways.
  bool Overlaps(const Box& o, float slack) const;
};

/// Where the screen stands: the scene, the board on top ("" for none) and the language, for the
/// finding lines.
struct Place {
  std::string scene;
  std::string board;
  std::string language;
};

/// An open board as the walk found it: `root` holds everything of the board, `frame` carries its
/// backing picture (often the same object; null for a board of several panels, whose frame is then
/// what all its parts cover), and `members` are objects of the board that stand outside its root
/// (pictures that fly between its slots).
struct TopBoard {
  engine::GameObject* root = nullptr;
  engine::GameObject* frame = nullptr;
  std::vector<engine::GameObject*> members;
  /// Whether the object is part of this board.
  bool Holds(const engine::GameObject* o) const;
};

/// The object's path from its scene root, names joined by '/'.
std::string PathOf(const engine::GameObject& o);

/// Every check of the screen as it stands. `top` is the board the walk opened last (root null: no
/// board is open). `others` are further boards still open beneath it, whose contents are checked
/// against them and never against the scene below.
std::vector<std::string> AuditScreen(const Place& place, const TopBoard& top,
                                     const std::vector<TopBoard>& others = {});

// The single checks, for their own tests.
std::vector<std::string> CheckStacking(const Place& place, const TopBoard& top);
std::vector<std::string> CheckOverlap(const Place& place, const TopBoard& top, const std::vector<TopBoard>& others);
std::vector<std::string> CheckFit(const Place& place, const TopBoard& top, const std::vector<TopBoard>& others);
std::vector<std::string> CheckInView(const Place& place, const TopBoard& top, const std::vector<TopBoard>& others);
std::vector<std::string> CheckBars(const Place& place, const TopBoard& top, const std::vector<TopBoard>& others);
std::vector<std::string> CheckLabels(const Place& place, const TopBoard& top, const std::vector<TopBoard>& others);

}  // namespace audit
