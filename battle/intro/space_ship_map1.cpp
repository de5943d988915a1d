/*
 * Runs the intro ship's arrival and departure as a chain of delayed calls and animation events
 * that refer to methods by registered name. Awake publishes the ship, Start hides it and starts
 * the fallback clock, and SetOnThis brings it in through AppearShip. The animation event and the
 * fallback meet in FinishAppearShip, where isArrived lets the first one through. MoveEndShip
 * starts the departure and EndAniShip reports its end.
 */
#include "battle/intro/space_ship_map1.h"

#include "app/motion/vibrate_camera.h"
#include "app/services/sound_service.h"
#include "battle/intro/load_sceen_when_first_play.h"
#include "battle/intro/tutorial_play_game.h"
#include "battle/roads/direction_enemy_control.h"
#include "battle/roads/sub_direction_enemy_move.h"
#include "battle/sub_game_play.h"
#include "engine/world.h"

namespace {
constexpr float kFallbackStep = 0.1f;  // seconds of game time between the fallback's looks

void ShowMarkers(bool on) {
  if (DirectionEnemyControl* c = DirectionEnemyControl::instan.Get()) c->gameObject->SetActive(on);
}
void ShowRoutePreview(bool on) {
  if (Sub_DirectionEnemyMove* d = Sub_DirectionEnemyMove::instan.Get()) d->OnOffDirecMoveWhenPause(on);
}
}  // namespace

SpaceShipMap1::SpaceShipMap1() {
  RegisterMethod("VibrateCamera1", [this] { VibrateCamera1(); });
  RegisterMethod("FinishAppearShip", [this] { FinishAppearShip(); });
  RegisterMethod("OnShoundEndShip", [this] { OnShoundEndShip(); });
  RegisterMethod("EndAniShip", [this] { EndAniShip(); });
  RegisterMethod("OffRoutePreview", [] { ShowRoutePreview(false); });
  RegisterMethod("AppearShip", [this] {
    gameObject->SetActive(true);
    Sub_Sound::PlaySoundSingleStatic(arrClipAppear);
    Sub_GamePlay::SetWaveMap1();
  });
  RegisterMethod("CheckFallback", [this] {
    // The clock runs only once the opening zoom may begin: in the tutorial battle that is when the
    // dialogue releases it, so a player reading the dialogue is not overtaken.
    if (Tutorial_PlayGame::IsTutorialPlayGame() && !LoadSceenWhenFirstPlay::isStartZoomStatic) return;
    // The 12 s in timeFallbackArrive go down by 0.1 a look, so the fallback fires after about 120
    // counted looks; looks that return above cost nothing.
    timeFallbackArrive -= kFallbackStep;
    if (timeFallbackArrive > 0) return;
    CancelInvoke("CheckFallback");
    FinishAppearShip();
  });
}

void SpaceShipMap1::Awake() {
  if (engine::SceneManager::ActiveSceneName() == "ChooseMap") {
    gameObject->SetActive(false);
    return;
  }
  gameObject->SetActive(true);
  aniThis = GetComponent<engine::Animator>();
  if (engine::Animator* a = aniThis.Get()) a->SetBool("isLost", false);
  instan = this;
}

void SpaceShipMap1::Start() {
  ShowMarkers(false);
  Invoke("OffRoutePreview", 0.2f);
  InvokeRepeating("CheckFallback", kFallbackStep, kFallbackStep);
  // Hidden last, with both invokes pending: they, and later AppearShip, must run while the object
  // is inactive, since AppearShip is what shows it again.
  gameObject->SetActive(false);
}

void SpaceShipMap1::SetOnThis() {
  if (isOnThis) return;
  isOnThis = true;
  Invoke("AppearShip", 1);
}

void SpaceShipMap1::VibrateCamera1() {
  // The first shake passes 40 and later ones 80, because indexVibrate starts at 1 and grows with
  // each call.
  VibrateCamera::ActionVibrateStatic(indexVibrate == 1 ? 40 : 80, 195);
  ++indexVibrate;
}

void SpaceShipMap1::FinishAppearShip() {
  // Once: the animation's arrival and the fallback may both come.
  if (isArrived) return;
  isArrived = true;
  CancelInvoke("CheckFallback");
  if (Tutorial_PlayGame* t = Tutorial_PlayGame::instan.Get()) t->OnOffThis(true);
  ShowMarkers(true);
  ShowRoutePreview(true);
}

void SpaceShipMap1::OnShoundEndShip() { Sub_Sound::PlaySoundSingleStatic(arrClipEnd); }

void SpaceShipMap1::EndAniShip() {
  if (CallBackEndShip) CallBackEndShip();
}

void SpaceShipMap1::MoveEndShip(std::function<void()> callBack) {
  // Stored before the isMoveEnd check, so a second call replaces the callback without restarting
  // the animation.
  CallBackEndShip = std::move(callBack);
  if (isMoveEnd) return;
  if (engine::Animator* a = aniThis.Get()) a->SetBool("isLost", true);
  isMoveEnd = true;
}
