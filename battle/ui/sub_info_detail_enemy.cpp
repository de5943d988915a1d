/*
 * Turns the enemy strip's icons into a grid of cards and runs the board that carries them. Opening
 * fills the grid before the board is shown, then slides it in, pushes the popup entry and takes
 * the pause. Closing drops the popup entry at once, while hiding the board and resuming the battle
 * wait for WhenClosed at the end of the slide. Cards and their names are both found through
 * SplitEnemyId, so an id it refuses gets no card.
 */
#include "battle/ui/sub_info_detail_enemy.h"

#include "app/flow/back_key.h"
#include "app/flow/control_click_pobup.h"
#include "app/motion/move_obj_to_pos.h"
#include "battle/sub_game_play.h"
#include "battle/ui/sub_infor_enemy.h"
#include "enemies/enemy_data_in_obj.h"
#include "enemies/enemy_stats.h"
#include "engine/render.h"
#include "text/tex.h"
#include "text/text_in_obj.h"

using engine::GameObject;
using engine::Vector3;

namespace InfoEnemyDisplayWhenPlay {

// The product is cut, not rounded: 50 hit points at a rate of 0.45 show as 22.
int HeartInBattle(int idEnemy) {
  // The rate the enemies of this battle are really set up with: in castle defense it grows by
  // wave, where the campaign rate would show other numbers than the enemies have.
  return static_cast<int>(Data_Enemy_Save::GetIntityEnemy(idEnemy).hp * Enemy_Data_InObj::RateHeartInBattle());
}

void InfoDetailEnemy::ShowInfo(int idEnemy, int numberEnemy) {
  int code = 0, kind = 0;
  if (!SplitEnemyId(idEnemy, code, kind)) return;
  const auto& names = code == 33 ? Tex::lisNameEnemyFly : code == 22 ? Tex::lisNameEnemySea : Tex::lisNameEnemyLand;
  // A kind beyond the name table writes an empty text, so the card doesn't keep the name it showed
  // before.
  if (auto* t = texName.Get())
    t->SetTex(kind >= 1 && kind <= static_cast<int>(names.size()) ? names[static_cast<size_t>(kind - 1)] : "");
  if (auto* t = texNumber.Get()) t->SetTex(std::to_string(numberEnemy));
  if (auto* t = texHeart.Get()) t->SetTex(std::to_string(HeartInBattle(idEnemy)));
}

// Id 2203 splits into code 22 and kind 3, which is entry 2 of lisDetailSea.
InfoDetailEnemy* ControInfoDetailEnemy::GetDetail(int idEnemy) const {
  int code = 0, kind = 0;
  if (!SplitEnemyId(idEnemy, code, kind)) return nullptr;
  const auto& list = code == 33 ? lisDetailFly : code == 22 ? lisDetailSea : lisDetailLand;
  if (kind < 1 || kind > static_cast<int>(list.size())) return nullptr;
  return list[static_cast<size_t>(kind - 1)].Get();
}

void ControInfoDetailEnemy::Awake() { PrepareGrid(); }

void ControInfoDetailEnemy::PrepareGrid() {
  // Both Awake and the first filling come here, whichever is earlier. The spacing below is scaled
  // in place, so a second run would shrink it again.
  if (isRunAwake) return;
  isPlay = true;
  const int w = engine::Screen::width, h = engine::Screen::height;
  // Whole-number test for a screen narrower than 16:9; 1024 × 768 gives 9216 against 12288, so
  // both spacings shrink to 0.75.
  if (h > 0 && w * 9 < h * 16) {
    const float fit = static_cast<float>(w * 9) / static_cast<float>(h * 16);
    xPlus *= fit;
    yPlus *= fit;
  }
  const auto& children = transform().Children();
  const Vector3 first = children.empty() ? Vector3() : children.front()->transform.localPosition;
  const int columns = numberColum > 0 ? numberColum : 1;
  lisPos.clear();
  for (size_t i = 0; i < children.size(); ++i) {
    // Places fill row by row: with 5 columns, child 7 takes column 2 of row 1.
    const int column = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
    lisPos.push_back(first + Vector3(xPlus * static_cast<float>(column), yPlus * static_cast<float>(row), 0));
  }
  isRunAwake = true;
}

void ControInfoDetailEnemy::ShowInforAllEnemy(const std::vector<engine::Ref<InforEnemy>>& lisInfo) {
  PrepareGrid();
  // Cards of an earlier opening may belong to kinds that have since left the strip, so all are
  // hidden before any is shown.
  for (const auto* list : {&lisDetailLand, &lisDetailSea, &lisDetailFly})
    for (const auto& r : *list)
      if (InfoDetailEnemy* card = r.Get()) card->gameObject->SetActive(false);
  size_t place = 0;
  for (const auto& r : lisInfo) {
    const InforEnemy* icon = r.Get();
    InfoDetailEnemy* card = icon ? GetDetail(icon->indexEnemy) : nullptr;
    if (!card) continue;
    card->ShowInfo(icon->indexEnemy, icon->numberEnemy);
    // The place advances only for icons that have a card, which leaves no gaps. Cards beyond the
    // last place are still shown, where they already stood.
    if (place < lisPos.size()) card->transform().localPosition = lisPos[place];
    ++place;
    card->gameObject->SetActive(true);
  }
}

}  // namespace InfoEnemyDisplayWhenPlay

