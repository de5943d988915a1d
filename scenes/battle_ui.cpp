// The battle interface: the camera's pan and zoom with the map's bounds, the interface camera
// and its root, the information texts, the battle bar, the tap blocker and the dispatcher.
// The end boards are in battle_end_boards.cpp.
#include "scenes/battle_ui.h"

#include <string>

#include "app/motion/move_obj_to_pos.h"
#include "app/ui/screen_fit.h"
#include "battle/call_map_to_play.h"
#include "battle/control_game_play.h"
#include "battle/display_infor_when_play.h"
#include "battle/ui/battle_bar.h"
#include "battle/ui/check_click_down_btn_when_play_game.h"
#include "battle/ui/move_camera.h"
#include "battle/ui/zoom_camera.h"
#include "engine/audio.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/world.h"
#include "scenes/battle_board_prefabs.h"
#include "scenes/battle_ui_parts.h"
#include "scenes/cannon_builders.h"
#include "scenes/hero_builders.h"
#include "screens/item_for_play_hacked.h"

namespace scenes {

void BuildBattleEndBoards(engine::GameObject* interfaceRoot, ControlGamePlay& control);  // battle_end_boards.cpp

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using engine::World;
using namespace battle_ui;

constexpr float kOpeningViewSize = 4.f;  // the opening zoom-out starts from here
constexpr float kTop = 4.45f;            // the information row
constexpr int kInfoOrder = 20;

/// Puts its object's first child on the bounds corner of the map copy in the scene, before the
/// camera component beside it reads that child. A map without bounds keeps the child where the
/// builder put it.
class CameraBoundsOfMap : public engine::Component {
 public:
  void Awake() override {
    GameObject* corner = transform().GetChild(0);
    auto* holder = World::Get().FindObjectOfType<CallMapToPlay>(true);
    GameObject* map = holder ? holder->objMapInScene.Get() : nullptr;
    GameObject* bounds = map ? map->Find("CameraBounds/Corner") : nullptr;
    if (corner && bounds) corner->transform.SetPosition(bounds->transform.Position());
  }
};

template <class T>
T* AddCameraComponent(const std::string& name, engine::Camera* camera) {
  GameObject* o = World::Get().CreateObject(name);
  o->AddComponent<CameraBoundsOfMap>();
  AddUiObject("Pos1", o, {9.6f, 5.4f, 0});
  auto* c = o->AddComponent<T>();
  c->cameraZoomMove = camera;
  return c;
}

// Drawn after the battle camera, over its picture, showing only the interface's layer; the
// battle camera leaves that layer out.
engine::Camera* AddInterfaceCamera(engine::Camera* battleCamera) {
  GameObject* o = World::Get().CreateObject("CameraUI");
  o->transform.localPosition = kInterfaceCameraPos;
  auto* cam = o->AddComponent<engine::Camera>();
  cam->orthographicSize = kInterfaceSize;
  cam->depth = 1;
  cam->clearFlags = engine::CameraClearFlags::Depth;
  cam->cullingMask = 1 << kInterfaceLayer;
  if (battleCamera) battleCamera->cullingMask &= ~(1 << kInterfaceLayer);
  return cam;
}

// The drag area of the pan, in the interface camera's world: the screen above the battle bar.
GameObject* AddTouchArea() {
  GameObject* area = World::Get().CreateObject("TouchArea");
  area->transform.localPosition = {kInterfaceCameraPos.x, kInterfaceCameraPos.y + 0.6f, 0};
  AddUiObject("Corner", area, {8.9f, 4.4f, 0});
  return area->transform.GetChild(0);
}

// An icon and its number in the information row.
TextInObj* AddCounter(const std::string& name, GameObject* parent, float x, const std::string& icon) {
  GameObject* o = AddUiObject("Icon" + name, parent, {x, kTop, 0});
  AddUiSprite(o, icon, {0.5f, 0.5f}, kInfoOrder);
  return AddUiText("Tex" + name, parent, {x + 0.75f, kTop, 0}, 30, kInfoOrder + 1);
}

DisplayInforWhenPlay* AddInformation(GameObject* ui) {
  GameObject* o = AddUiObject("DisplayInforWhenPlay", ui, {});
  auto* d = o->AddComponent<DisplayInforWhenPlay>();
  d->clipNextWave = engine::AudioClips::Get("NextWave");
  d->clipLastWave = engine::AudioClips::Get("LastWave");
  GameObject* level = AddUiObject("LevelMap", o, {-8.35f, kTop, 0});
  d->srLevelMap = AddUiSprite(level, "UI/LevelMap1", {0.55f, 0.55f}, kInfoOrder);
  d->arrSprLevelMap = {"UI/LevelMap1", "UI/LevelMap2", "UI/LevelMap3"};
  d->tex_NameTypePlay = AddUiText("TexNameTypePlay", o, {-7.55f, kTop, 0}, 30, kInfoOrder + 1);

  GameObject* flick = AddUiObject("FlickTexWave", o, {-5.3f, kTop, 0}, false);
  AddUiSprite(flick, "UI/FlickWave", {2.2f, 0.6f}, kInfoOrder, {1, 1, 1, 0.5f});
  flick->AddComponent<OffAfterShown>()->timeShow = 1;
  d->flickTexWave = flick;
  d->tex_Wave = AddUiText("TexWave", o, {-5.3f, kTop, 0}, 30, kInfoOrder + 1);
  d->tex_Money = AddCounter("Money", o, -3.2f, "UI/IconMoney");
  d->tex_Heart = AddCounter("Heart", o, -0.9f, "UI/IconHeart");
  d->tex_Quarn = AddCounter("Quarn", o, 1.4f, "UI/IconQuarn");

  GameObject* banner = AddUiObject("ObjLastWave", o, {0, 2.0f, 0}, false);
  AddUiSprite(banner, "UI/BannerWave", {6, 1.2f}, kInfoOrder);
  banner->AddComponent<OffAfterShown>()->timeShow = 2.5f;
  d->objLastWave = banner;
  d->texInForEfxWave = AddUiText("TexInForEfxWave", banner, {}, 52, kInfoOrder + 1);

  GameObject* praise = AddUiObject("Praise", o, {0, 3.1f, 0});
  praise->AddComponent<OffAfterShown>()->timeShow = 2.5f;
  d->tex_Praise = AddUiText("TexPraise", praise, {}, 40, kInfoOrder + 1);

  // The autosave sign itself belongs to the mid-battle save; its label is written here.
  GameObject* save = AddUiObject("ObjAutoSave", o, {-7.3f, 3.7f, 0}, false);
  d->texAutoSave = AddUiText("TexAutoSave", save, {}, 24, kInfoOrder + 1);
  return d;
}

// The battle bar: five cannon slots (children 0 to 4), the divider and the item-list button
// (children 5 and 6), and the item list that slides in from the right.
void AddBattleBar(GameObject* ui) {
  GameObject* bar = AddUiObject("BtnOnToPlay", ui, {});
  for (int i = 0; i < 5; ++i) {
    // Placement knows a cannon slot by this name.
    GameObject* slot = AddUiObject("BtnOnToPlayCannon", bar, {-7.8f + 1.2f * i, kBattleBarY, 0});
    AddUiSprite(slot, "UI/BtnCannon", {1, 1}, kInfoOrder);
    auto* shape = slot->AddComponent<engine::BoxCollider2D>();
    shape->size = {1, 1};
    GameObject* lock = AddUiObject("NotEnoughMoney", slot, {0, 0, -0.01f}, false);
    AddUiSprite(lock, "UI/NotEnoughMoney", {1, 1}, kInfoOrder + 1);
    auto* price = slot->AddComponent<CheckMoneyToOnOffBtn>();
    price->colliThis = shape;
    price->objSpr = lock;
    MakeCannonSlot(slot);
  }
  GameObject* split = AddUiObject("LineSplit", bar, {-7.8f + 1.2f * 5, kBattleBarY, 0});
  AddUiSprite(split, "UI/LineSplit", {0.1f, 1}, kInfoOrder);
  GameObject* items = AddUiObject("BtnLisItem", bar, {-7.8f + 1.2f * 6, kBattleBarY, 0});
  AddUiSprite(items, "UI/BtnLisItem", {1, 1}, kInfoOrder);
  items->AddComponent<engine::BoxCollider2D>()->size = {1, 1};
  items->AddComponent<CheckOffItems>();
  // Each button keeps its share of the view's width (and shrinks on narrower screens) before the
  // bar takes its places.
  for (GameObject* child : bar->transform.Children()) FitToViewWidth(child);
  auto* anchor = bar->AddComponent<AnchorPointsNew>();
  bar->AddComponent<SortBtnOnToPlay>()->anchor = anchor;

  // The list slides in from the right, between two places on the interface.
  GameObject* list = AddUiObject("LisBtnBuyItem", ui, {12.f, kBattleBarY, 0});
  AddUiSprite(list, "UI/LisBtnBuyItem", {5, 1.1f}, kInfoOrder - 1);
  auto* slide = list->AddComponent<MoveObjToPos>();
  slide->typeMoveObj.typeMoveFinish = TypeMoveFnish::noOff;
  slide->posTarget = list->transform.Position() + Vector3(5.4f - 12.f, 0, 0);
  GameObject* control = AddUiObject("ControlMoveBuyLisItem", ui, {});
  control->AddComponent<ControlMoveBuyLisItem>()->moveLisBtnBuyItem = slide;
}

// The information row and the signs just under it.
constexpr float kTopBand = 3.5f;

// Whatever a builder put under the interface without the interface's layer would be drawn by
// no camera; every object of the tree gets it.
void PutOnInterfaceLayer(GameObject* o) {
  o->layer = kInterfaceLayer;
  for (GameObject* child : o->transform.Children()) PutOnInterfaceLayer(child);
}

}  // namespace

