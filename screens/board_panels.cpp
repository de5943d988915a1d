#include "screens/board_panels.h"

#include <algorithm>
#include <sstream>

#include "app/flow/my_debug.h"
#include "app/services/sound_service.h"
#include "cannons/data_cannon.h"
#include "cannons/data_item.h"
#include "data/data_money_game.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "screens/choice_buttons.h"
#include "screens/player_need.h"
#include "text/tex.h"
#include "text/text_in_obj.h"

engine::Color DisplayInforCannonOnBoard::colorTexUp{0, 1, 0, 1};

namespace {

void Play(bool notOk) {
  auto* clips = GetAudioClip::instan.Get();
  if (clips) Sub_Sound::PlaySoundSingleStatic(notOk ? clips->clickNotOk : clips->click, true);
}

std::string Number(float v) {
  std::ostringstream s;
  s << v;
  return s.str();
}

void SetText(const engine::Ref<TextInObj>& t, const std::string& s) {
  if (auto* w = t.Get()) w->SetTex(s);
}

void Show(const engine::Ref<engine::GameObject>& o, bool on) {
  if (auto* g = o.Get()) g->SetActive(on);
}

void PlaceOn(engine::GameObject* effect, engine::GameObject* where) {
  if (!effect || !where) return;
  const engine::Vector3 p = where->transform.Position();
  effect->transform.SetPosition({p.x, p.y, effect->transform.Position().z});
  effect->SetActive(false);
  effect->SetActive(true);
}

}  // namespace

// ---- Pips ----

void DisplayLevelCannon::Awake() {
  if (!instan) instan = this;
}

void DisplayLevelCannon::ShowLevelStatic(int level, const std::vector<engine::Ref<engine::SpriteRenderer>>& pips) {
  DisplayLevelCannon* d = instan.Get();
  if (!d || d->arr_SprLevel.size() < 2) return;
  const int full = std::min(level + 1, static_cast<int>(pips.size()));
  for (size_t i = 0; i < pips.size(); ++i)
    if (auto* sr = pips[i].Get()) sr->sprite = d->arr_SprLevel[static_cast<int>(i) < full ? 1 : 0];
}

void DisplayLevelCannon::SetColorSrLevel(const std::vector<engine::Ref<engine::SpriteRenderer>>& pips,
                                         engine::Color c) {
  for (const auto& r : pips)
    if (auto* sr = r.Get()) sr->color = c;
}

// ---- Cannon panel ----

void DisplayInforCannonOnBoard::Start() {
  if (!instan) instan = this;
}

void DisplayInforCannonOnBoard::ResetRunState() {
  instan.Reset();
  kindShown = 0;
  levelCannon = 1;
  checkLock = 1;
  isShowInForUp = false;
  sprCannonChoosed.clear();
}

void DisplayInforCannonOnBoard::ShowInforCannonStatic(int kind, const std::string& sprite, engine::Color /*color*/,
                                                      TypeStateOnBoard state) {
  if (auto* no = ObjBtnNoNotShowInfoUp::instan.Get()) no->CanNotClick();
  kindShown = kind;
  sprCannonChoosed = sprite;
  isShowInForUp = false;
  levelCannon = Sub_DataCannon::GetLevelCannon(kind);
  checkLock = state == TypeStateOnBoard::typeLock ? 0 : 1;
  if (auto* p = instan.Get()) {
    colorTexUp = p->colorNormal;
    p->DisplayInforCannon();
  }
}

void DisplayInforCannonOnBoard::ShowInforCannonLevelUp() {
  if (kindShown <= 0) return;
  isShowInForUp = true;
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
  auto data = Sub_DataCannon::GetDataCannon(kindShown);
  const int stored = data->GetLevelCannon();
  const IntityCannon shown = data->GetIntityCannon(levelCannon < 0 ? 0 : levelCannon);
  if (auto* sr = srPictureChoosed.Get()) sr->sprite = sprCannonChoosed;
  SetText(texName, shown.nameCannon);
  SetText(texInforCannon, shown.infoCannon);
  SetText(texMoneyToBuy, shown.moneyUpNormal.empty() ? "" : std::to_string(shown.moneyUpNormal[0]));
  // The stats at in-battle level 0 of the shown shop level.
  const std::vector<std::pair<std::string, const std::vector<float>*>> stats = {{Tex::Damage(), &shown.damage},
                                                                                {Tex::SpeedGun(), &shown.speedGun},
                                                                                {Tex::Ranger(), &shown.ranger},
                                                                                {Tex::Hp(), &shown.hp}};
  for (size_t i = 0; i < arr_texStat.size() && i < stats.size(); ++i) {
    TextInObj* t = arr_texStat[i].Get();
    if (!t) continue;
    const auto& values = *stats[i].second;
    t->SetTex(stats[i].first + ": " + (values.empty() ? "-" : Number(values[0])));
    t->SetColorText(colorTexUp.r, colorTexUp.g, colorTexUp.b, colorTexUp.a);
  }
  DisplayLevelCannon::ShowLevelStatic(stored, arr_srLevel);
  // What the action button offers: the next level, the unlock, or nothing at the top level.
  const IntityCannon atStored = data->GetIntityCannon(stored);
  bool actionOn = true;
  if (stored >= Data_Cannon_Parent::LevelCannonMax) {
    if (auto* no = ObjBtnNoNotShowInfoUp::instan.Get()) no->CanNotClick();
    SetText(texAction, Tex::LevelMax());
    actionOn = false;
  } else if (stored >= 0) {
    SetText(texAction, Tex::Up() + " " + std::to_string(atStored.moneyUpSave));
  } else {
    SetText(texAction, Tex::Unlock() + " " + std::to_string(atStored.moneyUpSave));
  }
  if (auto* box = boxAction.Get()) box->SetEnabled(actionOn);
}

