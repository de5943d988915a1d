/*
 * Reward code reaches these displays through statics that the scene's components fill on waking,
 * so a caller needs no reference of its own. An icon shower takes its sprite and default target
 * from the copied statics, while the popup is drawn by the registered instance, which sets icon
 * and amount and then times its own hiding with one coroutine. The premium notice reads a stored
 * flag on start and writes it when its button is pressed.
 */
#include "rewards/reward_displays.h"

#include "app/flow/my_debug.h"
#include "app/motion/bonus_flight.h"
#include "engine/render.h"
#include "engine/storage.h"
#include "rewards/ui_show_item_card.h"
#include "text/tex.h"
#include "text/text_in_obj.h"

// ---- Flying reward ----

void Sub_EfxQuarnExp::Awake() {
  sprQuarnStatic = sprQuarn;
  sprExpStatic = sprExp;
  traPosQuarnStatic = traPosQuarn;
  traPosExpStatic = traPosExp;
}

void Sub_EfxQuarnExp::ResetRunState() {
  sprQuarnStatic.clear();
  sprExpStatic.clear();
  traPosQuarnStatic.Reset();
  traPosExpStatic.Reset();
}

void Sub_EfxQuarnExp::CallEffectStatic(TypeEfxQuarnExp type, engine::GameObject* traStart, engine::GameObject* traEnd) {
  const bool exp = type == TypeEfxQuarnExp::Exp;
  engine::Ref<engine::GameObject> target =
      traEnd ? engine::Ref<engine::GameObject>(traEnd) : (exp ? traPosExpStatic : traPosQuarnStatic);
  // Before the first Awake and after ResetRunState the static target is empty, so a call that
  // relies on it ends here.
  if (!traStart || !target) return;
  BE::BonusEffect::ShowStatic(traStart, target, exp ? sprExpStatic : sprQuarnStatic, [] {});
}

// ---- Item popup ----

void Sub_ShowRewarItem::Awake() {
  if (!instan) instan = this;
  if (auto* o = traShowItem.Get()) o->SetActive(false);
}

void Sub_ShowRewarItem::OnDestroy() {
  // A duplicate never became `instan`, so its destruction must leave the registered popup in
  // place.
  if (instan.Get() == this) instan.Reset();
}

void Sub_ShowRewarItem::ShowItem(int indexItem, int numberItem, engine::GameObject* traPosShow) {
  Sub_ShowRewarItem* popup = instan.Get();
  if (!popup) return;
  std::string sprite;
  // Item numbers start at 1 and list slots at 0: with five sprites, items 1 to 5 read slots 0 to
  // 4, and item 6 goes on to ItemIconSprite.
  if (indexItem >= 1 && indexItem <= static_cast<int>(popup->arrSprItem.size())) {
    sprite = popup->arrSprItem[static_cast<size_t>(indexItem - 1)];
  } else if (auto icon = ItemIconSprite(indexItem)) {
    // The free items (111, 112) lie past the battle items' list: they have icons of their own.
    sprite = *icon;
  } else {
    MyDebug::Log("Sub_ShowRewarItem: no icon for item " + std::to_string(indexItem) + "; nothing shown");
    return;
  }
  popup->Show(sprite, numberItem, traPosShow);
}

void Sub_ShowRewarItem::ShowItem(const std::string& sprite, int numberItem, engine::GameObject* traPosShow) {
  if (auto* popup = instan.Get()) popup->Show(sprite, numberItem, traPosShow);
}

void Sub_ShowRewarItem::Hide() {
  Sub_ShowRewarItem* popup = instan.Get();
  if (!popup) return;
  popup->corHide.Stop();
  if (auto* o = popup->traShowItem.Get()) o->SetActive(false);
}

void Sub_ShowRewarItem::Show(const std::string& sprite, int numberItem, engine::GameObject* traPosShow) {
  engine::GameObject* o = traShowItem.Get();
  if (!o) return;
  if (auto* sr = srItem.Get()) sr->sprite = sprite;
  if (auto* t = texNumberItem.Get()) t->SetTex("+" + std::to_string(numberItem));
  if (traPosShow) {
    const engine::Vector3 p = traPosShow->transform.Position();
    o->transform.SetPosition({p.x, p.y, p.z - 1});
  }
  o->SetActive(true);
  // The older timer must stop first or it would hide the new item early: with timeShow at 1.5,
  // shows at 0 s and 1 s leave the popup up until 2.5 s.
  corHide.Stop();
  if (gameObject->ActiveInHierarchy()) corHide = StartCoroutine(HideLater());
}

engine::Routine Sub_ShowRewarItem::HideLater() {
  co_await engine::WaitForSecondsRealtime(timeShow);
  if (auto* o = traShowItem.Get()) o->SetActive(false);
}

// ---- Premium notice ----

GiftPremium::GiftPremium() {
  RegisterMethod("OnClickClaimGift", [this] { OnClickClaimGift(); });
}

void GiftPremium::Start() {
  if (auto* t = textGift.Get()) t->SetTex(Tex::GIFTPREMIUM());
  if (auto* t = textGiftTitle.Get()) t->SetTex(Tex::GIFTPREMIUMTITLE());
  // An unset key reads as 0, so the notice shows until the button stores 1.
  if (auto* o = giftObj.Get()) o->SetActive(engine::Storage::GetInt("ClaimedRewarded", 0) == 0);
}

void GiftPremium::OnClickClaimGift() {
  engine::Storage::SetInt("ClaimedRewarded", 1);
  if (auto* o = giftObj.Get()) o->SetActive(false);
}
