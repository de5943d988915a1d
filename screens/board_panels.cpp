/*
 * Runs the cannon side of the pre-battle board through statics shared by its components: the kind
 * and level on show, and how far the two-tap purchase has got. Showing a kind records these first
 * and then redraws the panel, if there is one. The first tap on the action button previews the
 * next level; the second pays, raises the stored level and runs the callback that came with the
 * kind. The "No" button drops the preview and clears the taps. Each component claims its static
 * slot only while that slot is empty.
 */
#include "screens/board_panels.h"

#include <algorithm>

#include "app/flow/my_debug.h"
#include "app/services/sound_service.h"
#include "cannons/data_cannon.h"
#include "cannons/data_item.h"
#include "data/data_money_game.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "screens/board_panel_helpers.h"
#include "screens/board_text.h"
#include "screens/choice_buttons.h"
#include "screens/player_need.h"
#include "text/tex.h"
#include "text/text_in_obj.h"

engine::Color DisplayInforCannonOnBoard::colorTexUp{0, 1, 0, 1};

namespace {}  // namespace

// ---- Pips ----

void DisplayLevelCannon::Awake() {
  if (!instan) instan = this;
}

void DisplayLevelCannon::ShowLevelStatic(int level, const std::vector<engine::Ref<engine::SpriteRenderer>>& pips) {
  DisplayLevelCannon* d = instan.Get();
  // Draw indexes both the empty and the full sprite, so fewer than two means nothing can be drawn.
  if (!d || d->arr_SprLevel.size() < 2) return;
  // Only the first refresh after an upgrade waits, so the new pip lights after its effect.
  if (ObjButtonUpCannonChoosed::isJustUpdate && d->gameObject->ActiveInHierarchy()) {
    ObjButtonUpCannonChoosed::isJustUpdate = false;
    d->StartCoroutine(d->DrawLater(level, pips));
    return;
  }
  ObjButtonUpCannonChoosed::isJustUpdate = false;
  d->Draw(level, pips);
}

// The list is taken by value because the routine resumes after the caller has returned, when a
// reference could dangle.
engine::Routine DisplayLevelCannon::DrawLater(int level, std::vector<engine::Ref<engine::SpriteRenderer>> pips) {
  co_await engine::WaitForSeconds(kDelayAfterUpgrade);
  Draw(level, pips);
}

void DisplayLevelCannon::Draw(int level, const std::vector<engine::Ref<engine::SpriteRenderer>>& pips) const {
  // Level -1 lights no pips, level 0 lights one and level 2 lights three; the list's size is the
  // cap.
  const int full = std::min(level + 1, static_cast<int>(pips.size()));
  for (size_t i = 0; i < pips.size(); ++i)
    if (auto* sr = pips[i].Get()) sr->sprite = arr_SprLevel[static_cast<int>(i) < full ? 1 : 0];
}

void DisplayLevelCannon::SetColorSrLevel(const std::vector<engine::Ref<engine::SpriteRenderer>>& pips,
                                         engine::Color c) {
  for (const auto& r : pips)
    if (auto* sr = r.Get()) sr->color = c;
}

// ---- Cannon panel ----

void DisplayInforCannonOnBoard::Start() {
  if (!instan) instan = this;
  // Until a kind is drawn here there is nothing to show or to act on.
  if (!drawnKind) ShowKindLooks(false);
}

void DisplayInforCannonOnBoard::ShowKindLooks(bool on) {
  for (const auto* list : {&arr_srLevel, &arrSrTargetTypeterrain})
    for (const auto& r : *list)
      if (auto* sr = r.Get()) sr->gameObject->SetActive(on);
  for (auto* sr : {srPictureChoosed.Get(), srLogoCannon.Get()})
    if (sr) sr->gameObject->SetActive(on);
  if (auto* box = boxAction.Get()) box->gameObject->SetActive(on);
}

void DisplayInforCannonOnBoard::ResetRunState() {
  instan.Reset();
  kindShown = 0;
  levelCannon = 1;
  checkLock = 1;
  isShowInForUp = false;
  sprCannonChoosed.clear();
}

