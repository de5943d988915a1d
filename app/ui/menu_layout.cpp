/*
 * Arranges menu pieces at run time: it places a grid's children in centred columns and sizes the
 * content box to fit, restores the look of buttons once no watched object is showing, and
 * re-places the shop button of a scene. The grid goes in a fixed order, from column count to rows
 * and positions to content size, because SizeContent reads the row count. ChooseMapUIAdjust::Apply
 * finds its objects by object name, bound method name and label text, so renaming any of these in
 * the scene makes it return without moving anything.
 */
#include "app/ui/menu_layout.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>

#include "app/ui/event_button.h"
#include "engine/render.h"
#include "engine/world.h"

using engine::Bounds2D;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

// The menus are laid out for a view 9.6 units high from the centre and at least 5.4 wide.
constexpr float kMenuHalfHeight = 9.6f;
constexpr float kMenuMinHalfWidth = 5.4f;

}  // namespace

// ---- Grid ---------------------------------------------------------------------------------------

void GridLayoutManager::Start() { UpdateGridLayout(); }

int GridLayoutManager::FlexibleColumnCount(float aspect) const {
  const float step = cellSize.x + spacing.x;
  // Cells without a positive step give no column count (the formula would divide by zero or
  // turn negative); such a grid places nothing.
  if (!(step > 0)) return 0;
  // Whole steps that fit the view width less the left padding. At aspect 0.5625 the half width is
  // 5.4, so padding 0.3 and step 2.5 give 10.5 / 2.5 = 4.2, hence 4 columns. Narrower views still
  // count as 5.4.
  const float columns = (std::max(aspect * kMenuHalfHeight, kMenuMinHalfWidth) * 2 - paddingTL.x) / step;
  return columns > 0 ? static_cast<int>(columns) : 0;
}

void GridLayoutManager::UpdateGridLayout() {
  if (flexible) {
    const float aspect = engine::Screen::height > 0
                             ? static_cast<float>(engine::Screen::width) / static_cast<float>(engine::Screen::height)
                             : 16.f / 9.f;
    fixedColumnCount = FlexibleColumnCount(aspect);
  }
  const int c = fixedColumnCount;
  const auto& children = transform().Children();
  // The row count is rounded up: 7 children in 3 columns make (7 + 2) / 3 = 3 rows.
  const int n = static_cast<int>(children.size());
  // A column count below 1 has no grid: no child moves and there are no rows.
  rowCount = c >= 1 ? (n + c - 1) / c : 0;
  if (c >= 1) {
    const float dx = cellSize.x + spacing.x;
    const float dy = cellSize.y + spacing.y;
    // Centres the columns on x = 0: 4 columns at a step of 2.5 run from -3.75 to 3.75. A last row
    // that is not full starts at the same left edge.
    const float x0 = c >= 2 ? -(static_cast<float>(c - 1) / 2.f) * dx : 0.f;
    for (int k = 0; k < n; ++k) {
      const int r = k / c, q = k % c;
      children[k]->transform.localPosition = {x0 + dx * static_cast<float>(q),
                                              -(paddingTL.y + cellSize.y / 2) - dy * static_cast<float>(r), 0};
    }
  }
  SizeContent();
}

void GridLayoutManager::SizeContent() {
  auto* content = boxContent.Get();
  auto* bound = fixedBound.Get();
  // anchor also serves as the done flag. The lines below add to the bound's present size, so a
  // second pass would grow it again; later layouts therefore move the children but keep the first
  // content height.
  if (!content || !bound || anchor) return;
  anchor = true;
  const auto* cam = engine::Camera::main();
  // e is the camera's extra half height over the 9.6 layout. Growing the bound by 2e and lowering
  // its centre by e keeps the top edge and extends the bottom: size 10 at offset 0 with e = 1 goes
  // from 5 and -5 to 5 and -7.
  const float e = (cam ? cam->orthographicSize : kMenuHalfHeight) - kMenuHalfHeight;
  bound->size.y += 2 * e;
  bound->offset.y -= e;
  const float rows = static_cast<float>(rowCount);
  // The height is at least that of the bound. 3 rows of height 2 with padding 0.5 and spacing 0.25
  // need 6 + 1 + 0.5 = 7.5.
  const float h = std::max<float>(bound->size.y, rows * cellSize.y + 2 * paddingTL.y + (rows - 1) * spacing.y);
  content->size.y = h;
  // The centre sits half the content height below the bound's top edge, so extra rows extend
  // downward.
  content->transform().localPosition = {0, bound->size.y / 2 + bound->offset.y - h / 2, 0};
}

// ---- Home buttons -------------------------------------------------------------------------------

void HomeBoardChecker::OnEnable() {
  // The callback is empty until HomeCheckOnButtonColor::Awake assigns it, so a checker enabled
  // before that reports nothing.
  if (checkEvent) checkEvent();
}

