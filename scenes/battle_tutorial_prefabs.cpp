// The first battle's tutorial on the battle interface (hand, circle, drag marker, the seven step
// anchors with their tap targets), the first-play dialogue (two bubbles that slide in and type
// their lines, the tap hint, the skip button and the dialogue's animation with its events) and
// the map-1 intro ship with its animations, built from the map template's "introShip".
#include "scenes/battle_tutorial_prefabs.h"

#include <string>

#include "app/motion/move_obj_to_pos.h"
#include "app/motion/vibrate_camera.h"
#include "battle/call_map_to_play.h"
#include "battle/intro/load_sceen_when_first_play.h"
#include "battle/intro/space_ship_map1.h"
#include "battle/intro/tutorial_play_game.h"
#include "battle/intro/tutorial_steps.h"
#include "cannons/choose_obj_on_to_play_put_map.h"
#include "cannons/creat_obj.h"
#include "cannons/info_cannon_choosed.h"
#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/world.h"
#include "heroes/hero_buttons.h"
#include "scenes/battle_ui.h"
#include "scenes/battle_ui_parts.h"
#include "screens/tutorial_choose_map.h"
#include "text/tex.h"
#include "text/typewriter.h"

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using engine::World;

namespace scenes {
namespace {

using namespace battle_ui;

constexpr int kTutorialOrder = 86;  // over the battle bar and the cannon panel
// The dialogue spreads from 68 (dim) to 74 (hand and skip text) around this value, which keeps it
// below the tutorial's own range of 85 to 88.
constexpr int kTalkOrder = 70;
constexpr int kMapMarkOrder = 14;  // over the cannons on the map
// Where the map points stand when the map template names none (map 1's first plain slot).
constexpr Vector2 kDefaultSlot{0, 0.8f};
// Stays in force when the map has no "TutorialHeroMove" point.
constexpr Vector2 kDefaultHeroMove{-1.5f, -2.2f};

/// Puts the tutorial's map points where the map copy in the scene names them ("TutorialSlot",
/// "TutorialHeroMove"), before the tutorial starts.
class TutorialPointsOfMap : public engine::Component {
 public:
  // Filled by AddMapAnchors. The slot to build on and the cannon to tap afterwards are two objects
  // for one place, so both are moved to the same map point.
  engine::Ref<GameObject> slot, click, heroMove;
  void Awake() override {
    auto* holder = World::Get().FindObjectOfType<CallMapToPlay>(true);
    GameObject* map = holder ? holder->objMapInScene.Get() : nullptr;
    if (!map) return;
    // Each name is looked up separately: a map that has "TutorialSlot" but no "TutorialHeroMove"
    // moves the slot anchors and leaves the hero's point at its default. World positions are
    // copied, because the map and the anchors hang under different parents.
    auto place = [map](const char* name, std::initializer_list<GameObject*> objs) {
      GameObject* point = map->Find(name);
      if (!point) return;
      for (GameObject* o : objs)
        if (o) o->transform.SetPosition(point->transform.Position());
    };
    place("TutorialSlot", {slot.Get(), click.Get()});
    place("TutorialHeroMove", {heroMove.Get()});
  }
};

// The position is local to the parent, or to the scene root when parent is null. OnMap is the
// counterpart that takes a world position and starts the object inactive.
GameObject* MapObject(const std::string& name, GameObject* parent, Vector2 at, bool active = true) {
  GameObject* o = World::Get().CreateObject(name, parent, active);
  o->transform.localPosition = {at.x, at.y, 0};
  return o;
}

// Hands back the renderer so that a caller can go on to tint it, as the ship's shadow does, or
// keep it, as the drag marker does.
engine::SpriteRenderer* MapSprite(GameObject* o, const std::string& sprite, Vector2 size, int order) {
  auto* sr = o->AddComponent<engine::SpriteRenderer>();
  sr->sprite = sprite;
  sr->size = size;
  sr->sortingOrder = order;
  return sr;
}

// A tap target that takes taps only while the tutorial's popup is on top.
Event_Button* TutorialTap(GameObject* o, Vector2 size, TypeClick click) {
  // The event list starts empty. Callers push the real control's action first and the tutorial's
  // ClickOkay after it, so the action stands ahead of the step's confirmation in the list.
  o->AddComponent<engine::BoxCollider2D>()->size = size;
  auto* b = o->AddComponent<Event_Button>();
  b->typeClick = click;
  b->isOnSound = true;
  b->arrCanTypeClick = {TypePobup::Tutorial};
  return b;
}

// Turns an existing object's world position into root's coordinates, so that an anchor lies over
// the real button. The callers use the result under the tutorial holder instead of under root;
// that fits because the holder is offset from root by (0, 0, -2), with nothing in x or y. A
// missing object gives the fallback unchanged.
Vector3 LocalOf(GameObject* root, const GameObject* o, Vector3 fallback) {
  if (!o) return fallback;
  Vector3 p = root->transform.InverseTransformPoint(o->transform.Position());
  p.z = -1;
  return p;
}

// Passed between the builders below; it owns nothing. Either camera may be null when its object is
// not found.
struct Anchors {
  GameObject* holder;
  Tutorial_PlayGame* tuto;
  engine::Camera* camUI;
  engine::Camera* camMain;
};

// The circle's parent sits at the holder's origin, so the circle and the hand can share one start
// position in the same coordinates. Orders 86 and 88 draw the hand over the circle.
void AddHandAndCircle(const Anchors& a, Vector3 start) {
  GameObject* circleParent = AddUiObject("CircleParent", a.holder, {});
  GameObject* circle = AddUiObject("Circle", circleParent, start);
  AddUiSprite(circle, "UI/TutorialCircle", {1.4f, 1.4f}, kTutorialOrder);
  a.tuto->traCircle = circle;
  GameObject* hand = AddUiObject("Hand", a.holder, start);
  // The fingertip is the picture's top-left part: the picture stands off down-right of the point.
  AddUiSprite(AddUiObject("Picture", hand, {0.28f, -0.38f, 0}), "UI/HandTutorial", {0.8f, 0.8f}, kTutorialOrder + 2);
  auto* look = hand->AddComponent<TutorialHand>();
  look->isClick = true;
  a.tuto->traHand = hand;
  a.tuto->aniHand = look;
}

// Builds one inactive anchor per interface step and stores it in the tutorial. A control that is
// not found costs its anchor the forwarded action, while ClickOkay is still pushed, so the step
// can be confirmed. The bar, the hero portrait and the cannon panel have to be built before this
// runs for the taps to reach them.
void AddUiAnchors(const Anchors& a, GameObject* ui, GameObject* heroMapPoint) {
  World& w = World::Get();
  GameObject* portrait = w.Find("IconHero", true);
  GameObject* bar = w.Find("BtnOnToPlay", true);
  // The bar's first child is taken for the machine-gun button. Something parented to the bar ahead
  // of that slot would draw the anchor to itself.
  GameObject* firstSlot = bar ? bar->transform.GetChild(0) : nullptr;
  GameObject* panel = w.Find("CannonUI", true);
  auto* panelButtons = panel ? panel->GetComponent<Cannon_UI_Button_Common>() : nullptr;

  GameObject* hero = AddUiObject("PosBtnHero", a.holder, LocalOf(ui, portrait, {4, -4.35f, -1}), false);
  Event_Button* heroTap = TutorialTap(hero, {1, 1}, TypeClick::ClickUp);
  heroTap->myEvent.push_back(BoundAction{hero->AddComponent<TutorialChooseHero>(), "ChooseHero", {}});
  heroTap->myEvent.push_back(BoundAction{a.tuto, "ClickOkay", {}});
  a.tuto->posBtnHero = hero;

  GameObject* move = AddUiObject("PosTargetHeroMove", a.holder, {}, false);
  // This target lies on the interface but stands for a place on the map, so it gets a component
  // holding the map point instead of a fixed position.
  auto* follow = move->AddComponent<TutorialFollowMapPoint>();
  follow->tutoScript = a.tuto;
  follow->mapPoint = heroMapPoint;
  Event_Button* moveTap = TutorialTap(move, {1.2f, 1.2f}, TypeClick::ClickUp);
  if (auto* btn = portrait ? portrait->GetComponent<BtnHeroOnToPlay>() : nullptr)
    moveTap->myEvent.push_back(BoundAction{btn, "TutorialMoveHero", engine::Ref<GameObject>(heroMapPoint)});
  // heroMapPoint went into the event above as an object, not as coordinates, so the place
  // TutorialPointsOfMap gives it later is the one the hero is sent to.
  moveTap->myEvent.push_back(BoundAction{a.tuto, "ClickOkay", {}});
  a.tuto->posTargetHeroMove = move;

  GameObject* gun = AddUiObject("PosBtnCannonMachineGun", a.holder, LocalOf(ui, firstSlot, {-7.8f, -4.35f, -1}), false);
  auto* press = gun->AddComponent<Tutorial_StepClickBtnMachineGun>();
  if (GameObject* c = w.Find("ChooseObjOnToPlayPutMap", true))
    press->chooseObjScript = c->GetComponent<ChooseObjOnToPlayPutMap>();
  press->traParentBtnCannon = bar;
  // ClickDown, unlike the ClickUp of the other steps: the real cannon button also answers on press
  // (see BindPress), and the drag to the slot starts from there.
  Event_Button* gunTap = TutorialTap(gun, {1, 1}, TypeClick::ClickDown);
  gunTap->myEvent.push_back(BoundAction{press, "WhenClickCannon", {}});
  gunTap->myEvent.push_back(BoundAction{a.tuto, "ClickOkay", {}});
  a.tuto->posBtnCannonMachineGun = gun;

  // The panel's buttons where the panel comes to rest (see the cannon panel's builder).
  GameObject* autoFire = AddUiObject("PosAutoHellfire", a.holder, {7.7f, -1.25f, -1}, false);
  Event_Button* autoTap = TutorialTap(autoFire, {0.7f, 0.7f}, TypeClick::ClickUp);
  if (panelButtons) autoTap->myEvent.push_back(BoundAction{panelButtons, "AutoHellFire", {}});
  autoTap->myEvent.push_back(BoundAction{a.tuto, "ClickOkay", {}});
  a.tuto->posAutoHellfire = autoFire;

  GameObject* up = AddUiObject("PosPutUplevelCannon", a.holder, {5.9f, 0.8f, -1}, false);
  Event_Button* upTap = TutorialTap(up, {4.4f, 0.5f}, TypeClick::ClickUp);
  if (panelButtons) upTap->myEvent.push_back(BoundAction{panelButtons, "ChooseUpLevel", {}});
  upTap->myEvent.push_back(BoundAction{a.tuto, "ClickOkay", {}});
  a.tuto->posPutUplevelCannon = up;
}

// On the battle map under the controller, so that they go with it.
GameObject* OnMap(const std::string& name, GameObject* parent, Vector2 at) {
  // SetPosition works in world space, so the holder's own offset under the interface does not
  // shift the point: kDefaultSlot ends at world (0, 0.8, 0) wherever the parent stands. The object
  // stays inactive until its step shows it.
  GameObject* o = World::Get().CreateObject(name, parent, false);
  o->transform.SetPosition({at.x, at.y, 0});
  return o;
}

// The slot anchors and the drag marker stand on the battle map.
void AddMapAnchors(const Anchors& a, GameObject* heroMapPoint) {
  GameObject* holder = World::Get().CreateObject("TutorialMapPoints", a.holder);
  GameObject* put = OnMap("PosPutCannon1", holder, kDefaultSlot);
  auto* check = put->AddComponent<Tutorial_ClickNotBox>();
  check->cam = a.camMain;
  auto* putCannon = put->AddComponent<Tutorial_PosPutCannon>();
  putCannon->tutoScript = a.tuto;
  // This creator is made by AddCreators in the placement code, so BuildPlacement has to run first;
  // otherwise creatObjScript stays unset.
  if (GameObject* c = World::Get().Find("CannonMoveFlowHand1", true))
    putCannon->creatObjScript = c->GetComponent<CreatObjBase>();
  check->evenClick.push_back(BoundAction{putCannon, "ChooseThis", {}});
  a.tuto->posPutCannon1 = put;

  // The arrow from the machine-gun button to the slot, laid out when the step shows it.
  GameObject* arrowHolder = World::Get().CreateObject("DirectSprite", put);
  // CreateObject is used here instead of AddUiObject, so the interface layer is set by hand on the
  // holder and again on the arrow. The arrow hangs under a map point yet belongs to the interface
  // picture.
  arrowHolder->layer = kInterfaceLayer;
  GameObject* arrow = World::Get().CreateObject("Arrow", arrowHolder);
  arrow->layer = kInterfaceLayer;
  AddUiSprite(arrow, "UI/TutorialArrow", {0.4f, 1}, kTutorialOrder - 1, {1, 1, 1, 0.85f});
  auto* direct = arrowHolder->AddComponent<DirectSprite>();
  direct->posPutCannon = put;
  // Set by AddUiAnchors, which is why that call comes before AddMapAnchors. One end of the arrow
  // is an interface button and the other a map slot, so the component gets both cameras to relate
  // the two views.
  direct->posBtn = a.tuto->posBtnCannonMachineGun;
  direct->camUI = a.camUI;
  direct->camMove = a.camMain;
  direct->arrow = arrow;

  GameObject* click = OnMap("PosClickCannon1", holder, kDefaultSlot);
  auto* choose = click->AddComponent<TutorialBtnChooseCannon>();
  choose->tutoScript = a.tuto;
  auto* clickCheck = click->AddComponent<Tutorial_ClickNotBox>();
  clickCheck->cam = a.camMain;
  // Tells this check apart from the one on PosPutCannon1, which uses the same component with the
  // flag left alone.
  clickCheck->isCheckClickCannon = true;
  Event_Button* clickTap = TutorialTap(click, {1, 1}, TypeClick::ClickUp);
  // ChooseCannonUnder goes in ahead of ChooseThis, the same pattern of action first and tutorial
  // step second as in AddUiAnchors.
  clickTap->myEvent.push_back(BoundAction{choose, "ChooseCannonUnder", {}});
  clickTap->myEvent.push_back(BoundAction{choose, "ChooseThis", {}});
  a.tuto->posClickCannon1 = click;

  GameObject* marker = OnMap("ObjCheckPutCannon", holder, kDefaultSlot);
  a.tuto->srRangerCannon = MapSprite(marker, "UI/TutorialDragMarker", {1.2f, 1.2f}, kMapMarkOrder);
  a.tuto->objCheckPutCannon = marker;

  auto* points = a.holder->AddComponent<TutorialPointsOfMap>();
  points->slot = put;
  points->click = click;
  points->heroMove = heroMapPoint;
}

// ---- The dialogue ----

Talk::ObjTalk AddBubble(GameObject* parent, const std::string& name, Vector3 target, Vector3 rest,
                        const std::string& face, float faceX) {
  // target is where the bubble comes to stand and rest is where it waits out of view, so the
  // enemy's bubble travels from x -14 to -1.6. The target is a separate object because
  // MoveObjToPos is given an object to go to.
  GameObject* mark = AddUiObject("Pos" + name, parent, target);
  GameObject* bubble = AddUiObject(name, parent, rest, false);
  AddUiSprite(bubble, "UI/TalkBubble", {7.2f, 1.9f}, kTalkOrder);
  AddUiSprite(AddUiObject("Face", bubble, {faceX, 0.1f, -0.01f}), face, {1.4f, 1.4f}, kTalkOrder + 1);
  auto* move = bubble->AddComponent<MoveObjToPos>();
  move->traPosTarget = mark;
  move->speedMove = 0.2f;
  // The text takes the side the face leaves free: a face at -2.9 puts it at 0.75, a face at 2.9
  // puts it at -0.75.
  TextInObj* text = AddUiText("TexTalk", bubble, {faceX < 0 ? 0.75f : -0.75f, 0.1f, -0.02f}, 22, kTalkOrder + 2);
  auto* mesh = text->gameObject->GetComponent<engine::TextRenderer>();
  mesh->color = {0.12f, 0.1f, 0.18f, 1};
  auto* typer = text->gameObject->AddComponent<RunTex>();
  typer->tex = mesh;
  typer->speedRun = 0.025f;
  // Listed in the field order of ObjTalk: mover, text, typewriter.
  return {move, text, typer};
}

// Builds three states: "Talk" loops, "HeroAnswer" plays once and falls back to "Talk", and "End"
// closes the dialogue. Clip events and track paths are plain text, so renaming a method such as
// "StartZoom" or an object such as "HeroTalk" or "Face" breaks them without a compile error.
void AddTalkAnimation(GameObject* talk, Talk::LoadSceenWhenFirstPlay* d) {
  auto* ani = talk->AddComponent<engine::Animator>();
  engine::AnimationClip idle{"Talk", 2, true, {}, {}};
  engine::AnimationClip answer{"HeroAnswer", 1.2f, false, {}, {{1.2f, "ContinueTalkFromAnimation"}}};
  // The hero's face nods while it answers.
  answer.tracks.push_back({engine::AnimatedProperty::ScaleX,
                           {{0, 1}, {0.3f, 1.12f}, {0.6f, 1}, {0.9f, 1.12f}, {1.2f, 1}},
                           "HeroTalk/Face"});
  // The same keys as ScaleX, so that the face grows evenly and is not stretched.
  answer.tracks.push_back({engine::AnimatedProperty::ScaleY,
                           {{0, 1}, {0.3f, 1.12f}, {0.6f, 1}, {0.9f, 1.12f}, {1.2f, 1}},
                           "HeroTalk/Face"});
  // The dim starts from 0.35, the alpha it is built with, so the fade begins without a jump. It
  // reaches 0 at 0.5 seconds, exactly when "Key_OffEfx" fires; "FinishOffLoadScene" comes last, on
  // the clip's final moment, after the zoom and the hero's move have been started.
  engine::AnimationClip end{"End",
                            1.4f,
                            false,
                            {{engine::AnimatedProperty::ColorA, {{0, 0.35f}, {0.5f, 0}}, "Dim"}},
                            {{0.5f, "Key_OffEfx"},
                             {0.6f, "StartZoom"},
                             {0.8f, "StartHeroMove"},
                             {1.0f, "Key_OffEfx2"},
                             {1.4f, "FinishOffLoadScene"}}};
  ani->AddState({"Talk", idle});
  ani->AddState({"HeroAnswer", answer});
  ani->AddState({"End", end});
  ani->AddTrigger("isTalkFinish");
  ani->AddBool("isFinish");
  using C = engine::AnimatorCondition;
  using M = engine::AnimatorConditionMode;
  // Ending needs the trigger and isFinish together, while the answer below needs the trigger
  // alone. With both set the two transitions out of "Talk" would fit, so the stricter one is added
  // first; keep that order.
  for (const char* from : {"Talk", "HeroAnswer"})
    ani->AddTransition({from, "End", {C(M::If, "isTalkFinish"), C(M::If, "isFinish")}});
  ani->AddTransition({"Talk", "HeroAnswer", {C(M::If, "isTalkFinish")}});
  // No condition, just an exit time of 1: the state is left once its clip has run its full 1.2
  // seconds.
  ani->AddTransition({"HeroAnswer", "Talk", {}, true, 1});
  d->aniHero = ani;
}

void BuildFirstPlayDialogue(GameObject* ui, engine::Camera* camUI) {
  GameObject* root = AddUiObject("TalkRoot", ui, {0, 0, -1.5f});
  GameObject* parent = AddUiObject("TalkParent", root, {});
  GameObject* talk = AddUiObject("LoadSceenWhenFirstPlay", parent, {});
  auto* d = talk->AddComponent<Talk::LoadSceenWhenFirstPlay>();

  GameObject* dim = AddUiObject("Dim", talk, {0, 0, 0.2f});
  // Alpha 0.35 has to match the first key of the "End" clip, and the name "Dim" is the path its
  // track uses.
  AddUiSprite(dim, "UI/Dim", {40, 20}, kTalkOrder - 2, {1, 1, 1, 0.35f});
  d->arrObjEfx = {dim};
  d->enemyTalk = AddBubble(talk, "EnemyTalk", {-1.6f, 2.4f, 0}, {-14, 2.4f, 0}, "UI/TalkPortraitEnemy", -2.9f);
  d->heroTalk = AddBubble(talk, "HeroTalk", {1.6f, 0.3f, 0}, {14, 0.3f, 0}, "Hero/Hero1", 2.9f);
  // x 4.5 is the hero's face once its bubble has arrived: bubble at 1.6 plus face at 2.9. Order 69
  // lets the glow show from behind the bubble at 70.
  GameObject* glow = AddUiObject("HeroGlow", talk, {4.5f, 0.3f, 0.1f});
  AddUiSprite(glow, "UI/TutorialCircle", {1.7f, 1.7f}, kTalkOrder - 1, {1, 1, 1, 0.6f});
  glow->SetActive(false);
  d->arrObjEfx2 = {glow};

  GameObject* hand = AddUiObject("ObjHand", talk, {3.0f, 1.3f, -0.1f}, false);
  AddUiSprite(AddUiObject("Picture", hand, {0.28f, -0.38f, 0}), "UI/HandTutorial", {0.7f, 0.7f}, kTalkOrder + 4);
  hand->AddComponent<TutorialHand>()->isClick = true;
  // The tap that continues lies over both bubbles; it is there only while the hint shows.
  GameObject* next = AddUiObject("BtnNextTalk", hand, {-3.0f, 0.0f, 0});
  // As a child of the hand at (3.0, 1.3) with offset -3.0, the box is centred at (0, 1.3) and
  // spans x -7 to 7 and y -1.2 to 3.8. The arrived bubbles reach from x -5.2 to 5.2 and from y
  // -0.65 to 3.35, so it covers both.
  next->AddComponent<engine::BoxCollider2D>()->size = {14, 5};
  auto* nextTap = next->AddComponent<Talk::BtnLoadScreen>();
  nextTap->cam = camUI;
  nextTap->myEvent.push_back(BoundAction{d, "NextTalk", {}});
  d->objHand = hand;

  GameObject* skip = AddUiObject("BtnSkipTalk", talk, {7.4f, 3.3f, -0.1f}, false);
  AddUiSprite(skip, "UI/BtnSkipTalk", {1.8f, 0.7f}, kTalkOrder + 3);
  skip->AddComponent<engine::BoxCollider2D>()->size = {1.8f, 0.7f};
  TextInObj* word = AddUiText("TexSkip", skip, {0, 0.05f, -0.01f}, 26, kTalkOrder + 4);
  word->SetTex(Tex::SkipTalk());
  // The skip button shares its class with the next tap but gets the isBtnSkipp flag and the
  // dialogue itself in place of an event.
  auto* skipTap = skip->AddComponent<Talk::BtnLoadScreen>();
  skipTap->cam = camUI;
  skipTap->isBtnSkipp = true;
  skipTap->talkScript = d;
  d->objBtnSkipp = skip;
  d->clipHeroFinish = engine::AudioClips::Get("TalkEnd");
  AddTalkAnimation(talk, d);
}

}  // namespace

// Expects ui to be a child of the interface camera's object, since that is where camUI is taken
// from. It also looks up objects of the bar, the cannon panel and the placement by name, so it
// belongs after their builders.
void BuildBattleTutorial(GameObject* ui) {
  GameObject* camObj = ui->transform.Parent();
  engine::Camera* camUI = camObj ? camObj->GetComponent<engine::Camera>() : nullptr;
  GameObject* mainObj = World::Get().Find("Main Camera", true);
  engine::Camera* camMain = mainObj ? mainObj->GetComponent<engine::Camera>() : nullptr;

  GameObject* holder = AddUiObject("Tutorial_PlayGame", ui, {0, 0, -2});
  // Created at the scene root, since it stands for a place on the map. The hero-move anchor, its
  // tap event and TutorialPointsOfMap share this one object.
  GameObject* heroMapPoint = MapObject("TutorialHeroMovePoint", nullptr, kDefaultHeroMove);
  auto* tuto = holder->AddComponent<Tutorial_PlayGame>();
  tuto->camUI = camUI;
  tuto->camMove = camMain;
  const Anchors a{holder, tuto, camUI, camMain};
  AddUiAnchors(a, ui, heroMapPoint);
  AddMapAnchors(a, heroMapPoint);
  // Read back after AddUiAnchors has set it, so the hand and circle start on the hero button.
  GameObject* hero = tuto->posBtnHero.Get();
  AddHandAndCircle(a, hero ? hero->transform.localPosition : Vector3{});
  BuildFirstPlayDialogue(ui, camUI);
  // The battle's camera shaker (the intro ship's landing and every other shake of the battle).
  if (mainObj && !World::Get().FindObjectOfType<VibrateCamera>(true)) {
    auto* shaker = World::Get().CreateObject("VibrateCamera")->AddComponent<VibrateCamera>();
    shaker->transCameraVibrate = mainObj;
    shaker->levelVibrate = 0.06f;
  }
}

// Both "tutorial" and "introShip" are optional: a template with neither returns true and adds
// nothing. A key that is present but malformed gives false with the reason in why, which the
// caller should pass in empty.
bool BuildIntroAndTutorialPoints(const nlohmann::json& doc, GameObject* mapRoot, std::string& why) {
  auto point = [&why](const nlohmann::json& j, const char* field, Vector2& out) {
    if (j.is_object() && j.contains("x") && j.contains("y") && j["x"].is_number() && j["y"].is_number()) {
      out = {j["x"].get<float>(), j["y"].get<float>()};
      return true;
    }
    why = std::string("\"") + field + "\" needs \"x\" and \"y\" numbers";
    return false;
  };
  if (auto t = doc.find("tutorial"); t != doc.end()) {
    Vector2 slot, move;
    // The contains checks come before the lookups because operator[] on a const json object must
    // not be given a missing key. Both points are read before either object is made.
    if (!t->is_object() || !t->contains("slot") || !t->contains("heroMove") ||
        !point((*t)["slot"], "tutorial.slot", slot) || !point((*t)["heroMove"], "tutorial.heroMove", move)) {
      // point has already written the exact reason if a coordinate was bad, for example a slot
      // without "y"; the general message is for a missing field or a "tutorial" that is not an
      // object.
      if (why.empty()) why = "\"tutorial\" needs \"slot\" and \"heroMove\" points";
      return false;
    }
    // These two names are what TutorialPointsOfMap searches for in the map copy, so they have to
    // change together.
    MapObject("TutorialSlot", mapRoot, slot);
    MapObject("TutorialHeroMove", mapRoot, move);
  }
  auto s = doc.find("introShip");
  if (s == doc.end()) return true;
  Vector2 at;
  if (!point(*s, "introShip", at)) return false;
  GameObject* ship = MapObject("SpaceShipMap1", mapRoot, at);
  // The ship object stays on the landing point and the clips move this child, so y 0 in the tracks
  // means landed, whatever point the template names.
  GameObject* body = MapObject("Body", ship, {});
  // The shadow is the same picture tinted black at 0.28. As a child of the body it moves and grows
  // with it, and order 15 keeps it under the body's 16.
  MapSprite(MapObject("Shadow", body, {0.18f, -0.22f}), "Intro/SpaceShipMap1", {2.4f, 1.4f}, kMapMarkOrder + 1)
      ->color = {0, 0, 0, 0.28f};
  MapSprite(body, "Intro/SpaceShipMap1", {2.4f, 1.4f}, kMapMarkOrder + 2);
  auto* ani = ship->AddComponent<engine::Animator>();
  using P = engine::AnimatedProperty;
  // Comes down from above the view, growing smaller as it nears the ground, and lands with two
  // jolts; then hovers; "isLost" sends it back up.
  engine::AnimationClip appear{"Appear",
                               2.4f,
                               false,
                               {{P::PositionY, {{0, 7}, {1.4f, 0.15f}, {1.7f, -0.05f}, {2.0f, 0}}, "Body"},
                                {P::ScaleX, {{0, 1.8f}, {1.4f, 1}}, "Body"},
                                {P::ScaleY, {{0, 1.8f}, {1.4f, 1}}, "Body"}},
                               {{1.4f, "VibrateCamera1"}, {1.75f, "VibrateCamera1"}, {2.4f, "FinishAppearShip"}}};
  // Starts and ends at y 0, the last key of "Appear", so neither the landing nor the loop makes
  // the ship jump; it rises 0.08 at the one-second mark.
  engine::AnimationClip hover{"Hover", 2, true, {{P::PositionY, {{0, 0}, {1, 0.08f}, {2, 0}}, "Body"}}, {}};
  engine::AnimationClip leave{"Leave",
                              1.2f,
                              false,
                              {{P::PositionY, {{0, 0}, {1.2f, 8}}, "Body"},
                               {P::ScaleX, {{0, 1}, {1.2f, 1.6f}}, "Body"},
                               {P::ScaleY, {{0, 1}, {1.2f, 1.6f}}, "Body"}},
                              {{0, "OnShoundEndShip"}, {1.2f, "EndAniShip"}}};
  ani->AddState({"Appear", appear});
  ani->AddState({"Hover", hover});
  ani->AddState({"Leave", leave});
  ani->AddBool("isLost");
  using C = engine::AnimatorCondition;
  // The ship can be sent off from either state, even before it has finished landing.
  for (const char* from : {"Appear", "Hover"})
    ani->AddTransition({from, "Leave", {C(engine::AnimatorConditionMode::If, "isLost")}});
  // Taken without a condition when "Appear" has played through, at 2.4 seconds, the moment
  // "FinishAppearShip" fires.
  ani->AddTransition({"Appear", "Hover", {}, true, 1});
  auto* intro = ship->AddComponent<SpaceShipMap1>();
  intro->arrClipAppear = {engine::AudioClips::Get("ShipAppear")};
  intro->arrClipEnd = {engine::AudioClips::Get("ShipLeave")};
  return true;
}

}  // namespace scenes
