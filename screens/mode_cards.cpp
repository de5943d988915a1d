#include "screens/mode_cards.h"

#include "app/ui/floating_notice.h"
#include "rewards/board_tournament.h"
#include "screens/show_info_map.h"
#include "screens/special_mode.h"
#include "screens/sub_choose_mode.h"
#include "text/tex.h"
#include "text/text_in_obj.h"

namespace {
void Set(const engine::Ref<TextInObj>& t, const std::string& text) {
  if (auto* w = t.Get()) w->SetTex(text);
}
}  // namespace

Button_ChooseMode::Button_ChooseMode() {
  RegisterMethod("ChooseCard", [this] { ChooseCard(); });
}

void Button_ChooseMode::Start() {
  Set(textBtnLabel, Tex::Ok());
  switch (gamePlayMode) {
    case GamePlayMode::Unknow:
      Set(texHeader, Tex::HeaderModeUnknow());
      Set(texMission1, Tex::CommingSoon());
      Set(texMission2, "");
      Set(texMission3, "");
      break;
    case GamePlayMode::ProtectShip:
      Set(texHeader, Tex::HeaderModeProtectShip());
      Set(texMission1, "- " + Tex::MissionModeProtectShip1());
      Set(texMission2, "- " + Tex::MissionModeProtectShip2());
      Set(texMission3, "- " + Tex::MissionModeProtectShip3());
      break;
    case GamePlayMode::CastleDefense:
      Set(texHeader, Tex::HeaderModeCastleDefese());
      Set(texMission1, "- " + Tex::MissionModeCastleDefense1());
      Set(texMission2, "- " + Tex::MissionModeCastleDefense2());
      Set(texMission3, "- " + Tex::MissionModeCastleBrakmoor());
      break;
  }
}

void Button_ChooseMode::ChooseCard() {
  switch (gamePlayMode) {
    case GamePlayMode::ProtectShip:
      if (auto* b = boardChooseMode.Get()) b->OffBoard();
      if (auto* b = boardSpecialMode.Get()) b->OnBoard();
      break;
    case GamePlayMode::CastleDefense:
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
    if (const int* i = std::get_if<int>(&a)) SetInfo(*i);
  });
}

void DisplayStageInformations::Start() { Set(texBtnFight, Tex::Fight()); }

void DisplayStageInformations::SetInfo(int stageIndex) {
  const int stage = stageIndex + 1;
  // The gifts shown are those of the stage the title names.
  const Gift5StarTotals gift = ShowGift5Star(stage, Sub_ChooseMode::modeIndex, uiShowItem.Get());
  totalExp = gift.exp;
  totalQuarn = gift.quarn;
  Set(texGiftExp, std::to_string(totalExp));
  Set(texGiftCoin, std::to_string(totalQuarn));
  Set(texStageName, Tex::Stage() + " " + std::to_string(stage));
  Set(texMissionName, Tex::MissionName() + ":");
  Set(texMissionInfo, "- " + Tex::MissionModeProtectShip1() + "\n- " + Tex::MissionModeProtectShip2() + "\n- " +
                          Tex::MissionModeProtectShip3());
  Set(texGifts, Tex::GIFT() + ":");
}