// ---- The facade ----

Sub_InfoDetailEnemy::Sub_InfoDetailEnemy() {
  RegisterMethod("OffBoard", [this] { OffBoard(); });
}

void Sub_InfoDetailEnemy::Awake() {
  BackAndroid::RegisterAnswer(TypePobup::InfoDetailEnemyWhenPlay, this, [] {
    if (auto* b = instan.Get()) b->OffBoard();
  });
}

void Sub_InfoDetailEnemy::OnDestroy() { BackAndroid::UnregisterAnswers(this); }

void Sub_InfoDetailEnemy::Start() {
  if (!instan) instan = this;
}

void Sub_InfoDetailEnemy::ShowInforEnemyStatic(
    const std::vector<engine::Ref<InfoEnemyDisplayWhenPlay::InforEnemy>>& lisInfo) {
  if (auto* board = instan.Get()) board->ShowInfoEnemy(lisInfo);
}

void Sub_InfoDetailEnemy::ShowInfoEnemy(const std::vector<engine::Ref<InfoEnemyDisplayWhenPlay::InforEnemy>>& lisInfo) {
  if (isOpen) return;  // a second tap while it is open or still sliding out
  isOpen = true;
  if (auto* grid = contro.Get()) grid->ShowInforAllEnemy(lisInfo);
  Board()->SetActive(true);
  if (auto* slide = moveBoardScript.Get()) slide->StartMove(false, nullptr);
  ControlClickPobup::AddPobupDisplayingCheckClick(TypePobup::InfoDetailEnemyWhenPlay);
  Sub_GamePlay::Pause(pauseShowInfo, Sub_Sound::TypeSound::SoundBackGround);
}

void Sub_InfoDetailEnemy::OffBoard() {
  if (isClosing) return;  // the back key and the close button in one slide: one close
  // Its own entry, not whatever happens to be on top.
  ControlClickPobup::OffPobupTop(TypePobup::InfoDetailEnemyWhenPlay);
  MoveObjToPos* slide = moveBoardScript.Get();
  // With no slide to wait for, or a board that isn't visible, the closing is finished directly.
  if (!slide || !Board()->ActiveInHierarchy()) {
    WhenClosed();
    return;
  }
  // Set before the slide starts: if WhenClosed ran inside StartMove, setting it afterwards would
  // leave the board refusing every later close.
  isClosing = true;
  slide->StartMove(false, [this](GameObject*) { WhenClosed(); });
}

// The end of both ways of closing. isOpen falls only here, so a tap during the slide out can't
// refill the grid.
void Sub_InfoDetailEnemy::WhenClosed() {
  Board()->SetActive(false);
  Sub_GamePlay::UnPause(pauseShowInfo);
  isOpen = false;
  isClosing = false;
}
