// The boards over the battle: settings and pause (popup 9), items (7) and Quarn (11), the video
// badges, the watch-video board (26) and the victory gift, all on the battle interface and in
// front of the tap blocker and the end boards. Each board slides in from above onto a marker and
// hides when it has slid back.
#include "scenes/battle_board_prefabs.h"

#include <string>
#include <vector>

#include "app/motion/anim_event_hooks.h"
#include "app/motion/move_obj_to_pos.h"
#include "app/services/sound_service.h"
#include "app/ui/event_button.h"
#include "app/ui/slider.h"
#include "battle/boards/notice_when_play.h"
#include "battle/ui/sub_board_buyitem.h"
#include "battle/ui/sub_board_get_quarn_when_play.h"
#include "battle/ui/sub_board_setting.h"
#include "engine/animation.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/world.h"
#include "rewards/feedback.h"
#include "rewards/gift_video_win.h"
#include "rewards/sub_ads.h"
#include "rewards/sub_watch_video.h"
#include "scenes/battle_ui_parts.h"
#include "scenes/common_objects.h"
#include "text/tex.h"

namespace scenes {

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using engine::World;
using namespace battle_ui;

// In front of the end boards (−2, order 100): a board over a board lies nearer the camera.
constexpr float kSettingZ = -3, kItemZ = -3, kQuarnZ = -4, kVideoZ = -5;
// Boards are 20 apart, while the highest part of a board lies 5 above its base (the item cards'
// full sign text, 120 + 5 = 125). So no part of a lower board is drawn over the Quarn board's 140
// or the video board's 160. A new part needs an offset below 20.
constexpr int kSettingOrder = 120, kItemBoardOrder = 120, kQuarnOrder = 140, kVideoOrder = 160, kCoinsOrder = 180;
// The tallest board is 7.6 high, so at 11 its lower edge is at 7.2, above the view's top edge at
// 5.
constexpr float kSlideFrom = 11;  // boards wait this far above their place

/// A board that slides from above onto its marker: the holder stays shown (its components
/// register when they wake), the board under it is hidden until it opens. The board's face and
/// its veil catch the taps that would reach the battle behind it.
GameObject* AddBoard(const std::string& name, GameObject* holder, const std::string& sprite, Vector2 size, int order,
                     MoveObjToPos*& slide) {
  // The marker is a child of the holder, not of the board: a marker under the board would move
  // along with it and the slide would never arrive. At the holder's origin, it makes the holder's
  // position the board's open place.
  GameObject* place = AddUiObject("Pos" + name, holder, {});
  GameObject* board = AddUiObject(name, holder, {0, kSlideFrom, 0}, false);
  AddUiSprite(board, sprite, size, order);
  board->AddComponent<engine::BoxCollider2D>()->size = size;
  GameObject* dim = AddDimBehind(board, order, "UI");
  // The veil takes the object layer of its board; the "UI" passed above names the sorting layer,
  // which is a separate setting.
  dim->layer = board->layer;
  // The interface's view is fixed (10 high, 16:9 and wider): a veil a little larger covers it.
  dim->GetComponent<engine::SpriteRenderer>()->size = {30, 16};
  dim->AddComponent<engine::BoxCollider2D>()->size = {30, 16};
  // Handed back through the reference because each caller needs two things: the board, to hang its
  // contents on, and the mover, to give to the script that opens and closes it.
  slide = board->AddComponent<MoveObjToPos>();
  slide->traPosTarget = place;
  return board;
}

// Makes a button of the battle boards with its own face. Where the component that answers the tap
// sits on the button itself, it can't exist before the button does: such callers pass a null
// target and an empty action, add the component to the returned button and then push the bound
// action themselves.
Event_Button* AddBattleBoardButton(const std::string& name, GameObject* parent, Vector3 pos, Vector2 size, int order,
                                   const std::string& sprite, engine::Component* target, const std::string& action,
                                   TypePobup gate) {
  Event_Button* b = AddUiButton(name, parent, pos, size, order, target, action, {gate});
  // AddUiButton takes no sprite, so the face is set on the renderer it has made.
  b->srThis->sprite = sprite;
  return b;
}

// The text is a child of the button and moves and hides with it. `order` must be above the
// button's own: the boards pass one step more than they gave the button.
TextInObj* AddCaption(Event_Button* b, int fontSize, int order) {
  return AddUiText("TexBtn", b->gameObject, {0, 0.04f, 0}, fontSize, order);
}

// ---- settings ----

Slider* AddVolumeSlider(const std::string& name, GameObject* board, float y, const std::string& icon) {
  // One row of the board: the icon ends at x = −3.1 and the track, 5.6 wide around 0.5, starts at
  // −2.3.
  GameObject* sign = AddUiObject("Icon" + name, board, {-3.4f, y, 0});
  AddUiSprite(sign, icon, {0.6f, 0.6f}, kSettingOrder + 1);
  GameObject* o = AddUiObject(name, board, {0.5f, y, 0});
  AddUiSprite(o, "UI/SliderTrack", {5.6f, 0.3f}, kSettingOrder + 1);
  // Taller than the drawn track (0.7 against 0.3), so a finger slightly above or below the thin
  // line still hits it.
  o->AddComponent<engine::BoxCollider2D>()->size = {5.8f, 0.7f};
  auto* slider = o->AddComponent<Slider>();
  // The ends are in the slider's own space, where the track reaches from −2.8 to 2.8. The knob's
  // centre thus stops 0.15 short of each end, and the knob, 0.55 wide, overhangs by 0.125.
  slider->trackStart = -2.65f;
  slider->trackEnd = 2.65f;
  // A child of the track, so its x is in the same space as trackStart and trackEnd; it lies
  // slightly nearer and one order higher to be drawn over the track.
  GameObject* knob = AddUiObject("Handle", o, {0, 0, -0.01f});
  AddUiSprite(knob, "UI/SliderKnob", {0.55f, 0.55f}, kSettingOrder + 2);
  knob->AddComponent<engine::BoxCollider2D>()->size = {0.6f, 0.6f};
  slider->handle = knob;
  return slider;
}

// Builds the settings board and connects it to the pause button. Sub_BoardSetting sits on the
// holder, which stays shown, so it can take the pause button's tap while the board itself is
// hidden.
void AddSettingBoard(GameObject* ui) {
  GameObject* holder = AddUiObject("Sub_BoardSetting", ui, {0, 0, kSettingZ});
  auto* setting = holder->AddComponent<Sub_BoardSetting>();
  MoveObjToPos* slide = nullptr;
  GameObject* board = AddBoard("BoardSetting", holder, "UI/BoardSetting", {9, 7}, kSettingOrder, slide);
  setting->moveBoardScript = slide;
  setting->texNameBoardSetting = AddUiText("TexNameBoardSetting", board, {0, 2.6f, 0}, 44, kSettingOrder + 2);
  const TypePobup gate = TypePobup::BoardSetting;
  AddBattleBoardButton("BtnCloseSetting", board, {4.0f, 3.0f, -0.02f}, {0.8f, 0.8f}, kSettingOrder + 3, "UI/BtnClose",
                       setting, "OffBoard", gate);

  Slider* effects = AddVolumeSlider("SliderSoundNornal", board, 1.5f, "UI/IconSound");
  // The handler captures nothing and calls a static function, so it holds no pointer to this
  // board; the slider is passed as the handler's owner.
  effects->onValueChanged.Add(effects, [](float v) { Sub_Sound::AdiustVolumeSoundNormalStatic(v); });
  setting->sliderSoundNornal = effects;
  Slider* music = AddVolumeSlider("SliderSoundTrack", board, 0.7f, "UI/IconMusic");
  music->onValueChanged.Add(music, [](float v) { Sub_Sound::AdiustVolumeSoundTrackStatic(v); });
  setting->sliderSoundTrack = music;

  // Two columns of buttons, four rows: Quarn and items, encyclopedia and load, more games and
  // tips, then the two social pages (hidden with every social button on each scene load).
  constexpr float kColumn = 2.1f, kRow0 = -0.2f, kRowStep = 0.85f;
  // Button centres at ±2.1 with a width of 3.8 leave a gap of 0.4 between the columns and end at
  // ±4.0, inside the board's ±4.5. Rows are 0.85 apart for a height of 0.75. The last row, 3, lies
  // at −0.2 − 2.55 = −2.75 and ends at −3.125, above the board's lower edge at −3.5. A fifth row
  // would not fit.
  const Vector2 size{3.8f, 0.75f};
  auto at = [&](int row, int column) {
    return Vector3{column == 0 ? -kColumn : kColumn, kRow0 - kRowStep * static_cast<float>(row), 0};
  };
  Event_Button* quarn =
      AddBattleBoardButton("BtnGetQuarn", board, at(0, 0), size, kSettingOrder + 1, "UI/BtnBoardBlue", nullptr, "", gate);
  // The tap is answered by a component on the button itself, so it is added first and bound after;
  // the item, encyclopedia and tips buttons follow the same steps.
  auto* getQuarn = quarn->gameObject->AddComponent<Btn_GetQuarn>();
  quarn->myEvent.push_back(BoundAction{getQuarn, "OnPressedButtonGetQuarn", {}});
  getQuarn->texBtn = AddCaption(quarn, 28, kSettingOrder + 2);

  Event_Button* item =
      AddBattleBoardButton("BtnGetItem", board, at(0, 1), size, kSettingOrder + 1, "UI/BtnBoardBlue", nullptr, "", gate);
  auto* getItem = item->gameObject->AddComponent<Btn_GetItem>();
  item->myEvent.push_back(BoundAction{getItem, "OnPressedButtonGetItemIngame", {}});
  getItem->texBtn = AddCaption(item, 28, kSettingOrder + 2);

  Event_Button* book = AddBattleBoardButton("BtnEncyclopedia", board, at(1, 0), size, kSettingOrder + 1,
                                            "UI/BtnBoardBlue", nullptr, "", gate);
  auto* encyclopedia = book->gameObject->AddComponent<Btn_Encyclopedia>();
  book->myEvent.push_back(BoundAction{encyclopedia, "OnPressedButtonEncyclopedia", {}});
  encyclopedia->texBtn = AddCaption(book, 28, kSettingOrder + 2);

  // Unlike its neighbours, this button calls the board's own script, which therefore also holds
  // its caption.
  Event_Button* load = AddBattleBoardButton("BtnLoadGame", board, at(1, 1), size, kSettingOrder + 1,
                                            "UI/BtnBoardOrange", setting, "OpenLoadWave", gate);
  setting->texNameBtnLoadGame = AddCaption(load, 28, kSettingOrder + 2);

  // The links open the addresses of the settings (an empty one opens nothing).
  auto* links = holder->AddComponent<Feedback>();
  Event_Button* more = AddBattleBoardButton("BtnMoreGame", board, at(2, 0), size, kSettingOrder + 1,
                                            "UI/BtnBoardBlue", links, "MoreGame", gate);
  setting->texMoreGames = AddCaption(more, 28, kSettingOrder + 2);

  Event_Button* tips =
      AddBattleBoardButton("BtnTips", board, at(2, 1), size, kSettingOrder + 1, "UI/BtnBoardBlue", nullptr, "", gate);
  auto* tip = tips->gameObject->AddComponent<Btn_Tips>();
  tips->myEvent.push_back(BoundAction{tip, "ShowTip", {}});
  tip->texBtn = AddCaption(tips, 28, kSettingOrder + 2);

  // Under their own holder, so that hiding them moves none of the buttons above.
  GameObject* social = AddUiObject("SocialLinks", board, {0, 0, 0});
  // The social holder sits at the board's origin, so positions from at() mean the same under it as
  // directly under the board.
  Event_Button* group = AddBattleBoardButton("BtnGroupFacebook", social, at(3, 0), size, kSettingOrder + 1,
                                             "UI/BtnBoardBlue", links, "FeedBackGroupBrakmoor", gate);
  setting->texGroupFacebook = AddCaption(group, 28, kSettingOrder + 2);
  Event_Button* page = AddBattleBoardButton("BtnFanpage", social, at(3, 1), size, kSettingOrder + 1,
                                            "UI/BtnBoardBlue", links, "FeedBackPageBrakmoor", gate);
  setting->texFanpage = AddCaption(page, 28, kSettingOrder + 2);

  // The pause button opens this board, which holds the pause under its own lock.
  if (GameObject* pause = World::Get().Find("Btn_Pause", true))
    if (auto* tap = pause->GetComponent<Event_Button>()) tap->myEvent = {BoundAction{setting, "AppearBoard", {}}};
}

// ---- items ----

DisplayInForItem* AddItemCard(GameObject* board, int i, GameObject* poolParent, MoveObjToPos*& flying) {
  // Base order of a card's contents, 122: one above the card's face at 121, which is itself one
  // above the board.
  constexpr int o = kItemBoardOrder + 2;
  // Six cards, 2.5 apart, run from x = −6.25 to 6.25. Each is 2.4 wide, which leaves 0.1 between
  // them and puts the row's outer edges at ±7.45, inside the board's ±7.8. Names count from 1, `i`
  // from 0. Cards start hidden.
  GameObject* c =
      AddUiObject("DisplayInForItem" + std::to_string(i + 1), board, {-6.25f + 2.5f * i, -0.45f, -0.01f}, false);
  AddUiSprite(c, "UI/CardItem", {2.4f, 5.3f}, kItemBoardOrder + 1);
  auto* card = c->AddComponent<DisplayInForItem>();
  card->texName = AddUiText("TexName", c, {0, 2.15f, 0}, 22, o);
  GameObject* picture = AddUiObject("SrItem", c, {0, 1.2f, -0.01f});
  card->srThis = AddUiSprite(picture, "Item/Item1", {1.2f, 1.2f}, o);
  // Both fields name the one renderer, so a sprite set through either changes the same picture.
  card->srPicture = card->srThis;
  // The item's picture marks where the flying sprites of this card start.
  card->posStartMoveSpr = picture;
  card->texInforItem = AddUiText("TexInforItem", c, {0, 0.3f, 0}, 16, o);
  card->texDamage = AddUiText("TexDamage", c, {0, -0.15f, 0}, 20, o);
  card->texRanger = AddUiText("TexRanger", c, {0, -0.6f, 0}, 20, o);
  card->texNumberItem = AddUiText("TexNumberItem", c, {0, -1.1f, 0}, 24, o);

  Event_Button* buy = AddBattleBoardButton("BtnBuyItem", c, {0, -1.95f, -0.01f}, {2.1f, 0.7f}, o, "UI/BtnBuy", nullptr,
                                           "", TypePobup::BoardBuyItemOnPlay);
  // The component goes on the button's object and gets its renderer, so it can change the button's
  // face; the card keeps the script and the tap area as well.
  auto* btn = buy->gameObject->AddComponent<BtnBuyItem>();
  btn->srBtn = buy->srThis;
  buy->myEvent.push_back(BoundAction{btn, "BuyThis", {}});
  card->btnBuyItemScript = btn;
  // Relies on AddUiButton having put a box collider on the button; this line looks it up and adds
  // none.
  card->boxBuy = buy->gameObject->GetComponent<engine::BoxCollider2D>();
  GameObject* icon = AddUiObject("IconQuarn", buy->gameObject, {-0.55f, 0.04f, -0.01f});
  AddUiSprite(icon, "UI/IconQuarn", {0.4f, 0.4f}, o + 1);
  card->texBuy = AddUiText("TexBuy", buy->gameObject, {0.2f, 0.04f, 0}, 26, o + 1);

  // Hidden at first. It shares the picture's place (0, 1.2) but lies nearer and two orders higher,
  // so it covers the picture when shown.
  GameObject* full = AddUiObject("ObjFull", c, {0, 1.2f, -0.03f}, false);
  AddUiSprite(full, "UI/FullSign", {1.6f, 0.6f}, o + 2);
  card->textMaxItem = AddUiText("TextMaxItem", full, {0, 0.02f, 0}, 26, o + 3);

  // Three flying sprites per card, 18 for the six cards. They hang under the pool, not under the
  // card, so hiding a card or sliding the board does not carry them along.
  for (int k = 0; k < 3; ++k) {
    GameObject* f =
        AddUiObject("SprMove" + std::to_string(i + 1) + "_" + std::to_string(k + 1), poolParent, {0, 0, -0.2f}, false);
    // Order 181 draws them over the boards and over the backing of the Quarn counter at 180.
    AddUiSprite(f, "Item/Item1", {0.7f, 0.7f}, kCoinsOrder + 1);
    flying = f->AddComponent<MoveObjToPos>();
    flying->speedMove = 0.18f;
    card->lisTraMove.emplace_back(flying);
  }
  return card;
}

void AddItemBoard(GameObject* ui) {
  GameObject* holder = AddUiObject("Sub_BoardBuyitem", ui, {0, 0, kItemZ});
  holder->AddComponent<Sub_BoardBuyitem>();
  auto* uiBoard = holder->AddComponent<UIBoardBuyItem>();
  // The first face is the one AddItemCard gives a new buy button; the script picks faces by
  // position, so keep the order.
  uiBoard->arrSprBtn = {"UI/BtnBuy", "UI/BtnBuyConfirm"};
  // Equal to the step between cards in AddItemCard; change the two together.
  uiBoard->disCard = 2.5f;
  MoveObjToPos* slide = nullptr;
  GameObject* board = AddBoard("BoardBuyItem", holder, "UI/BoardBuyItem", {15.6f, 7.6f}, kItemBoardOrder, slide);
  uiBoard->moveBoardBuyItemScript = slide;
  uiBoard->texNameBoardBuyItem = AddUiText("TexNameBoardBuyItem", board, {0, 2.9f, 0}, 44, kItemBoardOrder + 2);
  AddBattleBoardButton("BtnCloseBuyItem", board, {7.2f, 3.3f, -0.02f}, {0.8f, 0.8f}, kItemBoardOrder + 3, "UI/BtnClose",
                       holder->GetComponent<Sub_BoardBuyitem>(), "OffBoard", TypePobup::BoardBuyItemOnPlay);
  GameObject* pool = AddUiObject("PoolSprMove", holder, {});
  // Card i goes to position i of the list, so the list runs from left to right.
  for (int i = 0; i < 6; ++i) {
    MoveObjToPos* flying = nullptr;
    uiBoard->lisDisplayInfoItemScript.emplace_back(AddItemCard(board, i, pool, flying));
  }
}

// ---- Quarn board and the offer badges ----

Notice_WhenPlay* AddNotices(GameObject* ui) {
  // Makes the two offer badges and the Quarn counter, and returns the script that holds them,
  // which the Quarn board needs later.
  GameObject* o = AddUiObject("Notice_WhenPlay", ui, {});
  auto* notice = o->AddComponent<Notice_WhenPlay>();
  auto* offers = o->AddComponent<WatchingAdWhenPlay>();
  // At 16:9 the view reaches x = 8.89, and this badge ends at 8.5. The money badge lies 1.2 to its
  // left. Order 25 keeps both under the boards, which start at 120.
  Event_Button* heart = AddBattleBoardButton("NoticeHeart", o, {8.1f, 3.3f, 0}, {0.8f, 0.8f}, 25, "UI/NoticeHeart",
                                             offers, "AddHeart", TypePobup::None);
  heart->gameObject->SetActive(false);
  notice->objNoticeHeart = heart->gameObject;
  Event_Button* money = AddBattleBoardButton("NoticeMoney", o, {6.9f, 3.3f, 0}, {0.8f, 0.8f}, 25, "UI/NoticeMoney",
                                             offers, "AddMoney", TypePobup::None);
  money->gameObject->SetActive(false);
  notice->objNoticeMoney = money->gameObject;

  // The player's Quarn above the boards, while one is open.
  GameObject* coins = AddUiObject("ObjCoins", ui, {4.2f, 4.45f, -6}, false);
  // Order 180, with the depth of −6 given above, puts the counter in front of the video board too
  // (160 and −5).
  AddUiSprite(coins, "UI/CoinsBack", {2.6f, 0.7f}, kCoinsOrder);
  GameObject* gem = AddUiObject("IconQuarn", coins, {-0.85f, 0, -0.01f});
  AddUiSprite(gem, "UI/IconQuarn", {0.5f, 0.5f}, kCoinsOrder + 1);
  auto* show = coins->AddComponent<ShowQuarnNow>();
  show->texQuarn = AddUiText("TexQuarn", coins, {0.3f, 0, 0}, 30, kCoinsOrder + 1);
  notice->objCoins = coins;
  return notice;
}

// `notice` must not be null: the shop keeps it, and at the end it is given the cover of the video
// button.
void AddQuarnBoard(GameObject* ui, Notice_WhenPlay* notice) {
  GameObject* holder = AddUiObject("Sub_BoardGetQuarnWhenPlay", ui, {0, 0, kQuarnZ});
  auto* shop = holder->AddComponent<ShopWhenPlay::BoardShopGetQuarn>();
  auto* facade = holder->AddComponent<Sub_BoardGetQuarnWhenPlay>();
  facade->boardShopScript = shop;
  shop->noticeShopScript = notice;
  // The reward's amount. The board's "+50" below is a fixed text and does not follow this number,
  // so change both.
  shop->quarnVideo = 50;
  MoveObjToPos* slide = nullptr;
  GameObject* board = AddBoard("BoardGetQuarn", holder, "UI/BoardGetQuarn", {8, 5.6f}, kQuarnOrder, slide);
  shop->moveObjToPosScript = slide;
  shop->texNameBoard = AddUiText("TexNameBoard", board, {0, 1.9f, 0}, 44, kQuarnOrder + 2);
  FitToWidth(shop->texNameBoard.Get(), 4.5f);  // the ribbon is 5 wide
  shop->texContent = AddUiText("TexContent", board, {0, 0.75f, 0}, 28, kQuarnOrder + 2);
  const TypePobup gate = TypePobup::GetQuarnWhenPlay;
  AddBattleBoardButton("BtnCloseGetQuarn", board, {3.5f, 2.3f, -0.02f}, {0.8f, 0.8f}, kQuarnOrder + 3, "UI/BtnClose",
                       facade, "OffBoard", gate);
  GameObject* gem = AddUiObject("IconQuarn", board, {-0.5f, -0.2f, -0.01f});
  AddUiSprite(gem, "UI/IconQuarn", {0.6f, 0.6f}, kQuarnOrder + 2);
  AddUiText("TexQuarnVideo", board, {0.35f, -0.2f, 0}, 36, kQuarnOrder + 2)->SetTex("+50");
  Event_Button* video = AddBattleBoardButton("BtnVideoQuarn", board, {0, -1.5f, -0.01f}, {3, 0.9f}, kQuarnOrder + 2,
                                             "UI/BtnVideoQuarn", shop, "WatchVideoQuarn", gate);
  // Right of the button's video sign, which takes its left third.
  TextInObj* watch = AddUiText("TexVideo", video->gameObject, {0.3f, 0.04f, 0}, 24, kQuarnOrder + 3);
  FitToWidth(watch, 2.0f);
  watch->SetTex(Tex::WATCHVIDEO());
  // As large as the button and at order 144, over its face (142) and its text (143). It starts
  // shown.
  GameObject* cover = AddUiObject("ObjDarkVideoInShop", video->gameObject, {0, 0, -0.02f});
  AddUiSprite(cover, "UI/DarkVideo", {3, 0.9f}, kQuarnOrder + 4);
  notice->objDarkVideoInShop = cover;
}

// ---- the victory gift ----

void AddVictoryGift() {
  // Looked up by name, hidden objects included, because the victory board is built under a hidden
  // root. Renaming "BoardVictory" there would silently leave the gift out.
  GameObject* victory = World::Get().Find("BoardVictory", true);
  if (!victory) return;
  GameObject* o = AddUiObject("GiftVideoWin", victory, {3.6f, -0.2f, -0.02f});
  auto* gift = o->AddComponent<GiftVideoWin>();
  gift->srThis = AddUiSprite(o, "UI/GiftVideo", {1.2f, 1.2f}, 104);
  gift->boxThis = o->AddComponent<engine::BoxCollider2D>();
  gift->boxThis->size = {1.2f, 1.2f};
  // Built by hand, not with AddUiButton, because the gift's own object is picture, tap area and
  // button in one.
  auto* tap = o->AddComponent<Event_Button>();
  tap->typeClick = TypeClick::ClickUp;
  tap->arrCanTypeClick = {TypePobup::Endgame};
  tap->myEvent.push_back(BoundAction{gift, "ShowVideo", {}});
  GameObject* closed = AddUiObject("SrAniGift", o, {0, 0.1f, -0.01f});
  gift->srAniGift = AddUiSprite(closed, "UI/GiftClosed", {0.8f, 0.8f}, 105);
  GameObject* opening = AddUiObject("AniGift", o, {}, false);
  AddUiSprite(opening, "UI/GiftOpen", {1.0f, 1.0f}, 106);
  engine::AnimationClip clip;
  clip.name = "Ani_GiftOpen";
  clip.length = 0.8f;
  // The opened gift pops up: scale 0.4 at the start, 1.2 at 0.4 s, and back to 1 at 0.8 s, where
  // the clip ends and its event fires.
  clip.tracks = {{engine::AnimatedProperty::ScaleX, {{0, 0.4f}, {0.4f, 1.2f}, {0.8f, 1}}},
                 {engine::AnimatedProperty::ScaleY, {{0, 0.4f}, {0.4f, 1.2f}, {0.8f, 1}}}};
  clip.events = {{0.8f, "WhenFinishAnimation"}};
  auto* ani = opening->AddComponent<engine::Animator>();
  // Real time, so the opening also plays while the game's time is stopped.
  ani->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
  ani->AddState(engine::AnimatorState(clip.name, clip));
  // The clip's event reaches components on the animated object, so this relay sits beside the
  // animator and passes it to the gift on the parent.
  opening->AddComponent<ActionFromAnimation>()->giftVideoWin = gift;
  gift->animator = opening;
  // Makes one reward line, icon and number, under a hidden holder. The number itself is left
  // switched on, so it appears as soon as its line is shown.
  auto amount = [&](const std::string& name, float y, const std::string& icon) {
    GameObject* line = AddUiObject("Line" + name, o, {0, y, -0.02f}, false);
    GameObject* sign = AddUiObject("Icon", line, {-0.45f, 0, 0});
    AddUiSprite(sign, icon, {0.4f, 0.4f}, 107);
    return AddUiText("Tex" + name, line, {0.25f, 0, 0}, 26, 107);
  };
  gift->texQuarn = amount("Quarn", 0.95f, "UI/IconQuarn");
  gift->texExp = amount("Exp", -0.95f, "UI/IconExp");
}

}  // namespace

