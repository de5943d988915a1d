// The map screen's bonus and starter offers: their buttons, boards and packs (granted, nothing is
// sold).
#include "app/ui/count_time.h"
#include "app/ui/event_button.h"
#include "engine/render.h"
#include "engine/world.h"
#include "rewards/sub_board_bounus.h"
#include "rewards/sub_gift_first_inapp.h"
#include "scenes/choose_map.h"
#include "scenes/reward_boards.h"
#include "text/tex.h"
#include "text/text_in_obj.h"

using engine::GameObject;
using engine::World;

namespace scenes {
namespace reward_boards {

using choose_map::AddSprite;

namespace {

// Builds the bonus offer and the starter offer, each with its own holder, board, countdown and
// menu button. The amounts printed on the packs come from the GetPack functions of the reward
// classes, so prices and contents are not repeated here. For the bonus, the component on the menu
// button handles both the opening tap and the taking of a pack; for the starter, the menu button's
// component opens the board and the facade takes the chosen pack by number.
void AddPackItems(GameObject* pack, const OfferPack& p) {
  // Icons are 0.42 wide and step by 0.5 from x = -1.0, so the third stands at 0.0 and a fifth at
  // 1.0. A sixth would land at 1.5, on top of the count text that BuildStarter puts at 1.35. An
  // empty list draws nothing.
  for (size_t i = 0; i < p.items.size(); ++i)
    AddSprite("Item" + std::to_string(p.items[i]), pack, "Item/Item" + std::to_string(p.items[i]),
              {-1.0f + 0.5f * static_cast<float>(i), -1.0f, -0.02f}, {0.42f, 0.42f}, kOrder + 4);
}

void BuildBonus(GameObject* menu) {
  GameObject* holder = World::Get().CreateObject("BoardBonus");
  auto* sub = holder->AddComponent<Sub_BoardBounus>();
  GameObject* board = AddBoard(holder, sub, "UI/BoardRewardSmall", {8, 5.2f});
  auto* packs = board->AddComponent<BoardBonus>();
  sub->boardBonusScript = packs;
  AddBoardText("Title", board, {0, kSmallTitleY, 0}, 32, Tex::BonusOffer());
  GameObject* open = AddMenuButton("BtnBonus", menu, "UI/MenuBonus", {2.4f, -4.15f, 0}, Tex::BonusOffer());
  // Added before the board's widgets because the take button below needs it as its target.
  auto* button = open->AddComponent<BtnBonusInApp>();
  open->GetComponent<Event_Button>()->myEvent = {{button, "ChooseThis", {}}};
  button->countTimeInBtnThis = AddCountdown(open, {0, 0.72f, -0.02f}, 14, 22);
  // Every level's pack is built at the same spot, so only one should be active at a time. Level n
  // is entry n - 1 of the list. The icon and amount are children of the pack and go with it.
  for (int level = 1; level <= BtnBonusInApp::kLevels; ++level) {
    GameObject* pack = AddSprite("Pack" + std::to_string(level), board, "UI/PackBonus", {-1.8f, -0.1f, -0.05f},
                                 {2.4f, 2.4f}, kOrder + 1)
                           ->gameObject;
    AddSprite("IconQuarn", pack, "UI/IconQuarn", {2.4f, 0.3f, -0.01f}, {0.55f, 0.55f}, kOrder + 3);
    // The position is relative to the pack: 3.6 - 1.8 puts the amount at x = 1.8 on the board, in
    // line with the countdown and the take button.
    AddBoardText("Quarn", pack, {3.6f, 0.3f, 0}, 30, std::to_string(BtnBonusInApp::GetPack(level).quarn));
    packs->lisObjBonus.emplace_back(pack);
  }
  button->countTimeScript = AddCountdown(board, {1.8f, -0.55f, 0}, 22);
  GameObject* take = AddBoardButton("BtnTake", board, "UI/ButtonGreen", {1.8f, -1.6f, -0.1f}, {2.6f, 0.8f},
                                    TypePobup::BoardInAppBonus, button, "TakePack");
  ClaimSound(take);
  AddBoardText("Label", take, {0, 0.03f, 0}, 24, Tex::GET());
  AddBoardButton("BtnClose", board, "UI/BtnClose", {3.55f, 2.2f, -0.1f}, {0.7f, 0.7f}, TypePobup::BoardInAppBonus, sub,
                 "OffBoard");
}

void BuildStarter(GameObject* menu) {
  GameObject* holder = World::Get().CreateObject("BoardGiftFirstInapp");
  GameObject* open = AddMenuButton("BtnStarter", menu, "UI/MenuStarter", {4.0f, -4.15f, 0}, "");
  auto* sub = holder->AddComponent<Sub_GiftFirstInapp>();
  sub->objButton = open;
  GameObject* board = AddBoard(holder, sub, "UI/BoardReward", {13, 8.6f});
  sub->texNameBoard = AddBoardText("Title", board, {0, kTitleY, 0}, 32);
  sub->texContent = AddBoardText("Content", board, {0, -3.35f, 0}, 18);
  sub->texEndin = AddBoardText("EndIn", board, {-1.2f, 2.55f, 0}, 22);
  sub->countTime = AddCountdown(board, {1.6f, 2.55f, 0}, 22);
  // The two packs mirror each other at x = -3 and 3. The number p selects the contents shown and
  // is also the argument of TakePack, so the card and the grant refer to the same pack.
  for (int p = 1; p <= 2; ++p) {
    const float x = p == 1 ? -3.0f : 3.0f;
    const OfferPack pack = Sub_GiftFirstInapp::GetPack(p);
    GameObject* card =
        AddSprite("Pack" + std::to_string(p), board, "UI/PackStarter", {x, 0.1f, -0.05f}, {4.2f, 4.0f}, kOrder + 1)
            ->gameObject;
    AddSprite("IconQuarn", card, "UI/IconQuarn", {-0.9f, 1.35f, -0.01f}, {0.5f, 0.5f}, kOrder + 3);
    AddBoardText("Quarn", card, {0.3f, 1.35f, 0}, 28, std::to_string(pack.quarn));
    AddPackItems(card, pack);
    AddBoardText("Items", card, {1.35f, -1.0f, 0}, 22, "x" + std::to_string(pack.count));
    GameObject* take = AddBoardButton("BtnTake", card, "UI/ButtonGreen", {0, -1.62f, -0.05f}, {2.4f, 0.6f},
                                      TypePobup::BoardGiftFirstInapp, nullptr, "", kOrder + 3);
    ClaimSound(take)->GetComponent<Event_Button>()->myEvent = {{sub, "TakePack", engine::CallArg(p)}};
    AddBoardText("Label", take, {0, 0.03f, 0}, 22, Tex::GET(), kOrder + 5);
  }
  AddBoardButton("BtnClose", board, "UI/BtnClose", {6.05f, 3.7f, -0.1f}, {0.8f, 0.8f}, TypePobup::BoardGiftFirstInapp,
                 sub, "OffBoard");
  auto* button = open->AddComponent<BtnGiftFirstInapp>();
  open->GetComponent<Event_Button>()->myEvent = {{button, "OnBoard", {}}};
  button->sub_GiftFirstInapp = sub;
  // Relies on the caption being the first child AddMenuButton creates; it starts empty and is
  // handed over here.
  button->texNameBtn = open->transform.GetChild(0)->GetComponent<TextInObj>();
}

}  // namespace

void BuildOffers(GameObject* menu) {
  BuildBonus(menu);
  BuildStarter(menu);
}

}  // namespace reward_boards
}  // namespace scenes
