// The battle bar's hero group (the portrait as the move button with the hero's health bar, the two
// skill buttons in their tap and drag variants with reload covers, percentages, charge counts and
// locks, the first map's skill hint, the armed mark), the move marker and the aiming marks on the
// map, and the in-battle hero board that slides in from the left.
#include <string>

#include "app/motion/move_obj_to_pos.h"
#include "app/ui/event_button.h"
#include "cannons/choose_obj_on_to_play_put_map.h"
#include "engine/audio.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/world.h"
#include "heroes/call_hero_appear.h"
#include "heroes/hero_board.h"
#include "heroes/hero_buttons.h"
#include "heroes/hero_move.h"
#include "scenes/battle_ui_parts.h"
#include "scenes/hero_builders.h"
#include "text/tex.h"

using engine::GameObject;
using engine::Vector3;
using engine::World;

namespace scenes {
namespace {

using namespace battle_ui;

// The bar's parts stack as offsets from this order: icons at +0, the health bar's back at +1, its
// fill and the reload covers at +2, badge and armed mark at +3, percentages at +4, charge counts
// at +5, locks and the hint at +6. A new part needs an offset that keeps this stacking, or a lock
// may end up under a count.
constexpr int kBarOrder = 20;
// The board's parts go up to 46, above the bar's highest, 26, and below the aiming and move marks
// at 59 and 60.
constexpr int kBattleHeroBoardOrder = 44;
// Indexed by slot - 1. The buttons, counts, hint, armed mark and controller markers take their x
// from here, so a skill is moved by changing one number.
constexpr float kSkillX[2] = {1.1f, 2.1f};

// A null target still gives a touchable button, but with an empty event list. The action is passed
// by name, so the string has to match one the target answers to.
Event_Button* Bind(GameObject* o, TypeClick click, engine::Component* target, const std::string& action,
                   engine::CallArg arg = {}) {
  o->AddComponent<DataStateTouchInObj>();
  auto* b = o->AddComponent<Event_Button>();
  b->typeClick = click;
  b->arrCanTypeClick = {TypePobup::None};
  if (target) b->myEvent.push_back(BoundAction{target, action, std::move(arg)});
  return b;
}

// The reload cover over a button, with its percentage; starts hidden by its group.
LoadToBtnCanUse* AddLoad(GameObject* button, engine::Collider2D* box, engine::Vector2 size) {
  // The cover is a child of the button but receives the button's own collider, so the caller has
  // to add that collider before calling this.
  GameObject* cover = AddUiObject("Load", button, {0, 0, -0.01f});
  AddUiSprite(cover, "UI/SkillLoad", size, kBarOrder + 2);
  auto* load = cover->AddComponent<LoadToBtnCanUse>();
  load->boxBtn = box;
  load->clipLoadSkillFinish = engine::AudioClips::Get("SkillReady");
  load->texPercentLoad = AddUiText("TexPercent", cover, {0, 0, -0.01f}, 26, kBarOrder + 4);
  return load;
}

// The activation part sits on the button and not on the lock picture, so hiding the picture does
// not switch off the part that holds it.
void AddLock(GameObject* button) {
  auto* lock = button->AddComponent<ButtonHero_Activation>();
  GameObject* pic = AddUiObject("Lock", button, {0, 0, -0.03f}, false);
  AddUiSprite(pic, "UI/HeroLock", {0.5f, 0.5f}, kBarOrder + 6);
  lock->lockObj = pic;
}

// A world-space mark the controller drags for an aimed skill.
GameObject* AimMark(int slot) {
  // The mark has no parent, so it can be placed in world space without following the bar.
  GameObject* o = World::Get().CreateObject("AimSkill" + std::to_string(slot), nullptr, false);
  auto* sr = o->AddComponent<engine::SpriteRenderer>();
  sr->sprite = "UI/SkillAim";
  sr->size = {1, 1};
  sr->sortingOrder = 60;
  return o;
}

GameObject* MoveMarker() {
  GameObject* o = World::Get().CreateObject("HeroCheckPosMouse");
  auto* sr = o->AddComponent<engine::SpriteRenderer>();
  sr->sprite = "UI/HeroMoveMarker";
  sr->size = {0.6f, 0.6f};
  sr->sortingOrder = 60;
  GameObject* line = World::Get().CreateObject("Line", o);
  GameObject* pic = World::Get().CreateObject("Pic", line);
  // The picture is 1 unit long and its centre is raised by 0.5, so its lower end lies on the
  // origin of "Line". Scaling "Line" to 3 in y therefore stretches it from 0 to 3, away from the
  // marker, instead of growing both ways.
  pic->transform.localPosition = {0, 0.5f, 0.01f};
  auto* lineSr = pic->AddComponent<engine::SpriteRenderer>();
  lineSr->sprite = "UI/HeroMoveLine";
  lineSr->size = {0.06f, 1};
  lineSr->sortingOrder = 59;
  // The scaled object is "Line", not the picture: scaling the picture itself would stretch it
  // around its centre and pull it off the marker.
  o->AddComponent<HeroCheckPosMouse>()->traScale = line;
  return o;
}

// One skill's two variants: element 0 tapped, element 1 dragged onto the map.
void AddSkillButtons(GameObject* ui, int slot, BtnHeroControl& group, CallHeroAppear& icons,
                     ChooseObjOnToPlayPutMap* control) {
  // Any slot other than 1 is treated as skill 2. The reference makes the push at the loop's end
  // fill the group's own list.
  auto& variants = slot == 1 ? group.arrBtnSkill1 : group.arrBtnSkill2;
  // Made once per slot, outside the loop, because just the dragged variant uses it.
  GameObject* aim = AimMark(slot);
  for (int v = 0; v < 2; ++v) {
    GameObject* b =
        AddUiObject("BtnSkill" + std::to_string(slot) + (v == 0 ? "Tap" : "Drag"), ui, {kSkillX[slot - 1], 0, 0});
    // Both variants stand on the same spot, for example x = 2.1 for slot 2, so their boxes overlap
    // fully and one of them has to be hidden for a touch to be unambiguous.
    auto* box = b->AddComponent<engine::BoxCollider2D>();
    box->size = {0.8f, 0.8f};
    auto* btn = b->AddComponent<BtnHeroOnToPlay>();
    // The tapped variant calls its own script when the finger lifts. The dragged one hands itself
    // to the placement controller on the press, so that the same touch can go on as the drag.
    // Without a controller the dragged variant is still built, but gets no event button.
    btn->typeBtn = slot == 1 ? TypeBtnHero::skill1 : TypeBtnHero::skill2;
    if (v == 0)
      Bind(b, TypeClick::ClickUp, btn, "ControlHeroInMap");
    else if (control)
      Bind(b, TypeClick::ClickDown, control, "ObjBtnChoosed", engine::Ref<GameObject>(b));
    if (v == 1) btn->objToSetPos = aim;
    GameObject* icon = AddUiObject("Icon", b, {});
    // The push order fixes the indices. Starting from an empty list, skill 1 tap and drag are 0
    // and 1, skill 2 tap and drag are 2 and 3, and the board adds 4 and 5 later. The sprite named
    // here is just a starting picture.
    icons.srSkill.emplace_back(AddUiSprite(icon, "Hero/Skill1_1", {0.8f, 0.8f}, kBarOrder));
    btn->loadScript = AddLoad(b, box, {0.8f, 0.8f});
    AddLock(b);
    variants.emplace_back(b);
  }
}

// Returns the slide and hands the panel back through `board`. The panel waits at x = -13 and its
// target is at x = -6.2. The target is a sibling of the panel, since a child would move along with
// it and never be reached.
MoveObjToPos* AddBoardSlide(GameObject* interfaceRoot, GameObject*& board) {
  board = AddUiObject("BoardHeroChoosed", interfaceRoot, {-13.f, 0.4f, -0.5f});
  AddUiSprite(board, "UI/HeroPanel", {4.6f, 5.6f}, kBattleHeroBoardOrder);
  board->AddComponent<engine::BoxCollider2D>()->size = {4.6f, 5.6f};
  GameObject* target = AddUiObject("PosTargetBoardHero", interfaceRoot, {-6.2f, 0.4f, -0.5f});
  auto* slide = board->AddComponent<MoveObjToPos>();
  slide->typeMoveObj.typeMoveFinish = TypeMoveFnish::thisObjOff;
  slide->traPosTarget = target;
  slide->speedMove = 0.3f;
  return slide;
}

// The colour equals the board's colorTexNormal, so a text looks the same before and after the
// display part resets it. Change both together.
TextInObj* BoardText(const std::string& name, GameObject* board, Vector3 at, int size) {
  TextInObj* t = AddUiText(name, board, at, size, kBattleHeroBoardOrder + 2);
  t->SetColorText(0.15f, 0.12f, 0.2f, 1);
  return t;
}

// The touch box is given by hand and does not follow the text's width, so a longer translation
// does not widen it.
TextInObj* BoardTextButton(const std::string& name, GameObject* board, Vector3 at, engine::Vector2 box, int size,
                           engine::Component* target, const std::string& action) {
  TextInObj* t = BoardText(name, board, at, size);
  t->gameObject->AddComponent<engine::BoxCollider2D>()->size = box;
  Bind(t->gameObject, TypeClick::ClickUp, target, action);
  return t;
}

// `kind` is spliced into object names, sprite names and action names, so it must be spelled as the
// actions are: "Sea" gives "OnSeaTarget" and "OffSeaTarget". In the result, element 0 is the off
// picture and element 1 the on picture. Both lie on the same spot, so one is meant to show at a
// time.
std::array<engine::Ref<GameObject>, 2> TerrainPair(GameObject* board, const std::string& kind, float x,
                                                   BtnBoardHerroChoosed* btn) {
  GameObject* group = AddUiObject("Terrain" + kind, board, {x, -0.7f, 0});
  std::array<engine::Ref<GameObject>, 2> pair;
  const char* looks[2] = {"Off", "On"};
  // The off picture turns the filter on, the on picture turns it off.
  const std::string actions[2] = {"On" + kind + "Target", "Off" + kind + "Target"};
  for (int i = 0; i < 2; ++i) {
    GameObject* o = AddUiObject("Terrain" + kind + looks[i], group, {});
    AddUiSprite(o, "UI/Terrain" + (kind == "Fly" ? std::string("Fly") : kind) + looks[i], {0.55f, 0.55f},
                kBattleHeroBoardOrder + 2);
    o->AddComponent<engine::BoxCollider2D>()->size = {0.55f, 0.55f};
    Bind(o, TypeClick::ClickUp, btn, actions[i]);
    pair[static_cast<size_t>(i)] = o;
  }
  return pair;
}

void BuildBoard(GameObject* interfaceRoot, CallHeroAppear& icons) {
  // The scripts live on this holder, beside the sliding panel rather than under it, so they stay
  // active when the panel is switched off at the end of a slide.
  GameObject* holder = AddUiObject("HeroBoardUI", interfaceRoot, {});
  GameObject* board = nullptr;
  // This has to come first: it fills `board`, the parent of the texts and buttons below.
  MoveObjToPos* slide = AddBoardSlide(interfaceRoot, board);
  auto* sub = holder->AddComponent<Sub_BoardHerroChoosed>();
  sub->objMoveScript = slide;
  auto* btn = holder->AddComponent<BtnBoardHerroChoosed>();
  btn->clipFixHeart = {engine::AudioClips::Get("CannonRepair")};
  // The loop walks over pointers to the clip lists, so that each assignment reaches the member
  // itself and not a copy.
  for (auto* clips :
       {&btn->clipTargetNearest, &btn->clipTargetNearExitMost, &btn->clipTargetWeakest, &btn->clipTargetStrongest,
        &btn->clipTargetFar, &btn->clipTargetLand, &btn->clipTargetFly, &btn->clipTargetSea})
    *clips = {engine::AudioClips::Get("HeroBoardClick")};
  auto* d = holder->AddComponent<DisplayInfoBoardHeroChoosed>();
  sub->displayInfoScript = d;
  d->colorTexNormal = {0.15f, 0.12f, 0.2f, 1};
  d->colorTexBtnChoosed = {0.78f, 0.36f, 0.05f, 1};
  d->colorDamageNormal = {0.15f, 0.12f, 0.2f, 1};
  d->colorDamageX = {0.85f, 0.2f, 0.2f, 1};
  d->texNameHero = BoardText("TexNameHero", board, {0, 2.3f, 0}, 36);
  d->texLevel = BoardText("TexLevelHeroBoard", board, {0, 1.9f, 0}, 24);
  BoardText("TexLabelDamage", board, {-1.0f, 1.45f, 0}, 24)->SetTex(Tex::Damage());
  d->texDamage = BoardText("TexDamageHero", board, {0.9f, 1.45f, 0}, 28);
  // These two icons continue the list that the bar's four skill icons began, which is why the
  // board is built after the skill buttons.
  for (int k = 0; k < 2; ++k) {
    const float x = k == 0 ? -1.55f : 0.45f;
    GameObject* icon = AddUiObject("IconSkillBoard" + std::to_string(k + 1), board, {x, 0.88f, 0});
    icons.srSkill.emplace_back(AddUiSprite(icon, "Hero/Skill1_1", {0.6f, 0.6f}, kBattleHeroBoardOrder + 2));
  }
  d->texSkill1 = BoardText("TexSkill1Hero", board, {-0.7f, 0.88f, 0}, 24);
  d->texSkill2 = BoardText("TexSkill2Hero", board, {1.35f, 0.88f, 0}, 24);
  GameObject* back = AddUiObject("BarHeartHeroBack", board, {0, 0.35f, 0});
  AddUiSprite(back, "UI/HeroHeartBack", {3.8f, 0.16f}, kBattleHeroBoardOrder + 1);
  // The pivot lies on the bar's left edge, -1.9, half of the 3.8 width, and the fill is shifted
  // back by 1.9. Scaling the pivot to 0.5 in x then leaves the fill from -1.9 to 0: it shrinks
  // toward the left.
  GameObject* pivot = AddUiObject("BarHeartHeroBoard", board, {-1.9f, 0.35f, -0.01f});
  AddUiSprite(AddUiObject("Fill", pivot, {1.9f, 0, 0}), "UI/HeroHeartFill", {3.8f, 0.16f}, kBattleHeroBoardOrder + 2);
  d->traRestoreHP = pivot;
  // The health figure is itself the repair button: a tap on the text calls FixHeart.
  d->texHeartHero = BoardTextButton("TexFixHeartHero", board, {0, -0.12f, 0}, {3.6f, 0.45f}, 26, btn, "FixHeart");
  d->objBtnLand = TerrainPair(board, "Land", -1.2f, btn);
  d->objBtnSea = TerrainPair(board, "Sea", 0, btn);
  d->objBtnFly = TerrainPair(board, "Fly", 1.2f, btn);
  // Names, actions and the slots of arrTexTypeTarget share one index. Reordering one list without
  // the others would make a text trigger or highlight another targeting mode.
  const char* names[5] = {"TexTargetNearExitMostHero", "TexTargetFarthestHero", "TexTargetNeargestHero",
                          "TexTargetStrongestHero", "TexTargetWeakestHero"};
  const char* actions[5] = {"ChooseNearExitMostTarget", "ChooseFarestTarget", "ChooseNeargestTarget",
                            "ChooseStrongestTarget", "ChooseWeakestTarget"};
  for (int i = 0; i < 5; ++i) {
    // Two columns, with the fifth entry centred below. Integer division gives the row: i = 3 lands
    // at (1.05, -1.77) and i = 4 at (0, -2.22).
    const Vector3 at{i == 4 ? 0.f : (i % 2 == 0 ? -1.05f : 1.05f), -1.32f - 0.45f * static_cast<float>(i / 2), 0};
    d->arrTexTypeTarget[static_cast<size_t>(i)] =
        BoardTextButton(names[i], board, at, {2.0f, 0.42f}, 17, btn, actions[i]);
  }
}

}  // namespace

void AddHeroBarGroup(GameObject* ui, GameObject* portrait, GameObject* interfaceRoot, CallHeroAppear& icons) {
  // The controller may be null. The bar is then still built, but the portrait and the dragged
  // skills get no press action and no markers are moved.
  ChooseObjOnToPlayPutMap* control = PlacementController();
  MoveMarker();
  auto* group = ui->AddComponent<BtnHeroControl>();
  group->timeLoadWhenHeroDie = 10;
  // The portrait is the move button.
  auto* box = portrait->AddComponent<engine::BoxCollider2D>();
  box->size = {0.9f, 0.9f};
  auto* move = portrait->AddComponent<BtnHeroOnToPlay>();
  move->typeBtn = TypeBtnHero::normal;
  // The button stands for the hero: a tap released on it opens the hero board.
  portrait->AddComponent<ChooseHero>();
  if (control) Bind(portrait, TypeClick::ClickDown, control, "ObjBtnChoosed", engine::Ref<GameObject>(portrait));
  move->loadScript = AddLoad(portrait, box, {0.9f, 0.9f});
  // The portrait's cover is shared: its button and the group both hold the same load script.
  group->loadBtnNormalScript = move->loadScript;
  AddLock(portrait);
  GameObject* badge = AddUiObject("MoveBadge", portrait, {0.32f, 0.32f, -0.02f});
  AddUiSprite(badge, "UI/HeroMoveBadge", {0.35f, 0.35f}, kBarOrder + 3);
  GameObject* back = AddUiObject("HeartHeroBack", ui, {0, -0.5f, -0.01f});
  AddUiSprite(back, "UI/HeroHeartBack", {0.9f, 0.12f}, kBarOrder + 1);
  // Same left-edge pivot as on the board: at a quarter of the health, a scale of 0.25 leaves the
  // fill from -0.45 to -0.225.
  GameObject* pivot = AddUiObject("HeartHero", ui, {-0.45f, -0.5f, -0.02f});
  AddUiSprite(AddUiObject("Fill", pivot, {0.45f, 0, 0}), "UI/HeroHeartFill", {0.9f, 0.12f}, kBarOrder + 2);
  group->traHeartHero = pivot;

  // Slot 1 goes before slot 2, because both calls append to the same icon list.
  AddSkillButtons(ui, 1, *group, icons, control);
  AddSkillButtons(ui, 2, *group, icons, control);
  // The counts hang on the bar and not on a button, so one text serves the tapped and the dragged
  // variant, whichever is showing.
  group->texNumberSkill1 = AddUiText("TexNumberSkill1", ui, {kSkillX[0] + 0.28f, -0.28f, -0.05f}, 26, kBarOrder + 5);
  group->texNumberSkill2 = AddUiText("TexNumberSkill2", ui, {kSkillX[1] + 0.28f, -0.28f, -0.05f}, 26, kBarOrder + 5);
  GameObject* hint = AddUiObject("TutorialSkill", ui, {kSkillX[1], 0.8f, -0.05f});
  AddUiSprite(hint, "UI/SkillHint", {0.6f, 0.6f}, kBarOrder + 6);
  group->objTutorialSkill = hint;
  // At 0.95 the mark is larger than the 0.8 button, so its rim shows around the icon.
  GameObject* armed = AddUiObject("EfxObjChoosedSkill1", ui, {kSkillX[0], 0, -0.04f});
  AddUiSprite(armed, "UI/SkillArmed", {0.95f, 0.95f}, kBarOrder + 3);
  armed->AddComponent<EfxObjChoosedSkill1>();
  // The controller's hero markers stand on the hero's buttons.
  if (control && control->arr_traEfxObjChoosed.size() >= 5) {
    // The markers are not placed as the bar's children here, so world positions are worked out
    // once. The bar must already stand in its final place: moving it later would leave the markers
    // behind.
    const Vector3 at[3] = {portrait->transform.Position(), ui->transform.TransformPoint({kSkillX[0], 0, 0}),
                           ui->transform.TransformPoint({kSkillX[1], 0, 0})};
    // The hero's markers are elements 2 to 4, hence the size check for 5 above. Empty references
    // are skipped, and each marker keeps its own z so that its depth does not change.
    for (size_t i = 0; i < 3; ++i)
      if (GameObject* m = control->arr_traEfxObjChoosed[i + 2].Get())
        m->transform.SetPosition({at[i].x, at[i].y, m->transform.Position().z});
  }
  BuildBoard(interfaceRoot, icons);
}

}  // namespace scenes
