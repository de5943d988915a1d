#pragma once
// A table of values worked out from an object's components (interfaces found by dynamic casts,
// say), kept per object. A kept value is used only while the object at that address is the same
// object (its creation order) with the same component list (its components version); otherwise it
// is made again. Keys are compared, never followed, so entries of destroyed objects are harmless;
// the table is emptied instead of growing past a few thousand objects. Main thread only.
#include <cstdint>
#include <vector>

#include "engine/object.h"

namespace engine {

template <class V>
class ObjectTable {
 public:
  /// The kept value for `o`, made by `make(o)` when there is none that is still valid.
  template <class Make>
  const V& Get(GameObject& o, Make&& make) {
    if (slots.empty()) slots.resize(kFirstSize);
    Slot* s = Find(&o);
    if (s->key == &o) {
      if (s->order == o.CreationOrder() && s->version == o.ComponentsVersion()) return s->value;
    } else {
      if ((used + 1) * 2 > slots.size()) {
        Grow();
        s = Find(&o);
      }
      ++used;
    }
    s->key = &o;
    s->order = o.CreationOrder();
    s->version = o.ComponentsVersion();
    s->value = make(o);
    return s->value;
  }

 private:
  static constexpr size_t kFirstSize = 256;
  static constexpr size_t kMaxSize = 16384;
  struct Slot {
    const GameObject* key = nullptr;
    std::uint64_t order = 0;
    std::uint32_t version = 0;
    V value{};
  };

  // The slot holding `o`, or the empty one where it would go (linear probing).
  Slot* Find(const GameObject* o) {
    const size_t mask = slots.size() - 1;
    size_t i = (reinterpret_cast<std::uintptr_t>(o) >> 4) * 0x9E3779B97F4A7C15ull >> 20 & mask;
    while (slots[i].key && slots[i].key != o) i = (i + 1) & mask;
    return &slots[i];
  }

  void Grow() {
    std::vector<Slot> old;
    old.swap(slots);
    used = 0;
    if (old.size() >= kMaxSize) {  // mostly objects long gone: start again
      slots.resize(old.size());
      return;
    }
    slots.resize(old.size() * 2);
    for (Slot& s : old)
      if (s.key) {
        *Find(s.key) = s;
        ++used;
      }
  }

  std::vector<Slot> slots;
  size_t used = 0;
};

}  // namespace engine