void DisplayInforCannonOnBoard::ShowInforCannonStatic(int kind, const std::string& sprite, engine::Color color,
                                                      TypeStateOnBoard state) {
  // Compares colours by squared distance instead of exact floats. Anything closer than 0.00001 to
  // colorNull counts as equal and leaves the earlier colorSprite in place.
  const float dr = color.r - colorNull.r, dg = color.g - colorNull.g, db = color.b - colorNull.b,
              da = color.a - colorNull.a;
  if (dr * dr + dg * dg + db * db + da * da >= 1e-10f) colorSprite = color;
  // A new kind ends any preview, so there is nothing left for "No" to cancel.
  if (auto* no = ObjBtnNoNotShowInfoUp::instan.Get()) no->CanNotClick();
  kindShown = kind;
  sprCannonChoosed = sprite;
  isShowInForUp = false;
  levelCannon = Sub_DataCannon::GetLevelCannon(kind);
  // Doubles as the index into arrSprBG, which is why it is 0 or 1.
  checkLock = state == TypeStateOnBoard::typeLock ? 0 : 1;
  if (auto* p = instan.Get()) {
    colorTexUp = p->colorNormal;
    p->DisplayInforCannon();
  }
}

void DisplayInforCannonOnBoard::ShowInforCannonLevelUp() {
  if (kindShown <= 0) return;
  isShowInForUp = true;
  // Only the shown level moves, not the stored one: a kind at 2 previews 3, and a locked kind at
  // -1 previews 0.
  levelCannon = Sub_DataCannon::GetLevelCannon(kindShown) + 1;
  if (auto* p = instan.Get()) {
    colorTexUp = p->colorTexInfoUp;
    p->DisplayInforCannon();
  }
}

void DisplayInforCannonOnBoard::ShowInforCannonLevelNormal() {
  if (kindShown <= 0) return;
  isShowInForUp = false;
  levelCannon = Sub_DataCannon::GetLevelCannon(kindShown);
  if (auto* p = instan.Get()) {
    colorTexUp = p->colorNormal;
    p->DisplayInforCannon();
  }
}

void DisplayInforCannonOnBoard::DisplayInforCannon() {
  if (kindShown <= 0) return;
  // Undoes the hiding done in Start the first time a kind is drawn. It comes before DrawLooks,
  // which may switch the fourth terrain mark off again.
  if (!drawnKind) {
    drawnKind = true;
    ShowKindLooks(true);
  }
  auto data = Sub_DataCannon::GetDataCannon(kindShown);
  // Two levels are in play: the texts use the shown one, while the pips and the action button use
  // the stored one. During a preview from 1 to 2 the stats are those of 2, but two pips stay lit.
  const int stored = data->GetLevelCannon();
  // A locked kind has a negative level, so it shows the values of level 0.
  const IntityCannon shown = data->GetIntityCannon(levelCannon < 0 ? 0 : levelCannon);
  if (auto* sr = srPictureChoosed.Get()) sr->sprite = sprCannonChoosed;
  // Must come before the "NULL" check: it removes the "coming soon" cover and whitens the picture,
  // both of which DrawComingSoon then sets again.
  DrawLooks(shown);
  if (shown.nameCannon == "NULL") {
    DrawComingSoon();
    return;
  }
  board_text::SetText(texName, shown.nameCannon);
  board_text::SetText(texInforCannon, shown.infoCannon);
  board_text::SetText(texMoneyToBuy, shown.moneyUpNormal.empty() ? "" : std::to_string(shown.moneyUpNormal[0]));
  // The stats at in-battle level 0 of the shown shop level.
  const std::vector<std::pair<std::string, const std::vector<float>*>> stats = {{Tex::Damage(), &shown.damage},
                                                                                {Tex::SpeedGun(), &shown.speedGun},
                                                                                {Tex::Ranger(), &shown.ranger},
                                                                                {Tex::Hp(), &shown.hp}};
  // Stops at the shorter list, so a panel with fewer texts shows just the first stats; a stat
  // without values reads "-".
  for (size_t i = 0; i < arr_texStat.size() && i < stats.size(); ++i) {
    TextInObj* t = arr_texStat[i].Get();
    if (!t) continue;
    const auto& values = *stats[i].second;
    t->SetTex(stats[i].first + ": " + (values.empty() ? "-" : board_text::Number(values[0])));
    t->SetColorText(colorTexUp.r, colorTexUp.g, colorTexUp.b, colorTexUp.a);
  }
  board_text::SetText(texXDamage, Tex::HellFire() + ": x" + board_text::Number(shown.xDamageHellFire));
  DisplayLevelCannon::ShowLevelStatic(stored, arr_srLevel);
  // What the action button offers: the next level, the unlock, or nothing at the top level.
  const IntityCannon atStored = data->GetIntityCannon(stored);
  bool actionOn = true;
  // At the top level there is nothing to buy, so both "No" and the action box are turned off.
  if (stored >= Data_Cannon_Parent::LevelCannonMax) {
    if (auto* no = ObjBtnNoNotShowInfoUp::instan.Get()) no->CanNotClick();
    board_text::SetText(texAction, Tex::LevelMax());
    actionOn = false;
  } else if (stored >= 0) {
    board_text::SetText(texAction, Tex::Up() + " " + std::to_string(atStored.moneyUpSave));
  } else {
    board_text::SetText(texAction, Tex::Unlock() + " " + std::to_string(atStored.moneyUpSave));
  }
  // Set on every normal draw, so the box comes back on when a kind below the top level follows one
  // at the top.
  if (auto* box = boxAction.Get()) box->SetEnabled(actionOn);
}

