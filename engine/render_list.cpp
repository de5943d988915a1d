#include "engine/render_list.h"

#include <algorithm>
#include <string>

#include "engine/render.h"

namespace engine {

// The list's place of a renderer, kept in the renderer so that freeing it leaves a hole at once.
struct RenderListAccess {
  static size_t& Slot(Renderer& r) { return r.listSlot; }
};

namespace draw {

namespace {

struct Entry {
  Renderer* r = nullptr;  // null: a hole left by a renderer freed or moved to the tail
  int layer = 0, order = 0;
  std::uint64_t object = 0, component = 0;
  std::string layerName;  // the name `layer` was worked out from
  bool keyed = false;     // false until the renderer is on an object
};

bool Before(const Entry& a, const Entry& b) {
  if (a.layer != b.layer) return a.layer < b.layer;
  if (a.order != b.order) return a.order < b.order;
  if (a.object != b.object) return a.object < b.object;
  return a.component < b.component;
}

// Entries [0, sorted) are in drawing order by the keys they hold; after them come renderers not
// placed yet (new ones, and those whose layer or order changed).
struct List {
  std::vector<Entry> entries;
  size_t sorted = 0;
  size_t holes = 0;
  std::vector<ListedRenderer> drawn;
  long sorts = 0;
};

// Never destroyed: renderers may be freed during static destruction.
List& L() {
  static auto* list = new List;
  return *list;
}

bool Drawn(const Renderer& r) { return r.IsActiveAndEnabled() && !r.gameObject->IsDestroyPending(); }

void Key(Entry& e) {
  const Renderer& r = *e.r;
  if (e.layerName != r.sortingLayerName || !e.keyed) {
    e.layerName = r.sortingLayerName;
    e.layer = SortingLayerIndex(e.layerName);
  }
  e.order = r.sortingOrder;
  e.object = r.gameObject->CreationOrder();
  e.component = r.AddedOrder();
  e.keyed = true;
}

bool KeyChanged(const Entry& e) { return e.order != e.r->sortingOrder || e.layerName != e.r->sortingLayerName; }

void Renumber(List& l) {
  for (size_t i = 0; i < l.entries.size(); ++i)
    if (l.entries[i].r) RenderListAccess::Slot(*l.entries[i].r) = i;
}

// Drops the holes, sorts the renderers not placed yet and merges them into the placed ones: the
// cost of what changed plus one pass, not a sort of the whole list.
void Mend(List& l) {
  auto tailBegin = l.entries.begin() + static_cast<std::ptrdiff_t>(l.sorted);
  for (auto it = tailBegin; it != l.entries.end(); ++it)
    if (it->r && it->r->gameObject) Key(*it);
  std::vector<Entry> placed, fresh, waiting;
  placed.reserve(l.entries.size());
  for (auto it = l.entries.begin(); it != tailBegin; ++it)
    if (it->r) placed.push_back(std::move(*it));
  for (auto it = tailBegin; it != l.entries.end(); ++it) {
    if (!it->r) continue;
    (it->keyed ? fresh : waiting).push_back(std::move(*it));
  }
  std::sort(fresh.begin(), fresh.end(), Before);
  l.entries.clear();
  l.entries.reserve(placed.size() + fresh.size() + waiting.size());
  std::merge(std::make_move_iterator(placed.begin()), std::make_move_iterator(placed.end()),
             std::make_move_iterator(fresh.begin()), std::make_move_iterator(fresh.end()),
             std::back_inserter(l.entries), Before);
  l.sorted = l.entries.size();
  for (Entry& e : waiting) l.entries.push_back(std::move(e));
  l.holes = 0;
  Renumber(l);
  ++l.sorts;
}

}  // namespace

const std::vector<ListedRenderer>& RenderersInDrawOrder() {
  List& l = L();
  // A drawn renderer whose layer or order changed leaves a hole and waits in the tail to be
  // placed again. Hidden ones keep their place until they are drawn again.
  for (size_t i = 0; i < l.sorted; ++i) {
    Entry& e = l.entries[i];
    if (!e.r || !Drawn(*e.r) || !KeyChanged(e)) continue;
    Entry moved = e;
    e.r = nullptr;
    ++l.holes;
    RenderListAccess::Slot(*moved.r) = l.entries.size();
    l.entries.push_back(std::move(moved));
  }
  bool placeable = false;
  for (size_t i = l.sorted; i < l.entries.size() && !placeable; ++i)
    placeable = l.entries[i].r && l.entries[i].r->gameObject;
  if (placeable || l.holes * 4 > l.entries.size()) Mend(l);
  l.drawn.clear();
  for (size_t i = 0; i < l.sorted; ++i) {
    const Entry& e = l.entries[i];
    if (e.r && Drawn(*e.r)) l.drawn.push_back({e.r, e.layer, e.order});
  }
  return l.drawn;
}

long RenderListSorts() { return L().sorts; }

namespace detail {

void Listed(Renderer* r) {
  List& l = L();
  RenderListAccess::Slot(*r) = l.entries.size();
  Entry e;
  e.r = r;
  l.entries.push_back(std::move(e));
}

void Unlisted(Renderer* r) {
  List& l = L();
  const size_t slot = RenderListAccess::Slot(*r);
  if (slot >= l.entries.size() || l.entries[slot].r != r) return;
  l.entries[slot].r = nullptr;
  ++l.holes;
  // Freed renderers at the end (the newest, not placed yet) need no hole.
  while (!l.entries.empty() && !l.entries.back().r && l.entries.size() > l.sorted) {
    l.entries.pop_back();
    --l.holes;
  }
}

}  // namespace detail

}  // namespace draw

}  // namespace engine
