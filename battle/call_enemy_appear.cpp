/*
 * Supplies enemies from pools and takes them back for reuse. Each terrain has parallel lists of
 * idle objects, objects in play and template names, and one kind number, computed from the enemy
 * id, indexes all of them. Awake has to run first, since it builds the holders and gives the lists
 * their size. A spawn takes an object out of the idle list, or instantiates one, and enters it in
 * the list in play; AddObjEnemyOff moves it back.
 */
#include "battle/call_enemy_appear.h"

#include <algorithm>

#include "app/geometry/static_function.h"
#include "battle/ui/sub_infor_enemy.h"
#include "enemies/enemy_appear_die.h"
#include "enemies/enemy_stats.h"
#include "engine/log.h"
#include "engine/world.h"

engine::Ref<CallEnemyAppear> CallEnemyAppear::instan;
bool CallEnemyAppear::isCallEnemyFinish = false;

namespace {

// An id with any prefix other than sea or fly counts as land.
TypeTerrain TerrainOfId(int id) {
  switch (GetEnemyIdPrefix(id)) {
    case EnemyIdPrefix::sea: return TypeTerrain{false, true, false};
    case EnemyIdPrefix::fly: return TypeTerrain{false, false, true};
    default: return TypeTerrain{true, false, false};
  }
}

}  // namespace

int CallEnemyAppear::GetIndexSortEnemy(const TypeTerrain& terrain, int id) {
  // The base is scaled to the id's length, and kinds count from 0. Land id 111 gives 111 - 110 - 1
  // = 0, sea id 2203 gives 2203 - 2200 - 1 = 2, and air id 33005 gives 33005 - 33000 - 1 = 4. An
  // id that does not fit its terrain can give a negative or huge result, so callers check the
  // range before indexing.
  const int base = terrain.isLand ? 110 : (terrain.isSea ? 220 : 330);
  const int s = id < 1000 ? base : (id < 10000 ? base * 10 : base * 100);
  return id - s - 1;
}

void CallEnemyAppear::Awake() {
  if (!instan) instan = this;
  // The holders must be complete before FillLists runs, because the order of their children
  // becomes the kind index.
  SetUpHolder(objParentEnemys.objParentLand, "EnemyLands", lisPrefabEnemys.lisPrefabEnemyLand);
  SetUpHolder(objParentEnemys.objParentSea, "EnemySeas", lisPrefabEnemys.lisPrefabEnemySea);
  SetUpHolder(objParentEnemys.objParentFly, "EnemyFlys", lisPrefabEnemys.lisPrefabEnemyFly);
  FillLists(objParentEnemys.objParentLand.Get(), lisEnemyLandOff, lisEnemyLandOn);
  FillLists(objParentEnemys.objParentFly.Get(), lisEnemyFlyOff, lisEnemyFlyOn);
  FillLists(objParentEnemys.objParentSea.Get(), lisEnemySeaOff, lisEnemySeaOn);
}

void CallEnemyAppear::SetUpHolder(engine::Ref<engine::GameObject>& holder, const char* name,
                                  const std::vector<std::string>& templates) {
  if (!holder) {
    holder = engine::World::Get().CreateObject(name, gameObject);
    holder->transform.localPosition = {0, 0, 0};
  }
  // Only the number of children is compared. A holder from the scene with the right count is kept,
  // so its children must already stand in template order.
  if (holder->transform.ChildCount() == static_cast<int>(templates.size())) return;
  // A holder built in the scene with the wrong number of copies is replaced by fresh ones.
  std::vector<engine::GameObject*> old = holder->transform.Children();
  // Walks a copy of the child list, which stays valid if a child leaves the holder during the
  // loop.
  for (auto* child : old) Static_Function::CreatObjToDestroyAndSetChild(*child);
  for (const std::string& t : templates) {
    engine::GameObject* copy = engine::Prefabs::Instantiate(t, holder.Get());
    if (!copy) copy = engine::World::Get().CreateObject(t, holder.Get());  // keeps kind indices aligned
    copy->name = t;
    copy->SetActive(false);
  }
}

void CallEnemyAppear::FillLists(engine::GameObject* holder, std::vector<LisNumberEnemyEachSort>& off,
                                std::vector<LisNumberEnemyEachSort>& on) {
  for (auto* child : holder->transform.Children()) {
    child->SetActive(false);
    // Each child opens a list of its own, so every kind starts with one idle object.
    off.push_back(LisNumberEnemyEachSort{{engine::Ref<engine::GameObject>(child)}});
  }
  // Gives the list in play one empty entry per kind, so an index valid for the idle list is valid
  // here too.
  on.resize(off.size());
}

// Exactly one terrain is chosen: land comes before sea and sea before air when several flags are
// set, and no flag gives false with out unchanged. The pointers lead into this component's own
// lists, so changes made through them are lasting.
bool CallEnemyAppear::PoolsOf(const TypeTerrain& terrain, TerrainPools& out) {
  if (terrain.isLand) {
    out = {&lisEnemyLandOff, &lisEnemyLandOn, &lisPrefabEnemys.lisPrefabEnemyLand};
  } else if (terrain.isSea) {
    out = {&lisEnemySeaOff, &lisEnemySeaOn, &lisPrefabEnemys.lisPrefabEnemySea};
  } else if (terrain.isFly) {
    out = {&lisEnemyFlyOff, &lisEnemyFlyOn, &lisPrefabEnemys.lisPrefabEnemyFly};
  } else {
    return false;
  }
  return true;
}

engine::GameObject* CallEnemyAppear::CallNewEnemyWhenPlaying(int id, int indexPos,
                                                            std::shared_ptr<const IntityPath> path,
                                                            bool isAppearFromFly) {
  Sub_InforEnemy::AddEnemyWhenPlayStatic(id);
  TypeTerrain terrain = TerrainOfId(id);
  return CallNewEnemyWhenAuto(GetIndexSortEnemy(terrain, id), terrain, indexPos, std::move(path), isAppearFromFly);
}

