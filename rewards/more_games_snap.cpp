/*
 * Turns pointer input into page turns of a content object and keeps a row of dots in step with
 * them. Each frame Update passes a press, hold or release to BeginDrag, Drag or EndDrag and then
 * advances the glide. Swipes and arrow steps meet in SetPage, which stores the index, fires the
 * event, marks the dot and sets the target that Glide approaches. LoadPages must have filled the
 * page list first, since SetPage does nothing while it is empty.
 */
#include "rewards/more_games_snap.h"

#include <algorithm>
#include <cmath>

#include "app/ui/scroll_view.h"
#include "engine/input.h"
#include "engine/render.h"
#include "engine/world.h"

using engine::GameObject;
using engine::Vector3;

namespace moreGame {

// ---- Page dots ----------------------------------------------------------------------------------

void PageNode::Rebuild(int count) {
  // Hiding every dot first marks the whole pool as free, because the search below takes an
  // inactive dot as unused.
  for (auto& o : nodeObjs)
    if (auto* dot = o.Get()) dot->SetActive(false);
  nodes.clear();
  // With 3 dots at spacing 0.45 the row starts at -0.45 and the dots stand at -0.45, 0 and 0.45.
  const float left = -spacing * static_cast<float>(count - 1) / 2;
  for (int i = 0; i < count; ++i) {
    GameObject* dot = nullptr;
    for (auto& o : nodeObjs)
      if (o && !o->activeSelf()) {
        dot = o.Get();
        break;
      }
    if (!dot) {
      dot = engine::Prefabs::Instantiate(nodeSource, gameObject);
      if (!dot) return;  // no such prefab: logged by the prefab store
      nodeObjs.emplace_back(dot);
    }
    dot->SetActive(true);
    dot->transform.localPosition = {left + spacing * static_cast<float>(i), 0, dot->transform.localPosition.z};
    // A dot without a child still adds a null entry, so that an index in `nodes` stays equal to
    // the page index Mark receives.
    nodes.emplace_back(dot->transform.ChildCount() > 0 ? dot->transform.GetChild(0) : nullptr);
  }
}

void PageNode::Mark(int index) {
  for (size_t i = 0; i < nodes.size(); ++i)
    if (auto* marker = nodes[i].Get()) marker->SetActive(static_cast<int>(i) == index);
}

// ---- Pages --------------------------------------------------------------------------------------

ScrollRectSnap::ScrollRectSnap() {
  RegisterMethod("Next", [this] { Next(); });
  RegisterMethod("Previos", [this] { Previos(); });
  RegisterMethod("SetPage", [this](const engine::CallArg& a) {
    if (const int* i = std::get_if<int>(&a)) SetPage(*i);
  });
}

void ScrollRectSnap::Awake() {
  pageNode = GetComponentInChildren<PageNode>(true);
  parent = GetComponentInParent<scr::ScrollView>();
  LoadPages();
}

void ScrollRectSnap::LoadPages() {
  pages.clear();
  if (GameObject* c = content.Get())
    for (int i = 0; i < c->transform.ChildCount(); ++i)
      if (GameObject* page = c->transform.GetChild(i); page->activeSelf()) pages.emplace_back(page);
  if (auto* dots = pageNode.Get()) dots->Rebuild(static_cast<int>(pages.size()));
}

void ScrollRectSnap::RemovePage(GameObject* page) {
  std::erase_if(pages, [page](const engine::Ref<GameObject>& p) { return p.Get() == page || !p; });
  if (auto* dots = pageNode.Get()) dots->Rebuild(static_cast<int>(pages.size()));
}

int ScrollRectSnap::pageCount() const {
  return static_cast<int>(
      std::count_if(pages.begin(), pages.end(), [](const auto& p) { return p && p->activeSelf(); }));
}

// Steps over inactive pages. With pages 0, 2 and 3 active, a step of 1 from page 0 gives 2, and
// from the inactive page 1 it gives 2 as well, because `at` stays on the last active page at or
// before `current`.
int ScrollRectSnap::GetIndex(int current, int step) const {
  std::vector<int> activeIndices;
  int at = 0;
  for (size_t i = 0; i < pages.size(); ++i) {
    if (!pages[i] || !pages[i]->activeSelf()) continue;
    if (static_cast<int>(i) <= current) at = static_cast<int>(activeIndices.size());
    activeIndices.push_back(static_cast<int>(i));
  }
  // std::clamp needs its upper bound not to be below the lower one; with no active page that bound
  // would be -1.
  if (activeIndices.empty()) return current;
  const int target = std::clamp(at + step, 0, static_cast<int>(activeIndices.size()) - 1);
  return activeIndices[static_cast<size_t>(target)];
}

void ScrollRectSnap::SetPage(int i) {
  if (pages.empty()) return;
  i = std::clamp(i, 0, static_cast<int>(pages.size()) - 1);
  indexCurrent = i;
  onPageSelected.Invoke(i);
  if (auto* dots = pageNode.Get()) dots->Mark(i);
  GameObject* page = pages[static_cast<size_t>(i)].Get();
  // When the page object is gone, the index, event and dot have already changed; just the glide is
  // left out.
  if (!page || !content) return;
  const Vector3 at = page->transform.localPosition;
  // Moving the content by the page's negated place brings the page to the origin: a page at x = 6
  // needs the content at -6.
  glideTarget = {-at.x, -at.y, 0};
  gliding = true;
}

void ScrollRectSnap::Next() { SetPage(GetIndex(indexCurrent, 1)); }
void ScrollRectSnap::Previos() { SetPage(GetIndex(indexCurrent, -1)); }

// ---- Per frame ----------------------------------------------------------------------------------

// The glide covers a fixed share of the way each frame, so it never quite arrives on its own: once
// within kArrive the content is put on its place and the glide ends.
void ScrollRectSnap::Glide() {
  GameObject* c = content.Get();
  if (!c) {
    gliding = false;
    return;
  }
  Vector3 p = c->transform.localPosition;
  // A frame of 0.02 s covers a fifth of the remaining way; from 0.1 s on the clamp makes it the
  // whole way, so a slow frame can't overshoot.
  const float share = std::clamp(engine::Time::unscaledDeltaTime * 10, 0.f, 1.f);
  p = {p.x + (glideTarget.x - p.x) * share, p.y + (glideTarget.y - p.y) * share, 0};
  const float dx = glideTarget.x - p.x, dy = glideTarget.y - p.y;
  if (std::sqrt(dx * dx + dy * dy) <= kArrive) {
    p = glideTarget;
    gliding = false;
  }
  c->transform.localPosition = p;
}

Vector3 ScrollRectSnap::PointerWorld() const {
  const auto* cam = engine::Camera::main();
  return cam ? cam->ScreenToWorldPoint(engine::Input::mousePosition()) : Vector3{};
}

bool ScrollRectSnap::InDragArea(const Vector3& p) const {
  const Vector3 c = transform().Position();
  return std::abs(p.x - c.x) <= dragSize.x / 2 && std::abs(p.y - c.y) <= dragSize.y / 2;
}

void ScrollRectSnap::Update() {
  const Vector3 p = PointerWorld();
  if (engine::Input::GetMouseButtonDown(0)) {
    const bool allowed = !onlyUnder || ControlClickPobup::GetPobupDisplaying() == *onlyUnder;
    if (allowed && InDragArea(p)) BeginDrag(p);
  } else if (dragging && engine::Input::GetMouseButton(0)) {
    Drag(p);
  } else if (dragging) {
    EndDrag(p);
  }
  if (gliding) Glide();
}

void ScrollRectSnap::BeginDrag(const Vector3& p) {
  parentControl = false;
  active = false;
  if (pages.empty() || !content) return;
  dragging = true;
  pointerID = 0;
  // Keeping the distance between content and pointer stops the content from jumping to the pointer
  // when the drag begins.
  offset = content->transform.Position() - p;
  offset.z = 0;
  pushPosition = p;
  lastPointer = p;
  lastMove = {};
  gliding = false;
}

void ScrollRectSnap::Drag(const Vector3& p) {
  lastMove = p - lastPointer;
  lastPointer = p;
  if (parentControl) return;  // the scroll view around takes this drag
  if (parent) {
    // The cross axis is tested first, so a diagonal move passing both thresholds in one frame goes
    // to the parent. Once `active` is set, the drag can no longer be handed over.
    if (!active && std::abs(Across(p) - Across(pushPosition)) > threshold) {
      parentControl = true;
      return;
    }
    if (std::abs(Axis(p) - Axis(pushPosition)) > threshold) active = true;
    if (!active) return;
  }
  GameObject* c = content.Get();
  if (!c) return;
  Vector3 at = c->transform.Position();
  if (type == Type::horizontal)
    at.x = p.x + offset.x;
  else
    at.y = p.y + offset.y;
  c->transform.SetPosition(at);
  c->transform.localPosition.z = 0;
}

void ScrollRectSnap::EndDrag(const Vector3& p) {
  dragging = false;
  pointerID = -1;
  if (parentControl || (!active && parent)) return;
  // A pull from x = 2 to 0.5 with a last move of -0.2 gives -((0.5 - 0.02) - 2) = 1.52 at
  // intensity 1, which turns to the next page.
  const float v = -((Axis(p) + 0.1f * Axis(lastMove)) - Axis(pushPosition)) * intensity;
  int index = indexCurrent;
  if (v < -1)
    index = GetIndex(indexCurrent, -1);
  else if (v >= 1)
    index = GetIndex(indexCurrent, 1);
  // Called even for an unchanged index, so that after a short pull the content glides back to its
  // page.
  SetPage(index);
}

}  // namespace moreGame