GameObject* BuildBattleInterface() {
  GameObject* camObj = World::Get().Find("Main Camera", true);
  engine::Camera* camera = camObj ? camObj->GetComponent<engine::Camera>() : nullptr;
  if (camera) camera->orthographicSize = kOpeningViewSize;
  engine::Camera* cameraUI = AddInterfaceCamera(camera);

  auto* move = AddCameraComponent<ZoomMoveCamera::MoveCamera_>("MoveCamera", camera);
  move->camUI = cameraUI;
  move->tra_CheckMouse = AddTouchArea();
  AddCameraComponent<ZoomMoveCamera::ZoomCamera>("ZoomCamera", camera);

  GameObject* ui = AddUiObject("BattleInterface", cameraUI->gameObject, {0, 0, 5});

  AddPlacementController(cameraUI);
  GameObject* dispatch = World::Get().CreateObject("CheckClickDownBtnWhenPlayGame");
  dispatch->AddComponent<CheckClickDownBtnWhenPlayGame>()->cameraUI = cameraUI;
  return ui;
}

void BuildBattleBoards(GameObject* interfaceRoot, ControlGamePlay& control) {
  control.displayInforScript = AddInformation(interfaceRoot);
  AddBattleBar(interfaceRoot);
  BuildPlacement(interfaceRoot);
  AddHeroToBattle(interfaceRoot, kBattleBarY);
  BuildCannonPanel(interfaceRoot);
  // Over the bar and the map, under the end boards.
  GameObject* blocker = AddUiObject("CheckNotClickButtonToEndGame", interfaceRoot, {0, 0, -1}, false);
  blocker->AddComponent<engine::BoxCollider2D>()->size = {40, 30};
  control.objCheckNotClickButtonToEndGame = blocker;
  BuildBattleEndBoards(interfaceRoot, control);
  BuildInBattleBoards(interfaceRoot);
  // The information row, the autosave sign and the buttons and notices by the top corners keep
  // their share of the view's width.
  if (GameObject* info = interfaceRoot->Find("DisplayInforWhenPlay"))
    for (GameObject* o : info->transform.Children())
      if (o->transform.localPosition.y >= kTopBand) FitToViewWidth(o);
  for (const char* name : {"Btn_X2Speed", "Btn_Pause", "ObjCoins", "NoticeMoney", "NoticeHeart"})
    if (GameObject* o = interfaceRoot->Find(name)) FitToViewWidth(o);
  PutOnInterfaceLayer(interfaceRoot);
}

}  // namespace scenes
