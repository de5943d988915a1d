/*
 * Shows short notices from a reusable pool and moves older ones up as new ones arrive. PopNotice
 * reaches the manager through the static Instance, which takes a hidden item or makes one, places
 * it at the view's centre, gives the older visible items their new slots and puts the new item at
 * the front of the list. Each item moves to its slot in its own coroutine, and hiding it is what
 * frees it for reuse.
 */
#include "app/ui/floating_notice.h"

#include <algorithm>

#include "engine/world.h"

engine::Ref<PopNoticeManager> PopNoticeManager::Instance;

namespace {
constexpr float kSlotSpeed = 5;  // world units per second of real time
constexpr float kArrived = 0.00001f;
}  // namespace

// ---- Notice -------------------------------------------------------------------------------------

PopNoticeItem::PopNoticeItem() {
  RegisterMethod("Off", [this] { Off(); });
}

void PopNoticeItem::SetNotice(const std::string& notice) {
  if (auto* t = noticeText.Get()) t->text = notice;
}

void PopNoticeItem::SetSmoothIndex(int index) {
  // Two running moves would pull the notice toward different heights, so the earlier one has to
  // end first.
  StopAllCoroutines();
  StartCoroutine(MoveToSlot(static_cast<float>(index)));
}

void PopNoticeItem::Off() { gameObject->SetActive(false); }

engine::Routine PopNoticeItem::MoveToSlot(float y) {
  engine::Transform& t = transform();
  while (true) {
    const engine::Vector3 p = t.Position();
    const engine::Vector3 target{p.x, y, p.z};
    const engine::Vector3 d = target - p;
    const float dist = d.Magnitude();
    if (dist < kArrived) co_return;
    // At 60 frames per second a step is about 0.083 units, so one slot takes about 12 frames. A
    // last step that would overshoot lands exactly on the target.
    const float step = kSlotSpeed * engine::Time::unscaledDeltaTime;
    t.SetPosition(dist <= step ? target : p + d * (step / dist));
    co_await engine::NextFrame();
  }
}

// ---- Manager ------------------------------------------------------------------------------------

void PopNoticeManager::Awake() { Instance = this; }

void PopNoticeManager::ResetRunState() { Instance.Reset(); }

void PopNoticeManager::PopNotice(const std::string& notice) {
  if (auto* m = Instance.Get()) m->Pop(notice);
}

PopNoticeItem* PopNoticeManager::TakeFromPool() {
  for (const auto& ref : noticeItems)
    if (auto* item = ref.Get(); item && !item->gameObject->activeSelf()) return item;
  // Reached only when no hidden notice is available. A prefab without a PopNoticeItem yields null,
  // and Pop then shows nothing.
  engine::GameObject* made = engine::Prefabs::Instantiate(noticeItemSource, gameObject);
  auto* item = made ? made->GetComponent<PopNoticeItem>() : nullptr;
  if (item) noticeItems.emplace_back(item);
  return item;
}

void PopNoticeManager::Pop(const std::string& notice) {
  const engine::Vector3 p = cameraView ? cameraView->transform.Position() : engine::Vector3{};
  PopNoticeItem* item = TakeFromPool();
  if (!item) return;
  item->gameObject->SetActive(true);
  item->transform().SetPosition({p.x, p.y, 0});
  item->SetNotice(notice);
  // A reused item is still listed from its last showing. Removing it keeps each item in the list
  // once and keeps the loop below from sending the new notice to a slot.
  std::erase_if(noticeItemPoping, [item](const engine::Ref<PopNoticeItem>& r) { return r.Raw() == item; });
  // Hidden notices keep their places in the list, so a shown notice's slot counts every notice
  // popped after it.
  for (size_t i = 0; i < noticeItemPoping.size(); ++i) {
    auto* older = noticeItemPoping[i].Get();
    if (older && older->gameObject->activeSelf()) older->SetSmoothIndex(i < 2 ? static_cast<int>(i) + 1 : 3);
  }
  noticeItemPoping.insert(noticeItemPoping.begin(), item);
}

// ---- Button -------------------------------------------------------------------------------------

ButtonPopNotice::ButtonPopNotice() {
  RegisterMethod("PopText", [this] { PopText(); });
}

void ButtonPopNotice::PopText() { PopNoticeManager::PopNotice(textNotice); }
