#pragma once
// The live-enemy registry: the enemies alive on the map, in the order they came. Enemies add
// themselves when they appear and remove themselves when they die or reach the end of their road;
// the registry's per-frame check purges entries that are gone or hidden and tells the battle
// controller whenever no enemy is left (and, near the end of a long battle, when only spent
// enemies are left). The list is static and outlives scenes; main thread only.
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <unordered_map>
#include <vector>

#include "engine/handle.h"
#include "engine/object.h"

/// An ordered list of enemy handles that reads like a vector (size, indexing, iteration in the
/// order they were added) and takes an enemy out in constant time, however long it is: a removed
/// entry leaves a hole that reads skip, and the holes are squeezed out once they are half the
/// list. Each object's entries are chained in order, so the first entry of an object is found
/// without a walk. The same object may be listed more than once.
class LiveEnemyList {
  struct Slot;

 public:
  using Entry = engine::Ref<engine::GameObject>;

  class const_iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = Entry;
    using difference_type = std::ptrdiff_t;
    using pointer = const Entry*;
    using reference = const Entry&;
    const_iterator() = default;
    const_iterator(const Slot* at, const Slot* end) : at(at), end(end) { Skip(); }
    reference operator*() const { return at->ref; }
    pointer operator->() const { return &at->ref; }
    const_iterator& operator++() {
      ++at;
      Skip();
      return *this;
    }
    const_iterator operator++(int) {
      const_iterator before = *this;
      ++*this;
      return before;
    }
    bool operator==(const const_iterator& o) const { return at == o.at; }

   private:
    void Skip() {
      while (at != end && at->hole) ++at;
    }
    const Slot* at = nullptr;
    const Slot* end = nullptr;
  };

  LiveEnemyList() = default;
  LiveEnemyList(std::initializer_list<engine::GameObject*> objects) { *this = objects; }
  LiveEnemyList& operator=(std::initializer_list<engine::GameObject*> objects);

  size_t size() const { return live; }
  bool empty() const { return live == 0; }
  /// The i-th listed entry (i < size()).
  const Entry& operator[](size_t i) const;
  const Entry& front() const { return (*this)[0]; }
  const_iterator begin() const { return {slots.data(), slots.data() + slots.size()}; }
  const_iterator end() const { return {slots.data() + slots.size(), slots.data() + slots.size()}; }

  /// Appends the object (null too, as a handle that reads as missing).
  void push_back(engine::GameObject* o);
  /// Whether an entry still leads to `o`.
  bool Contains(const engine::GameObject* o) const;
  /// Takes out the first entry that still leads to `o`; false when there is none.
  bool RemoveFirst(const engine::GameObject* o);
  /// Takes out every entry for which `gone(entry)` holds, in order.
  template <class Gone>
  void RemoveIf(Gone&& gone) {
    for (size_t i = 0; i < slots.size(); ++i)
      if (!slots[i].hole && gone(static_cast<const Entry&>(slots[i].ref))) Take(i);
    if (holes > 32 && holes * 2 > slots.size()) Compact();
  }
  void clear();

 private:
  static constexpr std::uint32_t kNone = UINT32_MAX;
  struct Slot {
    Entry ref;
    std::uint32_t nextSame = kNone;  // the next entry of the same object, in order
    bool hole = false;
  };
  struct Chain {
    std::uint32_t first = kNone, last = kNone;
  };
  std::uint32_t FindFirst(const engine::GameObject* o) const;
  void Take(size_t i);
  void Compact();
  void Link(size_t i);

  std::vector<Slot> slots;
  std::unordered_map<const engine::GameObject*, Chain> chains;  // by the address the entry was made for
  size_t live = 0, holes = 0;
};

class CheckLisEnemy : public engine::Component {
 public:
  /// The registry of the battle scene: the first that starts while none is set.
  static engine::Ref<CheckLisEnemy> instan;
  /// The enemies alive on the map, oldest first. May hold the same enemy twice.
  static LiveEnemyList lisEnemyOn;
  /// The objects of the last search by the tag "Enemy" (near-end rule).
  std::vector<engine::Ref<engine::GameObject>> arrGameObj;

  /// Appends the enemy (no duplicate check).
  static void AddEnemyToLisOn(engine::GameObject* enemy);
  /// When listed: the enemy strip counts it out, its first entry goes, then CheckEndGame. An
  /// enemy not listed changes nothing (and reports nothing).
  static void RemoveEnemyInLisOn(engine::GameObject* enemy);
  /// Reports "no enemy left" to the battle controller when the list is empty.
  static void CheckEndGame();
  /// Empties `lisEnemyOn` when a registry exists; otherwise nothing.
  static void ResetLisEnemyOn();
  static const LiveEnemyList& GetLisEnemyOn() { return lisEnemyOn; }

  /// Forgets the list and the registry, as at app start.
  static void ResetRunState();

  void Start() override;
  /// Purge, then report an empty list, then the near-end rule.
  void Update() override;

 private:
  static void WhenAllEnemyDie();
  void CheckNearEnd();
};
