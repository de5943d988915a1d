/*
 * Opens and closes the board of saved waves and forwards placed objects and save lookups to the
 * control script. Awake publishes the instance in instan, through which the static calls and the
 * back-key answer reach it; without an instance or a control script they do nothing or return no
 * save. The board's active state, its slide and its popup entry change together: opening adds the
 * entry before the slide in, closing drops it once the slide out ends.
 */
#include "battle/ui/sub_save_scene.h"

#include "app/flow/back_key.h"
#include "app/flow/control_click_pobup.h"
#include "app/motion/move_obj_to_pos.h"
#include "battle/end/end_game.h"
#include "battle/save/save_scene.h"
#include "battle/sub_game_play.h"
#include "data/data_map_exp_star.h"
#include "rewards/sub_ads.h"
#include "text/tex.h"
#include "text/text_in_obj.h"

using engine::GameObject;

Sub_SaveScene::Sub_SaveScene() {
  // Start passes this name as a string to Invoke, so the two spellings must match.
  RegisterMethod("OnBoardSaveScene", [this] { OnBoardSaveScene(); });
  RegisterMethod("OffBoardSaveScene", [this] { OffBoardSaveScene(); });
  RegisterMethod("OffBoardSaveSceneToLoadScene", [this] { OffBoardSaveSceneToLoadScene(); });
  RegisterMethod("ShowVideoAddMoney", [this] { ShowVideoAddMoney(); });
}

void Sub_SaveScene::Awake() {
  BackAndroid::RegisterAnswer(TypePobup::BoardSaveScene, this, [] {
    if (auto* b = instan.Get()) b->OffBoardSaveScene();
  });
  instan = this;
  if (auto* t = texNameBoard.Get()) t->SetTex(Tex::LOADGAME());
}

void Sub_SaveScene::OnDestroy() { BackAndroid::UnregisterAnswers(this); }

void Sub_SaveScene::Start() {
  const bool fromMapScreen = isPlayFromBtnPlayChooseMap;
  // A reloaded battle (Retry, continue) must not offer the board again.
  isPlayFromBtnPlayChooseMap = false;
  // The flag is already cleared here, so map 1 and branch maps use it up without an offer.
  if (Data_MapExpStar::mapCurrent < 2 || Data_MapExpStar::isMapBranch) return;
  // The lookup goes through instan, which Awake has set by now.
  if (fromMapScreen && Data_MapExpStar::GetXQuarnMapGift8h() == 1 && GetIntityWave(2)) Invoke("OnBoardSaveScene", 5);
}

GameObject* Sub_SaveScene::Board() const {
  MoveObjToPos* move = moveScript.Get();
  return move ? move->gameObject : nullptr;
}

void Sub_SaveScene::OnBoardSaveScene() {
  GameObject* board = Board();
  if (!board) return;
  if (EndGame::isEndGame)
    if (GameObject* at = traPosCameraEndgame.Get())
      board->transform.SetPosition(at->transform.Position() + engine::Vector3{0, 0, 15});
  ControlClickPobup::AddPobupDisplayingCheckClick(TypePobup::BoardSaveScene);
  // Shown before the buttons fill in, so their texts have woken.
  board->SetActive(true);
  if (auto* control = controlScript.Get()) control->OnBoard();
  // Board() returned an object, so moveScript was set; no second test is made.
  moveScript->StartMove(false, nullptr);
}

void Sub_SaveScene::OffBoardSaveScene() {
  MoveObjToPos* move = moveScript.Get();
  // A board that is already hidden starts no slide, so its popup entry is not removed twice.
  if (!move || !move->gameObject->ActiveInHierarchy()) return;
  // The board's own entry: a board opened over it keeps its place on the stack.
  move->StartMove(true, [](GameObject*) { ControlClickPobup::OffPobupTop(TypePobup::BoardSaveScene); });
}

void Sub_SaveScene::OffBoardSaveSceneToLoadScene() {
  // No slide here: the entry goes in the same call, even when there is no board to hide.
  if (GameObject* board = Board()) board->SetActive(false);
  ControlClickPobup::OffPobupTop(TypePobup::BoardSaveScene);
}

void Sub_SaveScene::ShowVideoAddMoney() {
  if (isRunShowVideoAddMoney || ControlClickPobup::GetPobupDisplaying() != TypePobup::None) return;
  isRunShowVideoAddMoney = true;
  if (!Sub_Ads::IsLoadVideoNow()) return;
  GiftAppterWatchVideo gift;
  // The amount stands here and in the callback below; change both together.
  gift.money = 300;
  Sub_Ads::ShowVideoRiwardNow(gift, [](bool ok) {
    if (ok) Sub_GamePlay::AddMoneyControlStatic(300, nullptr);
  });
}

void Sub_SaveScene::AddCannon(GameObject* cannon) {
  if (Sub_SaveScene* s = instan.Get())
    if (auto* c = s->controlScript.Get()) c->AddCannon(cannon);
}

void Sub_SaveScene::AddItem(GameObject* item) {
  if (Sub_SaveScene* s = instan.Get())
    if (auto* c = s->controlScript.Get()) c->AddItem(item);
}

std::optional<IntityWaveSave> Sub_SaveScene::GetIntityWave(int wave) {
  Sub_SaveScene* s = instan.Get();
  auto* c = s ? s->controlScript.Get() : nullptr;
  return c ? c->GetIntityWave(wave) : std::nullopt;
}
