/*
 * Runs a cycle of four quests: three ask for 5 stars on one map each, at levels 1, 2 and 3, and
 * the fourth is met when those three are. Data_Quest keeps the maps and taken marks in storage and
 * draws the gifts once per cycle. Quest_Manager starts a cycle, has the rows redraw themselves
 * from that data, and either sends the player into a quest's battle or pays its gift. Sub_Quest
 * opens and closes the board and reopens it when the map screen starts after a battle chosen here.
 * A new cycle replaces a finished one only when the board is opened again.
 */
#include "rewards/sub_quest.h"

#include <string>

#include "app/flow/back_key.h"
#include "app/ui/event_button.h"
#include "cannons/data_item.h"
#include "data/data_map_exp_star.h"
#include "data/data_money_game.h"
#include "data/load_map_from_resource.h"
#include "engine/physics.h"
#include "engine/random.h"
#include "engine/render.h"
#include "engine/storage.h"
#include "engine/world.h"
#include "rewards/reward_displays.h"
#include "screens/sub_choose_mode.h"
#include "screens/sub_ui_select_begin_play.h"
#include "text/tex.h"
#include "text/text_in_obj.h"

using engine::Storage;

namespace {

std::string MapKey(int q) { return "QuestIndexMap" + std::to_string(q); }
std::string TakenKey(int q) { return "QuestReceiveIndex" + std::to_string(q); }
// Equal or reversed bounds give min without a random draw, which callers rely on when a computed
// upper bound drops to min or below.
int DrawQuestValue(int min, int max) { return max <= min ? min : engine::Random::Range(min, max); }

}  // namespace

// Constructing with a map also stores it, while the one-argument form only reads the stored map
// back, with 0 meaning none.
IntityQuest::IntityQuest(int quest, int map) : indexQuest(quest), indexMap(map) { Storage::SetInt(MapKey(quest), map); }
IntityQuest::IntityQuest(int quest) : indexQuest(quest), indexMap(Storage::GetInt(MapKey(quest), 0)) {}

// ---- Data_Quest ----

bool Data_Quest::SetNewQuest() {
  const int m1 = Data_MapExpStar::GetMapNotEnough5Star(1), m2 = Data_MapExpStar::GetMapNotEnough5Star(2),
            m3 = Data_MapExpStar::GetMapNotEnough5Star(3);
  // The last map template can be a quest too; only a map past it (or no map) cannot.
  const int count = LoadMapFromResource::GetNumberMapNormal();
  // All three maps are checked before anything is written. If one fails, the old maps and taken
  // marks stay as they are and only the start flag drops to 0, which makes StartRule and
  // AppearQuest try again later.
  for (int m : {m1, m2, m3})
    if (m < 1 || m > count) {
      Storage::SetInt("CheckStartQuest", 0);
      return false;
    }
  // Marks, maps and start flag are saved as one, so a cycle cannot be stored with new maps and old
  // taken marks.
  Storage::Transaction save;
  ResetReceiveQuest();
  // These temporaries exist only for the storage write in their constructor.
  IntityQuest(1, m1);
  IntityQuest(2, m2);
  IntityQuest(3, m3);
  Storage::SetInt("CheckStartQuest", 1);
  return true;
}

void Data_Quest::ResetReceiveQuest() {
  // Makes the next GetIntityGiftQuest call draw fresh gifts for the new cycle.
  isRandomGift = true;
  for (int q = 1; q <= 4; ++q) Storage::SetInt(TakenKey(q), 0);
}

bool Data_Quest::IsCompletedQuest(int q) {
  // The quest number doubles as the level: quest 2 needs 5 stars on its map at level 2. Without a
  // stored map a quest is never complete.
  const int map = MapOf(q);
  return map >= 1 && Data_MapExpStar::GetStarMap(map, q) == 5;
}

bool Data_Quest::IsCompletedAllQuest() { return IsCompletedQuest(1) && IsCompletedQuest(2) && IsCompletedQuest(3); }
void Data_Quest::SetReceiveQuest(int q) { Storage::SetInt(TakenKey(q), 1); }
bool Data_Quest::IsQuestReceived(int q) { return Storage::GetInt(TakenKey(q), 0) == 1; }

