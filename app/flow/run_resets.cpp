// Puts the app frame's statics back to their values at app start, for a fresh run in the same process.
// Add a line here for every static of this folder that a run changes.
#include "app/flow/back_key.h"
#include "app/flow/control_click_pobup.h"
#include "app/flow/loading_door.h"
#include "app/flow/system_bars.h"
#include "app/flow/time_scale_in_game.h"
#include "app/flow/title_scene.h"
#include "app/geometry/static_function.h"
#include "app/motion/bonus_flight.h"
#include "app/motion/shadow.h"
#include "app/motion/vibrate_camera.h"
#include "app/services/effect_pool.h"
#include "app/services/music_scheduler.h"
#include "app/services/sound_service.h"
#include "app/ui/event_button.h"
#include "app/ui/floating_notice.h"
#include "app/ui/screen_fit.h"
#include "app/ui/swipe_map.h"
#include "engine/run_reset.h"

namespace {

void ResetAppStatics() {
  ControlClickPobup::ResetRunState();
  Sub_DoorLoading::ResetRunState();
  DarkNight::ResetRunState();
  Event_Button::ResetRunState();
  SunToSetShadow::ResetRunState();
  Effect::CallEfxController::ResetRunState();
  VibrateCamera::ResetRunState();
  AnchorPointsNew::ResetRunState();
  BE::BonusEffect::ResetRunState();
  Static_Function::objToDestroy.Reset();
  Sub_Sound::ResetRunState();
  GetAudioClip::ResetRunState();
  StatusBarHidden::ResetRunState();
  NotificationRuntime::ResetRunState();
  PopNoticeManager::ResetRunState();
  SwipeMapLarge::ResetRunState();
  SwipeMapLarge1::ResetRunState();
  SwipeMapLarge2::ResetRunState();
  PlaySoundBackGround::ResetRunState();
  BtnBack::ResetRunState();
  CheckVersionUpdate::ResetRunState();
  BackAndroid::ResetRunState();
  TimeScaleInGame::nameScene.clear();
}

const engine::RunReset kAppRunReset("app", &ResetAppStatics);

}  // namespace
