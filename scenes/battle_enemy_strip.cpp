// The enemy strip at the top right of the battle interface, one icon per enemy kind with its
// count, the detail button beside it, and the detail board with one card per kind.
#include <algorithm>
#include <string>

#include "app/motion/move_obj_to_pos.h"
#include "battle/ui/sub_info_detail_enemy.h"
#include "battle/ui/sub_infor_enemy.h"
#include "enemies/enemy_stats.h"
#include "engine/physics.h"
#include "engine/world.h"
#include "scenes/battle_map_fx.h"
#include "scenes/battle_ui.h"
#include "scenes/battle_ui_parts.h"
#include "scenes/common_objects.h"
#include "scenes/enemy_looks.h"

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using InfoEnemyDisplayWhenPlay::ControInfoDetailEnemy;
using InfoEnemyDisplayWhenPlay::ControlInfoEnemy;
using InfoEnemyDisplayWhenPlay::InfoDetailEnemy;
using InfoEnemyDisplayWhenPlay::InforEnemy;

namespace scenes {
namespace {

using namespace battle_ui;

constexpr int kStripOrder = 20;
constexpr int kEnemyBoardOrder = 120;
constexpr float kEnemyBoardDepth = -1.5f;  // in front of the bar and the map's taps
// Top right, under the information texts and clear of the first battle's restore button: the
// eleventh icon stands at x 8.3.
constexpr Vector3 kAnchor{2.1f, 2.8f, 0};
constexpr float kDisX = 0.62f;

// The enemy's picture (and turret) fitted into a square of `side`.
void AddEnemyPicture(GameObject* parent, int id, Vector3 at, float side, int order) {
  const EnemyLook look = EnemyLookOf(id, {0.6f, 0.6f});
  const float longest = std::max(look.body.x, look.body.y);
  const float scale = longest > 0 ? side / longest : 1;
  GameObject* body = AddUiObject("Enemy", parent, at);
  // The soldier has two looks and no single picture; the strip shows the first.
  const std::string sprite = "Enemy/" + std::to_string(id) + (id == 111 ? "Look0" : "");
  AddUiSprite(body, sprite, look.body * scale, order);
  if (look.turret > 0) {
    GameObject* turret = AddUiObject("Turret", body, {0, 0, -0.005f});
    AddUiSprite(turret, "Enemy/" + std::to_string(id) + "Turret", {look.turret * scale, look.turret * scale},
                order + 1);
  }
}

// Every id of a terrain in kind order: kind k of terrain code c is the id "c" followed by "k".
std::vector<int> IdsOf(EnemyIdPrefix prefix) {
  std::vector<int> ids;
  const int count = Data_Enemy_Save::KindCount(prefix);
  for (int k = 1; k <= count; ++k)
    ids.push_back(std::stoi(std::to_string(static_cast<int>(prefix)) + std::to_string(k)));
  return ids;
}

InforEnemy* AddIcon(GameObject* strip, int id) {
  GameObject* o = AddUiObject("InforEnemy" + std::to_string(id), strip, {}, false);
  AddUiSprite(o, "UI/InforEnemyFrame", {0.56f, 0.56f}, kStripOrder);
  AddEnemyPicture(o, id, {0, 0.02f, -0.01f}, 0.4f, kStripOrder + 1);
  GameObject* badge = AddUiObject("Badge", o, {0.17f, -0.2f, -0.02f});
  AddUiSprite(badge, "UI/InforEnemyBadge", {0.34f, 0.22f}, kStripOrder + 3);
  auto* icon = o->AddComponent<InforEnemy>();
  icon->indexEnemy = id;
  icon->texNumberEnemy = AddUiText("TexNumberEnemy", badge, {}, 20, kStripOrder + 4);
  return icon;
}

InfoDetailEnemy* AddEnemyCard(GameObject* grid, int id) {
  GameObject* o = AddUiObject(std::to_string(id), grid, {}, false);
  AddUiSprite(o, "UI/CardInfoEnemy", {1.8f, 1.95f}, kEnemyBoardOrder + 2);
  AddEnemyPicture(o, id, {0, 0.4f, -0.01f}, 0.8f, kEnemyBoardOrder + 3);
  auto* card = o->AddComponent<InfoDetailEnemy>();
  card->texName = AddUiText("TexName", o, {0, -0.28f, 0}, 20, kEnemyBoardOrder + 5);
  // "x 12" on the left, the heart and the hit points on the right.
  TextInObj* times = AddUiText("TexX", o, {-0.66f, -0.66f, 0}, 20, kEnemyBoardOrder + 5);
  times->SetTex("x");
  card->texNumber =
      AddUiText("TexNumber", o, {-0.56f, -0.66f, 0}, 20, kEnemyBoardOrder + 5, engine::TextAnchor::MiddleLeft);
  GameObject* heart = AddUiObject("IconHeart", o, {-0.1f, -0.66f, -0.01f});
  AddUiSprite(heart, "UI/IconHeart", {0.24f, 0.24f}, kEnemyBoardOrder + 4);
  card->texHeart =
      AddUiText("TexHeart", o, {0.04f, -0.66f, 0}, 20, kEnemyBoardOrder + 5, engine::TextAnchor::MiddleLeft);
  FitToWidth(card->texHeart.Get(), 0.74f);  // up to the card's right edge: seven digits shrink a little
  return card;
}

void AddStrip(GameObject* ui) {
  GameObject* anchor = AddUiObject("AnchorInforEnemy", ui, kAnchor);
  GameObject* stripObj = AddUiObject("ControlInfoEnemy", anchor, {});
  auto* strip = stripObj->AddComponent<ControlInfoEnemy>();
  strip->disX = kDisX;
  strip->traPosAnchor = anchor;
  Event_Button* btn = AddUiButton("BtnInfoEnemy", anchor, {-0.72f, 0, 0}, {0.6f, 0.6f}, kStripOrder + 2, strip,
                                  "ChooseShowInforDetail", {TypePobup::None});
  btn->gameObject->SetActive(false);  // shown by the first wave
  strip->objBtnNormal = btn->gameObject;
  for (int id : IdsOf(EnemyIdPrefix::land)) strip->lisInforLand.emplace_back(AddIcon(stripObj, id));
  for (int id : IdsOf(EnemyIdPrefix::sea)) strip->lisInforSea.emplace_back(AddIcon(stripObj, id));
  for (int id : IdsOf(EnemyIdPrefix::fly)) strip->lisInforFly.emplace_back(AddIcon(stripObj, id));
  AddUiObject("Sub_InforEnemy", ui, {})->AddComponent<Sub_InforEnemy>()->controlInforEnemyScript = strip;
}

void AddDetailBoard(GameObject* ui) {
  GameObject* facadeObj = AddUiObject("Sub_InfoDetailEnemy", ui, {});
  auto* facade = facadeObj->AddComponent<Sub_InfoDetailEnemy>();
  GameObject* holder = AddUiObject("InfoDetailEnemy", ui, {0, 0, kEnemyBoardDepth}, false);
  facade->objBoard = holder;
  GameObject* dim = AddUiObject("Dim", holder, {});
  AddUiSprite(dim, "UI/Dim", {20, 10.8f}, kEnemyBoardOrder);
  dim->AddComponent<engine::BoxCollider2D>()->size = {20, 10.8f};  // the map and the bar take no taps

  // The board rests above the view and slides down onto it.
  GameObject* board = AddUiObject("BoardInfoDetailEnemy", holder, {0, 11, -0.05f});
  AddUiSprite(board, "UI/BoardInfoDetailEnemy", {11, 7.4f}, kEnemyBoardOrder + 1);
  auto* slide = board->AddComponent<MoveObjToPos>();
  slide->typeMoveObj.typeMoveFinish = TypeMoveFnish::noOff;
  slide->posTarget = board->transform.Position() - Vector3(0, 11, 0);
  facade->moveBoardScript = slide;
  AddUiButton("BtnClose", board, {5.05f, 3.25f, -0.02f}, {0.8f, 0.8f}, kEnemyBoardOrder + 6, facade, "OffBoard",
              {TypePobup::InfoDetailEnemyWhenPlay});

  GameObject* gridObj = AddUiObject("ControInfoDetailEnemy", board, {-4.0f, 2.05f, -0.01f});
  auto* grid = gridObj->AddComponent<ControInfoDetailEnemy>();
  grid->xPlus = 2.0f;
  grid->yPlus = -2.1f;
  grid->numberColum = 5;
  for (int id : IdsOf(EnemyIdPrefix::land)) grid->lisDetailLand.emplace_back(AddEnemyCard(gridObj, id));
  for (int id : IdsOf(EnemyIdPrefix::sea)) grid->lisDetailSea.emplace_back(AddEnemyCard(gridObj, id));
  for (int id : IdsOf(EnemyIdPrefix::fly)) grid->lisDetailFly.emplace_back(AddEnemyCard(gridObj, id));
  facade->contro = grid;
}

}  // namespace

void AddEnemyStripAndBoard(GameObject* interfaceRoot) {
  AddStrip(interfaceRoot);
  AddDetailBoard(interfaceRoot);
}

}  // namespace scenes
