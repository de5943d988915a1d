/*
 * Supplies a short text notice as a prefab, plus the scene objects that deal with notices. The
 * notice times itself: its one animator state runs a clip whose closing event calls the item's
 * "Off". The manager gets the prefab by name, so the registration and the manager must share one
 * key.
 */
#include "scenes/pop_notices.h"

#include "app/ui/floating_notice.h"
#include "data/save_problem_notice.h"
#include "engine/animation.h"
#include "engine/render.h"
#include "engine/world.h"

namespace scenes {

namespace {

constexpr const char* kNoticePrefab = "PopNoticeItem";
constexpr float kShownSeconds = 3;
constexpr int kNoticeOrder = 200;  // above every board and the loading door's sign

engine::GameObject* BuildNotice(engine::GameObject* parent) {
  auto* o = engine::World::Get().CreateObject("PopNoticeItem", parent);
  auto* item = o->AddComponent<PopNoticeItem>();
  auto* text = o->AddComponent<engine::TextRenderer>();
  text->fontSize = 26;
  text->sortingOrder = kNoticeOrder;
  text->color = engine::Color(1, 0.95f, 0.6f, 1);
  item->noticeText = text;
  // Real time, so a notice shown while the game is paused still goes away; shown again, the
  // animator starts over.
  auto* animator = o->AddComponent<engine::Animator>();
  animator->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
  engine::AnimationClip clip;
  clip.name = "Show";
  clip.length = kShownSeconds;
  // The event sits exactly at the clip's end, 3 s in; change the duration through kShownSeconds so
  // that length and event stay together.
  clip.events = {engine::AnimationEvent(kShownSeconds, "Off")};
  animator->AddState(engine::AnimatorState("Show", clip));
  return o;
}

}  // namespace

void RegisterPopNoticePrefab() { engine::Prefabs::Register(kNoticePrefab, BuildNotice); }

engine::GameObject* AddPopNotices() {
  auto* o = engine::World::Get().CreateObject("PopNoticeManager");
  auto* manager = o->AddComponent<PopNoticeManager>();
  manager->noticeItemSource = kNoticePrefab;
  // Without a main camera at this moment cameraView keeps its default, so create the camera first.
  if (engine::Camera* camera = engine::Camera::main()) manager->cameraView = camera->gameObject;
  return o;
}

engine::GameObject* AddSaveProblemNotice() {
  auto* o = engine::World::Get().CreateObject("SaveProblemNotice");
  o->AddComponent<SaveProblemNotice>();
  return o;
}

}  // namespace scenes
