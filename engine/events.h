#pragma once
// Multicast events and single handlers whose subscriptions are owned: a subscriber whose owner
// object has been destroyed is never called, even on events that are never cleared.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/handle.h"

namespace engine {

using SubscriptionId = std::uint64_t;

template <class... Args>
class Event {
 public:
  /// Adds a subscriber. `owner` may be null for a subscriber that lives for the whole run.
  SubscriptionId Add(const Object* owner, std::function<void(Args...)> fn) {
    Sub s;
    s.id = ++lastId;
    s.hasOwner = owner != nullptr;
    if (owner) {
      s.owner = owner->Token();
      s.token = owner->Token().get();
    }
    s.fn = std::move(fn);
    subs.push_back(std::move(s));
    return lastId;
  }
  void Remove(SubscriptionId id) {
    for (auto& s : subs)
      if (s.id == id) s.removed = true;
    Compact();
  }
  /// Removes every subscription made by that owner.
  void RemoveOwner(const Object* owner) {
    if (!owner) return;
    for (auto& s : subs)
      if (s.hasOwner && s.owner.lock() == owner->Token()) s.removed = true;
    Compact();
  }
  void Clear() {
    for (auto& s : subs) s.removed = true;
    Compact();
  }
  /// Number of live subscribers.
  int Count() const {
    int n = 0;
    for (const auto& s : subs)
      if (Live(s)) ++n;
    return n;
  }
  bool Empty() const { return Count() == 0; }

  /// Calls every live subscriber in the order they were added. Subscribers added during the call are
  /// not called this time; subscribers removed during the call are skipped.
  void Invoke(Args... args) {
    ++depth;
    size_t n = subs.size();
    bool sawGone = false;
    for (size_t i = 0; i < n && i < subs.size(); ++i) {
      if (!Live(subs[i])) {
        sawGone = true;
        continue;
      }
      auto fn = subs[i].fn;  // the call may change the list
      fn(args...);
    }
    --depth;
    // Only a pass that met a gone subscriber has anything to squeeze out; one removed during the
    // call after its turn waits for the next pass.
    if (sawGone) Compact();
  }

 private:
  struct Sub {
    SubscriptionId id = 0;
    bool hasOwner = false;
    bool removed = false;
    std::weak_ptr<LifeToken> owner;
    const LifeToken* token = nullptr;  // what `owner` leads to while it has not expired
    std::function<void(Args...)> fn;
  };
  static bool Live(const Sub& s) {
    if (s.removed) return false;
    if (!s.hasOwner) return true;
    // Main thread only: a token that has not expired cannot go while it is read, so it is read
    // without taking a share of it.
    return !s.owner.expired() && s.token->alive;
  }
  void Compact() {
    if (depth > 0) return;
    std::erase_if(subs, [](const Sub& s) { return !Live(s); });
  }
  std::vector<Sub> subs;
  SubscriptionId lastId = 0;
  int depth = 0;
};

/// A single assigned handler (assignment replaces the previous one).
template <class... Args>
class Handler {
 public:
  void Set(const Object* owner, std::function<void(Args...)> f) {
    hasOwner = owner != nullptr;
    this->owner = owner ? std::weak_ptr<LifeToken>(owner->Token()) : std::weak_ptr<LifeToken>();
    fn = std::move(f);
  }
  void Clear() {
    fn = nullptr;
    hasOwner = false;
    owner.reset();
  }
  /// True when a handler is set and its owner (if any) is alive.
  bool IsSet() const {
    if (!fn) return false;
    if (!hasOwner) return true;
    auto t = owner.lock();
    return t && t->alive;
  }
  explicit operator bool() const { return IsSet(); }
  /// Calls the handler when it is set and alive; otherwise nothing.
  void operator()(Args... args) const {
    if (IsSet()) {
      auto f = fn;
      f(args...);
    }
  }

 private:
  bool hasOwner = false;
  std::weak_ptr<LifeToken> owner;
  std::function<void(Args...)> fn;
};

}  // namespace engine