// ---- "No" ----

void ObjBtnNoNotShowInfoUp::Awake() {
  if (!instan) instan = this;
  CanNotClick();
}

void ObjBtnNoNotShowInfoUp::CanClick() {
  gameObject->SetActive(true);
  if (auto* box = GetComponent<engine::BoxCollider2D>()) box->SetEnabled(true);
  SetText(texNo, Tex::No());
}

void ObjBtnNoNotShowInfoUp::CanNotClick() {
  if (auto* box = GetComponent<engine::BoxCollider2D>()) box->SetEnabled(false);
  SetText(texNo, "");
  gameObject->SetActive(false);
}

void ObjBtnNoNotShowInfoUp::ChooseThis(bool /*unused*/) {
  Play(false);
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
}

void ObjButtonUpCannonChoosed::ShowAppearOn(int effect, engine::GameObject* where) {
  ObjButtonUpCannonChoosed* b = instan.Get();
  if (!b) return;
  PlaceOn((effect == 2 ? b->objAppearWhenBuy2 : b->objAppearWhenBuy3).Get(), where);
}

void ObjButtonUpCannonChoosed::ChooseThis(bool /*unused*/) {
  if (dataCannon <= 0) return;
  auto data = Sub_DataCannon::GetDataCannon(dataCannon);
  const int level = data->GetLevelCannon();
  // The top level takes no more upgrades (the stored level has no upper check of its own).
  if (level >= Data_Cannon_Parent::LevelCannonMax) return;
  if (indexClick == 0 && !isChooseThisOld) {
    Play(false);
    indexClick = 1;
    isChooseThisOld = true;
    SetSpriteBtn();
    DisplayInforCannonOnBoard::ShowInforCannonLevelUp();
    if (auto* no = ObjBtnNoNotShowInfoUp::instan.Get()) no->CanClick();
    return;
  }
  indexClick = 1;
  const int price = data->GetIntityCannon(level).moneyUpSave;
  const int kind = dataCannon;
  Data_MoneyGame::AddQuarn(-price, [this, kind, level](bool done) {
    if (!done) {
      if (kind != 9 && kind != 10) {
        Play(true);
        PlayerNeed::PNeed(TypePlayerNeed::moreQuarn);
      }
      return;
    }
    Play(false);
    if (level >= 0) {
      isJustUpdate = true;
      StartCoroutine(ShowBadge(level + 1));
    }
    Show(objAppearWhenBuy1, true);
    Sub_DataCannon::GetDataCannon(kind)->UpLevelForever();
    if (actionShowInforWhenUpFinish) actionShowInforWhenUpFinish();
    ResetClick();
    DisplayInforCannonOnBoard::ShowInforCannonLevelNormal();
  });
}

engine::Routine ObjButtonUpCannonChoosed::ShowBadge(int level) {
  co_await engine::WaitForSeconds(0.5f);
  if (level >= 0 && level < static_cast<int>(arrObjArmorial.size()))
    Show(arrObjArmorial[static_cast<size_t>(level)], true);
}

// ---- Item panel ----

void DisplayInforItemOnBoard::Start() {
  if (!instan) instan = this;
}

void DisplayInforItemOnBoard::ShowInforItemChooseStatic(int item, const std::string& sprite, engine::Color color) {
  if (auto* p = instan.Get()) p->DisplayInforItem(item, sprite, color);
}

