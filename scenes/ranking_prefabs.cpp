// The ranking panel: the player's card on the left (avatar, name, name field, social button, own
// place), the tabs, column titles and the clipped, scrolled player list on the right, the search
// field below it, and the menu button that opens the panel.
#include "scenes/ranking_prefabs.h"

#include "app/motion/move_obj_to_pos.h"
#include "app/ui/event_button.h"
#include "app/ui/scroll_view.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/world.h"
#include "rewards/board_ranking.h"
#include "rewards/board_ranking_list.h"
#include "rewards/board_ranking_player.h"
#include "rewards/ranking_field.h"
#include "rewards/sub_rank.h"
#include "scenes/choose_map.h"
#include "scenes/common_objects.h"
#include "scenes/prefab_parts.h"
#include "text/tex.h"
#include "text/text_in_obj.h"

using engine::GameObject;
using engine::World;

namespace scenes {
namespace {

using namespace choose_map;

// Builds the whole ranking panel in code and wires its components together. BuildRankingBoard
// makes an active holder carrying Sub_Rank and, under it, a board that stays hidden until opened;
// the helper functions then fill the board. The list is built first because the player card, the
// tab control and the search all keep a pointer to it. Taps reach the components through
// Event_Button entries that name the target's method as a string, while the two text fields call
// back through lambdas. Rows are not made here, only registered as a prefab.
constexpr int kRankingOrder = 62;
// The panel's buttons and fields are gated on this popup type, and the list's scroll condition
// compares against it too, so taps and scrolling stop together when another popup is on top.
constexpr TypePobup kRankingGate = TypePobup::BoardRank;
constexpr float kListX = 1.9f;
constexpr float kListY = -0.5f;
constexpr float kRankingListWidth = 8.6f;
constexpr float kRankingListHeight = 3.9f;
// 8.6 - 0.3 = 8.3, which leaves 0.15 free on either side of a row centred in the list. AddTabs
// uses the same 0.15 to find the row's left edge.
constexpr float kRowWidth = kRankingListWidth - 0.3f;

// Makes a tap target gated on the ranking popup and binds one call to it. The method is passed as
// text, so the compiler does not notice when a method of the target is renamed. A null target
// leaves myEvent as AddTapTarget made it.
GameObject* AddRankingButton(const std::string& name, GameObject* parent, const std::string& sprite,
                             engine::Vector3 pos, engine::Vector2 size, engine::Component* target,
                             const std::string& method, int order) {
  GameObject* b = AddTapTarget(name, parent, sprite, pos, size, order, {kRankingGate});
  if (target) b->GetComponent<Event_Button>()->myEvent = {{target, method, {}}};
  return b;
}

// Labels made without text are filled in later by the component that receives the pointer; the
// width is applied here in either case.
TextInObj* AddRankingLabel(const std::string& name, GameObject* parent, engine::Vector3 pos, int size, int order,
                           float width, const std::string& text = "") {
  TextInObj* t = AddText(name, parent, pos, size, order, text);
  FitToWidth(t, width);
  return t;
}

// Prefab builder for one player row, registered in BuildRankingBoard. The column positions are
// local to the row's centre and are set apart from the titles in AddTabs, so moving a column means
// changing both places.
GameObject* BuildUserRow(GameObject* parent) {
  GameObject* row = World::Get().CreateObject("RankUserRow", parent);
  auto* user = row->AddComponent<Rank_ShowUser>();
  auto* back = row->AddComponent<engine::SpriteRenderer>();
  back->sprite = "UI/RankUserRow";
  back->size = {kRowWidth, 0.55f};
  back->sortingOrder = kRankingOrder + 2;
  user->texIndex = AddRankingLabel("Index", row, {-3.8f, 0, 0}, 22, kRankingOrder + 4, 0.7f);
  user->texName = AddRankingLabel("Name", row, {-1.9f, 0, 0}, 22, kRankingOrder + 4, 2.8f);
  user->texScore = AddRankingLabel("Score", row, {0.5f, 0, 0}, 22, kRankingOrder + 4, 1.0f);
  AddSprite("IconQuarn", row, "UI/IconQuarn", {1.45f, 0, -0.01f}, {0.34f, 0.34f}, kRankingOrder + 4);
  user->texQuarn = AddRankingLabel("Quarn", row, {2.2f, 0, 0}, 20, kRankingOrder + 4, 1.1f);
  // The target is this row's own Rank_ShowUser, so a tap acts on the player shown in that row and
  // no index has to be passed.
  GameObject* follow = AddRankingButton("BtnFollow", row, "UI/RankFollow", {3.55f, 0, -0.02f}, {0.46f, 0.46f}, user,
                                        "ChooseFlow", kRankingOrder + 4);
  // The mark is a child of the follow button and one order above it, so it covers the button's
  // picture when shown. It starts hidden.
  user->objSprV =
      AddSprite("SprV", follow, "UI/RankFollowOn", {0, 0, -0.01f}, {0.4f, 0.4f}, kRankingOrder + 5)->gameObject;
  user->objSprV->SetActive(false);
  // Called last, when the row's pictures and labels are all in place, to tie them to the mask that
  // AddList puts on the list window.
  ClipToWindow(row);
  return row;
}

// Makes a text field out of a tap target: a tap calls Select on the RankInputField that sits on
// the same object. The typed text and the placeholder share one position and are two separate
// labels. Both get 0.3 less than the field's width, so the 3.4 wide name field gives its text 3.1.
RankInputField* AddField(const std::string& name, GameObject* parent, const std::string& sprite, engine::Vector3 pos,
                         float width, const std::string& placeholder) {
  GameObject* f = AddTapTarget(name, parent, sprite, pos, {width, 0.6f}, kRankingOrder + 3, {kRankingGate});
  auto* field = f->AddComponent<RankInputField>();
  f->GetComponent<Event_Button>()->myEvent = {{field, "Select", {}}};
  field->textComponent = AddRankingLabel("Text", f, {0, 0.02f, -0.01f}, 22, kRankingOrder + 4, width - 0.3f);
  field->placeholder =
      AddRankingLabel("Placeholder", f, {0, 0.02f, -0.01f}, 22, kRankingOrder + 4, width - 0.3f, placeholder);
  // Dark ink on the light field; the placeholder fainter.
  field->textComponent->textThis->color = {0.12f, 0.1f, 0.18f, 1};
  field->placeholder->textThis->color = {0.45f, 0.42f, 0.5f, 1};
  return field;
}

// The left column: the player's own card.
void AddPlayerCard(GameObject* board, Sub_Rank* rank, Rank_ShowLisUser* list) {
  // AddSearch later fetches this component from the board and uses it without a null check, so the
  // card has to be built before the search field.
  auto* captions = board->AddComponent<Rank_TexCanvas>();
  auto* info = board->AddComponent<SetInforPlayer>();
  info->rankShowLisUserScript = list;
  GameObject* avatar = AddRankingButton("BtnAvatarRank", board, "UI/HeroButton", {-4.55f, 2.0f, -0.02f}, {1.3f, 1.3f},
                                        info, "SetSpirtePlayer", kRankingOrder + 2);
  info->srIconPlayer = AddSprite("Icon", avatar, "", {0, 0, -0.01f}, {1.05f, 1.05f}, kRankingOrder + 3);
  info->texName = AddRankingLabel("TexNamePlayer", board, {-4.55f, 1.05f, 0}, 28, kRankingOrder + 3, 3.4f);
  captions->texYourName = AddRankingLabel("TexYourName", board, {-4.55f, 0.4f, 0}, 20, kRankingOrder + 3, 3.4f);
  RankInputField* name = AddField("InputNamePlayer", board, "UI/RankField", {-4.55f, -0.2f, -0.02f}, 3.4f, "");
  info->inputNamePlayer = name;
  // The callback keeps a Ref and asks it for the component on each call, so a change that arrives
  // when Get returns null is dropped instead of reaching a dead pointer.
  engine::Ref<SetInforPlayer> self(info);
  name->onValueChanged = [self](const std::string& t) {
    if (auto* s = self.Get()) s->NamePlayer(t);
  };
  // InfoPlayer sits on a plain parent object, with the visible button and the profile lines as
  // separate children. The profile can therefore be hidden or shown without touching the button.
  GameObject* social = World::Get().CreateObject("InfoPlayer", board);
  social->transform.localPosition = {-4.55f, -1.35f, -0.02f};
  auto* button = social->AddComponent<InfoPlayer>();
  GameObject* face = AddRankingButton("BtnSocial", social, "UI/RankSocialOut", {0, 0, 0}, {3.3f, 0.75f}, button,
                                      "ChooseThis", kRankingOrder + 3);
  button->srBtn = face->GetComponent<engine::SpriteRenderer>();
  // Entry 0 is the picture the button was just created with, so the array and the first look
  // agree.
  button->arrSpr[0] = "UI/RankSocialOut";
  button->arrSpr[1] = "UI/RankSocialIn";
  button->texNameBtn = AddRankingLabel("Label", face, {0.35f, 0.03f, -0.01f}, 20, kRankingOrder + 4, 2.3f);
  GameObject* profile = World::Get().CreateObject("ShowInfoPlayer", social);
  auto* show = profile->AddComponent<ShowInfoPlayer>();
  show->texName = AddRankingLabel("Name", profile, {0, -0.65f, 0}, 20, kRankingOrder + 4, 3.2f);
  show->texNamePosAll = AddRankingLabel("PosAll", profile, {-0.6f, -1.05f, 0}, 18, kRankingOrder + 4, 1.9f);
  show->texMyPosAll = AddRankingLabel("MyPosAll", profile, {1.1f, -1.05f, 0}, 18, kRankingOrder + 4, 0.9f);
  // Hidden from the start; InfoPlayer receives the ShowInfoPlayer pointer and Sub_Rank receives
  // InfoPlayer, which gives both a way to reach the profile later.
  profile->SetActive(false);
  button->showInforPlayerScript = show;
  rank->infoPlayer = button;
  // Starts with dashes in place of a number. The label stands in the card's column but belongs to
  // the list component, which is why AddPlayerCard needs the list.
  list->texYourPos =
      AddRankingLabel("TexYourPos", board, {-4.55f, -2.55f, 0}, 22, kRankingOrder + 3, 3.4f, Tex::YourPos() + ": --");
}

// The tabs above the list, the column titles, the clipped list and the search field below it.
void AddTabs(GameObject* board, Contro_Rank* control) {
  // The two arrays run in parallel: entry i gives the handler and the object name of the same tab.
  // Reordering one without the other would bind a tab to the wrong ranking.
  const char* methods[] = {"ShowRankDaily", "ShowRankFriend", "ShowRankAll", "ShowRankRick"};
  const char* names[] = {"TabDaily", "TabFollow", "TabAll", "TabRich"};
  // Along the top of the list's panel drawn on the board (-2.4 to 6.5), the last clear of its edge.
  for (int i = 0; i < 4; ++i) {
    // Centres fall at -1.23, 0.97, 3.17 and 5.37. With a width of 2.1 the tabs stand 0.1 apart,
    // and the last one ends at 5.37 + 1.05 = 6.42, just inside the panel's 6.5.
    GameObject* t =
        AddRankingButton(names[i], board, "UI/RankTab", {-1.23f + 2.2f * static_cast<float>(i), 2.45f, -0.02f},
                         {2.1f, 0.62f}, control, methods[i], kRankingOrder + 2);
    auto* tab = t->AddComponent<OnOffTabRank>();
    tab->srBtn = t->GetComponent<engine::SpriteRenderer>();
    tab->texNameThis = AddRankingLabel("Label", t, {0, 0.02f, -0.01f}, 20, kRankingOrder + 3, 1.8f);
    // Only the first tab, the daily one, is marked as chosen. Its ranking is not requested here,
    // since the loop calls none of the handlers.
    tab->SetChosen(i == 0);
    // Tabs are stored in the same order as the methods array, so index 0 is daily and index 3 is
    // the last tab.
    control->lisObjBtnTab.emplace_back(tab);
  }
  // The left edge of a centred row in board coordinates: 1.9 - 4.3 + 0.15 = -2.25. The titles are
  // offsets from it, so TitleStt lands at -1.75, and they follow when the list is moved or
  // resized.
  const float x = kListX - kRankingListWidth / 2 + 0.15f;
  control->texStt = AddRankingLabel("TitleStt", board, {x + 0.5f, 1.75f, 0}, 20, kRankingOrder + 3, 0.9f);
  control->texName = AddRankingLabel("TitleName", board, {x + 2.4f, 1.75f, 0}, 20, kRankingOrder + 3, 2.4f);
  control->texScore = AddRankingLabel("TitleScore", board, {x + 4.8f, 1.75f, 0}, 20, kRankingOrder + 3, 1.2f);
  AddSprite("IconQuarn", board, "UI/IconQuarn", {x + 5.75f, 1.75f, -0.01f}, {0.34f, 0.34f}, kRankingOrder + 3);
  control->texFlow = AddRankingLabel("TitleFlow", board, {x + 7.85f, 1.75f, 0}, 20, kRankingOrder + 3, 1.1f);
}

// Builds the masked window, with a viewport inside it that holds both the rows and the scroll
// content, and returns the list component the other parts are linked to.
Rank_ShowLisUser* AddList(GameObject* board) {
  GameObject* window = World::Get().CreateObject("RankListWindow", board);
  window->transform.localPosition = {kListX, kListY, -0.05f};
  auto* mask = window->AddComponent<engine::SpriteMask>();
  mask->size = {kRankingListWidth, kRankingListHeight};
  auto* frame =
      AddSprite("ListBack", window, "UI/RankListBack", {0, 0, 0.01f}, {kRankingListWidth, 1}, kRankingOrder + 1);
  // The sprite is one unit high and gets its height from the scale, 3.9 here. The content sprite
  // below is built the same way, so its height can be changed through localScale.y alone.
  frame->gameObject->transform.localScale = {1, kRankingListHeight, 1};
  GameObject* viewport = World::Get().CreateObject("Viewport", window);
  auto* content =
      AddSprite("Content", viewport, "UI/RankListBack", {0, 0, 0.02f}, {kRankingListWidth, 1}, kRankingOrder);
  // Fully transparent: this sprite only supplies the extent of the scrolled content, while
  // ListBack is the background that is seen.
  content->color.a = 0;
  content->gameObject->transform.localScale = {1, kRankingListHeight, 1};
  GameObject* rows = World::Get().CreateObject("Rows", viewport);
  // The origin lies 0.4 below the window's top, at 1.95 - 0.4 = 1.55. A 0.55 high row centred
  // there has its upper edge 0.125 inside the mask.
  rows->transform.localPosition = {0, kRankingListHeight / 2 - 0.4f, -0.01f};
  auto* list = window->AddComponent<Rank_ShowLisUser>();
  list->rowParent = rows;
  list->content = content->gameObject;
  // These values match the content sprite as built: its top is at 1.95 and its height is exactly
  // one window, 3.9. They derive from the same constant as the mask, so a new list height carries
  // through.
  list->contentTop = kRankingListHeight / 2;
  list->contentLeast = kRankingListHeight;
  list->windowHalfHeight = kRankingListHeight / 2;
  // The empty and loading notices hang under the window and not the viewport, which keeps them
  // apart from the scrolled rows.
  list->objEmpty = AddRankingLabel("Empty", window, {0, 0, -0.05f}, 22, kRankingOrder + 4, kRankingListWidth - 1,
                                   Tex::RankNoPlayers())
                       ->gameObject;
  list->objLoading = AddText("Loading", window, {0, -0.6f, -0.05f}, 22, kRankingOrder + 4, "...")->gameObject;
  list->objLoading->SetActive(false);
  auto* scroll = window->AddComponent<scr::ScrollView>();
  scroll->cameraView = engine::Camera::main();
  scroll->viewPort = viewport;
  scroll->boundImage = frame;
  scroll->content = content;
  // Evaluated as a callback, so it sees the popup that is on top at that moment and not the one at
  // build time.
  scroll->condition = {[] { return ControlClickPobup::GetPobupDisplaying() == kRankingGate; }};
  return list;
}

void AddSearch(GameObject* board, Rank_ShowLisUser* list) {
  auto* captions = board->GetComponent<Rank_TexCanvas>();
  captions->texSearch = AddRankingLabel("TexSearch", board, {-1.45f, -3.0f, 0}, 22, kRankingOrder + 3, 1.9f);
  RankInputField* field = AddField("InputSearch", board, "UI/RankFieldWide", {2.95f, -3.0f, -0.02f}, 6.4f, "...");
  // The limit comes from the list class, so the field and the list's search share one number.
  field->characterLimit = Rank_ShowLisUser::kCharLimitSearch;
  auto* find = board->AddComponent<FindUser>();
  find->rankShowLisUser = list;
  find->inputField = field;
  // The link runs both ways: FindUser keeps the list it searches, and the list keeps FindUser.
  list->finUserScript = find;
  engine::Ref<FindUser> self(find);
  field->onValueChanged = [self](const std::string& t) {
    if (auto* f = self.Get()) f->FindName(t);
  };
}

}  // namespace

// Call order matters here: AddList comes first because its result goes to the control, the card
// and the search, and AddPlayerCard comes before AddSearch because it adds the Rank_TexCanvas that
// AddSearch reads.
void BuildRankingBoard() {
  engine::Prefabs::Register("RankUserRow", &BuildUserRow);
  GameObject* holder = World::Get().CreateObject("Sub_Rank");
  auto* rank = holder->AddComponent<Sub_Rank>();
  // The board is placed at y 12, away from the centre; MoveObjToPos below gets {0, 0, -3.5} as its
  // target. Both use the same depth, so the slide changes only the height.
  GameObject* board =
      AddSprite("BoardRank", holder, "UI/BoardRank", {0, 12, -3.5f}, {13.6f, 7.6f}, kRankingOrder)->gameObject;
  board->AddComponent<engine::BoxCollider2D>()->size = {13.6f, 7.6f};
  AddDimBehind(board, kRankingOrder);
  auto* slide = board->AddComponent<MoveObjToPos>();
  slide->posTarget = {0, 0, -3.5f};
  rank->boardMove = slide;
  auto* control = board->AddComponent<Contro_Rank>();
  rank->controlScript = control;
  AddRankingLabel("HeaderRank", board, {0, 3.25f, 0}, 38, kRankingOrder + 3, 6.5f, Tex::RANKDAILY());
  Rank_ShowLisUser* list = AddList(board);
  control->rankLisUser = list;
  AddPlayerCard(board, rank, list);
  AddTabs(board, control);
  AddSearch(board, list);
  AddRankingButton("BtnCloseRank", board, "UI/BtnClose", {6.35f, 3.35f, -0.1f}, {0.8f, 0.8f}, rank, "OffBoard",
                   kRankingOrder + 3);
  // Only the board is hidden. The holder with Sub_Rank stays active, so the menu button can still
  // call OnBoard on it.
  board->SetActive(false);

  GameObject* menu = World::Get().CreateObject("MenuRanking");
  // Unlike the panel's own buttons, this one is given no popup gate. Its orders, 20 and 21, keep
  // it beneath the panel at 62.
  GameObject* open = AddTapTarget("BtnDailyRank", menu, "UI/MenuRank", {-8.0f, -1.8f, 0}, {1.1f, 1.1f}, 20);
  FitToWidth(AddText("Caption", open, {0, -0.72f, 0}, 20, 21, Tex::RANKDAILY()),
             1.5f);  // as the column's other captions
  open->GetComponent<Event_Button>()->myEvent = {{rank, "OnBoard", {}}};
}

}  // namespace scenes
