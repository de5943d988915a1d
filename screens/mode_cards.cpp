/*
 * Fills the mode cards and the stage panel with localized text, and routes a tap on a card to the
 * board of its mode. A card's gamePlayMode picks both its text, written once in Start, and the
 * branch its tap takes in ChooseCard. The stage panel gets its fixed button label in Start, while
 * all that depends on the stage waits for a SetInfo call.
 */
#include "screens/mode_cards.h"

#include "app/ui/floating_notice.h"
#include "rewards/board_tournament.h"
#include "screens/board_text.h"
#include "screens/show_info_map.h"
#include "screens/special_mode.h"
#include "screens/sub_choose_mode.h"
#include "text/tex.h"
#include "text/text_in_obj.h"

Button_ChooseMode::Button_ChooseMode() {
  RegisterMethod("ChooseCard", [this] { ChooseCard(); });
}

void Button_ChooseMode::Start() {
  board_text::SetText(textBtnLabel, Tex::Ok());
  switch (gamePlayMode) {
    case GamePlayMode::Unknow:
      board_text::SetText(texHeader, Tex::HeaderModeUnknow());
      // An unknown mode has one line to say, so the other two mission labels are emptied to drop
      // whatever text they held.
      board_text::SetText(texMission1, Tex::CommingSoon());
      board_text::SetText(texMission2, "");
      board_text::SetText(texMission3, "");
      break;
    case GamePlayMode::ProtectShip:
      board_text::SetText(texHeader, Tex::HeaderModeProtectShip());
      board_text::SetText(texMission1, "- " + Tex::MissionModeProtectShip1());
      board_text::SetText(texMission2, "- " + Tex::MissionModeProtectShip2());
      board_text::SetText(texMission3, "- " + Tex::MissionModeProtectShip3());
      break;
    case GamePlayMode::CastleDefense:
      board_text::SetText(texHeader, Tex::HeaderModeCastleDefese());
      board_text::SetText(texMission1, "- " + Tex::MissionModeCastleDefense1());
      board_text::SetText(texMission2, "- " + Tex::MissionModeCastleDefense2());
      board_text::SetText(texMission3, "- " + Tex::MissionModeCastleBrakmoor());
      break;
  }
}

void Button_ChooseMode::ChooseCard() {
  switch (gamePlayMode) {
    case GamePlayMode::ProtectShip:
      // Each board is checked by itself, so a missing mode board does not keep the stage board
      // from opening.
      if (auto* b = boardChooseMode.Get()) b->OffBoard();
      if (auto* b = boardSpecialMode.Get()) b->OnBoard();
      break;
    case GamePlayMode::CastleDefense:
      // The tournament board is tried first and the mode board closes only if that succeeded;
      // closing it earlier would leave the player with no board beside the notice.
      if (Board_Tournament::OnBoardStatic()) {
        if (auto* b = boardChooseMode.Get()) b->OffBoard();
      } else {
        PopNoticeManager::PopNotice(Tex::COOMINGSOON());
      }
      break;
    case GamePlayMode::Unknow:
      break;
  }
}

DisplayStageInformations::DisplayStageInformations() {
  RegisterMethod("SetInfo", [this](const engine::CallArg& a) {
    // A call whose argument holds no int is dropped, and the panel keeps its former stage.
    if (const int* i = std::get_if<int>(&a)) SetInfo(*i);
  });
}

void DisplayStageInformations::Start() { board_text::SetText(texBtnFight, Tex::Fight()); }

void DisplayStageInformations::SetInfo(int stageIndex) {
  // The title and the gift lookup share this 1-based number: index 0 gives stage 1.
  const int stage = stageIndex + 1;
  // The gifts shown are those of the stage the title names.
  const Gift5StarTotals gift = ShowGift5Star(stage, Sub_ChooseMode::modeIndex, uiShowItem.Get());
  totalExp = gift.exp;
  totalQuarn = gift.quarn;
  board_text::SetText(texGiftExp, std::to_string(totalExp));
  board_text::SetText(texGiftCoin, std::to_string(totalQuarn));
  board_text::SetText(texStageName, Tex::Stage() + " " + std::to_string(stage));
  board_text::SetText(texMissionName, Tex::MissionName() + ":");
  board_text::SetText(texMissionInfo, "- " + Tex::MissionModeProtectShip1() + "\n- " + Tex::MissionModeProtectShip2() +
                                          "\n- " + Tex::MissionModeProtectShip3());
  board_text::SetText(texGifts, Tex::GIFT() + ":");
}
