// The shop of the map screen: its menu button with the badge, the board with three tabs (Quarn
// packs, exp, items), their rows, the Quarn tab's blink and the close button. The board rests below
// the view and slides up.
#include "app/motion/move_obj_to_pos.h"
#include "app/ui/event_button.h"
#include "engine/audio.h"
#include "engine/render.h"
#include "engine/world.h"
#include "scenes/choose_map.h"
#include "scenes/common_objects.h"
#include "scenes/map_boards.h"
#include "screens/sub_shop.h"
#include "text/tex.h"
#include "text/text_in_obj.h"

using engine::GameObject;

namespace scenes::map_boards {

namespace {

using choose_map::AddSprite;
using choose_map::AddText;

constexpr int kShopOrder = 70;
// Buttons given this gate react only while the shop is the top popup.
constexpr TypePobup kShopGate = TypePobup::Shop;

struct Pack {
  int quarn;
  bool removeAds;
};
// The price is in Quarn: the first row gives 100 exp for 150. Larger rows cost less per point,
// falling from 1.5 to 1.2 to 1.
struct ExpRow {
  int exp, price;
};

// The packs a player may take and the exp on sale, cheapest first.
constexpr Pack kPacks[] = {{500, false}, {1500, false}, {5000, true}};
// Each entry becomes a column, left to right, 3.8 apart. Three fit: a fourth would be centred at x
// 7.6, past the board's edge at 6.2.
constexpr ExpRow kExpRows[] = {{100, 150}, {500, 600}, {2000, 2000}};

// The index goes only into the object's name. The position is relative to the tab, and callers
// work out their own grid.
GameObject* AddCard(GameObject* tab, int i, float x, float y, engine::Vector2 size, const std::string& sprite) {
  return AddSprite("Row" + std::to_string(i), tab, sprite, {x, y, -0.01f}, size, kShopOrder + 2)->gameObject;
}

// The row's buy button, bound to the row's action.
TextInObj* AddRowButton(GameObject* card, engine::Component* row, float y) {
  GameObject* b =
      AddBoardButton("BtnBuy", card, "UI/BtnShopBuy", {0, y, -0.02f}, {2.2f, 0.7f}, kShopOrder + 4, kShopGate);
  // The row itself is the target, so one handler name serves both tabs that use this button, and a
  // purchase acts on the values stored in its own row.
  b->GetComponent<Event_Button>()->myEvent = {{row, "WhenClickBuyThis", {}}};
  AddSprite("IconQuarn", b, "UI/IconQuarn", {-0.7f, 0.04f, -0.01f}, {0.36f, 0.36f}, kShopOrder + 5);
  return AddText("Label", b, {0.2f, 0.04f, 0}, 24, kShopOrder + 6);
}

void AddQuarnTab(GameObject* tab, Shop::UI_BoardControl* control) {
  int i = 0;
  for (const Pack& p : kPacks) {
    GameObject* card = AddCard(tab, i, -3.8f + 3.8f * static_cast<float>(i), 0, {3.3f, 4.0f}, "UI/RowShop");
    auto* row = card->AddComponent<Shop::UI_ObjQuarnToBuy>();
    row->quarnReceive = p.quarn;
    row->isAddRemoveAds = p.removeAds;
    AddSprite("Gem", card, "UI/IconQuarn", {0, 0.75f, -0.01f}, {1.3f, 1.3f}, kShopOrder + 3);
    row->texQuarnReceive = AddText("Amount", card, {0, -0.35f, 0}, 34, kShopOrder + 4, std::to_string(p.quarn));
    TextInObj* label = AddRowButton(card, row, -1.35f);
    label->SetTexGizmos(Tex::GET());
    control->lisUIQuarnScript.emplace_back(row);
    ++i;
  }
}

void AddExpTab(GameObject* tab, Shop::UI_BoardControl* control) {
  int i = 0;
  for (const ExpRow& e : kExpRows) {
    GameObject* card = AddCard(tab, i, -3.8f + 3.8f * static_cast<float>(i), 0, {3.3f, 4.0f}, "UI/RowShop");
    auto* row = card->AddComponent<Shop::UI_ObjExpToBuy>();
    row->expReceive = e.exp;
    row->quarnNeedToBuyThis = e.price;
    AddSprite("Exp", card, "UI/IconExp", {0, 0.75f, -0.01f}, {1.3f, 1.3f}, kShopOrder + 3);
    row->texExpReceive = AddText("Amount", card, {0, -0.35f, 0}, 34, kShopOrder + 4);
    row->texPrice = AddRowButton(card, row, -1.35f);
    control->lisUIExpScript.emplace_back(row);
    ++i;
  }
}

// Lays out eight items in two rows of four. The counter k is at once the item id, the sprite
// number and the card's number, so it starts at 1 and the position is worked out from k - 1.
void AddItemTab(GameObject* tab, Shop::UI_BoardControl* control) {
  for (int k = 1; k <= 8; ++k) {
    // For k = 6 this gives column 1 and row 1, so the card is centred at x -1.45, y -1.28. A ninth
    // item would open a third row at y -3.83, below the board's edge.
    const int c = (k - 1) % 4, r = (k - 1) / 4;
    GameObject* card = AddCard(tab, k, -4.35f + 2.9f * static_cast<float>(c), 1.27f - 2.55f * static_cast<float>(r),
                               {2.8f, 2.45f}, "UI/RowShopItem");
    auto* row = card->AddComponent<Shop::UI_ObjItemToBuy>();
    row->idItemReceive = k;
    AddSprite("Icon", card, "Item/Item" + std::to_string(k), {-0.8f, 0.45f, -0.01f}, {0.8f, 0.8f}, kShopOrder + 3);
    row->texName = AddText("Name", card, {0, 0.96f, 0}, 19, kShopOrder + 4);
    row->texNumberItem = AddText("Own", card, {0.5f, 0.6f, 0}, 17, kShopOrder + 4);
    row->texDamage = AddText("Damage", card, {0.5f, 0.3f, 0}, 17, kShopOrder + 4);
    // Right of the icon, within the card: long figures shrink rather than run past its edge.
    for (TextInObj* t : {row->texNumberItem.Get(), row->texDamage.Get()}) FitToWidth(t, 1.7f);
    row->texRanger = AddText("Ranger", card, {0, -0.12f, 0}, 17, kShopOrder + 4);
    // Built here rather than through AddRowButton, as the smaller card takes a lower button, a
    // smaller icon and smaller print. Changes to that function do not reach this tab.
    GameObject* b =
        AddBoardButton("BtnBuy", card, "UI/BtnShopBuy", {0, -0.7f, -0.02f}, {2.2f, 0.62f}, kShopOrder + 4, kShopGate);
    b->GetComponent<Event_Button>()->myEvent = {{row, "WhenClickBuyThis", {}}};
    AddSprite("IconQuarn", b, "UI/IconQuarn", {-0.7f, 0.04f, -0.01f}, {0.32f, 0.32f}, kShopOrder + 5);
    row->texPrice = AddText("Label", b, {0.2f, 0.04f, 0}, 22, kShopOrder + 6);
    control->lisUIItemScript.emplace_back(row);
  }
}

}  // namespace

// Puts the shop, its tab control and the notice on one holder and joins them through pointers. The
// board and the badge are separate objects, so hiding either leaves these components in place.
void BuildShop(GameObject* menu) {
  GameObject* holder = engine::World::Get().CreateObject("Sub_Shop");
  auto* shop = holder->AddComponent<Sub_Shop>();
  auto* control = holder->AddComponent<Shop::UI_BoardControl>();
  auto* notice = holder->AddComponent<Shop::Notice_Shop>();
  shop->uiShopControlScript = control;
  shop->noticeShopScript = notice;
  // Rests at y -12: a height of 7.8 puts its upper edge at -8.1, below the view, until the slide
  // takes it to -0.2.
  GameObject* board = AddBoardFace("BoardShop", holder, "UI/BoardShop", {0, -12, -4}, {12.4f, 7.8f}, kShopOrder);
  auto* slide = board->AddComponent<MoveObjToPos>();
  slide->posTarget = {0, -0.2f, -4};
  shop->moveShopScript = slide;
  shop->objBoard = board;
  AddText("Title", board, {0, 3.03f, 0}, 36, kShopOrder + 4, Tex::Shop());  // in the middle of the ribbon
  GameObject* close = AddBoardButton("BtnCloseShop", board, "UI/BtnClose", {5.75f, 3.45f, -0.05f}, {0.8f, 0.8f},
                                     kShopOrder + 4, kShopGate);
  close->GetComponent<Event_Button>()->myEvent = {{shop, "OffShop", {}}};
  control->arrSprChoose = {"UI/TabIdle", "UI/TabChoosed"};
  control->clipBuyOk = engine::AudioClips::Get("ShopBuyOk");
  // The number t ties a tab together: it is the argument of OnBoard and the place of the button's
  // sprite and of the tab's content in their lists. Both lists must therefore grow in the same
  // pass.
  for (int t = 0; t < 3; ++t) {
    GameObject* tabButton =
        AddBoardButton("Tab" + std::to_string(t), board, "UI/TabIdle",
                       {-3.2f + 3.2f * static_cast<float>(t), 2.3f, -0.02f}, {2.6f, 0.8f}, kShopOrder + 2, kShopGate);
    tabButton->GetComponent<Event_Button>()->myEvent = {{control, "OnBoard", t}};
    control->arrSrBtnBoard.emplace_back(tabButton->GetComponent<engine::SpriteRenderer>());
    TextInObj* caption = AddText("Caption", tabButton, {0, 0.04f, 0}, 24, kShopOrder + 3);
    (t == 0 ? control->texNameTabQuarn : t == 1 ? control->texNameTabExp : control->texNameTabItem) = caption;
    GameObject* tab = engine::World::Get().CreateObject("TabBoard" + std::to_string(t), board);
    tab->transform.localPosition = {0, -0.95f, 0};
    control->arrObjBoard.emplace_back(tab);
    if (t == 0) AddQuarnTab(tab, control);
    if (t == 1) AddExpTab(tab, control);
    if (t == 2) AddItemTab(tab, control);
  }
  // Sits exactly on tab 0, the Quarn tab, and stands out 0.15 at the sides and 0.1 above and
  // below. Moving that tab means moving this frame too.
  GameObject* blink =
      AddSprite("EfxTabQuarn", board, "UI/FrameChoosed", {-3.2f, 2.3f, -0.1f}, {2.9f, 1.0f}, kShopOrder + 5)
          ->gameObject;
  blink->SetActive(false);
  control->efxTabQuarn = blink;
  GameObject* open = AddMenuEntry("BtnShop", menu, "UI/MenuShop", {-8.0f, 2.55f, 0}, Tex::Shop());
  open->GetComponent<Event_Button>()->myEvent = {{shop, "AppearShop", 0}};
  shop->evenButton = open->GetComponent<Event_Button>();
  // Hangs on the menu button, not on the board, so it can show while the shop is closed. It starts
  // hidden and is handed to the notice component.
  GameObject* badge = AddSprite("Notice", open, "UI/Badge", {0.4f, 0.4f, -0.02f}, {0.36f, 0.36f}, 22)->gameObject;
  badge->SetActive(false);
  notice->arrObjNotice = {badge};
}

}  // namespace scenes::map_boards
