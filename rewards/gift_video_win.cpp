#include "rewards/gift_video_win.h"

#include <string>

#include "data/data_map_exp_star.h"
#include "data/data_money_game.h"
#include "engine/storage.h"

namespace {
void ShowAmount(const engine::Ref<TextInObj>& text, int amount) {
  if (!text) return;
  text->SetTex(std::to_string(amount));
  if (engine::GameObject* parent = text->transform().Parent()) parent->SetActive(true);
}
}  // namespace

void GiftVideoWin::FinishAnimation() {
  if (animator) animator->SetActive(false);
  ShowAmount(texQuarn, quarn);
  ShowAmount(texExp, exp);
  engine::Storage::Transaction credit;
  Data_MoneyGame::AddQuarn(quarn, nullptr);
  Data_MapExpStar::AddExp(exp);
}