void HomeBoardChecker::OnDisable() {
  if (checkEvent) checkEvent();
}

void HomeCheckOnButtonColor::Awake() {
  for (const auto& c : allCheckers)
    if (auto* checker = c.Get()) checker->checkEvent = [this] { OnCheck(); };
}

// Runs whenever a checker is shown or hidden. One checker still active in the scene leaves the
// buttons as they are; the full look returns once none is.
void HomeCheckOnButtonColor::OnCheck() {
  for (const auto& c : allCheckers)
    if (auto* checker = c.Get(); checker && checker->gameObject->ActiveInHierarchy()) return;
  for (const auto& b : allEventButtons)
    if (auto* button = b.Get()) button->ForceOnButtonEffect();
}

// ---- Map-choice re-layout -----------------------------------------------------------------------

namespace {

// Every object of the scene, roots in creation order, each followed by its whole subtree.
void CollectTree(GameObject* o, std::vector<GameObject*>& out) {
  out.push_back(o);
  for (GameObject* ch : o->transform.Children()) CollectTree(ch, out);
}

std::vector<GameObject*> SceneObjects(const std::string& scene) {
  std::vector<GameObject*> out;
  // A root waiting to be destroyed is left out together with everything under it.
  for (const auto& o : engine::World::Get().Objects())
    if (!o->IsDestroyPending() && !o->transform.Parent() && o->SceneName() == scene) CollectTree(o.get(), out);
  return out;
}

bool BoundTo(const GameObject& o, const std::string& method) {
  for (auto* b : o.GetComponentsInChildren<Event_Button>(true))
    for (const auto& a : b->myEvent)
      if (a.methodName == method) return true;
  return false;
}

std::string TrimUpper(const std::string& s) {
  size_t a = s.find_first_not_of(" \t\r\n"), b = s.find_last_not_of(" \t\r\n");
  // A text of nothing but blanks has no first character to cut from, so it becomes empty before
  // substr is reached.
  std::string t = a == std::string::npos ? "" : s.substr(a, b - a + 1);
  for (char& ch : t) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return t;
}

// The ITEMS button: the button nearest above each "ITEMS" text (itself and up to three
// ancestors), when shown; the one furthest right of them.
GameObject* FindItemsButton(const std::vector<GameObject*>& objects) {
  GameObject* best = nullptr;
  for (GameObject* o : objects) {
    for (auto* t : o->GetComponents<engine::TextRenderer>()) {
      if (t->kind != engine::TextKind::Mesh || TrimUpper(t->text) != "ITEMS") continue;
      GameObject* g = o;
      for (int up = 0; g && up < 4 && !g->GetComponent<Event_Button>(); ++up) g = g->transform.Parent();
      if (!g || !g->GetComponent<Event_Button>() || !g->ActiveInHierarchy()) continue;
      if (!best || g->transform.Position().x > best->transform.Position().x) best = g;
    }
  }
  return best;
}

std::optional<Bounds2D> RendererBounds(const engine::Renderer& r) {
  const engine::Transform& t = r.transform();
  const Vector3 p = t.Position();
  const Vector3 s = t.LossyScale();
  // The box is centred on the object's position and takes no account of rotation. The absolute
  // scale keeps the half sizes positive for mirrored objects.
  Vector2 half;
  if (auto* sr = dynamic_cast<const engine::SpriteRenderer*>(&r)) {
    half = {sr->size.x * std::fabs(s.x) / 2, sr->size.y * std::fabs(s.y) / 2};
  } else if (auto* tr = dynamic_cast<const engine::TextRenderer*>(&r)) {
    // The text's height is estimated from its font: size 40 with character size 0.5 gives 2 units
    // before scaling.
    const float height = static_cast<float>(tr->fontSize) * tr->characterSize / 10.f;
    half = {tr->ApproxWidth() * std::fabs(s.x) / 2, height * std::fabs(s.y) / 2};
  } else {
    return std::nullopt;
  }
  return Bounds2D{Vector2(p) - half, Vector2(p) + half};
}

void Encapsulate(std::optional<Bounds2D>& into, const Bounds2D& b) {
  if (!into) {
    into = b;
    return;
  }
  into->min = {std::min(into->min.x, b.min.x), std::min(into->min.y, b.min.y)};
  into->max = {std::max(into->max.x, b.max.x), std::max(into->max.y, b.max.y)};
}

void CollectDescendantBounds(const GameObject& o, std::optional<Bounds2D>& out) {
  for (GameObject* ch : o.transform.Children()) {
    // An inactive child is skipped with its whole subtree, so hidden parts do not widen the box.
    if (!ch->ActiveInHierarchy()) continue;
    for (auto* r : ch->GetComponents<engine::Renderer>())
      if (auto b = RendererBounds(*r)) Encapsulate(out, *b);
    CollectDescendantBounds(*ch, out);
  }
}

bool IsChildOf(const GameObject& o, const GameObject& parent) { return o.transform.Parent() == &parent; }

}  // namespace