void DisplayInforCannonOnBoard::DrawLooks(const IntityCannon& shown) {
  if (auto* sr = srBG.Get(); sr && checkLock >= 0 && checkLock < static_cast<int>(arrSprBG.size()))
    sr->sprite = arrSprBG[static_cast<size_t>(checkLock)];
  // Marker i shows picture 2i + 1 when the kind hits that terrain, else 2i.
  const bool hits[3] = {shown.typeTerrain.isLand, shown.typeTerrain.isFly || kindShown == 1, shown.typeTerrain.isSea};
  // The sea mark, i = 2, uses picture 5 when hit and 4 when not. Kind 1 is marked as hitting air
  // whatever its record says.
  for (size_t i = 0; i < 3 && i < arrSrTargetTypeterrain.size(); ++i) {
    const size_t picture = 2 * i + (hits[i] ? 1 : 0);
    if (auto* sr = arrSrTargetTypeterrain[i].Get(); sr && picture < arrSprTypeTerrain.size())
      sr->sprite = arrSprTypeTerrain[picture];
  }
  // Set both ways on each draw, because ShowKindLooks turns on all marks, this one included.
  if (arrSrTargetTypeterrain.size() > 3)
    if (auto* sr = arrSrTargetTypeterrain[3].Get()) sr->gameObject->SetActive(kindShown == 1);
  // Kinds count from 1 and the list from 0, so kind 1 takes entry 0; a kind beyond the list keeps
  // the previous logo.
  if (auto* sr = srLogoCannon.Get(); sr && kindShown >= 1 && kindShown <= static_cast<int>(arrSprLogoCannon.size()))
    sr->sprite = arrSprLogoCannon[static_cast<size_t>(kindShown - 1)];
  board_text::Show(objBgCommingSoon, false);
  if (auto* sr = srPictureChoosed.Get()) sr->color = {1, 1, 1, 1};
}

void DisplayInforCannonOnBoard::DrawComingSoon() {
  if (auto* sr = srPictureChoosed.Get()) sr->color = colorSprite;
  board_text::Show(objBgCommingSoon, true);
  board_text::SetText(texAction, Tex::COOMINGSOON());
  if (auto* box = boxAction.Get()) box->SetEnabled(true);
  DisplayLevelCannon::ShowLevelStatic(-1, arr_srLevel);
}

// ---- "No" ----

void ObjBtnNoNotShowInfoUp::Awake() {
  // The slot is claimed before the object hides itself, so CanClick can still be reached through
  // instan while the button is inactive.
  if (!instan) instan = this;
  CanNotClick();
}

void ObjBtnNoNotShowInfoUp::CanClick() {
  gameObject->SetActive(true);
  if (auto* box = GetComponent<engine::BoxCollider2D>()) box->SetEnabled(true);
  board_text::SetText(texNo, Tex::No());
}

void ObjBtnNoNotShowInfoUp::CanNotClick() {
  if (auto* box = GetComponent<engine::BoxCollider2D>()) box->SetEnabled(false);
  board_text::SetText(texNo, "");
  gameObject->SetActive(false);
}

void ObjBtnNoNotShowInfoUp::ChooseThis(bool /*unused*/) {
  board_text::PlayClick(false);
  // The view goes back to the stored level and the tap flags are cleared, so the next tap on the
  // action button previews again instead of paying.
  DisplayInforCannonOnBoard::ShowInforCannonLevelNormal();
  ObjButtonUpCannonChoosed::ResetClick();
  CanNotClick();
}

// ---- Unlock / upgrade ----

void ObjButtonUpCannonChoosed::Awake() {
  if (!instan) instan = this;
}

void ObjButtonUpCannonChoosed::ResetRunState() {
  instan.Reset();
  dataCannon = 0;
  actionShowInforWhenUpFinish = nullptr;
  indexClick = 0;
  isChooseThisOld = false;
  isJustUpdate = false;
}

void ObjButtonUpCannonChoosed::SetDataCannon(int kind, std::function<void()> whenDone) {
  dataCannon = kind;
  actionShowInforWhenUpFinish = std::move(whenDone);
  // Clearing the taps here keeps a preview of the previous kind from counting as the first tap for
  // the new one.
  ResetClick();
}

