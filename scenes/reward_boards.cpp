// The map screen's reward boards: shared pieces, the menu, and the daily gift, star gift and lucky
// wheel boards.
#include "scenes/reward_boards.h"

#include "app/ui/count_time.h"
#include "app/ui/event_button.h"
#include "app/ui/sprite_buttons.h"
#include "engine/audio.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/world.h"
#include "rewards/circle_whell.h"
#include "rewards/control_whell.h"
#include "rewards/gift_star_controller.h"
#include "rewards/reward_board.h"
#include "rewards/sub_board_gift_star.h"
#include "rewards/sub_daily_gift.h"
#include "scenes/choose_map.h"
#include "scenes/common_objects.h"
#include "text/tex.h"
#include "text/text_in_obj.h"

using engine::GameObject;
using engine::World;

namespace scenes {
namespace reward_boards {

using choose_map::AddSprite;
using choose_map::AddTapTarget;

// Builds the rewards menu and its boards from a set of shared helpers. Each board built here
// follows one pattern: an active holder carries the controlling component, AddBoard hangs a hidden
// board under it, the pieces are created and their pointers handed to the components that drive
// them, and a menu button is bound to the call that opens the board. Button calls are bound by
// method name as text, so renaming a handler means changing it here too. BuildRewardBoards runs
// the builders one after another and gives them the same menu object as parent.
GameObject* AddMenuButton(const std::string& name, GameObject* menu, const std::string& sprite, engine::Vector3 pos,
                          const std::string& caption) {
  GameObject* b = AddTapTarget(name, menu, sprite, pos, {1.1f, 1.1f}, 20);
  // The right-hand column stands 0.8 from the screen's edge: a wider caption is cut off there, so a
  // long one goes onto two lines, raised onto the button's foot to stay clear of the button below.
  TextInObj* label = choose_map::AddText("Caption", b, {0, -0.7f, 0}, 18, 21, caption);
  FitToWidthOrWrap(label, 1.4f);
  // The line break in the label's text is the only sign that the caption takes two lines, so this
  // test has to come after the fitting call. A caption that already contains a break is raised as
  // well.
  if (label->GetTex().find('\n') != std::string::npos) label->transform().localPosition.y = -0.6f;
  return b;
}

// A badge starts hidden. The caller gives the returned object to the component that decides when
// it shows, so a badge whose pointer is not stored would stay invisible.
GameObject* AddBadge(GameObject* button, engine::Vector3 pos, int order) {
  GameObject* b = AddSprite("Badge", button, "UI/RewardBadge", pos, {0.36f, 0.36f}, order)->gameObject;
  b->SetActive(false);
  return b;
}

// Creates the board at y -11, away from the centre, and takes its depth from the facade's
// posShown, which must therefore hold its final z before this call. The board comes back inactive
// and already linked to the facade; callers go on adding children to it while it is hidden.
GameObject* AddBoard(GameObject* holder, RewardBoard* facade, const std::string& sprite, engine::Vector2 size,
                     int order) {
  GameObject* board = AddSprite("Board", holder, sprite, {0, -11, facade->posShown.z}, size, order)->gameObject;
  board->AddComponent<engine::BoxCollider2D>()->size = size;
  AddDimBehind(board, order);
  facade->objBoard = board;
  board->SetActive(false);
  return board;
}

// The button is gated on the given popup type. Pass a null target when the handler is a component
// on the button itself: it can only be added once the button exists, so the caller sets myEvent
// afterwards, as BtnReceive and BtnFree do.
GameObject* AddBoardButton(const std::string& name, GameObject* parent, const std::string& sprite, engine::Vector3 pos,
                           engine::Vector2 size, TypePobup kind, engine::Component* target, const std::string& method,
                           int order) {
  GameObject* b = AddTapTarget(name, parent, sprite, pos, size, order, {kind});
  if (target) b->GetComponent<Event_Button>()->myEvent = {{target, method, {}}};
  return b;
}

// Gives a claim button its own click sound and returns the same object, so the call can wrap a
// creation. An object without an Event_Button is returned unchanged.
GameObject* ClaimSound(GameObject* button) {
  if (auto* b = button->GetComponent<Event_Button>()) b->clipClick = engine::AudioClips::Get("RewardClaim");
  return button;
}

TextInObj* AddBoardText(const std::string& name, GameObject* parent, engine::Vector3 pos, int size,
                        const std::string& text, int order) {
  return choose_map::AddText(name, parent, pos, size, order, text);
}

// Numbering starts at 1 but the vector at 0, so the picture of item k is at index k - 1: Item3 is
// icons[2].
std::vector<std::string> ItemIcons() {
  std::vector<std::string> icons;
  for (int k = 1; k <= 8; ++k) icons.push_back("Item/Item" + std::to_string(k));
  return icons;
}

// Puts the CountTime on the text's own object, so hiding or removing the text takes the countdown
// with it. The text is empty until the countdown writes to it.
CountTime* AddCountdown(GameObject* parent, engine::Vector3 pos, int size, int order) {
  TextInObj* t = AddBoardText("Time", parent, pos, size, "", order);
  auto* c = t->gameObject->AddComponent<CountTime>();
  c->texTime = t;
  return c;
}

namespace {

// Lays the days out ten to a row. The integer division picks the row and the remainder the column:
// day 13 is column 3 of row 1, at x -5.4 + 3.6 = -1.8 and y 2.15 - 1.25 = 0.9. Day is zero-based,
// as is dayIndex, while the object's name counts from 1, so day 13 is named Day14.
void AddDayCell(GameObject* grid, int day) {
  const float x = -5.4f + 1.2f * static_cast<float>(day % 10), y = 2.15f - 1.25f * static_cast<float>(day / 10);
  GameObject* cell =
      AddSprite("Day" + std::to_string(day + 1), grid, "UI/CellDay", {x, y, -0.05f}, {1.12f, 1.05f}, kOrder + 1)
          ->gameObject;
  auto* ui = cell->AddComponent<UI_DailyGift>();
  ui->dayIndex = day;
  ui->texNameDay = AddBoardText("Name", cell, {0, 0.34f, 0}, 14);
  ui->srGift = AddSprite("Icon", cell, "UI/IconQuarn", {0, 0.02f, -0.01f}, {0.45f, 0.45f}, kOrder + 3);
  ui->texGift = AddBoardText("Gift", cell, {0, -0.32f, 0}, 17);
  ui->texNameDay->SetColorText(0.12f, 0.1f, 0.18f, 1);
  ui->texGift->SetColorText(0.12f, 0.1f, 0.18f, 1);
  ui->objReceived =
      AddSprite("Received", cell, "UI/CheckMark", {0.32f, -0.05f, -0.03f}, {0.45f, 0.45f}, kOrder + 5)->gameObject;
  ui->objReceived->SetActive(false);
}

}  // namespace

// The holder carries Sub_DailyGift and the notice, the grid carries the control for the cells, and
// the claim button carries ReceiveGift. ReceiveGift gets most of the pointers, since the title,
// the text below the grid and both markers are its to update.
void BuildDailyGift(GameObject* menu) {
  GameObject* holder = World::Get().CreateObject("BoardDailyGift");
  auto* sub = holder->AddComponent<Sub_DailyGift>();
  GameObject* board = AddBoard(holder, sub, "UI/BoardReward", {13, 8.6f});
  GameObject* grid = World::Get().CreateObject("Days", board);
  auto* control = grid->AddComponent<UI_DailyGiftControl>();
  control->arrSprGift = {"UI/IconQuarn", "UI/IconExp"};
  // Same numbering as ItemIcons: the entry for item k is at k - 1.
  control->arrSprItem = ItemIcons();
  // Thirty cells fill three rows of ten, the last centred at x 5.4 and y -0.35. The cells are
  // added in day order, so a child's place in the grid equals its dayIndex.
  for (int d = 0; d < 30; ++d) AddDayCell(grid, d);

  GameObject* claim = AddBoardButton("BtnReceive", board, "UI/ButtonGreen", {0, -3.2f, -0.1f}, {3.2f, 0.9f},
                                     TypePobup::BoardDailyGift, nullptr, "");
  // ReceiveGift has to be added before the event is set, because the event stores a pointer to it.
  auto* receive = claim->AddComponent<ReceiveGift>();
  claim->GetComponent<Event_Button>()->myEvent = {{receive, "ChooseThis", {}}};
  ClaimSound(claim);
  receive->srThis = claim->GetComponent<engine::SpriteRenderer>();
  // The first entry is the picture the button was created with; the second is the dimmed one.
  receive->arrSpr = {"UI/ButtonGreen", "UI/ButtonGreenDimmed"};
  receive->texTimeRemain = AddBoardText("Label", claim, {0, 0.05f, 0}, 26);
  receive->texNameBoard = AddBoardText("Title", board, {0, kTitleY, 0}, 36);
  receive->texContent = AddBoardText("Content", board, {0, -2.05f, 0}, 18);
  receive->traParentDaily = grid;
  // Both markers hang under the board and not under the grid, so the grid's children remain the
  // thirty day cells and nothing else. The grid sits at the board's origin, which lets a cell's
  // local position serve for a marker too.
  receive->traReceiveGift =
      AddSprite("Marker", board, "UI/EfxObjChoosed", {0, 0, -0.3f}, {1.3f, 1.25f}, kOrder + 2)->gameObject;
  receive->traNextDayReceive =
      AddSprite("NextDay", board, "UI/CellDayToday", {0, 0, -0.1f}, {1.12f, 1.05f}, kOrder + 2)->gameObject;
  // The highlight has exactly a cell's size and is drawn above the cell but below its icon, so it
  // is made translucent to let the cell's picture show through.
  receive->traNextDayReceive->GetComponent<engine::SpriteRenderer>()->color.a = 0.45f;
  receive->traNextDayReceive->SetActive(false);
  auto* close = AddBoardButton("BtnClose", board, "UI/BtnClose", {6.05f, 3.7f, -0.1f}, {0.8f, 0.8f},
                               TypePobup::BoardDailyGift, sub, "OffBoard");
  // Sub_DailyGift also keeps the close button's Event_Button, besides being the target of its tap.
  sub->evenButton = close->GetComponent<Event_Button>();

  GameObject* open = AddMenuButton("BtnDailyGift", menu, "UI/MenuDailyGift", {8.1f, 2.9f, 0}, Tex::DailyGift());
  open->GetComponent<Event_Button>()->myEvent = {{sub, "Appear", {}}};
  // One notice component serves two badges, on the menu button and on the claim button. It sits on
  // the holder, which stays active while the board is hidden, and both Sub_DailyGift and
  // ReceiveGift get a pointer to it.
  auto* notice = holder->AddComponent<Notice_DailyGift>();
  notice->objNoticeBtnTab = AddBadge(open);
  notice->objNoticeBtnReceive = AddBadge(claim, {1.45f, 0.35f, -0.05f}, kOrder + 8);
  sub->noticeDailyGiftScript = notice;
  receive->noticeScript = notice;
  // The component is given the menu button's own Event_Button, whose event already points at
  // Appear.
  open->AddComponent<OpenDailyGiftWhenStart>()->evenButtonScript = open->GetComponent<Event_Button>();
}

// One row per gift, each with its own GiftStar that knows the shared controller. The controller
// sits on the holder and not on the board, so it stays active while the board is hidden; it also
// holds the badge of the menu button.
void BuildStarGift(GameObject* menu) {
  GameObject* holder = World::Get().CreateObject("BoardGiftStar");
  auto* sub = holder->AddComponent<Sub_BoardGiftStar>();
  GameObject* board = AddBoard(holder, sub, "UI/BoardReward", {13, 8.6f});
  GameObject* rows = World::Get().CreateObject("Rows", board);
  auto* controller = holder->AddComponent<GiftStar_Controller>();
  controller->traParentObjGiftStar = rows;
  controller->texNameBoad = AddBoardText("Title", board, {0, kTitleY, 0}, 30);
  for (int i = 0; i < Data_GiftStar::kGifts; ++i) {
    // Rows are 0.74 high and 0.82 apart, which leaves a gap of 0.08. Nothing limits the count: the
    // board's lower edge is at -4.3, the eighth row is centred at -3.29 and still fits, but a
    // ninth at -4.11 would reach down to -4.48.
    const float y = 2.45f - 0.82f * static_cast<float>(i);
    GameObject* row =
        AddSprite("Gift" + std::to_string(i), rows, "UI/RowGift", {0, y, -0.05f}, {11, 0.74f}, kOrder + 1)->gameObject;
    auto* g = row->AddComponent<GiftStar>();
    g->giftStar_Controller = controller;
    AddSprite("Star", row, "UI/StarCampaign", {-4.9f, 0, -0.01f}, {0.5f, 0.5f}, kOrder + 3);
    AddSprite("BarBack", row, "UI/BarBack", {-2.2f, 0, -0.01f}, {3.6f, 0.34f}, kOrder + 2);
    // The fill has the same centre and size as BarBack, one order above it, so a full bar covers
    // its background exactly. GiftStar keeps the returned object to scale it with the progress.
    g->scaleObj = AddBarFill("Bar", row, {-2.2f, 0, -0.02f}, {3.6f, 0.34f}, "UI/BarFill", kOrder + 3);
    g->texConditionStar = AddBoardText("Progress", row, {-2.2f, 0, -0.03f}, 17);
    AddSprite("IconQuarn", row, "UI/IconQuarn", {1.0f, 0, -0.01f}, {0.45f, 0.45f}, kOrder + 3);
    g->texGift = AddBoardText("Quarn", row, {1.9f, 0, 0}, 22);
    g->texGift->SetColorText(0.12f, 0.1f, 0.18f, 1);
    // The row itself is handed over as the place where the quarn appears.
    g->traPosAppearQuarn = row;
    GameObject* btn = AddBoardButton("BtnReceive", row, "UI/ButtonGreen", {4.35f, 0, -0.05f}, {1.9f, 0.6f},
                                     TypePobup::BoardGiftStar, g, "ChooseThis", kOrder + 3);
    ClaimSound(btn);
    // GiftStar gets the button's picture, collider and label separately, so it can change the
    // look, the tap area and the wording each on its own.
    g->srBtn = btn->GetComponent<engine::SpriteRenderer>();
    g->boxBtn = btn->GetComponent<engine::BoxCollider2D>();
    g->texNameBtn = AddBoardText("Label", btn, {0, 0.03f, 0}, 18, "", kOrder + 5);
  }
  AddBoardButton("BtnClose", board, "UI/BtnClose", {6.05f, 3.7f, -0.1f}, {0.8f, 0.8f}, TypePobup::BoardGiftStar, sub,
                 "OffBoard");
  GameObject* open = AddMenuButton("BtnGiftStar", menu, "UI/MenuStarGift", {8.1f, -2.5f, 0}, Tex::StarGift());
  open->GetComponent<Event_Button>()->myEvent = {{sub, "OnBoard", {}}};
  controller->objNotice = AddBadge(open);
}

namespace {

// Adds the on/off switch to a button and gives it the button's collider and picture. Only the
// button's own sprite is listed, so badges, icons and labels below it are not part of the switch.
// The button must already have both components, as those made by AddBoardButton do.
CheckOnOffBtn* OnOff(GameObject* button) {
  auto* c = button->AddComponent<CheckOnOffBtn>();
  c->boxBtn = button->GetComponent<engine::BoxCollider2D>();
  c->arrSrBtn.emplace_back(button->GetComponent<engine::SpriteRenderer>());
  return c;
}

}  // namespace

// Sub_CircleWhell on the holder opens and closes the board, ControlWhell on the board runs the
// tickets and the spin, and CircleWhell on the wheel's root knows the turning picture and the
// slots. The ticket buttons have their own components, each with a pointer back to ControlWhell,
// apart from the pack button.
void BuildWheel(GameObject* menu) {
  GameObject* holder = World::Get().CreateObject("BoardCircleWhell");
  auto* sub = holder->AddComponent<Sub_CircleWhell>();
  GameObject* board = AddBoard(holder, sub, "UI/BoardReward", {13, 8.6f});
  auto* control = board->AddComponent<ControlWhell>();
  sub->control = control;
  AddBoardText("Title", board, {0, kTitleY, 0}, 36, Tex::CIRCLEWHELL());

  GameObject* wheelRoot = World::Get().CreateObject("Whell", board);
  wheelRoot->transform.localPosition = {-2.3f, -0.45f, -0.1f};
  auto* wheel = wheelRoot->AddComponent<CircleWhell>();
  control->circleWhellScript = wheel;
  control->clipStop = engine::AudioClips::Get("WheelStop");
  // Only this object is meant to turn. The pointer, the slot markers and the spin button hang
  // under the root beside it, so they keep their place and stay upright.
  GameObject* turning = AddSprite("Turning", wheelRoot, "UI/Wheel", {0, 0, 0}, {6.2f, 6.2f}, kOrder + 2)->gameObject;
  wheel->traWhell = turning;
  wheel->posStop =
      AddSprite("Pointer", wheelRoot, "UI/WheelPointer", {0, 3.05f, -0.1f}, {0.6f, 0.7f}, kOrder + 5)->gameObject;
  // The prizes are drawn on the turning picture; their markers sit on a holder that does not turn,
  // at the same places while the wheel is at rest, slot 0 under the pointer and the rest clockwise.
  GameObject* slots = World::Get().CreateObject("Slots", wheelRoot);
  for (int i = 0; i < 12; ++i) {
    // Slots are 30 degrees apart, counted down from 90, and divided by 57.29578 to get radians.
    // Slot 0 is at (0, 2.05), straight up; slot 1 at 60 degrees is at about (1.03, 1.78); slot 3
    // at 0 degrees is at (2.05, 0), on the right.
    const float a = (90.f - 30.f * static_cast<float>(i)) / 57.29578f;
    GameObject* marker = World::Get().CreateObject("Slot" + std::to_string(i), slots);
    marker->transform.localPosition = {2.05f * std::cos(a), 2.05f * std::sin(a), -0.05f};
    // Markers are added in slot order, so the list index is the same number that GetPrize takes
    // below. A changed order would make the wheel stop at one prize and award another.
    wheel->lisTraPosTarget.emplace_back(marker);
    GameObject* art = World::Get().CreateObject("Prize" + std::to_string(i), turning);
    art->transform.localPosition = {2.05f * std::cos(a), 2.05f * std::sin(a), -0.05f};
    // Turns each prize to face outwards: slot 3 is rotated by -90 degrees. The icon's local offset
    // of 0.2 then points away from the hub and the amount's -0.3 towards it, at radii 2.25 and
    // 1.75 in every slot.
    art->transform.localRotationZ = -30.f * static_cast<float>(i);
    const WhellPrize p = ControlWhell::GetPrize(i);
    // An item wins over experience, and experience over quarn, if more than one is set. A prize
    // with item 3 uses "Item/Item3"; one with item 0 and exp 50 gets the experience icon.
    const std::string icon = p.item > 0  ? "Item/Item" + std::to_string(p.item)
                             : p.exp > 0 ? "UI/IconExp"
                                         : "UI/IconQuarn";
    AddSprite("Icon", art, icon, {0, 0.2f, -0.01f}, {0.6f, 0.6f}, kOrder + 3);
    // Item prizes show no number. The others pick their amount by the same test as the icon, so
    // the two cannot disagree.
    if (p.item == 0)
      AddBoardText("Amount", art, {0, -0.3f, -0.02f}, 16, std::to_string(p.exp > 0 ? p.exp : p.quarn), kOrder + 3);
  }
  // Placed at the hub with order +6, above the pointer's +5, and nearer in depth than the wheel.
  // No myEvent is set here; the button gets a Btn_CircleWhell component instead.
  GameObject* spin = AddBoardButton("BtnSpin", wheelRoot, "UI/ButtonCrimson", {0, 0, -0.3f}, {1.5f, 1.5f},
                                    TypePobup::BoardCircleWell, nullptr, "", kOrder + 6);
  spin->AddComponent<Btn_CircleWhell>();
  control->onOffBtnWhell = OnOff(spin);
  control->texBtnWhell = AddBoardText("Label", spin, {0, 0.03f, 0}, 26, "", kOrder + 7);

  control->texNumberTickit = AddBoardText("Tickets", board, {3.6f, 2.3f, 0}, 30);
  GameObject* free = AddBoardButton("BtnFree", board, "UI/ButtonGreen", {3.6f, 1.1f, -0.1f}, {3.4f, 0.85f},
                                    TypePobup::BoardCircleWell, nullptr, "");
  auto* freeTicket = free->AddComponent<Btn_TimeAddTicketFree>();
  free->GetComponent<Event_Button>()->myEvent = {{freeTicket, "AddTicketFree", {}}};
  freeTicket->controlWhell = control;
  freeTicket->onOffThis = OnOff(free);
  freeTicket->objNote = AddBadge(free, {1.55f, 0.32f, -0.05f}, kOrder + 8);
  // The countdown sits on the button and writes into the button's own label, so the remaining time
  // appears where the caption would be.
  auto* count = free->AddComponent<CountTime>();
  count->texTime = AddBoardText("Label", free, {0, 0.03f, 0}, 22);
  freeTicket->countTime = count;
  control->btn_TimeAddTicketFree = freeTicket;

  GameObject* quarn = AddBoardButton("BtnQuarn", board, "UI/ButtonBlue", {3.6f, 0.05f, -0.1f}, {3.4f, 0.85f},
                                     TypePobup::BoardCircleWell, nullptr, "");
  auto* byQuarn = quarn->AddComponent<Btn_QuarnAddTicket>();
  quarn->GetComponent<Event_Button>()->myEvent = {{byQuarn, "AddTicket", {}}};
  byQuarn->controlWhell = control;
  AddSprite("IconQuarn", quarn, "UI/IconQuarn", {-0.9f, 0.03f, -0.01f}, {0.45f, 0.45f}, kOrder + 4);
  control->texBtnQuarn = AddBoardText("Label", quarn, {0.2f, 0.03f, 0}, 22);
  // This list holds the quarn button first and the pack button second. The spin, free and video
  // buttons are reached through fields of their own, so a switch over this list does not touch
  // them.
  control->arrOnOffBtn.emplace_back(OnOff(quarn));

  GameObject* video = AddBoardButton("BtnVideo", board, "UI/ButtonOrange", {3.6f, -1.0f, -0.1f}, {3.4f, 0.85f},
                                     TypePobup::BoardCircleWell, nullptr, "");
  auto* byVideo = video->AddComponent<Btn_VideoAddTicket>();
  video->GetComponent<Event_Button>()->myEvent = {{byVideo, "AddTicket", {}}};
  byVideo->controlWhell = control;
  byVideo->onOffBtn = OnOff(video);
  byVideo->objNote = AddBadge(video, {1.55f, 0.32f, -0.05f}, kOrder + 8);
  AddBoardText("Label", video, {0, 0.03f, 0}, 22, Tex::VideoAddTicket());
  control->btn_VideoAddTicket = byVideo;

  // This button has no component of its own: the tap goes straight to ControlWhell.
  GameObject* pack = AddBoardButton("BtnPack", board, "UI/ButtonGreen", {3.6f, -2.05f, -0.1f}, {3.4f, 0.85f},
                                    TypePobup::BoardCircleWell, control, "TakeTicketPack");
  AddBoardText("Label", pack, {0, 0.03f, 0}, 22, Tex::Tickets());
  control->arrOnOffBtn.emplace_back(OnOff(pack));

  // The close control stays usable during a spin: closing then stops the wheel and gives the ticket back.
  AddBoardButton("BtnClose", board, "UI/BtnClose", {6.05f, 3.7f, -0.1f}, {0.8f, 0.8f}, TypePobup::BoardCircleWell, sub,
                 "OffCircleWhell");

  GameObject* open = AddMenuButton("BtnCircleWhell", menu, "UI/MenuWheel", {8.1f, 0.2f, 0}, Tex::CIRCLEWHELL());
  // The tap goes to this component on the menu button first, which holds the Sub_CircleWhell to
  // open, whereas the other two boards bind the menu button directly to their Sub component.
  auto* button = open->AddComponent<BtnOnBoardCircleWhell>();
  open->GetComponent<Event_Button>()->myEvent = {{button, "ChooseThis", {}}};
  button->subWhell = sub;
  button->objNote = AddBadge(open);
}

}  // namespace reward_boards

// Creates the one menu object and passes it to the builders, which makes it the common parent of
// the menu buttons. Their positions are fixed in the builders (daily gift at y 2.9, wheel at 0.2,
// star gift at -2.5, all at x 8.1), so a new button needs a free spot chosen by hand.
void BuildRewardBoards() {
  GameObject* menu = World::Get().CreateObject("MenuRewards");
  reward_boards::BuildDailyGift(menu);
  reward_boards::BuildStarGift(menu);
  reward_boards::BuildWheel(menu);
  reward_boards::BuildDailyPlay(menu);
  reward_boards::BuildQuest(menu);
  reward_boards::BuildGiftMap(menu);
  reward_boards::BuildVip(menu);
  reward_boards::BuildOffers(menu);
}

}  // namespace scenes