void DisplayInforItemOnBoard::DisplayInforItem(int item, const std::string& sprite, engine::Color color) {
  IntityItem data = Data_Item::GetIntityItem(item);
  std::string picture = sprite;
  if (data.nameItem == "NULL") {
    int remembered = ObjButtonBuyItemChoosed::indexItemChoose;
    if (remembered <= 0) remembered = ObjButtonBuyItemChoosed::indexItemChoose = 1;
    item = remembered;
    data = Data_Item::GetIntityItem(item);
    picture = sprItemChoosed;
  }
  indexItemShown = item;
  SetText(texName, data.nameItem);
  SetText(texDamage, Tex::Damage() + ": " + Number(data.damage));
  SetText(texRanger, Tex::Ranger() + ": " + Number(data.ranger));
  if (texNote.Get()) {
    std::string note = Tex::NoteLimitItems();
    if (auto at = note.find("{0}"); at != std::string::npos)
      note.replace(at, 3, std::to_string(Data_Item::ItemNumberLimited));
    SetText(texNote, note);
  }
  const bool real = data.nameItem != "NULL";
  if (auto* sr = srPicture.Get()) {
    sr->sprite = picture;
    sr->color = real ? engine::Color{1, 1, 1, 1} : color;
  }
  if (auto* box = boxBuy.Get()) box->SetEnabled(real);
  if (real) {
    SetText(texNumberItem, Tex::Own() + ": <color=#24ff00>" + std::to_string(Data_Item::GetNumberItem(item)) + " " +
                               Tex::ItemNormal() + "</color>");
    SetTextBuyItem(ObjButtonBuyItemChoosed::indexClick);
  } else {
    SetText(texBuy, Tex::COOMINGSOON());
    SetText(texNumberItem, "");
  }
}

void DisplayInforItemOnBoard::SetTextBuyItem(int mode) {
  if (mode != 0 && mode != 1) {
    MyDebug::Log("SetTextBuyItem missing index click.");
    return;
  }
  indexClickBuy = mode;
  const int price = Data_Item::GetIntityItem(indexItemShown).moneyBuy;
  SetText(texBuy, mode == 0 ? std::to_string(price) : Tex::Buy() + ": " + std::to_string(price));
}

// ---- Buy ----

void ObjButtonBuyItemChoosed::Awake() {
  if (!instan) instan = this;
}

void ObjButtonBuyItemChoosed::ResetRunState() {
  instan.Reset();
  indexItemChoose = 0;
  actionShowInforItem = nullptr;
  indexClick = 0;
  isChooseThisOld = false;
}

void ObjButtonBuyItemChoosed::SetDataItemChoosed(int item, std::function<void()> whenBought) {
  if (Data_Item::GetIntityItem(item).nameItem == "NULL") return;
  indexClick = 0;
  isChooseThisOld = false;
  actionShowInforItem = std::move(whenBought);
  indexItemChoose = item;
  if (auto* b = instan.Get()) b->SetSpriteBtn();
}

void ObjButtonBuyItemChoosed::SetSpriteBtn() {
  if (auto* p = DisplayInforItemOnBoard::instan.Get()) p->SetTextBuyItem(indexClick);
  if (auto* sr = GetComponent<engine::SpriteRenderer>();
      sr && indexClick >= 0 && indexClick < static_cast<int>(arrSprBtn.size()))
    sr->sprite = arrSprBtn[static_cast<size_t>(indexClick)];
}

void ObjButtonBuyItemChoosed::ShowAppearOn(int effect, engine::GameObject* where) {
  ObjButtonBuyItemChoosed* b = instan.Get();
  if (!b) return;
  b->indexMoveAppearWhenBuy = std::max(b->indexMoveAppearWhenBuy, effect);
  PlaceOn((effect == 2 ? b->objAppearWhenBuy2 : b->objAppearWhenBuy3).Get(), where);
}

void ObjButtonBuyItemChoosed::ChooseThis(bool /*unused*/) {
  indexMoveAppearWhenBuy = 0;
  if (indexClick == 0 && !isChooseThisOld) {
    Play(true);
    indexClick = 1;
    isChooseThisOld = true;
    SetSpriteBtn();
    return;
  }
  indexClick = 1;
  int item = indexItemChoose <= 0 ? 1 : indexItemChoose;
  const int price = Data_Item::GetIntityItem(item).moneyBuy;
  Data_MoneyGame::AddQuarn(-price, [this, item](bool done) {
    if (!done) {
      Play(false);
      PlayerNeed::PNeed(TypePlayerNeed::moreQuarn);
      return;
    }
    Play(false);
    Show(objAppearWhenBuy1, true);
    Data_Item::AddItem(item, 1);
    if (actionShowInforItem) actionShowInforItem();
    SetSpriteBtn();
  });
}