engine::GameObject* CallEnemyAppear::CallNewEnemyWhenAuto(int kind, const TypeTerrain& terrain, int indexPos,
                                                         std::shared_ptr<const IntityPath> path,
                                                         bool isAppearFromFly) {
  TerrainPools pools{};
  if (!PoolsOf(terrain, pools)) return nullptr;
  // If the lists differ in length, only kinds present in all of them are accepted, counting the
  // list in play tested below.
  const int count = static_cast<int>(std::min(pools.off->size(), pools.templates->size()));
  if (kind < 0 || kind >= count || kind >= static_cast<int>(pools.on->size())) {
    // An id the level data or enemy code should never produce; indexing past the lists would
    // corrupt the pools, so the enemy is left out and the slip is reported.
    engine::Log("enemy kind " + std::to_string(kind) + " is outside the " + std::to_string(count) +
                " templates of its terrain; nothing spawned");
    return nullptr;
  }
  return AppearNewEnemyFromLis(pools, kind, indexPos, std::move(path), isAppearFromFly);
}

engine::GameObject* CallEnemyAppear::AppearNewEnemyFromLis(const TerrainPools& pools, int kind, int indexPos,
                                                          std::shared_ptr<const IntityPath> path,
                                                          bool isAppearFromFly) {
  auto& idle = (*pools.off)[static_cast<size_t>(kind)].lisNumberEnemy;
  engine::GameObject* use = nullptr;
  // An object still finishing its death is active; it is passed over but stays listed, so it can
  // be reused once it has switched itself off (dropping it would leak it out of every pool).
  for (auto it = idle.begin(); it != idle.end();) {
    engine::GameObject* o = it->Get();
    if (!o) {
      // This object was destroyed while idle. erase already returns the next entry, so the loop
      // must not advance again.
      it = idle.erase(it);
      continue;
    }
    if (!o->ActiveInHierarchy()) {
      use = o;
      PrefetchEnemyParts(use);  // idle since its last death, long out of the caches
      idle.erase(it);
      break;
    }
    ++it;
  }
  // Nothing idle was free, so the pool grows by one object. It joins the idle list when it is
  // returned, and later spawns can then reuse it.
  if (!use) {
    const std::string& name = (*pools.templates)[static_cast<size_t>(kind)];
    use = engine::Prefabs::Instantiate(name);
    if (!use) return nullptr;
    use->transform.SetPosition({-100, -100, -100});
    use->transform.localRotationZ = 0;
    // A reused object is inactive as well, so AppearEnemy gets the same starting state on both
    // paths.
    use->SetActive(false);
  }
  if (auto* appear = use->GetComponent<IAppearEnemy>()) appear->AppearEnemy(indexPos, std::move(path), isAppearFromFly);
  (*pools.on)[static_cast<size_t>(kind)].lisNumberEnemy.emplace_back(use);
  return use;
}

void CallEnemyAppear::AddObjEnemyOff(engine::GameObject* enemy, int id) {
  if (!enemy) return;
  auto* terrainOf = enemy->GetComponent<IGetTypeTerrain>();
  if (!terrainOf) return;
  const TypeTerrain own = terrainOf->GetTypeTerrain();
  // Tested land, then air, then sea, as the pools are laid out for returns.
  TypeTerrain t{};
  // Reduces the terrain to a single flag. PoolsOf tests sea before air, so an enemy reporting both
  // would otherwise go to the sea pool; here it goes to the air pool.
  if (own.isLand) t.isLand = true;
  else if (own.isFly) t.isFly = true;
  else if (own.isSea) t.isSea = true;
  TerrainPools pools{};
  if (!PoolsOf(t, pools)) return;
  // The terrain comes from the object but the number from the id, so the two must agree. Id 221 on
  // a land enemy gives 221 - 110 - 1 = 110, which is refused below unless the land lists are that
  // long.
  const int kind = GetIndexSortEnemy(t, id);
  if (kind < 0 || kind >= static_cast<int>(pools.off->size()) || kind >= static_cast<int>(pools.on->size())) {
    engine::Log("enemy id " + std::to_string(id) + " returned to no pool: kind " + std::to_string(kind) +
                " is outside its terrain's lists");
    return;
  }
  auto& out = (*pools.on)[static_cast<size_t>(kind)].lisNumberEnemy;
  // Get() must also be non-null, so a reference to a destroyed object is not taken for this enemy
  // when the raw addresses happen to match.
  auto it = std::find_if(out.begin(), out.end(), [enemy](const auto& r) { return r.Raw() == enemy && r.Get(); });
  if (it != out.end()) out.erase(it);
  (*pools.off)[static_cast<size_t>(kind)].lisNumberEnemy.emplace_back(enemy);
}

// Unlike PoolsOf, the flags add up here: land and air together return both groups, land first.
// Objects destroyed in the meantime are left out, and the result is a snapshot that later spawns
// and returns do not change.
std::vector<engine::GameObject*> CallEnemyAppear::GetLisEnemyOn(const TypeTerrain& terrain) const {
  std::vector<engine::GameObject*> result;
  auto add = [&result](const std::vector<LisNumberEnemyEachSort>& lists) {
    for (const auto& kind : lists)
      for (const auto& r : kind.lisNumberEnemy)
        if (auto* o = r.Get()) result.push_back(o);
  };
  if (terrain.isLand) add(lisEnemyLandOn);
  if (terrain.isSea) add(lisEnemySeaOn);
  if (terrain.isFly) add(lisEnemyFlyOn);
  return result;
}
