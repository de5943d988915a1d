// A placed cannon's control parts (level-up with its badge, special with its markers, repair,
// health bar, lock picture, moving marks and the tap that opens the panel), and the battle's
// cannon panel on the interface.
#include <string>

#include "app/motion/move_obj_to_pos.h"
#include "app/ui/event_button.h"
#include "cannons/cannon_parts.h"
#include "cannons/control/cannon_change_position.h"
#include "cannons/control/cannon_control_parts.h"
#include "cannons/info_cannon_choosed.h"
#include "cannons/set_pos_fix_cannon.h"
#include "engine/audio.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/world.h"
#include "scenes/battle_ui_parts.h"
#include "scenes/cannon_builders.h"
#include "scenes/common_objects.h"
#include "text/tex.h"

using engine::GameObject;
using engine::Vector3;
using engine::World;

namespace scenes {
namespace {

// A placed cannon's body is drawn at 10 and its range ring at 9, so 12 puts the marks over both;
// the badge's percent text goes one higher, at 13.
constexpr int kMarkOrder = 12;  // above the cannon's body
// The board's background is drawn at 40, the bars at 41, the texts and icons at 42 and the move
// lock at 43. Moving the base moves the whole stack together.
constexpr int kPanelOrder = 40;
constexpr float kPanelSlide = 6.5f;  // from its place to beyond the screen's right edge

// The position is local to the parent, so a mark follows its cannon. With active false the mark is
// built but hidden until something switches it on.
GameObject* Mark(GameObject* parent, const std::string& name, const std::string& sprite, Vector3 at,
                 engine::Vector2 size, bool active) {
  GameObject* o = World::Get().CreateObject(name, parent, active);
  o->transform.localPosition = at;
  auto* sr = o->AddComponent<engine::SpriteRenderer>();
  sr->sprite = sprite;
  sr->size = size;
  sr->sortingOrder = kMarkOrder;
  return o;
}

// A text the player taps: its box is on while the action is possible.
TextInObj* TextButton(const std::string& name, GameObject* parent, Vector3 at, engine::Vector2 box, int size,
                      engine::Component* target, const std::string& action) {
  // The collider is sized by the caller's box and not by the text, so the tap area stays the same
  // when the wording or its length changes.
  TextInObj* t = battle_ui::AddUiText(name, parent, at, size, kPanelOrder + 2);
  GameObject* o = t->gameObject;
  o->AddComponent<engine::BoxCollider2D>()->size = box;
  o->AddComponent<DataStateTouchInObj>();
  auto* b = o->AddComponent<Event_Button>();
  b->typeClick = TypeClick::ClickUp;
  b->arrCanTypeClick = {TypePobup::None};
  // The action is bound by its name as a string, which the compiler does not check: a misspelt
  // name builds without an error.
  b->myEvent.push_back(BoundAction{target, action, {}});
  return t;
}

GameObject* IconButton(const std::string& name, const std::string& sprite, GameObject* parent, Vector3 at,
                       engine::Component* target, const std::string& action) {
  // The button is made without a picture of its own; the icon is set on its renderer afterwards,
  // so srThis must already be filled when AddUiButton returns.
  Event_Button* b =
      battle_ui::AddUiButton(name, parent, at, {0.55f, 0.55f}, kPanelOrder + 2, target, action, {TypePobup::None});
  b->srThis->sprite = sprite;
  return b->gameObject;
}

// The sprite is 1 wide, so the x scale is the bar's width: 4.2 gives a bar of 4.2 by 0.12.
// Changing the x scale alone shortens or lengthens it without touching its height.
GameObject* PanelBar(GameObject* parent, const std::string& name, Vector3 at, float width, engine::Color c) {
  GameObject* o = battle_ui::AddUiObject(name, parent, at);
  battle_ui::AddUiSprite(o, "UI/CannonPanelBar", {1, 0.12f}, kPanelOrder + 1, c);
  o->transform.localScale = {width, 1, 1};
  return o;
}

// Fills the text fields of ui with widgets made on the board. The tappable ones are bound to btn,
// which must therefore exist before this is called.
void AddPanelTexts(GameObject* board, Cannon_UI_ObjComponent& ui, Cannon_UI_Button_Common* btn) {
  using battle_ui::AddUiText;
  ui.tex_Name = AddUiText("TexName", board, {0, 3.15f, 0}, 40, kPanelOrder + 2);
  // The arrays from here to upNames run in parallel: index 0 is damage, 1 is range and 2 is speed.
  // A new or moved row has to change in all of them, or a value lands beside the wrong label.
  const char* labels[3] = {"TexLabelDamage", "TexLabelRanger", "TexLabelSpeed"};
  const std::string labelTexts[3] = {Tex::Damage(), Tex::Ranger(), Tex::SpeedGun()};
  // These hold the addresses of the fields in ui, so that the loop can assign the fields
  // themselves through the pointers.
  engine::Ref<TextInObj>* now[3] = {&ui.tex_Damage, &ui.tex_Ranger, &ui.tex_Speed};
  engine::Ref<TextInObj>* up[3] = {&ui.tex_DamageUp, &ui.tex_RangerUp, &ui.tex_SpeedUp};
  const char* nowNames[3] = {"TexDamage", "TexRanger", "TexSpeed"};
  const char* upNames[3] = {"TexDamageUp", "TexRangerUp", "TexSpeedUp"};
  for (int i = 0; i < 3; ++i) {
    // The rows go down by 0.5: y is 2.45, 1.95 and 1.45.
    const float y = 2.45f - 0.5f * static_cast<float>(i);
    TextInObj* label = AddUiText(labels[i], board, {-1.25f, y, 0}, 22, kPanelOrder + 2);
    FitToWidth(label, 2.0f);  // from the panel's left edge to the values
    label->SetTex(labelTexts[i]);
    label->SetColorText(0.15f, 0.12f, 0.2f, 1);
    *now[i] = AddUiText(nowNames[i], board, {0.75f, y, 0}, 26, kPanelOrder + 2);
    *up[i] = AddUiText(upNames[i], board, {1.85f, y, 0}, 26, kPanelOrder + 2);
  }
  ui.tex_UpLevel = TextButton("TexUpLevel", board, {0, 0.45f, 0}, {4.4f, 0.45f}, 28, btn, "ChooseUpLevel");
  ui.tex_Sell = TextButton("TexSell", board, {-1.2f, -0.35f, 0}, {2.2f, 0.45f}, 22, btn, "ChooseSell");
  ui.tex_FixHeart = TextButton("TexFixHeart", board, {1.2f, -0.35f, 0}, {2.2f, 0.45f}, 22, btn, "ChooseFixHeart");
  ui.tex_ChangePosition =
      TextButton("TexChangePosition", board, {-1.2f, -0.95f, 0}, {2.2f, 0.45f}, 26, btn, "ChooseMoveCannon");
  ui.tex_HellFire = TextButton("TexHellFire", board, {-0.5f, -1.6f, 0}, {3.2f, 0.45f}, 30, btn, "ChooseHellFire");
  ui.tex_XDamage = AddUiText("TexXDamage", board, {-0.5f, -2.15f, 0}, 26, kPanelOrder + 2);
  // Names and actions share one order, which is also the index into tex_Target; reordering one
  // list alone would tie a text to another text's action.
  const char* targetNames[4] = {"TexTargetNeargest", "TexTargetNearExitMost", "TexTargetWeakest", "TexTargetStrongest"};
  const char* targetActions[4] = {"ChooseTargetNeargest", "ChooseTargetNearExitMost", "ChooseTargetWeakest",
                                  "ChooseTargetStrongest"};
  for (int i = 0; i < 4; ++i) {
    // Two columns by two rows: i % 2 picks the column and the whole-number division i / 2 the row.
    // For i = 3 that gives x = 1.2 and y = -2.7 - 0.5 = -3.2, still above the board's lower edge
    // at -3.7.
    const Vector3 at{i % 2 == 0 ? -1.2f : 1.2f, -2.7f - 0.5f * static_cast<float>(i / 2), 0};
    ui.tex_Target[i] = TextButton(targetNames[i], board, at, {2.3f, 0.42f}, 19, btn, targetActions[i]);
  }
}

// Fills the picture, bar and icon fields of ui, and the level pictures and move lock that belong
// to display itself. Like the texts, the icons need btn to exist already.
void AddPanelIcons(GameObject* board, Cannon_UI_ObjComponent& ui, Cannon_UI_Button_Common* btn,
                   Cannon_DisplayInformaiton_Common* display) {
  GameObject* badge = battle_ui::AddUiObject("LevelNormal", board, {-2.0f, 3.15f, 0});
  ui.sr_LevelNormal = battle_ui::AddUiSprite(badge, "Cannon/LevelNormal0", {0.45f, 0.45f}, kPanelOrder + 2);
  GameObject* pro = battle_ui::AddUiObject("LevelPro", board, {2.0f, 3.15f, 0});
  ui.sr_LevelProCannon = battle_ui::AddUiSprite(pro, "Cannon/LevelPro0", {0.45f, 0.45f}, kPanelOrder + 2);
  // Pushed in order from 0 to 4, so a picture's index in the list equals the number at the end of
  // its name.
  for (int i = 0; i < 5; ++i) {
    display->cannonUIData.spr_LevelNormal.push_back("Cannon/LevelNormal" + std::to_string(i));
    display->cannonUIData.spr_LevelPro.push_back("Cannon/LevelPro" + std::to_string(i));
  }
  ui.tra_ScaleHeart = PanelBar(board, "BarHeartCannon", {0, 0.95f, 0}, 4.2f, {0.36f, 0.72f, 0.36f, 1});
  ui.tra_TimeUplevel = PanelBar(board, "BarUpLevelCannon", {0, 0.15f, 0}, 4.2f, {0.95f, 0.75f, 0.3f, 1});
  ui.tra_TimeHoldHellFire = PanelBar(board, "BarHellFireCannon", {-0.5f, -1.9f, 0}, 3.0f, {0.85f, 0.33f, 0.31f, 1});
  // The two icons share one spot. Each is named for a state and its tap asks for the opposite one:
  // the "On" icon calls NotAutoHellFire, the "Off" icon AutoHellFire.
  ui.objBtnAutoHellfireOn =
      IconButton("BtnAutoHellfireOn", "UI/BtnAutoOn", board, {1.8f, -1.6f, 0}, btn, "NotAutoHellFire");
  ui.objBtnAutoHellfireOff =
      IconButton("BtnAutoHellfireOff", "UI/BtnAutoOff", board, {1.8f, -1.6f, 0}, btn, "AutoHellFire");
  // Starts hidden, at the left end of the change-position text, and is drawn one order above it so
  // that the text can't cover it.
  display->lockMoveObj = battle_ui::AddUiObject("LockMove", board, {-2.2f, -0.95f, -0.02f}, false);
  battle_ui::AddUiSprite(display->lockMoveObj.Get(), "UI/LockMove", {0.4f, 0.4f}, kPanelOrder + 3);
  // This order is the index into objTerrainParent, objTerrainOn and objTerrainOff, and the words
  // also build the object, sprite and action names below.
  const char* kinds[3] = {"Fly", "Land", "Sea"};
  for (int i = 0; i < 3; ++i) {
    // The groups stand at x = 0.45, 1.10 and 1.75 and start hidden. Both icons of a kind hang on
    // its group, so switching the group shows or hides the pair.
    GameObject* group = battle_ui::AddUiObject(std::string("Terrain") + kinds[i], board,
                                               {0.45f + 0.65f * static_cast<float>(i), -0.95f, 0}, false);
    ui.objTerrainParent[i] = group;
    const std::string base = std::string("ChooseTarget") + kinds[i];
    // The action is again the opposite of the icon: for "Fly", the "On" icon calls
    // "ChooseTargetFlyOff" and the "Off" icon "ChooseTargetFlyOn".
    ui.objTerrainOn[i] = IconButton(std::string("Terrain") + kinds[i] + "On",
                                    std::string("UI/Terrain") + kinds[i] + "On", group, {}, btn, base + "Off");
    ui.objTerrainOff[i] = IconButton(std::string("Terrain") + kinds[i] + "Off",
                                     std::string("UI/Terrain") + kinds[i] + "Off", group, {}, btn, base + "On");
  }
}

}  // namespace

// Expects the root to have its Cannon_Control_Base already; BuildCannon adds it, and the box
// collider, before calling this. The kind matters here just for the special of cannon 106.
void AddCannonControlParts(GameObject* root, int kind) {
  auto* control = root->GetComponent<Cannon_Control_Base>();
  // A tap on the cannon opens its panel.
  root->AddComponent<DataStateTouchInObj>();
  auto* tap = root->AddComponent<Event_Button>();
  tap->typeClick = TypeClick::ClickUp;
  tap->isOnSound = false;
  tap->arrCanTypeClick = {TypePobup::None};
  // The name registered and the name bound must be the same string. The lambda keeps a plain
  // pointer, which fits because control and the button sit on the same object. Without a control
  // the button is still added but has no event.
  if (control) {
    control->RegisterMethod("ChooseThisCannon", [control] { control->ChooseThisCannon(); });
    tap->myEvent.push_back(BoundAction{control, "ChooseThisCannon", {}});
  }
  auto* attacked = root->AddComponent<Cannon_Attacked_Base>();
  attacked->traHearPicture = Mark(root, "HeartBar", "Cannon/HealthBar", {0, 0.55f, 0}, {0.8f, 0.1f}, false);
  attacked->arrClipDie = NamedClips("CannonDie");
  // Keeps the cannon under the place it was put on.
  root->AddComponent<SetPosFixCannon>();
  auto* move = root->AddComponent<Cannon_ChangePosition_Base>();
  move->objPictureChangPos = Mark(root, "Moving", "Cannon/Moving", {}, {1, 1}, false);
  // Unlike the other marks made here, the pedestal is visible from the start.
  move->traPedestal = Mark(root, "Pedestal", "Cannon/Pedestal", {}, {0.9f, 0.9f}, true);
  auto* level = root->AddComponent<Cannon_LevelUP_Base>();
  GameObject* badge = Mark(root, "LevelUpBadge", "Cannon/LevelNormal1", {0, -0.5f, 0}, {0.45f, 0.45f}, false);
  // A child of the badge, so the percent text is hidden and shown together with it and needs no
  // switch of its own.
  GameObject* label = World::Get().CreateObject("TexPercent", badge);
  label->transform.localPosition = {0, -0.3f, -0.01f};
  auto* text = label->AddComponent<engine::TextRenderer>();
  text->fontSize = 22;
  text->sortingOrder = kMarkOrder + 1;
  auto* widget = label->AddComponent<TextInObj>();
  widget->typeFixSizeTex = TextInObj::TypeFixSize::none;
  level->textPercentUpLevel = widget;
  level->arrClipUpFinish = NamedClips("CannonUpLevel");
  auto* special = root->AddComponent<Cannon_Hellfire_Base>();
  // 106 is the cannon that battle item 6 places; BuildCannon sets isCannonItem by the same test.
  special->isItem6 = kind == 106;
  special->objHellFireToClick =
      Mark(root, "HellFireReady", "Cannon/HellFireReady", {0.38f, 0.38f, 0}, {0.35f, 0.35f}, false);
  special->objHellFireing = Mark(root, "HellFireing", "Cannon/HellFireing", {0.38f, 0.38f, 0}, {0.35f, 0.35f}, false);
  // Reuses the moving mark's picture, slightly larger (1.1 against 1) and tinted orange on the
  // next line, so a change to that picture shows in both places.
  GameObject* glow = Mark(root, "EfxHellFire", "Cannon/Moving", {}, {1.1f, 1.1f}, false);
  glow->GetComponent<engine::SpriteRenderer>()->color = {1, 0.45f, 0.2f, 0.9f};
  special->objEfxHellFire = glow;
  root->AddComponent<Cannon_FixHeart_Base>();
  root->AddComponent<Cannon_Lock>()->objSprLock =
      Mark(root, "Lock", "Cannon/Lock", {0, 0, -0.01f}, {0.5f, 0.5f}, false);
}

void BuildCannonPanel(GameObject* interfaceRoot) {
  // The camera is looked for on the interface root's parent. If there is no parent, or it has no
  // camera, CameraUI is left out and the panel is still built.
  GameObject* camObj = interfaceRoot->transform.Parent();
  if (auto* cam = camObj ? camObj->GetComponent<engine::Camera>() : nullptr)
    camObj->AddComponent<CameraUI>()->cam = cam;
  // The panel's scripts sit on this holder and not on the board, so moving the board or switching
  // it off leaves them in place.
  GameObject* holder = battle_ui::AddUiObject("CannonUI", interfaceRoot, {});
  // The board rests beyond the right edge and slides in to its place when a cannon is chosen.
  GameObject* board = battle_ui::AddUiObject("BoardCannon", holder, {5.9f + kPanelSlide, 0.35f, -0.5f}, true);
  // Positions of the board's children are measured from its middle, so they have to stay within
  // 2.6 to either side and 3.7 up or down.
  battle_ui::AddUiSprite(board, "UI/CannonPanel", {5.2f, 7.4f}, kPanelOrder);
  auto* slide = board->AddComponent<MoveObjToPos>();
  slide->typeMoveObj.typeMoveFinish = TypeMoveFnish::thisObjOff;
  slide->speedMove = 0.35f;
  // Derived from the board's world position, so the board must already stand at its waiting place.
  // With the holder at x = 0 it waits at 5.9 + 6.5 = 12.4 and the target is 12.4 - 6.5 = 5.9.
  slide->posTarget = board->transform.Position() - Vector3(kPanelSlide, 0, 0);
  // Made before the texts and icons, because their taps are bound to this component.
  auto* btn = holder->AddComponent<Cannon_UI_Button_Common>();
  btn->clipSell = NamedClips("CannonSell");
  btn->clipFixHeart = NamedClips("CannonRepair");
  btn->clipUpgrade = NamedClips("CannonUpgrade");
  btn->clipHellFire = NamedClips("CannonHellFire");
  auto* display = holder->AddComponent<Cannon_DisplayInformaiton_Common>();
  AddPanelTexts(board, display->cannonUI, btn);
  AddPanelIcons(board, display->cannonUI, btn, display);
  // Hangs on the holder rather than the board, so it can be shown while the board is off the
  // screen; it starts hidden.
  GameObject* cancel = battle_ui::AddUiObject("BtnCancelPos", holder, {0, 3.4f, -0.5f}, false);
  battle_ui::AddUiSprite(cancel, "UI/BtnCancelPos", {0.9f, 0.9f}, kPanelOrder + 2);
  cancel->AddComponent<engine::BoxCollider2D>()->size = {0.9f, 0.9f};
  display->cannonUI.objBtnCancelPos = cancel;
  auto* controller = holder->AddComponent<Cannon_UI_Control_Common>();
  controller->moveBoardUI = board;
}

}  // namespace scenes