IntityGiftQuest Data_Quest::GetIntityGiftQuest(int q) {
  // The first read after a reset draws the gifts of all four quests; later reads return the same
  // values, so the gift shown in a row is the one ReceiveGift pays.
  if (isRandomGift) {
    const int m = Data_MapExpStar::GetMapNotEnough5Star(3);
    // Integer division raises the amounts every second map from 7 on: map 6 still gives 250 exp
    // and 500 Quarn, maps 7 and 8 give 290 and 550, map 10 gives 330 and 600.
    exp = m <= 4 ? 250 : 250 + 40 * ((m - 5) / 2);
    quarn2 = m <= 4 ? 500 : 500 + 50 * ((m - 5) / 2);
    // The tests run from the highest map down, so the first match wins: map 20 fails the 31 test
    // and draws with bounds 4 and 9.
    item2 = m >= 31   ? DrawQuestValue(5, 9)
            : m >= 16 ? DrawQuestValue(4, 9)
            : m >= 7  ? DrawQuestValue(3, 9)
            : m >= 4  ? DrawQuestValue(2, 7)
                      : DrawQuestValue(2, 5);
    const int r = DrawQuestValue(0, 2);
    // Quest 2's item must have a lower number than quest 3's. With item2 = 2 and r = 1 the upper
    // bound is 1, so the draw returns 1. The line below catches a draw equal to item2; since item2
    // is at least 2, item1 stays at least 1.
    item1 = DrawQuestValue(1, item2 - r);
    if (item1 >= item2) item1 = item2 - 1;
    isRandomGift = false;
  }
  switch (q) {
    case 1:
      // An item id of -1 with number 0 means no item; the rows and the payout both test for values
      // above 0.
      return {0, exp, -1, 0};
    case 2:
      return {0, 0, item1, 1};
    case 3:
      return {0, 0, item2, 1};
    case 4:
      return {quarn2, 0, -1, 0};
    default:
      return {0, 0, 0, 0};
  }
}

// ---- Rows ----

void Btn_ReceiveAllGift::CanClick() {
  if (boxThis) boxThis->SetEnabled(true);
  if (srThis) srThis->color = {1, 1, 1, 1};
}

void Btn_ReceiveAllGift::CanNotClick() {
  if (boxThis) boxThis->SetEnabled(false);
  if (srThis) srThis->color = {0.55f, 0.55f, 0.55f, 1};
}

void Btn_ReceiveAllGift::OffTexReceive() {
  if (texReceive) texReceive->SetTex("");
}

// Looks are 0 for go or not ready, 1 for ready to receive and 2 for taken. Without a manager or
// with too short a sprite list, the button keeps its present sprite.
void Quest_UI::SetLook(int look) {
  Quest_Manager* m = Quest_Manager::instan.Get();
  if (srBtnQuest && m && look >= 0 && look < static_cast<int>(m->arrSprBtnQuest.size()))
    srBtnQuest->sprite = m->arrSprBtnQuest[static_cast<size_t>(look)];
}

void Quest_UI::EnablePress(bool on) {
  if (!srBtnQuest) return;
  if (auto* box = srBtnQuest->gameObject->GetComponent<engine::BoxCollider2D>()) box->SetEnabled(on);
}

void Quest_UI::ShowGift() {
  const IntityGiftQuest g = Data_Quest::GetIntityGiftQuest(indexQuest);
  Quest_Manager* m = Quest_Manager::instan.Get();
  auto pick = [](const std::vector<std::string>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<size_t>(i)] : std::string();
  };
  std::string icon, text;
  // Each quest pays one kind of gift, so the first kind found is the one drawn; exp is the
  // fallback and needs no test. List entries are 0-based while item ids start at 1, hence the
  // minus 1.
  if (g.idItemGift > 0 && g.numberItem > 0) {
    icon = m ? pick(m->arrSprGiftItem, g.idItemGift - 1) : "";
    text = "+" + std::to_string(g.numberItem);
  } else if (g.numberQuarnGift > 0) {
    icon = m ? pick(m->arrSprGift, 0) : "";
    text = std::to_string(g.numberQuarnGift);
  } else {
    icon = m ? pick(m->arrSprGift, 1) : "";
    text = std::to_string(g.numberExpGift);
  }
  if (srGift) srGift->sprite = icon;
  if (texGift) texGift->SetTex(text);
}

void Quest_UI::AppearShowUI() {
  const int map = Data_Quest::MapOf(indexQuest);
  // A quest without a map (no cycle could be set) is never shown.
  bool hidden = map < 1;
  // Quests open one after another by level: quest 2 stays hidden until its own map has a star at
  // level 1, and quest 3 until its map has one at level 2.
  if (indexQuest == 2 && Data_MapExpStar::GetStarMap(map, 1) == 0) hidden = true;
  if (indexQuest == 3 && Data_MapExpStar::GetStarMap(map, 2) == 0) hidden = true;
  if (hidden) {
    gameObject->SetActive(false);
    return;
  }
  gameObject->SetActive(true);
  if (texContentMission)
    texContentMission->SetTex(Tex::Win() + " 5 " + Tex::Star() + " " + Tex::Map() + " " + std::to_string(map));
  if (!Data_Quest::IsCompletedQuest(indexQuest)) {
    if (texBtnQuest) texBtnQuest->SetTex(Tex::Go());
    SetLook(0);
    // An unfinished quest stays pressable, because its press starts the battle rather than a
    // claim.
    EnablePress(true);
  } else if (Data_Quest::IsQuestReceived(indexQuest)) {
    SetLook(2);
    EnablePress(false);
    if (texBtnQuest) texBtnQuest->SetTex("");
  } else {
    if (texBtnQuest) texBtnQuest->SetTex(Tex::Receive());
    SetLook(1);
    EnablePress(true);
  }
  ShowGift();
}