void ObjButtonUpCannonChoosed::ResetClick() {
  indexClick = 0;
  isChooseThisOld = false;
  if (auto* b = instan.Get()) b->SetSpriteBtn();
}

void ObjButtonUpCannonChoosed::SetSpriteBtn() {
  if (auto* sr = GetComponent<engine::SpriteRenderer>();
      sr && indexClick >= 0 && indexClick < static_cast<int>(arrSprBtn.size()))
    sr->sprite = arrSprBtn[static_cast<size_t>(indexClick)];
  // Only switches the waiting effects off; ChooseThis turns on the one that fits after calling
  // this.
  if (indexClick == 0) {
    board_text::Show(efxBGUPCannon, false);
    board_text::Show(efxBGUnLock, false);
  }
}

void ObjButtonUpCannonChoosed::ShowAppearOn(int effect, engine::GameObject* where) {
  ObjButtonUpCannonChoosed* b = instan.Get();
  if (!b) return;
  board_panel::PlaceOn((effect == 2 ? b->objAppearWhenBuy2 : b->objAppearWhenBuy3).Get(), where);
}

void ObjButtonUpCannonChoosed::ChooseThis(bool /*unused*/) {
  if (dataCannon <= 0) return;
  auto data = Sub_DataCannon::GetDataCannon(dataCannon);
  const int level = data->GetLevelCannon();
  // The top level takes no more upgrades (the stored level has no upper check of its own).
  if (level >= Data_Cannon_Parent::LevelCannonMax) return;
  // The first tap spends nothing. It arms the button, previews the next level, enables "No" and
  // shows the waiting effect for an unlock or an upgrade.
  if (indexClick == 0 && !isChooseThisOld) {
    board_text::PlayClick(false);
    indexClick = 1;
    isChooseThisOld = true;
    SetSpriteBtn();
    DisplayInforCannonOnBoard::ShowInforCannonLevelUp();
    if (auto* no = ObjBtnNoNotShowInfoUp::instan.Get()) no->CanClick();
    board_text::Show(level < 0 ? efxBGUnLock : efxBGUPCannon, true);
    return;
  }
  indexClick = 1;
  // The same record and field that the button's text is built from, so the amount charged is the
  // amount shown.
  const int price = data->GetIntityCannon(level).moneyUpSave;
  // The kind and the level before payment are copied into the callback, so the result is applied
  // to the kind that was paid for even if dataCannon has changed.
  const int kind = dataCannon;
  Data_MoneyGame::AddQuarn(-price, [this, kind, level](bool done) {
    // A failed payment leaves the tap flags as they are, so the button stays armed. Kinds 9 and 10
    // fail without a sound or a prompt.
    if (!done) {
      if (kind != 9 && kind != 10) {
        board_text::PlayClick(true);
        PlayerNeed::PNeed(TypePlayerNeed::moreQuarn);
      }
      return;
    }
    // This is the level before the purchase, so a negative one means an unlock. Only an upgrade
    // sets isJustUpdate, which must happen before the refresh below for the pips to wait.
    if (level < 0) {
      Sub_Sound::PlaySoundSingleStatic(ClipUnlock2_OK, true);
      board_panel::Restart(efxBGUnLockFinish);
    } else {
      Sub_Sound::PlaySoundSingleStatic(clipClickUp2_Ok, true);
      board_panel::Restart(efxBGUPCannonFinish);
      isJustUpdate = true;
      // An upgrade from 1 to 2 shows badge 2.
      StartCoroutine(ShowBadge(level + 1));
    }
    board_panel::Restart(objAppearWhenBuy1);
    // The stored level rises before the callback, so the redraw reads the new one.
    Sub_DataCannon::GetDataCannon(kind)->UpLevelForever();
    // The choice button's refresh (while the paid tap still counts, so it places the marks)
    // redraws the panel in its normal view, its pips after the wait.
    if (actionShowInforWhenUpFinish) {
      actionShowInforWhenUpFinish();
    } else {
      DisplayInforCannonOnBoard::ShowInforCannonLevelNormal();
    }
    ResetClick();
  });
}

engine::Routine ObjButtonUpCannonChoosed::ShowBadge(int level) {
  co_await engine::WaitForSeconds(0.5f);
  // A level without a badge in the list shows nothing.
  if (level >= 0 && level < static_cast<int>(arrObjArmorial.size()))
    board_panel::Restart(arrObjArmorial[static_cast<size_t>(level)]);
}
