// The map screen's reward displays, for the reward boards that grant there: the icon shower that
// flies Quarn and exp to their counters, the "+n" item popup, and the premium notice (built only
// for a player with the premium benefits, shown once).
#include "app/motion/bonus_flight.h"
#include "app/ui/event_button.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/storage.h"
#include "engine/world.h"
#include "rewards/reward_displays.h"
#include "scenes/choose_map.h"
#include "text/tex.h"
#include "text/text_in_obj.h"

using engine::GameObject;
using engine::World;

namespace scenes {
namespace {

using namespace choose_map;

constexpr int kMapRewardOrder = 70;

void AddFlyingReward() {
  GameObject* o = World::Get().CreateObject("BonusEffect");
  auto* shower = o->AddComponent<BE::BonusEffect>();
  shower->countSeed = 12;
  shower->radius = 1.5f;
  shower->speedSeed = {2, 4};
  shower->size = {0.35f, 0.5f};
  auto* efx = o->AddComponent<Sub_EfxQuarnExp>();
  efx->sprQuarn = "UI/IconQuarn";
  efx->sprExp = "UI/IconExp";
  GameObject* counters = World::Get().Find("Counters", true);
  if (counters) {
    efx->traPosQuarn = counters->Find("IconQuarn");
    efx->traPosExp = counters->Find("IconExp");
  }
}

void AddItemPopup() {
  GameObject* o = World::Get().CreateObject("ShowRewarItem");
  auto* popup = o->AddComponent<Sub_ShowRewarItem>();
  GameObject* panel = AddSprite("Popup", o, "UI/RewardPopup", {0, 0, -5}, {1.8f, 0.9f}, kMapRewardOrder)->gameObject;
  popup->traShowItem = panel;
  popup->srItem = AddSprite("Icon", panel, "Item/Item1", {-0.45f, 0, -0.01f}, {0.7f, 0.7f}, kMapRewardOrder + 1);
  popup->texNumberItem = AddText("Number", panel, {0.35f, 0, 0}, 30, kMapRewardOrder + 1);
  for (int k = 1; k <= 8; ++k) popup->arrSprItem.push_back("Item/Item" + std::to_string(k));
}

void AddGiftPremium() {
  // Only a player with the premium benefits (no advertising) is told about them.
  if (engine::Storage::GetInt("ShowAdsBrakmoor", 0) != 1) return;
  GameObject* o = World::Get().CreateObject("GiftPremium");
  auto* gift = o->AddComponent<GiftPremium>();
  GameObject* board = AddSprite("Board", o, "UI/BoardPremium", {0, 0, -4}, {8, 4.4f}, kMapRewardOrder - 5)->gameObject;
  board->AddComponent<engine::BoxCollider2D>()->size = {8, 4.4f};
  gift->giftObj = board;
  gift->textGiftTitle = AddText("Title", board, {0, 1.55f, 0}, 30, kMapRewardOrder - 3);
  gift->textGift = AddText("Text", board, {0, 0.2f, 0}, 22, kMapRewardOrder - 3);
  GameObject* ok = AddTapTarget("BtnClaim", board, "UI/BtnUp", {0, -1.4f, -0.1f}, {2.4f, 0.8f}, kMapRewardOrder - 3);
  ok->GetComponent<Event_Button>()->myEvent = {{gift, "OnClickClaimGift", {}}};
  AddText("Label", ok, {0, 0.03f, 0}, 26, kMapRewardOrder - 2, Tex::Ok());
}

}  // namespace

void BuildRewardDisplays() {
  AddFlyingReward();
  AddItemPopup();
  AddGiftPremium();
}

}  // namespace scenes