void Quest_TaskFull::AppearShowUI() {
  gameObject->SetActive(true);
  if (texNameQuest) texNameQuest->SetTex(Tex::NameQuest4());
  if (texContentMission) texContentMission->SetTex(Tex::ContentQuest4());
  for (int q = 1; q <= 3; ++q) {
    const size_t i = static_cast<size_t>(q - 1);
    // Sprites 0 to 2 are the unfinished marks of quests 1 to 3 and sprite 3 is the shared finished
    // mark, so nothing is drawn unless the list holds at least four.
    if (i < arrSrCheckFinishQuest.size() && arrSrCheckFinishQuest[i] && arrSprCheckFinish.size() > 3)
      arrSrCheckFinishQuest[i]->sprite = arrSprCheckFinish[Data_Quest::IsCompletedQuest(q) ? 3 : i];
  }
  ShowGift();
  if (!Data_Quest::IsCompletedAllQuest()) {
    // Unlike the three map quests, this one has no battle to start, so it cannot be pressed until
    // all three are complete.
    EnablePress(false);
    SetLook(0);
    if (texBtnQuest) texBtnQuest->SetTex("");
  } else if (Data_Quest::IsQuestReceived(4)) {
    EnablePress(false);
    SetLook(2);
    if (texBtnQuest) texBtnQuest->SetTex("");
  } else {
    EnablePress(true);
    SetLook(1);
    if (texBtnQuest) texBtnQuest->SetTex(Tex::Receive());
  }
}

// ---- Badges ----

bool Notice_Quest::IsReady(int q) {
  if (q == 4) return Data_Quest::IsCompletedAllQuest() && !Data_Quest::IsQuestReceived(4);
  return Data_Quest::IsCompletedQuest(q) && !Data_Quest::IsQuestReceived(q);
}

// ---- Quest_Manager ----

Quest_Manager::Quest_Manager() {
  RegisterMethod("ChooseBtnQuest", [this](const engine::CallArg& a) {
    // A call whose argument is not an int is ignored.
    if (const int* q = std::get_if<int>(&a)) ChooseBtnQuest(*q);
  });
  RegisterMethod("ReceiveGift", [this](const engine::CallArg& a) {
    if (const int* q = std::get_if<int>(&a)) ReceiveGift(*q);
  });
}

void Quest_Manager::Awake() {
  if (!instan) instan = this;
}

void Quest_Manager::StartRule() {
  if (Storage::GetInt("CheckStartQuest", 0) == 0) Data_Quest::SetNewQuest();
}

void Quest_Manager::AppearQuest() {
  bool allTaken = true;
  for (int q = 1; q <= 4; ++q) allTaken = allTaken && Data_Quest::IsQuestReceived(q);
  // Must come before any drawing, since it can change the maps, marks and gifts shown below.
  // Claiming the fourth gift alone does not start a new cycle: the gifts of quests 1 to 3 must be
  // taken too.
  if (allTaken || Storage::GetInt("CheckStartQuest", 0) == 0) Data_Quest::SetNewQuest();
  if (texNameBoard) texNameBoard->SetTex(Tex::NameBoardQuest());
  if (btnReceiveFullGift) {
    if (Data_Quest::IsCompletedAllQuest() && !Data_Quest::IsQuestReceived(4))
      btnReceiveFullGift->CanClick();
    else
      btnReceiveFullGift->CanNotClick();
  }
  RedrawRows();
}

void Quest_Manager::RedrawRows() {
  for (auto& row : arrQuestUIScript)
    if (row) row->AppearShowUI();
}

void Quest_Manager::ChooseBtnQuest(int q) {
  if (q < 1 || q > 3) return;
  const int map = Data_Quest::MapOf(q);
  if (map < 1) return;  // never a battle on "map 0"
  // One button serves two purposes: an unfinished quest sets up its battle at level q, and a
  // finished one falls through to the claim.
  if (!Data_Quest::IsCompletedQuest(q)) {
    Data_MapExpStar::isMapBranch = false;
    Data_MapExpStar::isPlayMapGift = false;
    Data_MapExpStar::SetTypeLevelPlayTemporary(q);
    Sub_ChooseMode::modeIndex = 0;
    Sub_UISelectBeginPlay::OnSelectBeginPlayStatic(map, 0);
    // Sub_Quest reads this flag one second after its Start to reopen the board; both close methods
    // clear it.
    CheckOpenFromQuest::isOpenFromQuest = true;
    return;
  }
  ReceiveGift(q);
  RedrawRows();
}

