// The hero board's displays: level bar, upgrade tracks, name, picture and badge.
#include <algorithm>

#include "app/flow/developer_switch.h"
#include "engine/render.h"
#include "heroes/data_hero.h"
#include "heroes/sub_data_hero.h"
#include "screens/board_text.h"
#include "screens/check_hero_up_static.h"
#include "screens/sub_board_hero.h"
#include "text/tex.h"

// Positions below the count take the lit sprite: with steps = 3, icons 0, 1 and 2 are lit and the
// rest are unlit. Both sprites come from the shared common object; while there is none, the icons
// get an empty sprite name.
void DisplayLisStepUp::DisplayLisSr(int steps) {
  const UICommondBoardHero* common = UICommondBoardHero::instan.Get();
  for (size_t i = 0; i < lisSrStep.size(); ++i)
    if (auto* sr = lisSrStep[i].Get())
      sr->sprite = static_cast<int>(i) < steps ? (common ? common->sprStepOn : "") : (common ? common->sprStepOff : "");
}

// The first object to wake keeps the shared place, and later ones leave it alone.
void UICommondBoardHero::Awake() {
  if (!instan) instan = this;
}

// ---- Level bar ----

int UILevelHero::GetExpNeedToUp() const { return Sub_DataHero::GetDataHeroScript().GetExpCurrent(); }

// The fraction is clamped, so surplus experience cannot draw the bar beyond its full width. With
// sizeMax.x = 4 and a fraction of 0.25 the bar is 1 wide and centred at -2 + 0.5 = -1.5, which
// holds its left end at -2.
void UILevelHero::SetBar(float fraction) {
  if (auto* bar = sprProgressBar.Get()) {
    bar->size = {sizeMax.x * std::clamp(fraction, 0.f, 1.f), sizeMax.y};
    // The bar grows from its left end.
    bar->gameObject->transform.localPosition.x = -sizeMax.x / 2 + bar->size.x / 2;
  }
}

// Below the maximum level there are two ways: the plain one writes the stored values at once, and
// the animated one leaves that to ScaleBar, which calls back here with animate = false when the
// bar is full. The callback belongs to the animated way.
void UILevelHero::ShowUILevel(bool animate, std::function<void()> callBack) {
  const int level = Sub_DataHero::GetLevelHero();
  if (level >= CheckLevelHeroMax::levelMax) {
    board_text::SetText(texLevel, Tex::LevelMax());
    board_text::SetText(texExp, "");
    board_text::SetText(texNumberBuyExp, "");
    if (!animate) SetBar(0);
    return;
  }
  if (animate) {
    // A fill still running is stopped first, otherwise two routines would write the same bar and
    // label.
    corScale.Stop();
    corScale = StartCoroutine(ScaleBar(std::move(callBack)));
    return;
  }
  // Despite its name, GetExpNeedToUp returns the experience held now. With 30 held and 100 needed
  // the labels read 30/100 and 70, and the bar stands at 0.3.
  const int exp = GetExpNeedToUp();
  const int expToUp = Sub_DataHero::GetIntityHero().expToUp;
  board_text::SetText(texLevel, std::to_string(level));
  board_text::SetText(texExp, std::to_string(exp) + "/" + std::to_string(expToUp));
  board_text::SetText(texNumberBuyExp, std::to_string(std::max(0, expToUp - exp)));
  // A need of zero shows an empty bar instead of dividing by zero.
  SetBar(expToUp > 0 ? static_cast<float>(exp) / static_cast<float>(expToUp) : 0);
}

engine::Routine UILevelHero::ScaleBar(std::function<void()> callBack) {
  // The bar fills up to the old level's need, then shows the new level.
  int b = 0;
  // The old need is read back from the label still on screen: "30/100" gives 100. Without a slash
  // in the text b stays 0 and the count runs as 0/0.
  if (const TextInObj* t = texExp.Get()) {
    const std::string shown = t->GetTex();
    const size_t slash = shown.find('/');
    if (slash != std::string::npos) b = std::atoi(shown.c_str() + slash + 1);
  }
  const engine::SpriteRenderer* bar = sprProgressBar.Get();
  // The fill starts from the width shown now; with no bar or no full width it starts from empty.
  float fraction = bar && sizeMax.x > 0 ? bar->size.x / sizeMax.x : 0;
  while (fraction < 1) {
    // An empty bar fills in 15 frames. The cap makes the last step land exactly on 1, which ends
    // the loop.
    fraction = std::min(1.f, fraction + 0.068f);
    board_text::SetText(texExp,
                        std::to_string(static_cast<int>(fraction * static_cast<float>(b))) + "/" + std::to_string(b));
    SetBar(fraction);
    co_await engine::NextFrame();
  }
  ShowUILevel(false, nullptr);
  if (callBack) callBack();
  SetBar(0);
}