// Takes the button's own renderer if it can be measured, then the union of its visible
// descendants, and finally a square of 0.5 units around its position, so the caller gets a box in
// every case.
Bounds2D ChooseMapUIAdjust::ButtonBounds(const GameObject& button) {
  if (auto* r = button.GetComponent<engine::Renderer>())
    if (auto b = RendererBounds(*r)) return *b;
  std::optional<Bounds2D> all;
  CollectDescendantBounds(button, all);
  if (all) return *all;
  const Vector2 p = button.transform.Position();
  return {p - Vector2{0.25f, 0.25f}, p + Vector2{0.25f, 0.25f}};
}

void ChooseMapUIAdjust::Apply(const std::string& scene, const std::vector<engine::Ref<GameObject>>& hiddenButtons) {
  if (scene.empty() || scene != engine::SceneManager::ActiveSceneName()) return;
  const auto objects = SceneObjects(scene);
  auto daily = std::find_if(objects.begin(), objects.end(), [](GameObject* o) { return o->name == "Btn_DailyGift"; });
  if (daily == objects.end() || !(*daily)->transform.Parent()) return;
  GameObject& column = *(*daily)->transform.Parent();

  GameObject* shop = nullptr;
  for (GameObject* ch : column.transform.Children())
    if (BoundTo(*ch, "AppearShop")) {
      shop = ch;
      break;
    }
  GameObject* items = FindItemsButton(objects);
  if (!shop || !items) return;

  const Vector3 itemsPos = items->transform.Position();
  // Looks for a hidden button whose place the shop can take: outside the daily-gift column, below
  // ITEMS and within 1.5 units of it sideways. The nearest wins: with ITEMS at y 4 and candidates
  // at 2.5 and 1, the gaps are 1.5 and 3, so the first is chosen.
  GameObject* slot = nullptr;
  float bestGap = 0;
  for (const auto& h : hiddenButtons) {
    GameObject* b = h.Get();
    if (!b || IsChildOf(*b, column)) continue;
    const Vector3 p = b->transform.Position();
    if (std::fabs(p.x - itemsPos.x) > 1.5f || !(p.y < itemsPos.y)) continue;
    const float gap = itemsPos.y - p.y;
    if (!slot || gap < bestGap) {
      slot = b;
      bestGap = gap;
    }
  }
  if (slot) {
    const Vector3 p = slot->transform.Position();
    shop->transform.SetPosition({p.x, p.y, shop->transform.Position().z});
  } else {
    // With no place to take over, the shop goes under ITEMS, right edges aligned and a gap of 0.35
    // of its own height between them. If ITEMS ends at y 3 and the shop is 2 high with its top at
    // 5, it shifts by 3 - 0.7 - 5 = -2.7 and its top lands at 2.3.
    const Bounds2D S = ButtonBounds(*items);
    const Bounds2D R = ButtonBounds(*shop);
    const float height = R.max.y - R.min.y;
    shop->transform.SetPosition(shop->transform.Position() +
                                Vector3{S.max.x - R.max.x, S.min.y - 0.35f * height - R.max.y, 0});
  }
  // The shop is still a child of the column after its move, so it is passed along to be left out
  // of the spacing.
  RaiseSmallButtons(column, shop);
}

void ChooseMapUIAdjust::RaiseSmallButtons(GameObject& column, const GameObject* shop) {
  std::vector<GameObject*> L;
  for (GameObject* ch : column.transform.Children())
    if (ch != shop && ch->activeSelf() && ch->GetComponentInChildren<Event_Button>(true)) L.push_back(ch);
  // Four buttons are the minimum: the two lowest are moved, the third is their reference, and the
  // fourth gives the first gap to measure.
  if (L.size() < 4) return;
  std::stable_sort(L.begin(), L.end(), [](GameObject* a, GameObject* b) {
    return a->transform.localPosition.y < b->transform.localPosition.y;
  });
  // Finds the smallest gap from the third button upward. Differences of 0.01 or less count as the
  // same row and are skipped, and 1.2 stands in when no gap is left.
  std::optional<float> g;
  for (size_t i = 3; i < L.size(); ++i) {
    const float d = L[i]->transform.localPosition.y - L[i - 1]->transform.localPosition.y;
    if (d > 0.01f && (!g || d < *g)) g = d;
  }
  // Both lowest buttons end up one gap below the third and keep their own x: with the third at y 2
  // and a gap of 1.5, they go to 0.5.
  const float y = L[2]->transform.localPosition.y - g.value_or(1.2f);
  L[0]->transform.localPosition.y = y;
  L[1]->transform.localPosition.y = y;
}