// Builds the board the same way for both screens; only the end differs. On the interface it gets
// the component for its battle places, elsewhere all its objects change layer.
void AddWatchVideoBoard(GameObject* parent, bool onInterface) {
  GameObject* holder = AddUiObject("Sub_WatchVideo", parent, {0, 0, kVideoZ});
  auto* video = holder->AddComponent<Sub_WatchVideo>();
  MoveObjToPos* slide = nullptr;
  GameObject* board = AddBoard("BoardWatchVideo", holder, "UI/BoardWatchVideo", {9, 5.6f}, kVideoOrder, slide);
  video->moveBoard = slide;
  video->traParent = holder;
  // The open place is the marker AddBoard made, so the script and the mover share one target.
  video->traPosOn = slide->traPosTarget;
  video->texHeader = AddUiText("TexHeader", board, {0, 1.9f, 0}, 44, kVideoOrder + 2);
  FitToWidth(video->texHeader.Get(), 5.0f);  // the ribbon is 5.5 wide
  video->texContent = AddUiText("TexContent", board, {0, 0.85f, 0}, 28, kVideoOrder + 2);
  video->texMessage = AddUiText("TexMessage", board, {0, -0.15f, 0}, 38, kVideoOrder + 2);
  GameObject* centre = AddUiObject("PosCenter", board, {0, -0.2f, 0});
  video->traPosCenter = centre;
  // The reward lines all lie at the same place, the one PosCenter marks, and start hidden: showing
  // two at once would print them over each other. The icon is a child of the text, so switching
  // the text's object switches both.
  auto line = [&](const std::string& name, const std::string& icon) {
    TextInObj* t = AddUiText(name, board, {0, -0.2f, 0}, 34, kVideoOrder + 2);
    t->gameObject->SetActive(false);
    GameObject* sign = AddUiObject("Icon", t->gameObject, {-0.55f, 0, 0});
    AddUiSprite(sign, icon, {0.5f, 0.5f}, kVideoOrder + 2);
    return t;
  };
  video->texQuarn = line("TexQuarn", "UI/IconQuarn");
  video->texExp = line("TexExp", "UI/IconExp");
  video->texMoneyPlaying = line("TexMoneyPlaying", "UI/IconMoney");
  video->texAddHeart = line("TexAddHeart", "UI/IconHeart");
  video->texAddTicket = line("TexAddTicket", "UI/IconTicket");
  video->texItemBombFree = line("TexItemBombFree", "UI/BtnItemFree111");
  video->texItemFlyFree = line("TexItemFlyFree", "UI/BtnItemFree112");
  const TypePobup gate = TypePobup::WatchVideo;
  Event_Button* yes = AddBattleBoardButton("BtnYesWatchVideo", board, {-1.6f, -1.75f, -0.01f}, {2.4f, 0.9f},
                                           kVideoOrder + 1, "UI/ButtonGreen", video, "ClickOk", gate);
  video->texYes = AddCaption(yes, 32, kVideoOrder + 2);
  Event_Button* no = AddBattleBoardButton("BtnNoWatchVideo", board, {1.6f, -1.75f, -0.01f}, {2.4f, 0.9f},
                                          kVideoOrder + 1, "UI/ButtonCrimson", video, "OffBoard", gate);
  video->texNo = AddCaption(no, 32, kVideoOrder + 2);
  if (onInterface) {
    // The battle puts the board on its own places once the interface has settled.
    auto* pos = holder->AddComponent<PosOnBoardWatchVideo>();
    // The first place is the holder itself, the second the marker inside it.
    pos->posOnWhenPlay1 = holder;
    pos->posOnWhenPlay2 = slide->traPosTarget;
    return;
  }
  // Off the battle interface: the scene's own object layer, drawn and tapped through its camera.
  std::vector<GameObject*> open{holder};
  // Walks the whole tree with a stack, starting at the holder. It has to come after the last child
  // is added, because an object added later would keep the layer it was made with.
  while (!open.empty()) {
    GameObject* g = open.back();
    open.pop_back();
    g->layer = 0;
    for (GameObject* child : g->transform.Children()) open.push_back(child);
  }
}

// The order matters in two places: the badges come before the Quarn board, which needs their
// script, and the victory gift finds its board only if the end boards already exist.
void BuildInBattleBoards(GameObject* interfaceRoot) {
  AddSettingBoard(interfaceRoot);
  AddItemBoard(interfaceRoot);
  Notice_WhenPlay* notice = AddNotices(interfaceRoot);
  AddQuarnBoard(interfaceRoot, notice);
  AddWatchVideoBoard(interfaceRoot, true);
  AddVictoryGift();
}

void AddAdServices() {
  // Made directly in the world, with no parent, so it belongs to none of the boards.
  GameObject* o = World::Get().CreateObject("Sub_Ads");
  o->AddComponent<Sub_Ads>();
  o->AddComponent<ApplovinAds>();
}

}  // namespace scenes
