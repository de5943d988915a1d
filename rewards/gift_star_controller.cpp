/*
 * Pays star-total gifts and draws their rows. CheckCanReciveGiftStar is the single decision that
 * the badge, the row's look and the press all rely on; it compares the current star total with the
 * table and then reads the stored mark. A press stores the mark and the Quarn first, and only then
 * refreshes the badge and the row, because both read the mark back.
 */
#include "rewards/gift_star_controller.h"

#include <algorithm>
#include <string>

#include "data/data_map_exp_star.h"
#include "data/data_money_game.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/storage.h"
#include "rewards/reward_displays.h"
#include "text/tex.h"
#include "text/text_in_obj.h"

using engine::Storage;

namespace {
std::string GiftStarKey(int i) { return "GiftStarReceive" + std::to_string(i); }
bool InTable(int i) { return i >= 0 && i < Data_GiftStar::kGifts; }
}  // namespace

void Data_GiftStar::SetGiftStarReceived(int i) { Storage::SetInt(GiftStarKey(i), 1); }
bool Data_GiftStar::GetGiftStarReceived(int i) { return Storage::GetInt(GiftStarKey(i), 0) == 1; }
int Data_GiftStar::GetStarCondision(int i) { return InTable(i) ? arrCondisionStar[i] : 0; }
int Data_GiftStar::GetGiftQuarn(int i) { return InTable(i) ? arrQuarn[i] : 0; }

int GiftStar_Controller::CheckCanReciveGiftStar(int i) {
  // The table check must come first: an index outside it has threshold 0, which any total would
  // reach.
  if (!InTable(i) || Data_MapExpStar::GetTotalStar() < Data_GiftStar::GetStarCondision(i)) return -1;
  return Data_GiftStar::GetGiftStarReceived(i) ? 0 : 1;
}

void GiftStar_Controller::CheckStarSetGiftOK() {
  const int total = Data_MapExpStar::GetTotalStar();
  Storage::Transaction save;
  // Stopping at the first unreached threshold is enough because the table ascends. A total of 130
  // marks gifts 0 to 3 (30, 60, 90, 120) and stops at 200.
  for (int i = 0; i < Data_GiftStar::kGifts && Data_GiftStar::GetStarCondision(i) <= total; ++i)
    Data_GiftStar::SetGiftStarReceived(i);
}

void GiftStar_Controller::CheckNotice() {
  if (!objNotice) return;
  bool ready = false;
  // Counts the rows actually present, so the badge does not announce a gift that has no row; rows
  // past the table give −1 and are harmless.
  const int rows = traParentObjGiftStar ? traParentObjGiftStar->transform.ChildCount() : Data_GiftStar::kGifts;
  for (int i = 0; i < rows && !ready; ++i) ready = CheckCanReciveGiftStar(i) == 1;
  objNotice->SetActive(ready);
}

void GiftStar_Controller::Start() {
  if (texNameBoad) texNameBoad->SetTex(Tex::NameBoardGiftStar());
  CheckNotice();
}

GiftStar::GiftStar() {
  RegisterMethod("ChooseThis", [this] { ChooseThis(); });
}

int GiftStar::Index() const { return gameObject->transform.GetSiblingIndex(); }

void GiftStar::Start() { ShowThis(); }

void GiftStar::ShowThis() {
  if (texGift) texGift->SetTex(std::to_string(Data_GiftStar::GetGiftQuarn(Index())));
  ShowBtnThis();
}

void GiftStar::ShowBtnThis() {
  const int i = Index();
  const int state = GiftStar_Controller::CheckCanReciveGiftStar(i);
  const engine::Color grey{0.55f, 0.55f, 0.55f, 1}, white{1, 1, 1, 1};
  if (texNameBtn) {
    texNameBtn->SetTex(state == 0 ? Tex::Received() : Tex::Receive());
    const engine::Color c = state == 1 ? white : grey;
    texNameBtn->SetColorText(c.r, c.g, c.b, c.a);
  }
  if (srBtn) srBtn->color = state == 1 ? white : grey;
  if (boxBtn) boxBtn->SetEnabled(state == 1);
  const int total = Data_MapExpStar::GetTotalStar(), need = Data_GiftStar::GetStarCondision(i);
  // Capped at the threshold so the bar cannot overfill: 75 stars toward 90 show "75/90", 130 show
  // "90/90".
  const int shown = std::min(total, need);
  if (texConditionStar) texConditionStar->SetTex(std::to_string(shown) + "/" + std::to_string(need));
  if (scaleObj) {
    // A row outside the table has need 0; it gets a full bar instead of a division by zero.
    const float fill = need > 0 ? static_cast<float>(shown) / static_cast<float>(need) : 1.f;
    scaleObj->transform.localScale.x = fill;
  }
}

void GiftStar::ChooseThis() {
  const int i = Index();
  // Checked again at the press, since the row may have been drawn before the state changed.
  if (GiftStar_Controller::CheckCanReciveGiftStar(i) != 1) return;
  {
    // Mark and payment share one transaction, so they are saved as one step; it closes before the
    // effect starts.
    Storage::Transaction save;
    Data_GiftStar::SetGiftStarReceived(i);
    Data_MoneyGame::AddQuarn(Data_GiftStar::GetGiftQuarn(i), {});
  }
  Sub_EfxQuarnExp::CallEffectStatic(TypeEfxQuarnExp::Quarn, traPosAppearQuarn ? traPosAppearQuarn.Get() : gameObject);
  // The badge follows what is still ready, not only the gift just taken.
  if (giftStar_Controller) giftStar_Controller->CheckNotice();
  ShowBtnThis();
}
