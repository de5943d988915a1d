#include "app/flow/loading_door.h"

#include <cmath>

#include "app/flow/time_scale_in_game.h"
#include "app/services/sound_service.h"
#include "engine/world.h"
#include "text/tex.h"
#include "text/text_in_obj.h"

using engine::Time;

namespace {

// Set during static initialisation by the battle; constant-initialised, so never reset after it.
void (*resumeGame)() = nullptr;

void SetBaseSpeedIfChanged() {
  float base = TimeScaleInGame::timeScaleDefault();
  if (Time::timeScale != base) Time::timeScale = base;
}

}  // namespace

// ---- Sub_DoorLoading ----

engine::Ref<Sub_DoorLoading> Sub_DoorLoading::instan;
bool Sub_DoorLoading::hasTip = false;
std::vector<IntitySpriteObj> Sub_DoorLoading::lisSprCannonToPlay;
std::vector<IntitySpriteObj> Sub_DoorLoading::lisSprItemToPlay;

void Sub_DoorLoading::SetResumeGame(void (*resume)()) { resumeGame = resume; }

void Sub_DoorLoading::CloseDoorStatic(TypeCloseDoor type, std::function<void()> callBack) {
  if (resumeGame) resumeGame();
  Time::timeScale = TimeScaleInGame::timeScaleDefault();
  DoorLoading::isOpenFinish = false;
  if (auto* door = instan.Get()) {
    door->CloseDoor(type, std::move(callBack));
  } else if (callBack) {
    callBack();
  }
}

void Sub_DoorLoading::OpenDoorStatic(std::function<void()> callBack) {
  hasTip = false;
  Sub_Sound::StopAllSoundLoopStatic();
  if (auto* door = instan.Get()) {
    door->OpenDoor(std::move(callBack));
  } else if (callBack) {
    callBack();
  }
}

bool Sub_DoorLoading::IsOpenFinish() { return DoorLoading::isOpenFinish; }

void Sub_DoorLoading::Awake() {
  RegisterMethod("OpenWhenAwake", [this] { OpenDoor(nullptr); });
  RegisterMethod("DestroyThis", [this] { engine::Destroy(gameObject); });
  if (instan) {
    // A scene may carry its own copy; only the first door of the run is used.
    Invoke("DestroyThis", timeDelayWhenStart * 0.5f);
    return;
  }
  instan = this;
  transform().SetParent(nullptr, true);
  engine::DontDestroyOnLoad(gameObject);
  if (auto* door = DoorObject()) door->SetActive(true);
  Invoke("OpenWhenAwake", timeDelayWhenStart);
}

engine::GameObject* Sub_DoorLoading::DoorObject() const {
  auto* script = doorLoadingScript.Get();
  return script ? script->gameObject : nullptr;
}

void Sub_DoorLoading::StopPendingOpen() {
  // An opening still waiting would later play the open animation over the closing one and hand
  // the load callback to the opened door: the next scene would never be loaded behind the door.
  corDelayOpen.Stop();
  CancelInvoke("OpenWhenAwake");
}

void Sub_DoorLoading::CloseDoor(TypeCloseDoor type, std::function<void()> callBack) {
  StopPendingOpen();
  Sub_Sound::FadeVolumeSoundTrackStatic();
  if (auto* sign = objRunLoading.Get()) sign->SetActive(false);
  if (auto* door = DoorObject()) door->SetActive(true);
  auto* script = doorLoadingScript.Get();
  if (!script) return;
  script->callBack = std::move(callBack);
  switch (type) {
    case TypeCloseDoor::play:
      script->strTexDoor = Tex::Play();
      break;
    case TypeCloseDoor::selectMap:
      script->strTexDoor = Tex::SelectMap();
      break;
    case TypeCloseDoor::loading:
      script->strTexDoor = Tex::Loading();
      break;
    default:
      break;  // an unknown word keeps the previous one
  }
  if (auto* ani = aniDoor.Get()) ani->Play("Ani_LoadClose");
}

void Sub_DoorLoading::OpenDoor(std::function<void()> callBack) {
  // Once an opening has been asked for, the door's own first opening is redundant: left pending it
  // would restart the open animation half-way (the door jerked shut and open again on the title).
  CancelInvoke("OpenWhenAwake");
  bool inBattle = engine::SceneManager::ActiveSceneName() == "PlayGame";
  if (auto* sign = objRunLoading.Get()) sign->SetActive(inBattle);
  if (auto* script = doorLoadingScript.Get()) script->callBack = std::move(callBack);
  corDelayOpen = StartCoroutine(DelayOpen(inBattle));
}

engine::Routine Sub_DoorLoading::DelayOpen(bool inBattle) {
  co_await engine::WaitForSeconds(inBattle ? 2.f : 0.f);
  auto* ani = aniDoor.Get();
  if (!ani) co_return;
  ani->Play(engine::SceneManager::ActiveSceneName() == "StartGame" ? "Load_StartGame" : "Ani_LoadOpen1");
}

void Sub_DoorLoading::OpenFinishNow() {
  corDelayOpen.Stop();
  if (auto* script = doorLoadingScript.Get()) script->WhenOpenFinish();
}

