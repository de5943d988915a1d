// The map screen's reward boards: win gifts, quests, gift map, VIP tiers and the two offers.
#include "app/motion/move_obj_to_pos.h"
#include "app/ui/count_time.h"
#include "app/ui/event_button.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/world.h"
#include "rewards/btn_buy_vip.h"
#include "rewards/gift_play.h"
#include "rewards/sub_board_bounus.h"
#include "rewards/sub_daily_play.h"
#include "rewards/sub_gift_first_inapp.h"
#include "rewards/sub_quest.h"
#include "scenes/choose_map.h"
#include "scenes/common_objects.h"
#include "scenes/reward_boards.h"
#include "text/tex.h"
#include "text/text_in_obj.h"
#include "text/typewriter.h"

using engine::GameObject;
using engine::World;

namespace scenes {
namespace reward_boards {

using choose_map::AddSprite;

namespace {

// Builds four of the map screen's boards from code: win gifts, quests, the gift map and the VIP
// tiers. Each builder makes a holder with a facade component, lets AddBoard put the picture on it,
// adds the logic components and texts, then hands them references to one another. A tap on the
// menu button reaches the facade, or for the gift map a component on the button itself, and the
// taps on the board go to the logic components or back to the facade. Clicks are bound by method
// name as a string, so renaming a bound method means changing the string here too; the compiler
// does not check it.
constexpr float kInk[3] = {0.12f, 0.1f, 0.18f};

// Gives a board text the ink colour and returns the same text, so the call can wrap AddBoardText
// inside an assignment. It is used for texts that lie on the cells and rows.
TextInObj* Dark(TextInObj* t) {
  t->SetColorText(kInk[0], kInk[1], kInk[2], 1);
  return t;
}

// Builds one gift cell for a number of wins. The same threshold names the object, is printed in
// front of the win caption and is stored as indexThis, so the cell's label and its logic cannot
// disagree. The quarn and exp texts start empty and are handed to the gift component.
DailyPlay_UIGift* AddPlayGift(GameObject* board, int threshold, engine::Vector3 pos) {
  GameObject* b = AddBoardButton("Gift" + std::to_string(threshold), board, "UI/CellDay", pos, {1.9f, 1.5f},
                                 TypePobup::DailyPlay, nullptr, "");
  ClaimSound(b);
  auto* g = b->AddComponent<DailyPlay_UIGift>();
  // The button was made without a target because the component it must call sits on the button
  // itself and can only be added once the button exists. This assignment replaces the whole event
  // list.
  b->GetComponent<Event_Button>()->myEvent = {{g, "ReceiveGift", {}}};
  g->indexThis = threshold;
  g->boxThis = b->GetComponent<engine::BoxCollider2D>();
  Dark(AddBoardText("Wins", b, {0, 0.5f, 0}, 18, std::to_string(threshold) + " " + Tex::Win()));
  AddSprite("IconQuarn", b, "UI/IconQuarn", {-0.45f, 0.05f, -0.01f}, {0.38f, 0.38f}, kOrder + 3);
  g->texQuarn = Dark(AddBoardText("Quarn", b, {0.25f, 0.05f, 0}, 17));
  AddSprite("IconExp", b, "UI/IconExp", {-0.45f, -0.4f, -0.01f}, {0.4f, 0.4f}, kOrder + 3);
  g->texExp = Dark(AddBoardText("Exp", b, {0.25f, -0.4f, 0}, 17));
  // The veil is a little smaller than the cell (1.72 x 1.34 on 1.9 x 1.5). Its order, kOrder + 5,
  // puts it over the icons (+3) and texts (+4), while the check mark (+6) stays bright above it.
  // The low alpha keeps the amounts readable underneath.
  auto* dark = AddSprite("Dark", b, "UI/Dim", {-0.02f, 0.02f, -0.05f}, {1.72f, 1.34f}, kOrder + 5);
  dark->color.a = 0.45f;
  g->objDark = dark->gameObject;
  g->objV = AddSprite("Taken", b, "UI/CheckMark", {0.55f, 0.45f, -0.06f}, {0.5f, 0.5f}, kOrder + 6)->gameObject;
  return g;
}

}  // namespace

// Puts the facade, the control, the board's texts and the notices on one holder and links them.
// The gift cells come last, since each one has to be entered in both the control's list and the
// notice's list.
void BuildDailyPlay(GameObject* menu) {
  GameObject* holder = World::Get().CreateObject("BoardDailyPlay");
  auto* sub = holder->AddComponent<Sub_DailyPlay>();
  GameObject* board = AddBoard(holder, sub, "UI/BoardReward", {13, 8.6f});
  auto* control = holder->AddComponent<DailyPlay_Control>();
  auto* ui = holder->AddComponent<DailyPlay_UIBoard>();
  control->dailyPlayUIBoardScript = ui;
  sub->dailyPlayControlScript = control;
  ui->texNameBoard = AddBoardText("Title", board, {0, kTitleY, 0}, 36);
  ui->texNameDaily = AddBoardText("NameDaily", board, {-4.3f, 2.65f, 0}, 26);
  ui->texContent = AddBoardText("Content", board, {1.0f, 2.65f, 0}, 20);
  AddSprite("BarBack", board, "UI/BarBack", {-0.5f, 1.95f, -0.02f}, {8, 0.34f}, kOrder + 1);
  ui->tra_Scale = AddBarFill("Bar", board, {-0.5f, 1.95f, -0.03f}, {8, 0.34f}, "UI/BarFill", kOrder + 2);
  ui->texNameWeek = AddBoardText("NameWeek", board, {-3.8f, -0.95f, 0}, 26);
  ui->texContentWeek = AddBoardText("ProgressWeek", board, {-3.8f, -1.75f, 0}, 20);
  ui->texTimeWeek = AddBoardText("TimeWeek", board, {-3.8f, -2.45f, 0}, 20);
  // The first three gifts stand under the bar at the point where it reaches their win count. The
  // bar is 8 wide around x = -0.5, so it runs from -4.5 to 3.5, and four wins fill it at 2 units a
  // win: gift 1 is at -4.5 + 2 = -2.5, gift 2 at -0.5, gift 4 at 3.5. Moving or resizing the bar
  // means moving these too. Gifts 12 and 30 belong to the weekly row below.
  const std::pair<int, engine::Vector3> gifts[] = {{1, {-2.5f, 0.75f, -0.1f}},
                                                   {2, {-0.5f, 0.75f, -0.1f}},
                                                   {4, {3.5f, 0.75f, -0.1f}},
                                                   {12, {0.9f, -1.9f, -0.1f}},
                                                   {30, {3.5f, -1.9f, -0.1f}}};
  auto* notice = holder->AddComponent<Notice_DailyPlay>();
  sub->noticeScript = notice;
  GameObject* open = AddMenuButton("BtnDailyPlay", menu, "UI/MenuWinGift", {8.1f, 1.55f, 0}, Tex::NameBoardDailyPlay());
  open->GetComponent<Event_Button>()->myEvent = {{sub, "OpenDailyPlay", {}}};
  // The menu button's badge goes in first, then one badge per gift in the order of the gifts
  // table. Entry 0 is therefore the menu button, and entry i + 1 belongs to entry i of the
  // control's gift list.
  notice->arrObjNotice.emplace_back(AddBadge(open));
  for (const auto& [t, pos] : gifts) {
    DailyPlay_UIGift* g = AddPlayGift(board, t, pos);
    control->arrDailyPlay_UIGift.emplace_back(g);
    notice->arrObjNotice.emplace_back(AddBadge(g->gameObject, {0.85f, 0.65f, -0.08f}, kOrder + 8));
  }
  auto* close = AddBoardButton("BtnClose", board, "UI/BtnClose", {6.05f, 3.7f, -0.1f}, {0.8f, 0.8f},
                               TypePobup::DailyPlay, sub, "OffBoard");
  sub->evenButton = close->GetComponent<Event_Button>();
}

namespace {

// Builds the row of quest q, counted from 1. Rows 1 to 3 get a plain Quest_UI; row 4 gets the
// derived Quest_TaskFull, whose extra fields BuildQuest fills in afterwards.
Quest_UI* AddQuestRow(GameObject* board, Quest_Manager* manager, int q) {
  // Rows step down by 1.45 and are 1.25 high, which leaves a gap of 0.2: q = 1 stands at 2.35, q =
  // 2 at 0.9, q = 3 at -0.55 and q = 4 at -2.0.
  const float y = 2.35f - 1.45f * static_cast<float>(q - 1);
  GameObject* row =
      AddSprite("Quest" + std::to_string(q), board, "UI/RowGift", {0, y, -0.05f}, {11, 1.25f}, kOrder + 1)->gameObject;
  Quest_UI* ui = q < 4 ? row->AddComponent<Quest_UI>() : row->AddComponent<Quest_TaskFull>();
  ui->indexQuest = q;
  // In row 4 the mission text drops by 0.22 to leave room for the name that BuildQuest places
  // above it at 0.28.
  ui->texContentMission = Dark(AddBoardText("Mission", row, {-2.6f, q < 4 ? 0 : -0.22f, 0}, 22));
  ui->srGift = AddSprite("Gift", row, "UI/IconExp", {1.3f, 0, -0.01f}, {0.6f, 0.6f}, kOrder + 3);
  ui->texGift = Dark(AddBoardText("GiftText", row, {2.1f, 0, 0}, 20));
  TypePobup kind = TypePobup::Quest;
  GameObject* btn =
      AddBoardButton("BtnQuest", row, "UI/ButtonBlue", {4.3f, 0, -0.05f}, {2.0f, 0.75f}, kind, nullptr, "", kOrder + 3);
  // Rows 1 to 3 and row 4 call different methods of the manager, both with the quest number as
  // argument, so one manager serves the four buttons.
  btn->GetComponent<Event_Button>()->myEvent = {
      {manager, q < 4 ? "ChooseBtnQuest" : "ReceiveGift", engine::CallArg(q)}};
  ClaimSound(btn);
  ui->srBtnQuest = btn->GetComponent<engine::SpriteRenderer>();
  ui->texBtnQuest = AddBoardText("Label", btn, {0, 0.03f, 0}, 20, "", kOrder + 5);
  ui->objNotice = AddBadge(btn, {0.95f, 0.32f, -0.05f}, kOrder + 8);
  // Filled in row order, so the gift icon of quest q is entry q - 1. Building the rows in another
  // order would shift the entries.
  manager->arrTraPosGift.emplace_back(ui->srGift->gameObject);
  return ui;
}

}  // namespace

void BuildQuest(GameObject* menu) {
  GameObject* holder = World::Get().CreateObject("BoardQuest");
  auto* sub = holder->AddComponent<Sub_Quest>();
  GameObject* board = AddBoard(holder, sub, "UI/BoardReward", {13, 8.6f});
  auto* manager = board->AddComponent<Quest_Manager>();
  sub->questManagerScript = manager;
  manager->texNameBoard = AddBoardText("Title", board, {0, kTitleY, 0}, 36);
  manager->arrSprBtnQuest = {"UI/ButtonBlue", "UI/ButtonGreen", "UI/ButtonGreenDimmed"};
  manager->arrSprGift = {"UI/IconQuarn", "UI/IconExp"};
  manager->arrSprGiftItem = ItemIcons();
  auto* notice = holder->AddComponent<Notice_Quest>();
  sub->noticeQuestScript = notice;
  GameObject* open = AddMenuButton("BtnQuest", menu, "UI/MenuQuest", {8.1f, -1.15f, 0}, Tex::NameBoardQuest());
  open->GetComponent<Event_Button>()->myEvent = {{sub, "OnQuest", {}}};
  notice->arrObjNotice.emplace_back(AddBadge(open));
  for (int q = 1; q <= 4; ++q) {
    Quest_UI* row = AddQuestRow(board, manager, q);
    manager->arrQuestUIScript.emplace_back(row);
    // This is the badge the row already keeps as objNotice, so the row and the notice component
    // refer to one object. As with the win gifts, entry 0 is the menu button, and quest q has
    // entry q.
    notice->arrObjNotice.emplace_back(row->objNotice);
  }
  // The cast holds only because the loop adds row 4 last and AddQuestRow gives that row a
  // Quest_TaskFull. Adding a row after it, or changing the q < 4 test, would break this.
  auto* bonus = static_cast<Quest_TaskFull*>(manager->arrQuestUIScript.back().Get());
  bonus->texNameQuest = Dark(AddBoardText("Name", bonus->gameObject, {-2.6f, 0.28f, 0}, 24));
  bonus->arrSprCheckFinish = {"UI/StarEmpty", "UI/StarEmpty", "UI/StarEmpty", "UI/CheckMark"};
  for (int q = 1; q <= 3; ++q)
    bonus->arrSrCheckFinishQuest.emplace_back(AddSprite("Check" + std::to_string(q), bonus->gameObject, "UI/StarEmpty",
                                                        {-5.2f + 0.45f * (q - 1), 0, -0.01f}, {0.4f, 0.4f},
                                                        kOrder + 3));
  // This component shares the box, picture and label of row 4's button with the row's own
  // Quest_TaskFull, so a change made through either one shows in both.
  auto* all = bonus->srBtnQuest->gameObject->AddComponent<Btn_ReceiveAllGift>();
  all->boxThis = bonus->srBtnQuest->gameObject->GetComponent<engine::BoxCollider2D>();
  all->srThis = bonus->srBtnQuest;
  all->texReceive = bonus->texBtnQuest;
  manager->btnReceiveFullGift = all;
  auto* close = AddBoardButton("BtnClose", board, "UI/BtnClose", {6.05f, 3.7f, -0.1f}, {0.8f, 0.8f}, TypePobup::Quest,
                               sub, "OffQuest");
  sub->evenButton = close->GetComponent<Event_Button>();
}

// Builds the small yes/no board and the menu button that leads to it. The title and the content
// use bare text renderers, the content one driven by RunTex. Each order is passed explicitly,
// because the helpers' defaults count from kOrder; the highest given here is 47, still under 50.
void BuildGiftMap(GameObject* menu) {
  GameObject* holder = World::Get().CreateObject("BoardGiftPlay");
  auto* sub = holder->AddComponent<Sub_BoardGiftPlay>();
  // Its Yes opens the pre-battle board (order 50, depth -2) while it stays open: it draws below
  // that board and stands behind it for the taps, still above the map screen and its map board.
  constexpr int kGiftOrder = 44;
  sub->posShown.z = -1.8f;
  GameObject* board = AddBoard(holder, sub, "UI/BoardRewardSmall", {8, 5.2f}, kGiftOrder);
  GameObject* name = World::Get().CreateObject("Title", board);
  name->transform.localPosition = {0, kSmallTitleY, -0.01f};
  auto* title = name->AddComponent<engine::TextRenderer>();
  title->fontSize = 34;
  title->sortingOrder = kGiftOrder + 3;
  sub->texNameBoard = title;
  GameObject* typed = World::Get().CreateObject("Content", board);
  typed->transform.localPosition = {0, 0.45f, -0.01f};
  auto* body = typed->AddComponent<engine::TextRenderer>();
  body->fontSize = 28;
  body->sortingOrder = kGiftOrder + 3;
  auto* run = typed->AddComponent<RunTex>();
  run->tex = body;
  sub->texContent = run;
  GameObject* yes = AddBoardButton("BtnYes", board, "UI/ButtonGreen", {-1.6f, -1.5f, -0.1f}, {2.6f, 0.85f},
                                   TypePobup::BoardGiftPlay8h, sub, "OkPlayMapGift", kGiftOrder + 1);
  sub->texYes = AddBoardText("Label", yes, {0, 0.03f, 0}, 26, "", kGiftOrder + 2);
  GameObject* no = AddBoardButton("BtnNo", board, "UI/ButtonCrimson", {1.6f, -1.5f, -0.1f}, {2.6f, 0.85f},
                                  TypePobup::BoardGiftPlay8h, sub, "OffBoard", kGiftOrder + 1);
  sub->texNo = AddBoardText("Label", no, {0, 0.03f, 0}, 26, "", kGiftOrder + 2);

  GameObject* open = AddMenuButton("BtnGiftPlay", menu, "UI/MenuGiftMap", {-2.4f, -4.15f, 0}, "");
  auto* gift = open->AddComponent<GiftPlay>();
  open->GetComponent<Event_Button>()->myEvent = {{gift, "ChooseThis", {}}};
  gift->subBoard = sub;
  gift->boxBtn = open->GetComponent<engine::BoxCollider2D>();
  gift->objNotice = AddBadge(open);
  // Child 0 is the caption AddMenuButton made. The badge was added after it and so does not take
  // its place; a child put in front of the caption would break this lookup.
  gift->nameGift = open->transform.GetChild(0)->GetComponent<TextInObj>();
  gift->countTimeScript = AddCountdown(open, {0, 0.72f, -0.02f}, 14, 22);
  // The same text the countdown writes to, so the gift component can also reach it directly.
  gift->texTime = gift->countTimeScript->texTime;
}

namespace {

// Adds one tier card. The tier number picks the badge picture and is the argument of TakeTier, so
// both follow from one value. The label is a reference to a field of the VIP component: the days
// text made here is stored straight into it.
void AddVipOffer(GameObject* offers, BoardVip* vip, int tier, float x, engine::Ref<TextInObj>& label) {
  GameObject* card =
      AddSprite("Tier" + std::to_string(tier), offers, "UI/CellDay", {x, -0.25f, -0.05f}, {3.2f, 3.0f}, kOrder + 1)
          ->gameObject;
  AddSprite("Badge", card, "UI/Vip" + std::to_string(tier), {0, 0.55f, -0.01f}, {1.3f, 1.3f}, kOrder + 3);
  label = Dark(AddBoardText("Days", card, {0, -0.4f, 0}, 26));
  GameObject* get = AddBoardButton("BtnGet", card, "UI/ButtonGreen", {0, -1.05f, -0.05f}, {2.2f, 0.7f},
                                   TypePobup::BoardVIP, nullptr, "", kOrder + 3);
  ClaimSound(get)->GetComponent<Event_Button>()->myEvent = {{vip, "TakeTier", engine::CallArg(tier)}};
  AddBoardText("Label", get, {0, 0.03f, 0}, 22, Tex::GET(), kOrder + 5);
}

}  // namespace

void BuildVip(GameObject* menu) {
  GameObject* holder = World::Get().CreateObject("BoardVip");
  auto* sub = holder->AddComponent<SubBoardVip>();
  GameObject* board = AddBoard(holder, sub, "UI/BoardReward", {13, 8.6f});
  auto* vip = board->AddComponent<BoardVip>();
  sub->boardVipScript = vip;
  vip->texNamePremium = AddBoardText("Title", board, {0, kTitleY, 0}, 32);
  vip->texContentPremium = AddBoardText("Content", board, {0, 2.55f, 0}, 22);
  vip->texX5Gift = AddBoardText("X5", board, {0, 2.0f, 0}, 22);
  // One parent for the three cards, so the VIP component can handle them as a single object, apart
  // from the congratulation group below.
  GameObject* offers = World::Get().CreateObject("Offers", board);
  vip->objBtnBuy = offers;
  // The cards read 7, 30 and 99 days: tiers 2, 1 and 3.
  AddVipOffer(offers, vip, 2, -4.0f, vip->texDay10);
  AddVipOffer(offers, vip, 1, 0.0f, vip->texDay30);
  AddVipOffer(offers, vip, 3, 4.0f, vip->texDayMax);
  GameObject* congrats = World::Get().CreateObject("Congratulation", board);
  vip->objCongratulation = congrats;
  vip->texCongratulations = AddBoardText("Text", congrats, {0, 0.6f, 0}, 28);
  // Sits on the holder, yet is given widgets from both places: the icon and countdown inside the
  // board, and the caption, icon and countdown of the menu button. The board and the facade both
  // keep a reference to it.
  auto* button = holder->AddComponent<BtnBuyVip>();
  vip->btnBuyVip = button;
  sub->btnBuyVipScript = button;
  button->srVipInBoard = AddSprite("Icon", congrats, "UI/Vip1", {0, -0.9f, -0.02f}, {1.5f, 1.5f}, kOrder + 3);
  button->countTimeInBoardScript = AddCountdown(congrats, {0, -2.2f, 0}, 24);
  button->texContent = AddBoardText("Benefits", board, {0, -3.3f, 0}, 18);
  button->arrSprVip = {"UI/Vip1", "UI/Vip2", "UI/Vip3"};
  AddBoardButton("BtnClose", board, "UI/BtnClose", {6.05f, 3.7f, -0.1f}, {0.8f, 0.8f}, TypePobup::BoardVIP, sub,
                 "OffBoard");

  GameObject* open = AddMenuButton("BtnVip", menu, "UI/MenuVip", {-0.8f, -4.15f, 0}, Tex::PREMIUM());
  open->GetComponent<Event_Button>()->myEvent = {{sub, "OnBoard", {}}};
  button->texNameBtn = open->transform.GetChild(0)->GetComponent<TextInObj>();
  button->srVip = AddSprite("Tier", open, "UI/Vip1", {0.38f, -0.3f, -0.03f}, {0.45f, 0.45f}, 23);
  button->countTimeScript = AddCountdown(open, {0, 0.72f, -0.02f}, 14, 22);
  // The flying copy of the tier icon, above the boards.
  auto* copy = AddSprite("VipMove", nullptr, "UI/Vip1", {0, 0, -6}, {1.5f, 1.5f}, kOrder + 20);
  auto* slide = copy->gameObject->AddComponent<MoveObjToPos>();
  slide->typeMoveObj.typeMoveFinish = TypeMoveFnish::noOff;
  // The copy has no parent, so hiding the board does not hide it; it has to start inactive itself.
  copy->gameObject->SetActive(false);
  button->srVipMove = copy;
  button->logoMoveScript = slide;
}

}  // namespace reward_boards
}  // namespace scenes
