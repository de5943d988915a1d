/*
 * Paints the ranking panel's tabs and fills in its fixed texts. The four tab handlers are
 * registered by name and all end in ShowTab, which greys the whole row before whitening one tab,
 * so a previous choice needs no tracking. The tabs carry no type of their own: their position in
 * the list must match the TypeRank values.
 */
#include "rewards/board_ranking.h"

#include "battle/ui/board_parts.h"
#include "text/tex.h"
#include "text/text_in_obj.h"

namespace {
constexpr engine::Color kRankGrey{0.55f, 0.55f, 0.55f, 1};

}  // namespace

void OnOffTabRank::SetChosen(bool on) {
  chosen = on;
  const engine::Color c = on ? engine::Color::White() : kRankGrey;
  if (auto* sr = srBtn.Get()) sr->color = c;
  if (auto* t = texNameThis.Get()) t->SetColorText(c.r, c.g, c.b, c.a);
}

Contro_Rank::Contro_Rank() {
  RegisterMethod("ShowRankDaily", [this] { ShowRankDaily(); });
  RegisterMethod("ShowRankFriend", [this] { ShowRankFriend(); });
  RegisterMethod("ShowRankAll", [this] { ShowRankAll(); });
  RegisterMethod("ShowRankRick", [this] { ShowRankRick(); });
}

void Contro_Rank::Start() {
  SetLabelText(texStt, Tex::STT());
  SetLabelText(texName, Tex::NAME());
  SetLabelText(texScore, Tex::SCORE());
  SetLabelText(texFlow, Tex::FLOW());
  const std::string captions[] = {Tex::RankDaily(), Tex::RankFollow(), Tex::RankAll(), Tex::Rick()};
  // The second bound keeps `i` inside the four captions; a panel with fewer tabs just uses the
  // first ones.
  for (size_t i = 0; i < lisObjBtnTab.size() && i < 4; ++i)
    if (auto* tab = lisObjBtnTab[i].Get()) SetLabelText(tab->texNameThis, captions[i]);
}

void Contro_Rank::ShowTab(TypeRank chosen) {
  for (auto& t : lisObjBtnTab)
    if (auto* tab = t.Get()) tab->SetChosen(false);
  // The enum value is the list index, so TypeRank::Rick needs a fourth tab. With a shorter list
  // every tab stays grey.
  const auto i = static_cast<size_t>(chosen);
  if (i < lisObjBtnTab.size())
    if (auto* tab = lisObjBtnTab[i].Get()) tab->SetChosen(true);
}

void Contro_Rank::OnOffTabBtnRankFirend(bool on) {
  const auto i = static_cast<size_t>(TypeRank::Friend);
  if (i < lisObjBtnTab.size())
    if (auto* tab = lisObjBtnTab[i].Get()) tab->gameObject->SetActive(on);
}

void Rank_TexCanvas::OnEnable() {
  SetLabelText(texYourName, Tex::YourName());
  SetLabelText(texSearch, Tex::Search());
}