void Quest_Manager::ReceiveGift(int q) {
  // Every condition is checked here again, as this method is also bound by name and can be called
  // without ChooseBtnQuest. A second press finds the taken mark and pays nothing.
  if (q < 1 || q > 4 || Data_Quest::IsQuestReceived(q)) return;
  if (q < 4 ? !Data_Quest::IsCompletedQuest(q) : !Data_Quest::IsCompletedAllQuest()) return;
  const IntityGiftQuest g = Data_Quest::GetIntityGiftQuest(q);
  // With no position object for this quest the effects get a null source.
  engine::GameObject* from = static_cast<size_t>(q - 1) < arrTraPosGift.size() ? arrTraPosGift[q - 1].Get() : nullptr;
  {
    // The taken mark and the reward are stored together.
    Storage::Transaction save;
    Data_Quest::SetReceiveQuest(q);
    if (g.idItemGift > 0 && g.numberItem > 0) Data_Item::AddItem(g.idItemGift, g.numberItem);
    if (g.numberQuarnGift > 0) Data_MoneyGame::AddQuarn(g.numberQuarnGift, {});
    if (g.numberExpGift > 0) Data_MapExpStar::AddExp(g.numberExpGift);
  }
  if (g.idItemGift > 0 && g.numberItem > 0) Sub_ShowRewarItem::ShowItem(g.idItemGift, g.numberItem, from);
  if (g.numberQuarnGift > 0) Sub_EfxQuarnExp::CallEffectStatic(TypeEfxQuarnExp::Quarn, from);
  if (g.numberExpGift > 0) Sub_EfxQuarnExp::CallEffectStatic(TypeEfxQuarnExp::Exp, from);
  if (btnReceiveFullGift) {
    // The claim of one of quests 1 to 3 can leave the full gift ready, while claiming quest 4
    // turns its button off.
    if (q < 4 && Data_Quest::IsCompletedAllQuest())
      btnReceiveFullGift->CanClick();
    else if (q == 4)
      btnReceiveFullGift->CanNotClick();
  }
  // "Double it" needs a ready video; none ever is, so the rows are redrawn at once.
  RedrawRows();
  if (Sub_Quest::instan && Sub_Quest::instan->noticeQuestScript) Sub_Quest::instan->noticeQuestScript->CheckNotice();
}

// ---- Sub_Quest ----

Sub_Quest::Sub_Quest() {
  RegisterMethod("OnQuest", [this] { OnQuest(); });
  RegisterMethod("OffQuest", [this] { OffQuest(); });
  RegisterMethod("OffMoveQuest", [this] { OffMoveQuest(); });
  // Does nothing unless the player left for a battle from this board.
  RegisterMethod("OpenFromQuest", [this] {
    if (CheckOpenFromQuest::isOpenFromQuest) OnQuest();
  });
}

void Sub_Quest::Awake() {
  RewardBoard::Awake();
  BackAndroid::RegisterAnswer(TypePobup::Quest, this, [] {
    if (auto* b = instan.Get()) b->OffMoveQuest();
  });
  if (!instan) instan = this;
  // The board starts hidden; the first cycle is set when the map screen loads.
  Quest_Manager::StartRule();
}

void Sub_Quest::OnDestroy() { BackAndroid::UnregisterAnswers(this); }

void Sub_Quest::Start() { Invoke("OpenFromQuest", 1); }

void Sub_Quest::OnQuest() {
  if (IsOpen()) return;
  OpenBoard(TypePobup::Quest);
  if (questManagerScript) questManagerScript->AppearQuest();
  if (noticeQuestScript) noticeQuestScript->AppearBoardThis();
}

void Sub_Quest::OffQuest() {
  if (isOffing) return;
  // Cleared even when the board is not open, so a pending OpenFromQuest call no longer opens it.
  CheckOpenFromQuest::isOpenFromQuest = false;
  if (IsOpen()) {
    if (noticeQuestScript) noticeQuestScript->OffBoardThis();
    Sub_ShowRewarItem::Hide();
    CloseBoard(TypePobup::Quest, false);
  }
  // Runs whether or not the board was open, to follow up the temporary level that ChooseBtnQuest
  // may have set.
  Data_MapExpStar::UseLevelPlayExactly();
}

void Sub_Quest::OffMoveQuest() {
  if (isOffing) return;
  CheckOpenFromQuest::isOpenFromQuest = false;
  if (IsOpen()) {
    if (evenButton) evenButton->OffEfxThis();
    if (noticeQuestScript) noticeQuestScript->OffBoardThis();
    Sub_ShowRewarItem::Hide();
    CloseBoard(TypePobup::Quest, true);
  }
  Data_MapExpStar::UseLevelPlayExactly();
}