void Sub_DoorLoading::ResetRunState() {
  instan.Reset();
  hasTip = false;
  lisSprCannonToPlay.clear();
  lisSprItemToPlay.clear();
  DoorLoading::isOpenFinish = false;
}

// ---- DoorLoading ----

bool DoorLoading::isOpenFinish = false;

void DoorLoading::Awake() {
  RegisterMethod("WhenCloseFinish", [this] { WhenCloseFinish(); });
  RegisterMethod("WhenOpenFinish", [this] { WhenOpenFinish(); });
}

void DoorLoading::WhenCloseFinish() {
  // The old scene's memory is released as its objects are destroyed by the load; there is no
  // collector to run here.
  isOpenFinish = false;
  if (auto* t = texDoor.Get()) t->SetTex(strTexDoor);
  if (callBack) {
    auto run = callBack;  // the callback may close or open the door again
    run();
  }
  SetBaseSpeedIfChanged();
}

void DoorLoading::WhenOpenFinish() {
  if (callBack) {
    auto run = callBack;
    run();
  }
  isOpenFinish = true;
  SetBaseSpeedIfChanged();
  gameObject->SetActive(false);
}

// ---- DoorLoading_Sound ----

void DoorLoading_Sound::Awake() {
  RegisterMethod("TurnOnSoundDoorClose", [this] { TurnOnSoundDoorClose(); });
  RegisterMethod("TurnOnSoundDoorOpen", [this] { TurnOnSoundDoorOpen(); });
}

void DoorLoading_Sound::TurnOnSoundDoorClose() { Sub_Sound::PlaySoundSingleStatic(clipClose, true); }
void DoorLoading_Sound::TurnOnSoundDoorOpen() { Sub_Sound::PlaySoundSingleStatic(clipOpen, true); }

// ---- LoadingTips ----

void LoadingTips::OnEnable() {
  auto* tip = objTip.Get();
  if (!Sub_DoorLoading::hasTip) {
    if (tip) tip->SetActive(false);
    return;
  }
  if (auto* t = textInObjTips.Get()) {
    t->SetTex(Tex::GetRandomLoadingTips());
  } else if (auto* r = textTips.Get()) {
    r->text = Tex::GetRandomLoadingTips();
  }
  if (tip) tip->SetActive(true);
}

// ---- DarkNight ----

engine::Ref<DarkNight> DarkNight::instan;
bool DarkNight::isDarkNighting = false;
bool DarkNight::isOffDoorLoad = false;

void DarkNight::Awake() {
  RegisterMethod("Night", [this] { Night(); });
  // Unlike the app-wide services the newest overlay wins.
  if (instan && instan.Get() != this) engine::Destroy(instan->gameObject);
  boxThis = GetComponent<engine::BoxCollider2D>();
  instan = this;
}

void DarkNight::Start() {
  if (!isOffDoorLoad) {
    SetAlpha(0);
    return;
  }
  if (auto* door = Sub_DoorLoading::instan.Get()) door->OpenFinishNow();
  SetAlpha(1);
  Invoke("Night", 0.01f);
  isOffDoorLoad = false;
}

void DarkNight::LoadSceneCurrent() {
  Dark(true, [] { engine::SceneManager::LoadScene(engine::SceneManager::ActiveSceneName()); });
}

void DarkNight::Dark(bool offDoorLoad, std::function<void()> callBack) {
  isOffDoorLoad = offDoorLoad;
  RunColor(1, speedDark, std::move(callBack));
}

void DarkNight::DarkNow(bool offDoorLoad, std::function<void()> callBack) {
  SetAlpha(1);
  isDarkNighting = true;
  isOffDoorLoad = offDoorLoad;
  if (callBack) callBack();
}

void DarkNight::Night() { RunColor(0, speedNight, nullptr); }

void DarkNight::RunColor(float target, float step, std::function<void()> callBack) {
  isDarkNighting = true;
  runColor.Stop();
  runColor = StartCoroutine(RunColorIE(target, step, std::move(callBack)));
}

engine::Routine DarkNight::RunColorIE(float target, float step, std::function<void()> callBack) {
  float a = Alpha();
  while (std::fabs(a - target) > step) {
    a = engine::Mathf::MoveTowards(a, target, step);
    SetAlpha(a);
    if (auto* box = boxThis.Get()) box->SetEnabled(a > 0.68f);
    co_await engine::NextFrame();
  }
  SetAlpha(target);
  // A step of 1 or more ends the fade without a single step: the box must still follow the alpha,
  // or a cleared overlay would go on swallowing every tap.
  if (auto* box = boxThis.Get()) box->SetEnabled(target > 0.68f);
  if (target <= 0.1f) isDarkNighting = false;
  if (callBack) callBack();
}

void DarkNight::SetAlpha(float a) {
  if (auto* s = sr.Get()) s->color.a = a;
}

float DarkNight::Alpha() const {
  auto* s = sr.Get();
  return s ? s->color.a : 0.f;
}

void DarkNight::ResetRunState() {
  instan.Reset();
  isDarkNighting = false;
  isOffDoorLoad = false;
}
