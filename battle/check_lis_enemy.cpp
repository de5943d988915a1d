#include "battle/check_lis_enemy.h"

#include <algorithm>

#include "app/geometry/battle_interfaces.h"
#include "battle/call_enemy_appear.h"
#include "battle/control_game_play.h"
#include "battle/sub_game_play.h"
#include "battle/ui/sub_infor_enemy.h"
#include "engine/world.h"

// ---- LiveEnemyList ----

LiveEnemyList& LiveEnemyList::operator=(std::initializer_list<engine::GameObject*> objects) {
  clear();
  for (engine::GameObject* o : objects) push_back(o);
  return *this;
}

const LiveEnemyList::Entry& LiveEnemyList::operator[](size_t i) const {
  if (holes == 0) return slots[i].ref;
  for (const Slot& s : slots)
    if (!s.hole && i-- == 0) return s.ref;
  return slots.back().ref;  // past the end, as a vector's would be undefined
}

void LiveEnemyList::push_back(engine::GameObject* o) {
  slots.push_back({Entry(o), kNone, false});
  Link(slots.size() - 1);
  ++live;
}

// Appends entry i to its object's chain (entries are linked in the order of their places).
void LiveEnemyList::Link(size_t i) {
  Chain& c = chains[slots[i].ref.Raw()];
  const auto at = static_cast<std::uint32_t>(i);
  if (c.last == kNone)
    c.first = at;
  else
    slots[c.last].nextSame = at;
  c.last = at;
}

bool LiveEnemyList::Contains(const engine::GameObject* o) const { return FindFirst(o) != kNone; }

std::uint32_t LiveEnemyList::FindFirst(const engine::GameObject* o) const {
  const auto it = chains.find(o);
  if (it == chains.end()) return kNone;
  // An entry whose object is gone may share the address with a newer object: only an entry that
  // still leads to the object counts.
  for (std::uint32_t i = it->second.first; i != kNone; i = slots[i].nextSame)
    if (slots[i].ref.Get() == o) return i;
  return kNone;
}

bool LiveEnemyList::RemoveFirst(const engine::GameObject* o) {
  if (!o) return false;
  const std::uint32_t i = FindFirst(o);
  if (i == kNone) return false;
  Take(i);
  return true;
}

// Makes entry i a hole and takes it out of its object's chain.
void LiveEnemyList::Take(size_t i) {
  Slot& s = slots[i];
  const auto it = chains.find(s.ref.Raw());
  if (it != chains.end()) {
    Chain& c = it->second;
    const auto at = static_cast<std::uint32_t>(i);
    if (c.first == at) {
      // An emptied chain is kept (until the next squeeze or clear): the pooled enemy that goes
      // is soon listed again, and its entry is then found in place instead of made anew.
      c.first = s.nextSame;
      if (c.first == kNone) c.last = kNone;
    } else {
      std::uint32_t before = c.first;
      while (slots[before].nextSame != at) before = slots[before].nextSame;
      slots[before].nextSame = s.nextSame;
      if (c.last == at) c.last = before;
    }
  }
  s.ref.Reset();
  s.nextSame = kNone;
  s.hole = true;
  --live;
  ++holes;
}

// Squeezes the holes out, keeping the order, and links the chains again.
void LiveEnemyList::Compact() {
  std::erase_if(slots, [](const Slot& s) { return s.hole; });
  holes = 0;
  chains.clear();
  for (size_t i = 0; i < slots.size(); ++i) {
    slots[i].nextSame = kNone;
    Link(i);
  }
}

void LiveEnemyList::clear() {
  slots.clear();
  chains.clear();
  live = holes = 0;
}

// ---- CheckLisEnemy ----

engine::Ref<CheckLisEnemy> CheckLisEnemy::instan;
LiveEnemyList CheckLisEnemy::lisEnemyOn;

void CheckLisEnemy::AddEnemyToLisOn(engine::GameObject* enemy) { lisEnemyOn.push_back(enemy); }

void CheckLisEnemy::RemoveEnemyInLisOn(engine::GameObject* enemy) {
  if (!enemy || !lisEnemyOn.Contains(enemy)) return;
  Sub_InforEnemy::WhenEnemyDieStatic(enemy);
  lisEnemyOn.RemoveFirst(enemy);
  CheckEndGame();
}

void CheckLisEnemy::CheckEndGame() {
  if (lisEnemyOn.empty()) WhenAllEnemyDie();
}

void CheckLisEnemy::ResetLisEnemyOn() {
  if (instan) lisEnemyOn.clear();
}

void CheckLisEnemy::WhenAllEnemyDie() {
  if (auto* control = ControlGamePlay::instan.Get()) control->WhenAllEnemyDie();
}

void CheckLisEnemy::ResetRunState() {
  lisEnemyOn.clear();
  instan.Reset();
}

void CheckLisEnemy::Start() {
  if (!instan) instan = this;
}

void CheckLisEnemy::Update() {
  lisEnemyOn.RemoveIf([](const engine::Ref<engine::GameObject>& e) {
    const engine::GameObject* o = e.Get();
    return !o || !o->ActiveInHierarchy();
  });
  if (lisEnemyOn.empty()) WhenAllEnemyDie();
  CheckNearEnd();
}

void CheckLisEnemy::CheckNearEnd() {
  const int wave = Sub_GamePlay::GetWaveCurrent();
  if (!CallEnemyAppear::isCallEnemyFinish || wave < 3 || wave + 1 != Sub_GamePlay::GetWaveMax() ||
      lisEnemyOn.size() >= 20)
    return;
  arrGameObj.clear();
  for (auto* o : engine::World::Get().FindAllWithTag("Enemy")) arrGameObj.emplace_back(o);
  bool reachedEnd = true;
  for (const auto& entry : arrGameObj) {
    engine::GameObject* o = entry.Get();
    if (!o) {
      reachedEnd = false;
      break;
    }
    if (!o->ActiveInHierarchy()) continue;
    IHeart* heart = o->GetComponent<IHeart>();
    if (!heart || heart->GetHeart() > 1) {
      reachedEnd = false;
      break;
    }
  }
  if (reachedEnd) WhenAllEnemyDie();
  const auto& strip = Sub_InforEnemy::GetLisInfoEnemyOn();
  if (strip.size() == 1 && strip[0] && strip[0]->numberEnemy == 0) WhenAllEnemyDie();
}
