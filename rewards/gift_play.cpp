#include "rewards/gift_play.h"

#include <algorithm>

#include "app/flow/back_key.h"
#include "app/services/time_in_game.h"
#include "app/ui/count_time.h"
#include "data/data_map_exp_star.h"
#include "data/load_map_from_resource.h"
#include "engine/physics.h"
#include "engine/random.h"
#include "engine/render.h"
#include "engine/world.h"
#include "screens/sub_choose_mode.h"
#include "screens/sub_ui_select_begin_play.h"
#include "text/tex.h"
#include "text/text_in_obj.h"
#include "text/typewriter.h"

void GiftPlay::SetTimeTargetNextGift() {
  TimeInGame::SetTimeTargetPlus(TimeId(Data_MapExpStar::typeLevelPlay()), IntityTime(kHoursBetweenGifts, 0, 0));
}

bool GiftPlay::IsReady() {
  return TimeInGame::IsTimeZero(TimeInGame::GetIntityTimeRemainFromNowStatic(TimeId(Data_MapExpStar::typeLevelPlay())));
}

GiftPlay::GiftPlay() {
  RegisterMethod("ChooseThis", [this] { ChooseThis(); });
}

void GiftPlay::Awake() {
  // A replay of a gift battle starts the wait again, as Play does.
  if (isWatching) return;
  isWatching = true;
  sceneLoadedId = engine::SceneManager::SceneLoaded().Add(nullptr, [](const std::string& scene) {
    if (scene == "PlayGame" && Data_MapExpStar::isPlayMapGift) SetTimeTargetNextGift();
  });
}

void GiftPlay::ResetRunState() {
  if (isWatching) engine::SceneManager::SceneLoaded().Remove(sceneLoadedId);
  isWatching = false;
}

int GiftPlay::LastOfferMap() {
  const int count = LoadMapFromResource::GetNumberMapNormal();
  // A campaign too short to keep eight maps and a margin beyond the offer still offers its last
  // maps: the offer needs at least one map template beyond the highest unlocked map.
  const int limit = count - Sub_BoardGiftPlay::rangerMapGift - 2;
  return limit >= 1 ? limit : count;
}

void GiftPlay::Start() {
  if (Data_MapExpStar::GetMapMax() >= LastOfferMap()) {
    gameObject->SetActive(false);
    return;
  }
  if (nameGift) nameGift->SetTex(Tex::GIFT());
  if (IsReady()) {
    OkCanChooseBtnGift();
    return;
  }
  if (boxBtn) boxBtn->SetEnabled(false);
  if (objNotice) objNotice->SetActive(false);
  engine::Ref<GiftPlay> self(this);
  if (countTimeScript)
    countTimeScript->StartCountTime(TimeId(Data_MapExpStar::typeLevelPlay()), [self] {
      if (self) self->OkCanChooseBtnGift();
    });
}

void GiftPlay::OkCanChooseBtnGift() {
  if (objNotice) objNotice->SetActive(true);
  if (boxBtn) boxBtn->SetEnabled(true);
  if (texTime) texTime->SetTex("");
}

void GiftPlay::ChooseThis() {
  // The wait of the current difficulty guards the offer too (the difficulty may have changed
  // since the button was made ready).
  if (!IsReady()) return;
  if (subBoard) subBoard->OnBoard();
}

Sub_BoardGiftPlay::Sub_BoardGiftPlay() {
  RegisterMethod("OnBoard", [this] { OnBoard(); });
  RegisterMethod("OkPlayMapGift", [this] { OkPlayMapGift(); });
  RegisterMethod("OffBoard", [this] { OffBoard(); });
}

void Sub_BoardGiftPlay::Awake() {
  RewardBoard::Awake();
  BackAndroid::RegisterAnswer(TypePobup::BoardGiftPlay8h, this, [] {
    if (auto* b = instan.Get()) b->OffBoard();
  });
}

void Sub_BoardGiftPlay::OnDestroy() { BackAndroid::UnregisterAnswers(this); }

void Sub_BoardGiftPlay::Start() {
  if (!instan) instan = this;
}

void Sub_BoardGiftPlay::OnBoard() {
  if (IsOpen()) return;
  Data_MapExpStar::isPlayMapGift = true;
  Data_MapExpStar::isMapBranch = false;
  if (texYes) texYes->SetTex(Tex::Yes());
  if (texNo) texNo->SetTex(Tex::No());
  if (texNameBoard) texNameBoard->text = Tex::GIFT();
  engine::Ref<RunTex> typed = texContent;
  OpenBoard(TypePobup::BoardGiftPlay8h, [typed] {
    if (typed) typed->RunNewText(Tex::ContentGift(), true, {});
  });
  if (texContent && texContent->tex) texContent->tex->text.clear();
}

int Sub_BoardGiftPlay::DrawGiftMap() {
  const int m = Data_MapExpStar::GetMapMax();
  // Never a map without a template: a short campaign draws among the maps it has.
  const int end = std::min(m + 1 + rangerMapGift, LoadMapFromResource::GetNumberMapNormal() + 1);
  return engine::Random::Range(m + 1, std::max(end, m + 2));
}

void Sub_BoardGiftPlay::OkPlayMapGift() {
  Data_MapExpStar::isPlayMapGift = true;
  Data_MapExpStar::isMapBranch = false;
  Sub_ChooseMode::modeIndex = 0;
  Sub_UISelectBeginPlay::OnSelectBeginPlayStatic(DrawGiftMap(), 0);
}

void Sub_BoardGiftPlay::OffBoard() {
  Data_MapExpStar::isPlayMapGift = false;
  CloseBoard(TypePobup::BoardGiftPlay8h, true);
}
