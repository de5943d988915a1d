// The pre-battle board of the map screen: ten cannon and eight item choice buttons, the two slot
// rows (5 cannon slots, 6 item slots; a slot's place among its siblings is its slot number), the
// cannon and item panels with their action buttons, the map information strip, Play and close.
// The board rests below the view and slides up when a map opens it.
#include <cmath>

#include "app/motion/move_obj_to_pos.h"
#include "battle/display_infor_when_play.h"
#include "engine/audio.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/world.h"
#include "rewards/ui_show_item_card.h"
#include "scenes/choose_map.h"
#include "scenes/common_objects.h"
#include "screens/board_panels.h"
#include "screens/choice_buttons.h"
#include "screens/item_for_play_hacked.h"
#include "screens/on_to_play_buttons.h"
#include "screens/show_info_map.h"
#include "text/text_in_obj.h"
#include "text/typewriter.h"

using engine::GameObject;
using engine::World;

namespace scenes {
namespace {

using namespace choose_map;

// Base sorting order of the whole board. Each part is drawn at an offset from it, from -1 for the
// dim backdrop, through +1 for the two panels, up to +13 for the text on the items cover. Changing
// this one number moves the board as a block against the rest of the screen, while a new part
// needs an offset that fits between its neighbours.
constexpr int kMapBoardOrder = 50;
// The slot counts are tied to the layout in BuildPreBattleBoard. Cannon slots start at x -7.6 and
// step by 1.2, so the fifth is centred on -2.8. A sixth would be centred on -1.6 and overlap the
// first item slot, which is centred on -1.0. A seventh item slot, at 6.2, would run into the Play
// button.
constexpr int kCannonSlots = 5;
constexpr int kItemSlots = 6;
constexpr int kItems = 8;

// A board object that the board's own tap dispatcher reaches.
template <class T>
T* AddMapBoardButton(const std::string& name, GameObject* parent, const std::string& sprite, engine::Vector3 pos,
                     engine::Vector2 size, int order) {
  engine::SpriteRenderer* sr = AddSprite(name, parent, sprite, pos, size, order);
  // The collider gets the same size as the picture, so the tappable area matches what is seen. It
  // is added before T, and the panel builders later fetch it from the returned button with
  // GetComponent.
  sr->gameObject->AddComponent<engine::BoxCollider2D>()->size = size;
  return sr->gameObject->AddComponent<T>();
}

std::vector<engine::Ref<engine::SpriteRenderer>> AddPips(GameObject* parent, engine::Vector3 at, int order) {
  std::vector<engine::Ref<engine::SpriteRenderer>> pips;
  for (int i = 0; i < 5; ++i)
    pips.emplace_back(AddSprite("Pip" + std::to_string(i), parent, "UI/PipEmpty",
                                {at.x - 0.4f + 0.2f * i, at.y, -0.01f}, {0.18f, 0.18f}, order));
  return pips;
}

// A row of slot buttons with their rest points.
template <class Slot>
ListOnToPlay* AddSlotRow(GameObject* board, const std::string& name, int slots, float x0, float y,
                         const std::string& sprite) {
  GameObject* holder = World::Get().CreateObject(name, board);
  auto* row = holder->AddComponent<ListOnToPlay>();
  // The slots get a parent of their own because a slot's sibling place is its number. Anything
  // else the row needs, such as the "Full" marker, goes under `holder` instead, so that it cannot
  // shift the numbering.
  GameObject* buttons = World::Get().CreateObject("Slots", holder);
  for (int i = 0; i < slots; ++i) {
    GameObject* slot =
        AddSprite("Slot" + std::to_string(i), buttons, sprite, {x0 + 1.2f * i, y, 0}, {1.1f, 1.1f}, kMapBoardOrder + 2)
            ->gameObject;
    slot->AddComponent<engine::BoxCollider2D>()->size = {1.1f, 1.1f};
    slot->AddComponent<Sub_OnToPlay>();
    auto* b = slot->AddComponent<Slot>();
    // The slot points back to its row. AddChoiceButtons hands the same row to the choice buttons,
    // so both kinds of button work on one list.
    b->lisOnToPlayScript = row;
    // The test is made at compile time, so the cannon slot type does not need a `texNumberItem`
    // member for this template to build.
    if constexpr (std::is_same_v<Slot, ObjButtonOnToPlayItem>)
      b->texNumberItem = AddText("Number", slot, {0.3f, -0.35f, -0.6f}, 20, kMapBoardOrder + 9);
    // This list and the rest-point list below are filled in step, so index i means the same slot
    // in both. Adding to one without the other would pair slots with the wrong rest points.
    row->arr_TraCannonToPlay.emplace_back(slot);
    // The rest point is a child of its slot with no offset, so it coincides with the slot and
    // follows it when the board slides.
    GameObject* rest = World::Get().CreateObject("Rest", slot);
    rest->transform.localPosition = {0, 0, 0};
    row->arr_TraCannonToPlayGetPos.emplace_back(rest);
  }
  // The marker sits half a step past the last slot and 0.6 above the row, at that slot's upper
  // right corner. For the cannon row that is x = -7.6 + 6.0 - 0.6 = -2.2, with the last slot at
  // -2.8.
  row->objDisplayWhenFull = AddSprite("Full", holder, "UI/FullRow", {x0 + 1.2f * slots - 0.6f, y + 0.6f, -0.7f},
                                      {0.8f, 0.5f}, kMapBoardOrder + 9)
                                ->gameObject;
  return row;
}

// Lays out the two grids of choice buttons, cannons on the left and items on the right, and links
// each button to its slot row. Both rows must already exist, since their pointers are stored in
// the buttons.
void AddChoiceButtons(GameObject* board, ListOnToPlay* cannons, ListOnToPlay* items) {
  for (int k = 1; k <= 10; ++k) {
    // Turns the 1-based number into a row and a column, five to a row. Cannon 7 gives r = 1 and c
    // = 1, so it stands at x = -7.2 + 1.4 = -5.8 and y = 2.75 - 1.55 = 1.2.
    const int r = (k - 1) / 5, c = (k - 1) % 5;
    auto* b = AddMapBoardButton<ObjButtonOnBoardCannon>("Cannon" + std::to_string(k), board, "UI/ChoiceButton",
                                                        {-7.2f + 1.4f * c, 2.75f - 1.55f * r, 0}, {1.2f, 1.2f},
                                                        kMapBoardOrder + 2);
    // The number stays 1-based here, and the same k forms the object's name, its state id and its
    // icon's sprite name. These have to stay in agreement, so a loop starting from 0 would break
    // all of them together.
    b->indexObjToGetData = k;
    b->idSetStateObj = "Cannon" + std::to_string(k);
    b->lisOnToPlayScript = cannons;
    b->arr_srToChangColor = {AddSprite("Icon", b->gameObject, "Cannon/Icon" + std::to_string(k), {0, 0.05f, -0.01f},
                                       {0.95f, 0.95f}, kMapBoardOrder + 3)};
    b->tex_MoneyToBuy = AddText("Price", b->gameObject, {0, -0.45f, 0}, 18, kMapBoardOrder + 5);
    // The pips stand at 0.72, just above the button's upper edge at 0.6. For the lower row that
    // puts them at y 1.92, inside the gap under the upper row, whose buttons end at 2.15.
    b->arr_srLevelCannon = AddPips(b->gameObject, {0, 0.72f, 0}, kMapBoardOrder + 5);
    b->objLock =
        AddSprite("Lock", b->gameObject, "UI/LockSmall", {0.38f, 0.35f, -0.02f}, {0.32f, 0.38f}, kMapBoardOrder + 6)
            ->gameObject;
    // The ban mark has the highest order on the button, above the lock at +6 and the price at +5,
    // so it covers them when shown. It starts hidden.
    b->banObj = AddSprite("Ban", b->gameObject, "UI/Ban", {0, 0, -0.03f}, {1, 1}, kMapBoardOrder + 7)->gameObject;
    b->banObj->SetActive(false);
    GameObject* mover = World::Get().CreateObject("Move", b->gameObject);
    mover->AddComponent<ObjMoveOnBoardCannon>();
    b->traMove = mover;
  }
  for (int k = 1; k <= kItems; ++k) {
    // Items go four to a row, starting at x 1.6. Item 6 gives r = 1 and c = 1, so it stands at x
    // 3.0, y 1.2. The first column's left edge at 1.0 leaves the middle of the board free for the
    // map preview, which reaches 0.85.
    const int r = (k - 1) / 4, c = (k - 1) % 4;
    auto* b = AddMapBoardButton<ObjButtonOnBoardItem>("Item" + std::to_string(k), board, "UI/ChoiceButton",
                                                      {1.6f + 1.4f * c, 2.75f - 1.55f * r, 0}, {1.2f, 1.2f},
                                                      kMapBoardOrder + 2);
    b->indexObjToGetData = k;
    b->idSetStateObj = "Item" + std::to_string(k);
    b->lisOnToPlayScript = items;
    b->arr_srToChangColor = {AddSprite("Icon", b->gameObject, "Item/Item" + std::to_string(k), {0, 0.05f, -0.01f},
                                       {0.9f, 0.9f}, kMapBoardOrder + 3)};
    b->textNumberItem = AddText("Number", b->gameObject, {0.32f, -0.38f, 0}, 20, kMapBoardOrder + 5);
    GameObject* mover = World::Get().CreateObject("Move", b->gameObject);
    mover->AddComponent<ObjMoveOnBoardItem>();
    b->traMove = mover;
  }
}

// An effect that shows for a moment each time it is turned on.
GameObject* AddEffect(const std::string& name, GameObject* parent, const std::string& sprite, engine::Vector3 pos,
                      engine::Vector2 size, int order, float seconds) {
  GameObject* o = AddSprite(name, parent, sprite, pos, size, order)->gameObject;
  // With `seconds` at 0 no timer is attached, so the effect stays on until other code turns it
  // off. The two effects that wait for the confirming tap are built that way.
  if (seconds > 0) o->AddComponent<OffAfterShown>()->timeShow = seconds;
  o->SetActive(false);
  return o;
}

// The cannon panel's looks: its face per lock state, the kind's logo, the terrains it hits, the
// hell-fire line and the "coming soon" cover.
void AddCannonLooks(GameObject* panel, DisplayInforCannonOnBoard* info) {
  // The face is the panel's own picture, not a child, so the panel must have been made by
  // AddSprite for this renderer to exist.
  info->srBG = panel->GetComponent<engine::SpriteRenderer>();
  info->arrSprBG = {"UI/PanelInfoLocked", "UI/PanelInfo"};
  info->srLogoCannon =
      AddSprite("Logo", panel, "UI/LogoCannon1", {3.3f, 0.95f, -0.01f}, {0.6f, 0.6f}, kMapBoardOrder + 3);
  // The logos are stored from index 0, so cannon k has entry k - 1, unlike the 1-based
  // `indexObjToGetData` of the choice buttons.
  for (int k = 1; k <= 10; ++k) info->arrSprLogoCannon.push_back("UI/LogoCannon" + std::to_string(k));
  // The sprites come in pairs, the "No" picture first, in the order land, air, sea. Terrain t
  // therefore has its pair at 2t and 2t + 1; for sea, t = 2, these are entries 4 and 5. Reordering
  // the list would show the wrong marks.
  info->arrSprTypeTerrain = {"UI/TerrainLandNo", "UI/TerrainLand",  "UI/TerrainAirNo",
                             "UI/TerrainAir",    "UI/TerrainSeaNo", "UI/TerrainSea"};
  // Four marks in a two by two block, filled left to right and then downwards. The fourth starts
  // with the air picture, the other three with the crossed land one.
  const engine::Vector3 marks[4] = {{3.05f, 0.3f, 0}, {3.5f, 0.3f, 0}, {3.05f, -0.15f, 0}, {3.5f, -0.15f, 0}};
  for (int i = 0; i < 4; ++i)
    info->arrSrTargetTypeterrain.emplace_back(
        AddSprite("Terrain" + std::to_string(i), panel, i == 3 ? "UI/TerrainAir" : "UI/TerrainLandNo",
                  {marks[i].x, marks[i].y, -0.01f}, {0.4f, 0.4f}, kMapBoardOrder + 3));
  info->texXDamage = AddText("HellFire", panel, {1.9f, 1.05f, 0}, 16, kMapBoardOrder + 4);
  // Shares its centre with the cannon's picture and is slightly larger, 1.4 against 1.3, and one
  // order higher, so it covers the picture completely when turned on.
  info->objBgCommingSoon =
      AddSprite("ComingSoon", panel, "UI/Dim", {-3.0f, 0.35f, -0.02f}, {1.4f, 1.4f}, kMapBoardOrder + 4)->gameObject;
  info->objBgCommingSoon->SetActive(false);
}

// The action button's effects: waiting for the confirming tap, paid, and the level badges.
void AddCannonEffects(GameObject* panel, ObjButtonUpCannonChoosed* up) {
  // The effects take their place from the button itself, so moving the button moves them too. This
  // works because the button is a direct child of the panel and both use the same local space.
  const engine::Vector3 button = up->transform().localPosition;
  // The glow lies one order below the button and is larger, 2.8 by 1.1 against 2.4 by 0.8, so it
  // shows as a rim around it: 0.2 on the left and right, 0.15 above and below.
  up->efxBGUPCannon =
      AddEffect("EfxUp", panel, "UI/EfxAwait", {button.x, button.y, -0.01f}, {2.8f, 1.1f}, kMapBoardOrder + 3, 0);
  up->efxBGUnLock = AddEffect("EfxUnlock", panel, "UI/EfxAwaitGold", {button.x, button.y, -0.01f}, {2.8f, 1.1f},
                              kMapBoardOrder + 3, 0);
  up->efxBGUPCannonFinish =
      AddEffect("EfxUpDone", panel, "UI/EfxBurst", {-3.0f, 0.35f, -0.05f}, {2.0f, 2.0f}, kMapBoardOrder + 7, 0.6f);
  up->efxBGUnLockFinish = AddEffect("EfxUnlockDone", panel, "UI/EfxBurstGold", {-3.0f, 0.35f, -0.05f}, {2.0f, 2.0f},
                                    kMapBoardOrder + 7, 0.6f);
  up->objAppearWhenBuy1 = AddEffect("EfxPaid", panel, "UI/EfxSparkle", {button.x, button.y, -0.05f}, {1.6f, 1.6f},
                                    kMapBoardOrder + 7, 0.6f);
  // The two rings hang on the board rather than the panel, because the choice buttons and slots
  // they are named for lie outside the panel. They are built at the board's middle, where neither
  // a button nor a slot stands.
  GameObject* board = panel->transform.Parent();
  up->objAppearWhenBuy2 =
      AddEffect("EfxCannonButton", board, "UI/EfxRing", {0, 0, -0.9f}, {1.5f, 1.5f}, kMapBoardOrder + 10, 0.6f);
  up->objAppearWhenBuy3 =
      AddEffect("EfxCannonSlot", board, "UI/EfxRing", {0, 0, -0.9f}, {1.3f, 1.3f}, kMapBoardOrder + 10, 0.6f);
  // One badge for each level from 0 to 4, so the index in the list is the level. They share one
  // spot over the cannon's picture, one order above the bursts, and stay for 1.5 seconds, longer
  // than the 0.6 of the bursts.
  for (int level = 0; level <= 4; ++level)
    up->arrObjArmorial.emplace_back(AddEffect("Armorial" + std::to_string(level), panel,
                                              "UI/Armorial" + std::to_string(level), {-3.0f, 0.35f, -0.06f},
                                              {1.1f, 1.1f}, kMapBoardOrder + 8, 1.5f));
  up->ClipUnlock2_OK = engine::AudioClips::Get("CannonUnlock");
  up->clipClickUp2_Ok = engine::AudioClips::Get("CannonUpgradeOk");
}

// Builds the left panel. The info component receives the panel's widgets along with the action
// button's label and collider, so it can change the button without searching for it. The panel's
// upper edge, at y 0.5, lies just under the lower row of choice buttons, which ends at 0.6.
void AddCannonPanel(GameObject* board) {
  GameObject* panel =
      AddSprite("PanelCannon", board, "UI/PanelInfo", {-4.4f, -0.95f, 0}, {7.8f, 2.9f}, kMapBoardOrder + 1)->gameObject;
  auto* info = panel->AddComponent<DisplayInforCannonOnBoard>();
  AddCannonLooks(panel, info);
  panel->AddComponent<DisplayLevelCannon>();
  info->srPictureChoosed =
      AddSprite("Picture", panel, "Cannon/Icon1", {-3.0f, 0.35f, -0.01f}, {1.3f, 1.3f}, kMapBoardOrder + 3);
  info->texName = AddText("Name", panel, {-0.6f, 1.05f, 0}, 26, kMapBoardOrder + 4);
  info->arr_srLevel = AddPips(panel, {-3.0f, -0.55f, 0}, kMapBoardOrder + 4);
  // i % 2 picks the column and i / 2 the row, so the stats read left to right and then down. Stat
  // 3 lands at x 1.2, y 0.
  for (int i = 0; i < 4; ++i)
    info->arr_texStat.emplace_back(AddText("Stat" + std::to_string(i), panel,
                                           {-1.2f + 2.4f * (i % 2), 0.45f - 0.45f * (i / 2), 0}, 20,
                                           kMapBoardOrder + 4));
  info->texMoneyToBuy = AddText("Price", panel, {-3.0f, -0.95f, 0}, 20, kMapBoardOrder + 4);
  auto* up = AddMapBoardButton<ObjButtonUpCannonChoosed>("BtnUpCannon", panel, "UI/BtnUp", {0.3f, -0.8f, -0.02f},
                                                         {2.4f, 0.8f}, kMapBoardOrder + 4);
  up->arrSprBtn = {"UI/BtnUp", "UI/BtnUpConfirm"};
  info->texAction = AddText("Text", up->gameObject, {0, 0.03f, 0}, 22, kMapBoardOrder + 6);
  info->boxAction = up->GetComponent<engine::BoxCollider2D>();
  auto* no = AddMapBoardButton<ObjBtnNoNotShowInfoUp>("BtnNo", panel, "UI/BtnNo", {2.6f, -0.8f, -0.02f}, {1.4f, 0.8f},
                                                      kMapBoardOrder + 4);
  no->texNo = AddText("Text", no->gameObject, {0, 0.03f, 0}, 22, kMapBoardOrder + 6);
  // Comes after the action button is built, because the effects read its position and are stored
  // in it.
  AddCannonEffects(panel, up);
}

// The buy button's effects and the copies of the bought item that fly to where it went.
void AddItemEffects(GameObject* panel, ObjButtonBuyItemChoosed* buy) {
  const engine::Vector3 button = buy->transform().localPosition;
  buy->objAppearWhenBuy1 = AddEffect("EfxPaid", panel, "UI/EfxSparkle", {button.x, button.y, -0.05f}, {1.6f, 1.6f},
                                     kMapBoardOrder + 7, 0.6f);
  GameObject* board = panel->transform.Parent();
  buy->objAppearWhenBuy2 =
      AddEffect("EfxItemButton", board, "UI/EfxRing", {0, 0, -0.9f}, {1.5f, 1.5f}, kMapBoardOrder + 10, 0.6f);
  buy->objAppearWhenBuy3 =
      AddEffect("EfxItemSlot", board, "UI/EfxRing", {0, 0, -0.9f}, {1.3f, 1.3f}, kMapBoardOrder + 10, 0.6f);
  // The flight target starts out as the item button's ring, which the line above has just created,
  // so this must stay after it.
  buy->traTargetMove = buy->objAppearWhenBuy2;
  // Three copies start over the item's picture, hidden. Their order of +11 lets them pass above
  // the rings at +10. The list keeps the slide components, so the copy itself is reached through
  // the component's game object.
  for (int i = 0; i < 3; ++i) {
    GameObject* copy = AddSprite("FlyItem" + std::to_string(i), panel, "Item/Item1", {-3.0f, 0.3f, -0.9f}, {0.8f, 0.8f},
                                 kMapBoardOrder + 11)
                           ->gameObject;
    auto* slide = copy->AddComponent<MoveObjToPos>();
    slide->speedMove = 0.15f;
    slide->epsilon = 0.05f;
    copy->SetActive(false);
    buy->arrMoveScript.emplace_back(slide);
  }
  buy->clipBuyItemOk = engine::AudioClips::Get("ItemBuyOk");
}

// Builds the right panel, the mirror of the cannon one, and returns it because AddItemsCover needs
// it as `parentInfo`.
GameObject* AddItemPanel(GameObject* board) {
  GameObject* panel =
      AddSprite("PanelItem", board, "UI/PanelInfo", {4.4f, -0.95f, 0}, {7.8f, 2.9f}, kMapBoardOrder + 1)->gameObject;
  auto* info = panel->AddComponent<DisplayInforItemOnBoard>();
  info->srPicture = AddSprite("Picture", panel, "Item/Item1", {-3.0f, 0.3f, -0.01f}, {1.2f, 1.2f}, kMapBoardOrder + 3);
  info->texName = AddText("Name", panel, {-0.6f, 1.05f, 0}, 26, kMapBoardOrder + 4);
  info->texDamage = AddText("Damage", panel, {-1.2f, 0.45f, 0}, 20, kMapBoardOrder + 4);
  info->texRanger = AddText("Ranger", panel, {1.2f, 0.45f, 0}, 20, kMapBoardOrder + 4);
  info->texNumberItem = AddText("Own", panel, {-1.2f, 0, 0}, 20, kMapBoardOrder + 4);
  info->texNote = AddText("Note", panel, {2.05f, 0, 0}, 14, kMapBoardOrder + 4);
  auto* buy = AddMapBoardButton<ObjButtonBuyItemChoosed>("BtnBuyItem", panel, "UI/BtnBuy", {0.3f, -0.8f, -0.02f},
                                                         {2.4f, 0.8f}, kMapBoardOrder + 4);
  buy->arrSprBtn = {"UI/BtnBuy", "UI/BtnBuyConfirm"};
  info->texBuy = AddText("Text", buy->gameObject, {0, 0.03f, 0}, 22, kMapBoardOrder + 6);
  info->boxBuy = buy->GetComponent<engine::BoxCollider2D>();
  AddItemEffects(panel, buy);
  return panel;
}

// The cover over the items half when no item may be brought: it takes the taps on the item
// buttons and panel, and a dim one over the item slots.
void AddItemsCover(GameObject* board, ListOnToPlay* items, GameObject* itemPanel) {
  // The component sits on the board and not on either cover, so switching the covers off does not
  // switch it off with them.
  auto* cover = board->AddComponent<ItemForPlayHacked>();
  cover->parentInfo = itemPanel;
  // Collects the colliders of the item slots, skipping any reference that is empty. The row must
  // already be filled when this runs, otherwise the list stays empty.
  for (auto& slot : items->arr_TraCannonToPlay)
    if (GameObject* o = slot.Get()) cover->listItemToPlay.emplace_back(o->GetComponent<engine::BoxCollider2D>());
  // The cover spans x 0.3 to 8.5 and y -2.15 to 3.85. Its lower edge just reaches the bottom of
  // the buy button, and its upper edge stops where the close button begins, so the board can still
  // be closed. Resizing it has to respect both limits.
  GameObject* hacked =
      AddSprite("ItemsHacked", board, "UI/ItemsHacked", {4.4f, 0.85f, -1.0f}, {8.2f, 6.0f}, kMapBoardOrder + 12)
          ->gameObject;
  hacked->AddComponent<engine::BoxCollider2D>()->size = {8.2f, 6.0f};
  // The text is a child of the cover, so it appears and disappears with it, and its order is one
  // higher so that it is drawn on top. RunTex is given the renderer that it types into.
  GameObject* talk = World::Get().CreateObject("TextHackerTalk", hacked);
  talk->transform.localPosition = {0, -1.9f, -0.01f};
  auto* text = talk->AddComponent<engine::TextRenderer>();
  text->fontSize = 30;
  text->sortingOrder = kMapBoardOrder + 13;
  auto* typing = talk->AddComponent<RunTex>();
  typing->tex = text;
  cover->hackedObject = hacked;
  cover->textHackerTalk = typing;
  // Reaches from x -1.7 to 5.7, which takes in all six item slots (-1.55 to 5.55) and leaves the
  // cannon slots, ending at -2.25, open to taps.
  GameObject* slots =
      AddSprite("CoverItemToPlay", board, "UI/Dim", {2.0f, -3.2f, -1.0f}, {7.4f, 1.3f}, kMapBoardOrder + 12)
          ->gameObject;
  slots->AddComponent<engine::BoxCollider2D>()->size = {7.4f, 1.3f};
  cover->objCoverItemToPlay = slots;
  hacked->SetActive(false);
  slots->SetActive(false);
}

// Fills one ShowInfoMap with widgets from two places. The tip, gift name, exp and Quarn hang on
// the holder, a strip along the board's bottom edge, while the name, badge, preview and gift items
// hang directly on the board and use its coordinates.
void AddMapInfo(GameObject* board) {
  GameObject* holder = World::Get().CreateObject("ShowInfoMap", board);
  holder->transform.localPosition = {0, -4.15f, 0};
  auto* info = holder->AddComponent<ShowInfoMap>();
  // The map's name in the middle of the board's ribbon, its difficulty badge beside it.
  info->tex_NameMap = AddText("NameMap", board, {0, 4.02f, -0.01f}, 34, kMapBoardOrder + 4);
  info->srLevelMap =
      AddSprite("LevelMap", board, "UI/LevelMap1", {2.2f, 4.02f, -0.01f}, {0.6f, 0.6f}, kMapBoardOrder + 4);
  info->arr_SprLevelMap = {"UI/LevelMap1", "UI/LevelMap2", "UI/LevelMap3"};
  info->srPreview =
      AddSprite("MapPreview", board, "Map/MapNormal1", {0, 2.2f, -0.01f}, {1.7f, 0.96f}, kMapBoardOrder + 3);
  // The mask has the preview's exact place, size and order and differs only in depth, so a change
  // to one has to be made to the other.
  info->blackMask =
      AddSprite("BlackMask", board, "UI/Dim", {0, 2.2f, -0.02f}, {1.7f, 0.96f}, kMapBoardOrder + 3)->gameObject;
  info->texTip = AddText("Tip", holder, {-3.6f, 0, 0}, 18, kMapBoardOrder + 4);
  info->texNameGift = AddText("Gift", holder, {2.5f, 0.05f, 0}, 16, kMapBoardOrder + 4);
  AddSprite("IconExp", holder, "UI/IconExp", {4.7f, 0.05f, -0.01f}, {0.4f, 0.4f}, kMapBoardOrder + 4);
  info->texExp = AddText("Exp", holder, {5.3f, 0.05f, 0}, 18, kMapBoardOrder + 4);
  AddSprite("IconQuarn", holder, "UI/IconQuarn", {6.1f, 0.05f, -0.01f}, {0.35f, 0.35f}, kMapBoardOrder + 4);
  info->texQuarn = AddText("Quarn", holder, {6.7f, 0.05f, 0}, 18, kMapBoardOrder + 4);
  GameObject* row = World::Get().CreateObject("GiftItems", board);
  // The 5-star gift's items, under the map's preview.
  row->transform.localPosition = {0, 1.3f, -0.01f};
  auto* gifts = row->AddComponent<UIShowItemCard>();
  SetItemRowEnds(*gifts, 1.5f, 0.3f);
  gifts->sizeIcon = 0.5f;
  gifts->sortingOrder = kMapBoardOrder + 5;
  info->uiShowItem = gifts;
}

}  // namespace

// Assembles the board from the parts above. The order matters: the slot rows come before the
// choice buttons and the items cover, which keep pointers into them. The holder stays in place
// while the board beneath it moves, so the controlling components sit on the holder.
void BuildPreBattleBoard(GameObject* camera) {
  auto& w = World::Get();
  GameObject* holder = w.CreateObject("UISelectBeginPlay");
  auto* control = holder->AddComponent<Sub_UISelectBeginPlay>();
  // The tap dispatcher works through this camera, so `camera` must already carry its Camera
  // component when the board is built.
  holder->AddComponent<CheckClick>()->cameraCheck = camera->GetComponent<engine::Camera>();
  // The dim backdrop is far larger than the board and lies one order below it, so it darkens the
  // map screen and not the board. It starts hidden.
  GameObject* bg = AddSprite("BG", holder, "UI/Dim", {0, 0, -1.5f}, {100, 60}, kMapBoardOrder - 1)->gameObject;
  bg->SetActive(false);
  // The board rests below the view and slides up to the middle.
  GameObject* board =
      AddSprite("UISelect", holder, "UI/BoardSelect", {0, -11, -2}, {17, 9.6f}, kMapBoardOrder)->gameObject;
  // The board has a collider of its full size, so a tap between its buttons still meets the board.
  board->AddComponent<engine::BoxCollider2D>()->size = {17, 9.6f};
  auto* slide = board->AddComponent<MoveObjToPos>();
  // Only y differs from the starting place, -11 against -0.1, so the slide is straight up. The
  // depth must stay at -2 in both, or the board would also move in depth.
  slide->posTarget = {0, -0.1f, -2};
  control->objUISelect = board;
  control->objBG = bg;
  control->lisMoveObjToPosScript = {slide};
  // The two headers stand beside the ribbon (3.6 either side of the middle), clear of its ends.
  control->texNameBoardCannon = AddText("NameCannon", board, {-5.2f, 3.75f, 0}, 26, kMapBoardOrder + 4);
  control->texNameBoardItem = AddText("NameItem", board, {5.2f, 3.75f, 0}, 26, kMapBoardOrder + 4);
  // At a width of 2.6 a header centred on 5.2 reaches in to 3.9, which keeps it clear of the
  // ribbon's end at 3.6 whatever the length of the text.
  FitToWidth(control->texNameBoardCannon.Get(), 2.6f);
  FitToWidth(control->texNameBoardItem.Get(), 2.6f);
  // Play first: it stores "not from Play" before the slots read that flag.
  auto* play = AddMapBoardButton<BtnPlay>("BtnPlay", board, "UI/BtnPlayDimmed", {6.9f, -3.3f, -0.02f}, {2.6f, 1.0f},
                                          kMapBoardOrder + 4);
  play->arrSprPlay = {"UI/BtnPlay", "UI/BtnPlayDimmed"};
  // "EfxTarget" is looked up once, here, so it must have been created before this function is
  // called for the button to be linked to it.
  AddMapBoardButton<BtnOffUISelect>("BtnOffUISelect", board, "UI/BtnClose", {7.95f, 4.25f, -0.02f}, {0.8f, 0.8f},
                                    kMapBoardOrder + 4)
      ->aniEfxTargetMap = World::Get().Find("EfxTarget", true);
  // The borders are children of the board so that they slide with it, while the component that
  // handles them is on the holder. At 1.3 they are a little larger than a choice button at 1.2, so
  // they frame it. Both start hidden.
  auto* borders = holder->AddComponent<BodeBtnSelectBegin>();
  borders->tra_BorderCannon =
      AddSprite("BorderCannon", board, "UI/BorderSelect", {0, 0, -0.05f}, {1.3f, 1.3f}, kMapBoardOrder + 8)->gameObject;
  borders->tra_BorderItem =
      AddSprite("BorderItem", board, "UI/BorderSelect", {0, 0, -0.05f}, {1.3f, 1.3f}, kMapBoardOrder + 8)->gameObject;
  borders->tra_BorderCannon->SetActive(false);
  borders->tra_BorderItem->SetActive(false);
  ListOnToPlay* cannons =
      AddSlotRow<ObjButtonOnToPlayCannon>(board, "ListCannon", kCannonSlots, -7.6f, -3.2f, "UI/SlotCannon");
  ListOnToPlay* items = AddSlotRow<ObjButtonOnToPlayItem>(board, "ListItem", kItemSlots, -1.0f, -3.2f, "UI/SlotItem");
  AddChoiceButtons(board, cannons, items);
  AddCannonPanel(board);
  // The inner call runs first, so the item panel exists before the cover that refers to it.
  AddItemsCover(board, items, AddItemPanel(board));
  AddMapInfo(board);
}

}  // namespace scenes
