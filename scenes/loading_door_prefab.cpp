/*
 * Builds the sliding loading door as a registered prefab, and a separate black overlay that sits
 * just beneath it. The door's three animation clips move its children by object name and call its
 * scripts by method name, so the strings in the clips have to match the objects and methods they
 * drive. BuildDoor creates the children, hangs clips and scripts on the hidden door object, and
 * hands the root component the pointers it works with. RegisterLoadingDoorPrefab has to run before
 * AddLoadingDoor, which instantiates by name. Both door and overlay sit on the interface layer and
 * carry a ScreenOverlay.
 */
#include "scenes/loading_door_prefab.h"

#include <string>

#include "app/flow/loading_door.h"
#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/world.h"
#include "scenes/screen_overlay.h"
#include "text/tex.h"
#include "text/text_in_obj.h"

namespace scenes {

namespace {

using engine::AnimatedProperty;
using engine::AnimationClip;
using engine::AnimationEvent;
using engine::AnimationTrack;
using engine::GameObject;
using engine::World;

// The two halves meet at x = 0 when closed and leave the 16:9 view when open.
constexpr float kHalfWidth = 9.f;
// Each half is placed by its centre, so at 4.5 the right half covers x from 0 to 9 and its inner
// edge meets the left half's.
constexpr float kClosedX = kHalfWidth / 2;
// At 13.5 the right half covers 9 to 18. A 16:9 view 10 units high reaches only about 8.9 to each
// side, so nothing of it remains in sight.
constexpr float kOpenX = kHalfWidth * 1.5f;
// The door draws above the dark overlay, so it stays visible over a blackened scene. Its texts add
// 2 to this order and the loading sign adds 3.
constexpr int kDoorOrder = 200;
constexpr int kDarkOrder = 150;
// The interface's layer: in the battle only the interface camera, drawn last, shows it.
const int kOverlayLayer = engine::LayerMask::NameToLayer("UI");

// Everything made here goes on the "UI" sorting layer, and `order` ranks it within that layer.
// DarkNight uses this helper too.
engine::SpriteRenderer* AddDoorSprite(GameObject* o, const std::string& sprite, engine::Vector2 size, engine::Color c,
                                      int order) {
  auto* sr = o->AddComponent<engine::SpriteRenderer>();
  sr->sprite = sprite;
  sr->size = size;
  sr->color = c;
  sr->sortingLayerName = "UI";
  sr->sortingOrder = order;
  return sr;
}

engine::TextRenderer* AddDoorText(GameObject* o, engine::TextKind kind, const std::string& text, int size, int order) {
  auto* t = o->AddComponent<engine::TextRenderer>();
  t->kind = kind;
  t->text = text;
  t->fontSize = size;
  t->sortingLayerName = "UI";
  t->sortingOrder = order;
  return t;
}

// Halves slide from `from` to `to` (x of the right half; the left mirrors it).
std::vector<AnimationTrack> SlideTracks(float from, float to, float length) {
  // The tracks find their targets by name, so "DoorLeft" and "DoorRight" must stay the names
  // BuildDoor gives its halves. Closing from 13.5 to 4.5 moves the left half from -13.5 to -4.5
  // over the same time.
  return {
      AnimationTrack(AnimatedProperty::PositionX, {{0, -from}, {length, -to}}, "DoorLeft"),
      AnimationTrack(AnimatedProperty::PositionX, {{0, from}, {length, to}}, "DoorRight"),
  };
}

// The halves meet and the word drops from y = 6 to the middle at the same moment, 0.5 in. The
// finish event sits on that last key, so it comes once the view is covered.
AnimationClip CloseClip() {
  AnimationClip c;
  c.name = "Ani_LoadClose";
  c.length = 0.5f;
  // The length is read here and in the lines below, so it has to be set first.
  c.tracks = SlideTracks(kOpenX, kClosedX, c.length);
  c.tracks.push_back(AnimationTrack(AnimatedProperty::PositionY, {{0, 6}, {c.length, 0}}, "TexDoor"));
  c.events = {AnimationEvent(0, "TurnOnSoundDoorClose"), AnimationEvent(c.length, "WhenCloseFinish")};
  return c;
}

// CloseClip run backwards: the halves part from 4.5 to 13.5 while the word rises out of view. Its
// start values equal the end values of CloseClip, so the door does not jump between the two.
AnimationClip OpenClip() {
  AnimationClip c;
  c.name = "Ani_LoadOpen1";
  c.length = 0.5f;
  c.tracks = SlideTracks(kClosedX, kOpenX, c.length);
  c.tracks.push_back(AnimationTrack(AnimatedProperty::PositionY, {{0, 0}, {c.length, 6}}, "TexDoor"));
  c.events = {AnimationEvent(0, "TurnOnSoundDoorOpen"), AnimationEvent(c.length, "WhenOpenFinish")};
  return c;
}

// The title's opening: the word rises first, then the halves part.
AnimationClip StartGameClip() {
  AnimationClip c;
  c.name = "Load_StartGame";
  c.length = 0.8f;
  // The halves' first keys are at 0.3, when the word has finished rising. They then slide until
  // 0.8, the same half second OpenClip takes.
  c.tracks = {
      AnimationTrack(AnimatedProperty::PositionY, {{0, 0}, {0.3f, 6}}, "TexDoor"),
      AnimationTrack(AnimatedProperty::PositionX, {{0.3f, -kClosedX}, {c.length, -kOpenX}}, "DoorLeft"),
      AnimationTrack(AnimatedProperty::PositionX, {{0.3f, kClosedX}, {c.length, kOpenX}}, "DoorRight"),
  };
  // The opening sound is tied to the moment the halves start to part, not to the clip's start, so
  // it shifts with the 0.3 in the tracks.
  c.events = {AnimationEvent(0.3f, "TurnOnSoundDoorOpen"), AnimationEvent(c.length, "WhenOpenFinish")};
  return c;
}

// Assembles the whole door. The layer is set on the tree at the end because it has to reach every
// child, so new children belong above that call.
GameObject* BuildDoor(GameObject* parent) {
  auto& w = World::Get();
  GameObject* root = w.CreateObject("LoadingDoor", parent);
  root->transform.localPosition = {0, 0, -8};
  auto* sub = root->AddComponent<Sub_DoorLoading>();

  // Hidden until the first door of the run shows it; later copies never do.
  GameObject* door = w.CreateObject("Door", root, false);
  // The halves start in the closed position, matching the first keys of the opening clips.
  GameObject* left = w.CreateObject("DoorLeft", door);
  left->transform.localPosition = {-kClosedX, 0, 0};
  AddDoorSprite(left, "DoorLoadingLeft", {kHalfWidth, 10}, {1, 1, 1, 1}, kDoorOrder);
  GameObject* right = w.CreateObject("DoorRight", door);
  right->transform.localPosition = {kClosedX, 0, 0};
  AddDoorSprite(right, "DoorLoadingRight", {kHalfWidth, 10}, {1, 1, 1, 1}, kDoorOrder);

  GameObject* word = w.CreateObject("TexDoor", door);
  AddDoorText(word, engine::TextKind::Mesh, Tex::Loading(), 56, kDoorOrder + 2);
  auto* wordWidget = word->AddComponent<TextInObj>();

  // The tip line starts empty; LoadingTips receives both its object and its text component below.
  GameObject* tip = w.CreateObject("Tip", door);
  tip->transform.localPosition = {0, -3.2f, 0};
  auto* tipText = AddDoorText(tip, engine::TextKind::Rich, "", 24, kDoorOrder + 2);
  auto* tipWidget = tip->AddComponent<TextInObj>();

  // The sign is hidden separately from the door, so showing the door alone does not show it. The
  // root component holds the pointer to it.
  GameObject* sign = w.CreateObject("RunLoading", door, false);
  sign->transform.localPosition = {0, -1.6f, 0};
  AddDoorSprite(sign, "LoadingSign", {0.8f, 0.8f}, {1, 1, 1, 1}, kDoorOrder + 3);

  auto* ani = door->AddComponent<engine::Animation>();
  ani->AddClip(CloseClip());
  ani->AddClip(OpenClip());
  ani->AddClip(StartGameClip());
  // The scripts go on the same object as the animation, whose clip events name methods such as
  // "WhenCloseFinish".
  auto* script = door->AddComponent<DoorLoading>();
  script->texDoor = wordWidget;
  auto* sound = door->AddComponent<DoorLoading_Sound>();
  sound->clipClose = engine::AudioClips::Get("DoorClose");
  sound->clipOpen = engine::AudioClips::Get("DoorOpen");
  auto* tips = door->AddComponent<LoadingTips>();
  tips->objTip = tip;
  tips->textTips = tipText;
  tips->textInObjTips = tipWidget;

  sub->aniDoor = ani;
  sub->doorLoadingScript = script;
  sub->objRunLoading = sign;
  // Drawn over the battle interface too, by the camera that draws the interface's layer.
  SetLayerOfTree(root, kOverlayLayer);
  root->AddComponent<ScreenOverlay>();
  return root;
}

}  // namespace

void RegisterLoadingDoorPrefab() { engine::Prefabs::Register("LoadingDoor", BuildDoor); }

GameObject* AddLoadingDoor() { return engine::Prefabs::Instantiate("LoadingDoor"); }

// The overlay starts with alpha 0 and is 40 by 24, well beyond the door's 18 by 10, so it covers
// the view with room to spare.
GameObject* AddDarkNight() {
  GameObject* o = World::Get().CreateObject("DarkNight");
  o->layer = kOverlayLayer;
  o->transform.localPosition = {0, 0, -7};
  auto* sr = AddDoorSprite(o, "DarkNight", {40, 24}, {0, 0, 0, 0}, kDarkOrder);
  auto* box = o->AddComponent<engine::BoxCollider2D>();
  box->size = {40, 24};
  // The box would catch taps over the whole view, so it stays off while the overlay is clear.
  box->SetEnabled(false);
  auto* dark = o->AddComponent<DarkNight>();
  dark->sr = sr;
  dark->speedDark = 0.05f;
  dark->speedNight = 0.05f;
  o->AddComponent<ScreenOverlay>();
  return o;
}

}  // namespace scenes
