/*
 * Turns raw pointer, finger, key, wheel and text events into one consistent state per frame. The
 * Queue functions append to a queue in the shared State; BeginFrame clears the last frame's press
 * changes, then applies events in order until one is refused. The refused event stays at the
 * front, so nothing behind it can overtake it. The pointer, touch and key queries read only the
 * applied state, so an event queued in mid-frame is not seen before the next BeginFrame.
 */
#include "engine/input.h"

#include <SDL.h>

#include <algorithm>
#include <deque>

#include "engine/text_keyboard.h"
#include "engine/world.h"

namespace engine {

namespace {

enum class RawKind { PointerDown, PointerMove, PointerUp, FingerDown, FingerMove, FingerUp, Key, KeyUp, Text, Wheel };

struct RawEvent {
  RawKind kind;
  int id = 0;        // finger id or keycode
  Vector2 pos;       // screen point, or the wheel's steps
  std::string text;  // typed text for the text keyboard
};

struct Finger {
  int id = 0;
  // prevPos is the point at the start of the frame, or where the finger landed, so pos - prevPos
  // sums all moves of the frame.
  Vector2 pos, prevPos;
  TouchPhase phase = TouchPhase::Began;
  bool changed = false;  // went down or up in this frame
};

struct Pointer {
  // `held` outlasts the frame, while `down` and `up` are cleared by StartNewFrame. `changed` keeps
  // both from being set in the same frame.
  bool held = false, down = false, up = false;
  bool changed = false;  // pressed or released in this frame
  Vector2 pos, delta;
  Vector2 wheel;      // wheel steps of this frame
  int fingerId = -1;  // the finger driving the pointer, -1 for the mouse
};

struct State {
  std::deque<RawEvent> queue;
  std::vector<TouchPoint> queuedFingers;  // the fingers down once every queued event has run
  std::vector<Finger> fingers;
  Pointer pointer;
  std::vector<int> keysDown, keysUp, keysHeld;
  std::vector<int> keysChanged;  // went down or up in this frame
  std::vector<int> keysTaken;    // held keys whose press the text keyboard took; their release too
  std::string text;
  bool textActive = false;
  bool installed = false;
};

State& S() {
  static State s;
  return s;
}

Finger* FindFinger(int id) {
  for (Finger& f : S().fingers)
    if (f.id == id) return &f;
  return nullptr;
}

// Each Apply* returns false when the event would be a second press change in this frame: the
// event then waits, with everything queued after it, for the next frame.
bool ApplyPointerDown(Vector2 pos) {
  Pointer& p = S().pointer;
  if (!p.held) {
    if (p.changed) return false;
    p.held = p.down = p.changed = true;
  }
  // The jump to the press point is not added to `delta`, so a finger landing far from the
  // pointer's last point gives no axis movement.
  p.pos = pos;
  return true;
}

bool ApplyPointerUp(Vector2 pos) {
  Pointer& p = S().pointer;
  if (p.held) {
    if (p.changed) return false;
    p.held = false;
    p.up = p.changed = true;
  }
  p.pos = pos;
  return true;
}

void ApplyPointerMove(Vector2 pos) {
  Pointer& p = S().pointer;
  // Moves add up: from x = 10 to 14 and then to 13 in one frame gives a delta of 3.
  p.delta += pos - p.pos;
  p.pos = pos;
}

bool ApplyFingerDown(int id, Vector2 pos) {
  State& s = S();
  if (Finger* f = FindFinger(id)) {
    if (f->phase != TouchPhase::Ended) {  // already down: only a move
      f->pos = pos;
      return true;
    }
    return false;  // lifted in this frame and down again: next frame
  }
  // The driving finger is chosen only at landing: one already down does not take over the pointer
  // when the driving finger lifts.
  const bool drivesPointer = s.pointer.fingerId < 0 && !s.pointer.held;
  if (drivesPointer) {
    // Refused when the pointer already changed in this frame. Returning before the finger is added
    // leaves nothing half done, so the same event can run again in the next frame.
    if (!ApplyPointerDown(pos)) return false;
    s.pointer.fingerId = id;
  }
  s.fingers.push_back({id, pos, pos, TouchPhase::Began, true});
  return true;
}

void ApplyFingerMove(int id, Vector2 pos) {
  Finger* f = FindFinger(id);
  if (!f || f->phase == TouchPhase::Ended) return;
  // A finger in its first frame stays Began even if it moves, so its landing is not hidden. A move
  // to the same point, which QueueTouches queues for a resting finger, leaves it Stationary.
  if (f->phase == TouchPhase::Stationary && !(pos == f->pos)) f->phase = TouchPhase::Moved;
  f->pos = pos;
  if (S().pointer.fingerId == id) ApplyPointerMove(pos);
}

bool ApplyFingerUp(int id, Vector2 pos) {
  State& s = S();
  Finger* f = FindFinger(id);
  if (!f || f->phase == TouchPhase::Ended) return true;
  if (f->changed) return false;
  if (s.pointer.fingerId == id) {
    // The pointer goes first: if it refuses, the finger must still be unchanged when the event is
    // tried again.
    if (!ApplyPointerUp(pos)) return false;
    s.pointer.fingerId = -1;
  }
  f->pos = pos;
  f->phase = TouchPhase::Ended;
  f->changed = true;
  return true;
}

bool Has(const std::vector<int>& keys, int key) { return std::find(keys.begin(), keys.end(), key) != keys.end(); }

bool ApplyKeyDown(int key) {
  State& s = S();
  // Must come before TakeKey: a refused event is applied again in the next frame, and the text
  // keyboard would otherwise be offered the same press twice.
  if (Has(s.keysChanged, key)) return false;
  // A taken press is not entered in keysChanged, so several taken presses and releases of one key
  // can run in a single frame. The game sees neither the press nor its release.
  if (TextKeyboard::TakeKey(key)) {
    if (!Has(s.keysTaken, key)) s.keysTaken.push_back(key);
    return true;
  }
  s.keysChanged.push_back(key);
  s.keysDown.push_back(key);
  if (!Has(s.keysHeld, key)) s.keysHeld.push_back(key);
  return true;
}

bool ApplyKeyUp(int key) {
  State& s = S();
  if (Has(s.keysTaken, key)) {
    std::erase(s.keysTaken, key);
    return true;
  }
  // A release without a known press is ignored, for example when Reset ran while the key was down.
  if (!Has(s.keysHeld, key)) return true;
  if (Has(s.keysChanged, key)) return false;
  std::erase(s.keysHeld, key);
  s.keysChanged.push_back(key);
  s.keysUp.push_back(key);
  return true;
}

bool Apply(const RawEvent& e) {
  switch (e.kind) {
    case RawKind::PointerDown:
      return ApplyPointerDown(e.pos);
    case RawKind::PointerUp:
      return ApplyPointerUp(e.pos);
    case RawKind::PointerMove:
      ApplyPointerMove(e.pos);
      return true;
    case RawKind::FingerDown:
      return ApplyFingerDown(e.id, e.pos);
    case RawKind::FingerMove:
      ApplyFingerMove(e.id, e.pos);
      return true;
    case RawKind::FingerUp:
      return ApplyFingerUp(e.id, e.pos);
    case RawKind::Key:
      return ApplyKeyDown(e.id);
    case RawKind::KeyUp:
      return ApplyKeyUp(e.id);
    case RawKind::Text:
      // The text keyboard is asked first. Text it does not take goes to the game's buffer if text
      // input is active when the event is applied, and is dropped otherwise.
      if (!TextKeyboard::TakeText(e.text) && S().textActive) S().text += e.text;
      return true;
    case RawKind::Wheel:
      S().pointer.wheel += e.pos;
      return true;
  }
  return true;
}

void StartNewFrame() {
  State& s = S();
  // Lifted fingers stay listed for the frame in which they ended. They must go before the loop
  // below, which would turn Ended into Stationary and leave them on the screen.
  std::erase_if(s.fingers,
                [](const Finger& f) { return f.phase == TouchPhase::Ended || f.phase == TouchPhase::Canceled; });
  for (Finger& f : s.fingers) {
    f.prevPos = f.pos;
    f.phase = TouchPhase::Stationary;
    f.changed = false;
  }
  Pointer& p = s.pointer;
  p.down = p.up = p.changed = false;
  p.delta = p.wheel = {};
  s.keysDown.clear();
  s.keysUp.clear();
  s.keysChanged.clear();
}

void Queue(RawKind kind, int id, Vector2 pos) { S().queue.push_back({kind, id, pos, {}}); }

std::vector<TouchPoint>::iterator QueuedFinger(int id) {
  auto& q = S().queuedFingers;
  return std::find_if(q.begin(), q.end(), [id](const TouchPoint& t) { return t.fingerId == id; });
}

}  // namespace

void Input::Install() {
  State& s = S();
  // A second hook would run BeginFrame twice per frame, and the second run would clear the presses
  // found by the first.
  if (s.installed) return;
  s.installed = true;
  World::Get().AddPhaseHook(Phase::Input, &Input::BeginFrame);
}

// Applies events until one is refused. Two QueueKeyPress calls for the same key, not taken by the
// text keyboard, need four frames: down, up, down, up.
void Input::BeginFrame() {
  StartNewFrame();
  State& s = S();
  while (!s.queue.empty() && Apply(s.queue.front())) s.queue.pop_front();
}

void Input::Reset() {
  State& s = S();
  // The hook stays registered with World, so the flag has to survive the wipe; otherwise the next
  // Install would add another.
  const bool installed = s.installed;
  StopTextInput();
  TextKeyboard::Reset();
  s = State{};
  s.installed = installed;
}

bool Input::GetMouseButtonDown(int button) { return button == 0 && S().pointer.down; }
bool Input::GetMouseButton(int button) { return button == 0 && S().pointer.held; }
bool Input::GetMouseButtonUp(int button) { return button == 0 && S().pointer.up; }
Vector3 Input::mousePosition() { return Vector3(S().pointer.pos); }

float Input::GetAxisRaw(const std::string& axis) {
  if (axis == "Mouse X") return S().pointer.delta.x * kMouseAxisScale;
  if (axis == "Mouse Y") return S().pointer.delta.y * kMouseAxisScale;
  return 0;
}

Vector2 Input::mouseScrollDelta() { return S().pointer.wheel; }

int Input::touchCount() { return static_cast<int>(S().fingers.size()); }

Touch Input::GetTouch(int i) {
  const auto& fingers = S().fingers;
  if (i < 0 || i >= static_cast<int>(fingers.size())) return {};
  const Finger& f = fingers[static_cast<size_t>(i)];
  return {f.id, f.pos, f.pos - f.prevPos, f.phase};
}

bool Input::GetKeyDown(int sdlKeycode) { return Has(S().keysDown, sdlKeycode); }
bool Input::GetKey(int sdlKeycode) { return Has(S().keysHeld, sdlKeycode); }
bool Input::GetKeyUp(int sdlKeycode) { return Has(S().keysUp, sdlKeycode); }
bool Input::BackKeyDown() { return GetKeyDown(SDLK_ESCAPE); }
bool Input::BackKeyUp() { return GetKeyUp(SDLK_ESCAPE); }

void Input::StartTextInput() {
  S().textActive = true;
  // The flag above works without a window, so text can be queued and gathered even when SDL's
  // video subsystem is not running.
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StartTextInput();
}

void Input::StopTextInput() {
  S().textActive = false;
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StopTextInput();
}

bool Input::IsTextInputActive() { return S().textActive; }

std::string Input::TakeTextInput() {
  std::string out;
  out.swap(S().text);
  return out;
}

void Input::QueuePointerDown(Vector2 screen) { Queue(RawKind::PointerDown, 0, screen); }
void Input::QueuePointerMove(Vector2 screen) { Queue(RawKind::PointerMove, 0, screen); }
void Input::QueuePointerUp(Vector2 screen) { Queue(RawKind::PointerUp, 0, screen); }

void Input::QueueFingerDown(int fingerId, Vector2 screen) {
  // queuedFingers is updated at once, ahead of the applied fingers, and holds each id once. A
  // repeated landing only updates the stored point.
  auto it = QueuedFinger(fingerId);
  if (it == S().queuedFingers.end())
    S().queuedFingers.push_back({fingerId, screen});
  else
    it->position = screen;
  Queue(RawKind::FingerDown, fingerId, screen);
}

void Input::QueueFingerMove(int fingerId, Vector2 screen) {
  auto it = QueuedFinger(fingerId);
  if (it != S().queuedFingers.end()) it->position = screen;
  Queue(RawKind::FingerMove, fingerId, screen);
}

void Input::QueueFingerUp(int fingerId, Vector2 screen) {
  auto it = QueuedFinger(fingerId);
  if (it != S().queuedFingers.end()) S().queuedFingers.erase(it);
  Queue(RawKind::FingerUp, fingerId, screen);
}

void Input::QueueTouches(const std::vector<TouchPoint>& fingers) {
  // Collected first because QueueFingerUp erases from queuedFingers, which would invalidate the
  // loop over it.
  std::vector<TouchPoint> lifted;
  for (const TouchPoint& q : S().queuedFingers) {
    bool kept =
        std::any_of(fingers.begin(), fingers.end(), [&](const TouchPoint& t) { return t.fingerId == q.fingerId; });
    if (!kept) lifted.push_back(q);
  }
  // Lifts are queued before landings so that the pointer is free for a new finger. With fingers 1
  // and 2 down and 1 driving, the list {2, 3} queues up 1, move 2, down 3; the landing of 3 waits
  // one frame after the pointer's release and then drives it.
  for (const TouchPoint& t : lifted) QueueFingerUp(t.fingerId, t.position);
  for (const TouchPoint& t : fingers) {
    if (QueuedFinger(t.fingerId) == S().queuedFingers.end())
      QueueFingerDown(t.fingerId, t.position);
    else
      QueueFingerMove(t.fingerId, t.position);
  }
}

void Input::QueueWheel(Vector2 steps) { Queue(RawKind::Wheel, 0, steps); }

void Input::QueueKeyDown(int sdlKeycode) { Queue(RawKind::Key, sdlKeycode, {}); }
void Input::QueueKeyUp(int sdlKeycode) { Queue(RawKind::KeyUp, sdlKeycode, {}); }

void Input::QueueKeyPress(int sdlKeycode) {
  QueueKeyDown(sdlKeycode);
  QueueKeyUp(sdlKeycode);
}

void Input::QueueBackKey() { QueueKeyPress(SDLK_ESCAPE); }

void Input::QueueText(const std::string& text) {
  // The keyboard edits its field with Backspace, so its text keeps its place among the keys.
  if (TextKeyboard::IsOpen()) {
    S().queue.push_back({RawKind::Text, 0, {}, text});
    return;
  }
  if (S().textActive) S().text += text;
}

}  // namespace engine
