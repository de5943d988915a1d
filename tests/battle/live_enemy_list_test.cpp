// The live-enemy list under churn: enemies added (some twice), taken out by their first entry,
// purged when gone or hidden, in every order, with objects destroyed and new ones made between.
// After every step the list reads exactly as a plain vector doing the same would: the same
// entries in the same order, by iteration and by index.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "battle/check_lis_enemy.h"
#include "engine/world.h"

namespace {

using engine::GameObject;
using engine::Ref;
using engine::World;

class LiveEnemyListTest : public ::testing::Test {
 protected:
  void SetUp() override { World::Get().Reset(); }
  void TearDown() override { World::Get().Reset(); }

  // The plain list: a vector, its first matching entry found by a walk and erased.
  static bool PlainRemoveFirst(std::vector<Ref<GameObject>>& plain, const GameObject* o) {
    auto it = std::find_if(plain.begin(), plain.end(), [o](const Ref<GameObject>& e) { return e.Raw() == o && e.Get(); });
    if (it == plain.end()) return false;
    plain.erase(it);
    return true;
  }

  static void ExpectSame(const LiveEnemyList& list, const std::vector<Ref<GameObject>>& plain, int step) {
    ASSERT_EQ(list.size(), plain.size()) << "step " << step;
    ASSERT_EQ(list.empty(), plain.empty()) << "step " << step;
    size_t i = 0;
    for (const auto& e : list) {
      ASSERT_LT(i, plain.size()) << "step " << step;
      EXPECT_EQ(e.Raw(), plain[i].Raw()) << "step " << step << " entry " << i;
      EXPECT_EQ(e.Get(), plain[i].Get()) << "step " << step << " entry " << i;
      ++i;
    }
    EXPECT_EQ(i, plain.size()) << "step " << step;
    // Indexing, at a few places.
    for (size_t k = 0; k < plain.size(); k += 1 + plain.size() / 5) EXPECT_EQ(list[k].Raw(), plain[k].Raw());
    if (!plain.empty()) EXPECT_EQ(list.front().Raw(), plain.front().Raw());
  }
};

TEST_F(LiveEnemyListTest, ChurnReadsExactlyAsAPlainVector) {
  std::mt19937 rng(39);
  std::uniform_int_distribution<int> what(0, 99);
  std::vector<GameObject*> made;
  for (int i = 0; i < 120; ++i) made.push_back(World::Get().CreateObject("e" + std::to_string(i)));
  LiveEnemyList list;
  std::vector<Ref<GameObject>> plain;
  auto anyObject = [&]() -> GameObject* { return made[static_cast<size_t>(what(rng)) * made.size() / 100]; };
  for (int step = 0; step < 6000; ++step) {
    const int w = what(rng);
    if (w < 40) {
      // Appear: mostly an object not listed yet, sometimes one already listed.
      GameObject* o = anyObject();
      list.push_back(o);
      plain.emplace_back(o);
    } else if (w < 75) {
      // Die: the first entry of a listed object, or of one not listed (nothing happens).
      GameObject* o = w < 70 && !plain.empty() ? plain[static_cast<size_t>(what(rng)) * plain.size() / 100].Raw()
                                               : anyObject();
      EXPECT_EQ(list.RemoveFirst(o), PlainRemoveFirst(plain, o)) << "step " << step;
    } else if (w < 85) {
      // Hidden or shown.
      GameObject* o = anyObject();
      if (o->IsAlive()) o->SetActive(!o->activeSelf());
    } else if (w < 93) {
      // The per-frame purge.
      const auto gone = [](const Ref<GameObject>& e) { return !e.Get() || !e.Get()->ActiveInHierarchy(); };
      list.RemoveIf(gone);
      std::erase_if(plain, gone);
    } else if (w < 98) {
      // An object destroyed (its entries stay until a purge) and a new one made in its place.
      const size_t k = static_cast<size_t>(what(rng)) * made.size() / 100;
      World::Get().Destroy(made[k]);
      World::Get().RunFrames(1);
      made[k] = World::Get().CreateObject("n" + std::to_string(step));
    } else if (w < 99) {
      list.clear();
      plain.clear();
    } else {
      list.push_back(nullptr);
      plain.emplace_back(nullptr);
    }
    ExpectSame(list, plain, step);
    if (HasFatalFailure()) return;
  }
}

TEST_F(LiveEnemyListTest, ACopyReadsAsTheListAndAnAssignedListHoldsItsObjects) {
  GameObject* a = World::Get().CreateObject("a");
  GameObject* b = World::Get().CreateObject("b");
  LiveEnemyList list{a, b, a};
  list.RemoveFirst(a);
  const LiveEnemyList copy = list;
  list.RemoveFirst(b);
  ASSERT_EQ(copy.size(), 2u);
  EXPECT_EQ(copy[0].Get(), b);
  EXPECT_EQ(copy[1].Get(), a);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list.front().Get(), a);
  EXPECT_TRUE(list.RemoveFirst(a));
  EXPECT_FALSE(list.RemoveFirst(a));
  EXPECT_TRUE(list.empty());
}

}  // namespace
