// The tournament board: rules and season state on the left, the scrolled list of ranked players on
// the right (clipped to its window), Play or the sign-in notice below, and a processing cover.
#include "scenes/rank_prefabs.h"

#include "app/motion/texture_scroll.h"
#include "app/ui/event_button.h"
#include "app/ui/scroll_view.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/world.h"
#include "rewards/board_tournament.h"
#include "scenes/choose_map.h"
#include "scenes/prefab_parts.h"
#include "text/tex.h"
#include "text/text_in_obj.h"

using engine::GameObject;
using engine::World;

namespace scenes {
namespace {

using namespace choose_map;

// Base of the board's draw orders, which run from 59 (the dimming cover) to 69 (the processing
// text); keep new parts inside that range.
constexpr int kRankOrder = 60;
constexpr float kRankListWidth = 6.4f;
constexpr float kRankListHeight = 5.2f;

// Prefab builder for one player's row. The row is 6.4 - 0.3 = 6.1 wide, which leaves 0.15 free at
// each side of the window. The texts and the icon are placed by hand around the row's centre and
// handed to RankItem, which fills them later.
GameObject* BuildRankRow(GameObject* parent) {
  GameObject* row = World::Get().CreateObject("RankItem", parent);
  auto* item = row->AddComponent<RankItem>();
  auto* back = row->AddComponent<engine::SpriteRenderer>();
  back->sprite = "UI/RankRow";
  back->size = {kRankListWidth - 0.3f, 0.58f};
  back->sortingOrder = kRankOrder + 2;
  auto* switcher = row->AddComponent<SpriteRendererBackground>();
  // The order of the list matters, as entries are told apart by position; the fourth is the plain
  // picture the row already starts with.
  switcher->sprites = {"UI/RankRow1", "UI/RankRow2", "UI/RankRow3", "UI/RankRow"};
  switcher->spriteRenderer = back;
  item->rendererBackground = switcher;
  item->rankText = AddText("Rank", row, {-2.65f, 0, 0}, 24, kRankOrder + 4);
  item->icon = AddSprite("Icon", row, "", {-2.05f, 0, -0.01f}, {0.4f, 0.4f}, kRankOrder + 3);
  item->playerNameText = AddText("Name", row, {-0.75f, 0, 0}, 22, kRankOrder + 4);
  item->waveText = AddText("Wave", row, {1.3f, 0, 0}, 22, kRankOrder + 4);
  item->killEnemiesText = AddText("Kill", row, {2.45f, 0, 0}, 22, kRankOrder + 4);
  item->borderMine =
      AddSprite("BorderMine", row, "UI/RankBorderMine", {0, 0, -0.02f}, {kRankListWidth - 0.2f, 0.66f}, kRankOrder + 3)
          ->gameObject;
  item->borderMine->SetActive(false);
  // Comes after all parts are added, because it marks only the renderers it finds. It includes
  // inactive objects, so the hidden border is clipped too.
  ClipToWindow(row);
  return row;
}

// Makes a button of this board, gated to the BoardCastleDefense popup, and replaces its event list
// with a single action. The action is bound by name, so renaming the target's method means
// changing the string here as well.
GameObject* AddRankTap(const std::string& name, GameObject* parent, const std::string& sprite, engine::Vector3 pos,
                       engine::Vector2 size, engine::Component* target, const std::string& action) {
  GameObject* b = AddTapTarget(name, parent, sprite, pos, size, kRankOrder + 3, {TypePobup::BoardCastleDefense});
  b->GetComponent<Event_Button>()->myEvent = {{target, action, {}}};
  return b;
}

// The left column: rules, season notice, the time bar and countdown, Play or the sign-in notice.
void AddSeasonColumn(GameObject* board, Board_Tournament* t) {
  t->texMission1 = AddText("Mission1", board, {-3.75f, 2.05f, 0}, 20, kRankOrder + 3);
  t->texMission2 = AddText("Mission2", board, {-3.75f, 1.55f, 0}, 20, kRankOrder + 3);
  t->texMission3 = AddText("Mission3", board, {-3.75f, 1.05f, 0}, 20, kRankOrder + 3);
  t->textNotice = AddText("Notice", board, {-3.75f, 0.15f, 0}, 19, kRankOrder + 3);
  AddSprite("BarBack", board, "UI/BarBack", {-3.75f, -0.75f, -0.01f}, {3.6f, 0.4f}, kRankOrder + 2);
  // The bar shrinks toward its left end: its scaled object sits at that end.
  GameObject* anchor = World::Get().CreateObject("Progress", board);
  // The anchor is at x -5.45 and the 3.4 wide fill is centred 1.7 to its right, so the fill's left
  // edge lies on the anchor. At x scale 0.5 the fill covers -5.45 to -3.75, and its left edge has
  // not moved.
  anchor->transform.localPosition = {-3.75f - 1.7f, -0.75f, -0.02f};
  AddSprite("Fill", anchor, "UI/BarFill", {1.7f, 0, 0}, {3.4f, 0.26f}, kRankOrder + 3);
  t->progressBar = anchor;
  t->timeCountText = AddText("TimeCount", board, {-3.75f, -1.35f, 0}, 20, kRankOrder + 3);
  GameObject* play = AddRankTap("BtnPlayTournament", board, "UI/BtnUp", {-3.75f, -2.55f, -0.1f}, {2.6f, 0.85f}, t,
                                "OnPressedButtonPlay");
  AddText("Label", play, {0, 0.03f, 0}, 28, kRankOrder + 4, Tex::Fight());
  t->buttonPlay = play;
  t->noticeSignin =
      AddText("SignInNotice", board, {-3.75f, -2.55f, 0}, 19, kRankOrder + 3, Tex::SignInToRank())->gameObject;
  // Play and the sign-in notice share the same spot, so both start hidden until one of them is
  // chosen.
  play->SetActive(false);
  t->noticeSignin->SetActive(false);
}

// The right column: a clipped window scrolled vertically over the rows.
void AddPlayerList(GameObject* board, Board_Tournament* t) {
  GameObject* window = World::Get().CreateObject("ListWindow", board);
  window->transform.localPosition = {2.05f, -0.45f, -0.05f};
  auto* mask = window->AddComponent<engine::SpriteMask>();
  mask->size = {kRankListWidth, kRankListHeight};
  auto* frame = AddSprite("ListBack", window, "UI/RankListBack", {0, 0, 0.01f}, {kRankListWidth, 1}, kRankOrder + 1);
  // The sprite is one unit high and gets its height from the scale, so the scale's y reads
  // directly as the height, here 5.2.
  frame->gameObject->transform.localScale = {1, kRankListHeight, 1};
  t->bg = frame->gameObject;
  // The list's coordinates put the window's top edge at 3.25.
  GameObject* root = World::Get().CreateObject("ListRoot", window);
  // Gives 2.6 - 3.25 = -0.65, so y 3.25 inside the root falls on the window's top edge at 2.6. The
  // rows start at 2.75 in the root, half a unit below that edge.
  root->transform.localPosition = {0, kRankListHeight / 2 - 3.25f, 0};
  GameObject* viewport = World::Get().CreateObject("Viewport", root);
  auto* content = AddSprite("Content", viewport, "UI/RankListBack", {0, 0, 0.02f}, {kRankListWidth, 1}, kRankOrder);
  // Content is fully transparent: it gives the scroll view an extent to work with and is not meant
  // to be seen. Rows are its siblings, so scaling it does not stretch them.
  content->color.a = 0;
  t->content = content->gameObject;
  GameObject* rows = World::Get().CreateObject("Rows", viewport);
  rows->transform.localPosition = {0, 3.25f - 0.5f, -0.01f};
  t->rankItemParent = rows;
  t->loadingObj = AddText("Loading", window, {0, 0, -0.05f}, 24, kRankOrder + 5, "Loading...")->gameObject;
  t->loadingObj->SetActive(false);
  auto* scroll = window->AddComponent<scr::ScrollView>();
  scroll->cameraView = engine::Camera::main();
  scroll->viewPort = viewport;
  scroll->boundImage = frame;
  scroll->content = content;
  // Evaluated when asked, not now, so the list follows whichever popup is showing at that time.
  scroll->condition = {[] { return ControlClickPobup::GetPobupDisplaying() == TypePobup::BoardCastleDefense; }};
}

}  // namespace

// Registers the row prefab, then builds the whole board hidden. Board_Tournament sits on the
// holder, which stays active, while only the child board is switched off; hiding the holder
// instead would switch the component off with it.
void BuildTournamentBoard() {
  engine::Prefabs::Register("RankItem", &BuildRankRow);
  GameObject* holder = World::Get().CreateObject("BoardTournament");
  auto* t = holder->AddComponent<Board_Tournament>();
  GameObject* board =
      AddSprite("BoardCastleDefense", holder, "UI/BoardTournament", {0, 0, -3.5f}, {13.6f, 7.6f}, kRankOrder)
          ->gameObject;
  board->AddComponent<engine::BoxCollider2D>()->size = {13.6f, 7.6f};
  auto* dim = AddSprite("Cover", board, "UI/Dim", {0, 0, 0.2f}, {100, 60}, kRankOrder - 1);
  dim->color.a = 0.6f;
  t->parent = board;
  t->texHeader = AddText("Header", board, {0, 3.2f, 0}, 40, kRankOrder + 3);
  // One string spaced by hand to stand over the row's columns, so moving a column in BuildRankRow
  // means adjusting the spaces here.
  AddText("ColumnTitles", board, {2.05f, 2.45f, 0}, 20, kRankOrder + 3, "RANK      PLAYER            WAVE      KILL");
  AddSeasonColumn(board, t);
  AddPlayerList(board, t);
  AddRankTap("BtnCloseTournament", board, "UI/BtnClose", {6.35f, 3.35f, -0.1f}, {0.8f, 0.8f}, t, "OffBoard");
  // Lies nearer than the buttons (z -0.5 against -0.1), draws above the rest of the board at 68
  // and has a collider of the board's full size, so it covers everything while shown.
  GameObject* processing =
      AddSprite("BoardProcessing", board, "UI/Dim", {0, 0, -0.5f}, {13.6f, 7.6f}, kRankOrder + 8)->gameObject;
  processing->GetComponent<engine::SpriteRenderer>()->color.a = 0.55f;
  processing->AddComponent<engine::BoxCollider2D>()->size = {13.6f, 7.6f};
  AddText("Wait", processing, {0, 0, -0.01f}, 30, kRankOrder + 9, "...");
  processing->SetActive(false);
  t->boardProcessing = processing;
  board->SetActive(false);
}

}  // namespace scenes
