#pragma once
// Pointer, touch, key and text input, as the game reads it once per frame.
//
// Raw events (from the SDL window, or queued by tests) wait in a queue; Input::BeginFrame, run in
// the frame's input phase, turns them into this frame's state, which every query then reads.
// A frame takes at most one press change of the pointer, of each finger and of each key: a change
// that would be the second one stays queued, with everything after it, for the next frame. So a
// tap whose press and release arrive between two frames is seen as pressed in one frame and
// released in the next, never lost.
//
// Screen points are pixels of the 16:9 view (Screen::width x Screen::height), x to the right,
// y up from the bottom. Main thread only.
#include <string>
#include <vector>

#include "engine/math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vector2 position;       // screen pixels, y up
  Vector2 deltaPosition;  // movement since the last frame, in screen pixels
  TouchPhase phase = TouchPhase::Began;
};

/// One finger of a multi-touch snapshot (QueueTouches).
struct TouchPoint {
  int fingerId = 0;
  Vector2 position;
};

class Input {
 public:
  Input() = delete;

  /// Scale of the "Mouse X" / "Mouse Y" axes: the pointer's movement in pixels times this.
  static constexpr float kMouseAxisScale = 0.1f;

  /// Hooks BeginFrame into the frame's input phase; later calls do nothing.
  static void Install();
  /// Turns the queued raw events into this frame's state (run by the input phase).
  static void BeginFrame();
  /// Forgets every queued event and all state (pressed keys, fingers, text). For tests.
  static void Reset();

  // ---- The pointer: the mouse's left button, or the first finger on the screen ----
  /// Button 0 only (any other button reads false). True in the frame of the press.
  static bool GetMouseButtonDown(int button);
  /// Held this frame; false again in the frame of the release.
  static bool GetMouseButton(int button);
  /// True in the frame of the release.
  static bool GetMouseButtonUp(int button);
  /// The pointer's screen point (z = 0).
  static Vector3 mousePosition();
  /// "Mouse X" / "Mouse Y": the pointer's raw movement of this frame in pixels x kMouseAxisScale.
  /// Any other axis name reads 0.
  static float GetAxisRaw(const std::string& axis);
  /// The mouse wheel's steps of this frame: y > 0 turned away from the user, x > 0 to the right.
  static Vector2 mouseScrollDelta();

  // ---- Touches ----
  /// Fingers on the screen this frame, including those lifted in this frame (phase Ended).
  static int touchCount();
  /// The i-th touch in the order the fingers went down; a default Touch when i is out of range.
  static Touch GetTouch(int i);

  // ---- Keys ----
  // A key goes down, is held, and goes up. A second press of a key still held (its release was
  // lost, e.g. while the window had no focus) counts as a new press.
  /// True in the frame a key (an SDL keycode, e.g. SDLK_BACKSPACE) went down.
  static bool GetKeyDown(int sdlKeycode);
  /// True while the key is held, from the frame it went down; false in the frame of its release.
  static bool GetKey(int sdlKeycode);
  /// True in the frame the key was released.
  static bool GetKeyUp(int sdlKeycode);
  /// The device's back key (Escape on a desktop): true in the frame it went down.
  static bool BackKeyDown();
  /// The back key: true in the frame it was released.
  static bool BackKeyUp();

  // ---- Text entry ----
  /// Text typed is gathered only between StartTextInput and StopTextInput.
  static void StartTextInput();
  static void StopTextInput();
  static bool IsTextInputActive();
  /// The text typed since the last call (UTF-8), then forgets it.
  static std::string TakeTextInput();

  // ---- Raw events (the window pumps them; tests queue them directly) ----
  static void QueuePointerDown(Vector2 screen);
  static void QueuePointerMove(Vector2 screen);
  static void QueuePointerUp(Vector2 screen);
  /// Wheel steps (y > 0 away from the user), added to the frame's mouseScrollDelta.
  static void QueueWheel(Vector2 steps);
  /// The fingers on the screen now: fingers not yet down go down, listed ones move, fingers
  /// missing from the list are lifted (an empty list lifts them all).
  static void QueueTouches(const std::vector<TouchPoint>& fingers);
  static void QueueFingerDown(int fingerId, Vector2 screen);
  static void QueueFingerMove(int fingerId, Vector2 screen);
  static void QueueFingerUp(int fingerId, Vector2 screen);
  static void QueueKeyDown(int sdlKeycode);
  static void QueueKeyUp(int sdlKeycode);
  /// A whole press: the key goes down and, in the next frame, up again.
  static void QueueKeyPress(int sdlKeycode);
  /// A whole press of the back key (Escape).
  static void QueueBackKey();
  /// Typed text (UTF-8). While the text keyboard (engine/text_keyboard.h) is open it is queued
  /// with the keys and goes to the keyboard's field in the next frame; otherwise it is gathered
  /// at once while text input is active, else dropped.
  static void QueueText(const std::string& text);
};

}  // namespace engine
