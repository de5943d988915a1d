// The per-object table of kept lookups: a kept value must be made again whenever the search it
// stands for could answer differently (a component added, marked destroyed or flushed away, a
// different object at the same address), and never otherwise.
#include "engine/object_table.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/world.h"

using namespace engine;

namespace {

class Marker : public Component {};
class Other : public Component {};

class ObjectTableTest : public ::testing::Test {
 protected:
  void SetUp() override { World::Get().Reset(); }
  void TearDown() override { World::Get().Reset(); }
  // The kept Marker of the object, counting how often the search ran.
  Marker* Lookup(GameObject& o) {
    return table.Get(o, [this](GameObject& g) {
      ++searches;
      return g.GetComponent<Marker>();
    });
  }
  ObjectTable<Marker*> table;
  int searches = 0;
};

TEST_F(ObjectTableTest, AKeptValueFollowsTheComponentList) {
  GameObject* o = World::Get().CreateObject("Enemy");
  Marker* first = o->AddComponent<Marker>();
  struct Step {
    const char* what;
    std::function<void()> change;
    bool searchesAgain;
    std::function<Marker*()> expected;
  };
  Marker* second = nullptr;
  const Step steps[] = {
      {"first lookup", [] {}, true, [&] { return first; }},
      {"nothing changed", [] {}, false, [&] { return first; }},
      {"moved and hidden",
       [&] {
         o->transform.localPosition = {3, 4};
         o->SetActive(false);
       },
       false, [&] { return first; }},
      {"another kind added", [&] { o->AddComponent<Other>(); }, true, [&] { return first; }},
      {"marked destroyed", [&] { World::Get().Destroy(first); }, true, [&] { return nullptr; }},
      {"flushed", [&] { World::Get().RunFrames(1); }, true, [&] { return nullptr; }},
      {"a new one added", [&] { second = o->AddComponent<Marker>(); }, true, [&] { return second; }},
  };
  for (const Step& s : steps) {
    s.change();
    const int before = searches;
    EXPECT_EQ(Lookup(*o), s.expected()) << s.what;
    EXPECT_EQ(searches - before, s.searchesAgain ? 1 : 0) << s.what;
  }
}

TEST_F(ObjectTableTest, ANewObjectAtAFreedAddressIsSearchedAfresh) {
  // Objects made and destroyed one after another often reuse an address: the creation order
  // tells them apart.
  std::vector<const GameObject*> seen;
  int reused = 0;
  for (int i = 0; i < 200; ++i) {
    GameObject* o = World::Get().CreateObject("Bullet");
    Marker* m = i % 2 ? o->AddComponent<Marker>() : nullptr;
    for (const GameObject* s : seen) reused += s == o ? 1 : 0;
    seen.push_back(o);
    EXPECT_EQ(Lookup(*o), m) << "object " << i;
    World::Get().Destroy(o);
    World::Get().RunFrames(1);
  }
  EXPECT_EQ(searches, 200);
  RecordProperty("reused_addresses", reused);
}

TEST_F(ObjectTableTest, ManyObjectsStayCorrectPastTheTableSize) {
  // Past its largest size the table starts again: every answer stays the search's.
  std::vector<GameObject*> objects;
  for (int i = 0; i < 20000; ++i) {
    GameObject* o = World::Get().CreateObject("Enemy");
    if (i % 3 == 0) o->AddComponent<Marker>();
    objects.push_back(o);
  }
  for (int round = 0; round < 2; ++round)
    for (GameObject* o : objects) ASSERT_EQ(Lookup(*o), o->GetComponent<Marker>());
}

}  // namespace