// ---- Upgrade tracks ----

void UINumberToUp::DisplayNumberToUp(int points) { board_text::SetText(texNumberToUp, std::to_string(points)); }

namespace {

// Heroes are numbered from 1, so hero 1 takes entry 0. A number outside the list gives an empty
// name rather than a read past its end.
std::string PickOfHero(const std::vector<std::string>& list, int hero) {
  return hero >= 1 && hero <= static_cast<int>(list.size()) ? list[static_cast<size_t>(hero - 1)] : "";
}

void SetPicture(const engine::Ref<engine::SpriteRenderer>& sr, const std::string& sprite) {
  if (auto* r = sr.Get()) r->sprite = sprite;
}

// The cast cuts the fraction off instead of rounding: 12.9 is shown as 12.
std::string WholeNumber(float v) { return std::to_string(static_cast<long long>(v)); }

}  // namespace

// The level only lights the steps. The damage figure comes from the chosen hero's data, scaled by
// HeroBattleValue, so both must already be up to date when this is called.
void UINumberToUp::DisplayLisLevelDamageHero(int level) {
  if (auto* l = lisNumberToUpDamageHero.Get()) l->DisplayLisSr(level);
  const Data_Hero_Parent hero = Sub_DataHero::GetDataHeroScript();
  board_text::SetText(
      texDamageNormal,
      Tex::Damage() + ": " + WholeNumber(HeroBattleValue(hero.GetDamageHero(), DeveloperSwitch::rateDamageHero)));
  SetPicture(srDamage, PickOfHero(sprDamage, Sub_DataHero::GetIndexHeroChoosed()));
}

void UINumberToUp::DisplaylisNumberToUpDamageSkill1(int level) {
  if (auto* l = lisNumberToUpDamageSkill1.Get()) l->DisplayLisSr(level);
  const Data_Hero_Parent hero = Sub_DataHero::GetDataHeroScript();
  board_text::SetText(
      texDamageSkill1,
      Tex::Damage() + ": " + WholeNumber(HeroBattleValue(hero.GetDamageSkill1(), DeveloperSwitch::rateDamageSkill)));
  SetPicture(srSkill1, PickOfHero(sprSkill1, Sub_DataHero::GetIndexHeroChoosed()));
}

void UINumberToUp::DisplaylisNumberToUpDamageSkill2(int level) {
  if (auto* l = lisNumberToUpDamageSkill2.Get()) l->DisplayLisSr(level);
  const int h = Sub_DataHero::GetIndexHeroChoosed();
  const Data_Hero_Parent hero = Sub_DataHero::GetDataHeroScript();
  // Hero 1's second skill is the armour: its value is a damage factor, shown as the battle uses it.
  const std::string value = WholeNumber(HeroBattleValue(hero.GetDamageSkill2(), DeveloperSwitch::rateDamageSkill));
  // With a value of 2, hero 1 reads "x2 dmg" after the damage word, and the other heroes read just
  // "2".
  strDamageSkill2 = h == 1 ? Tex::Damage() + ": x" + value + " dmg" : Tex::Damage() + ": " + value;
  board_text::SetText(texDamageSkill2, strDamageSkill2);
  SetPicture(srSkill2, PickOfHero(sprSkill2, h));
}

// Reads the points and the three levels afresh, so one call brings the whole panel in line after
// the hero or an upgrade has changed.
void UINumberToUp::ShowAll() {
  DisplayNumberToUp(Sub_DataHero::GetNumberToUpDate());
  DisplayLisLevelDamageHero(Sub_DataHero::GetLevelDamageHero());
  DisplaylisNumberToUpDamageSkill1(Sub_DataHero::GetLevelDamageSkill1());
  DisplaylisNumberToUpDamageSkill2(Sub_DataHero::GetLevelDamageSkill2());
}

// An unknown hero number leaves the old name standing, while ShowSpriteHero below empties the
// picture in that case.
void UINameHero::NameHero(int hero) {
  if (hero >= 1 && hero <= static_cast<int>(Tex::nameHero.size()))
    board_text::SetText(texNameHero, Tex::nameHero[static_cast<size_t>(hero - 1)]);
}

void UISprHero::ShowSpriteHero(int hero) {
  if (auto* sr = srThis.Get()) sr->sprite = PickOfHero(arrSprHero, hero);
}

void Notice_BoardHero::Start() {
  // The flag is used up here, so one upgrade raises the notice once and the next board to start
  // finds it cleared.
  if (CheckHeroUpStatic::isHeroUped) {
    CheckHeroUpStatic::isHeroUped = false;
    board_text::Show(objNotice, true);
  }
}
