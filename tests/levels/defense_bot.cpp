#include "tests/levels/defense_bot.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <limits>

#include "battle/btn_x2_speed.h"
#include "battle/modes/ship.h"
#include "battle/roads/intity_path.h"
#include "battle/roads/round_controller.h"
#include "cannons/btn_item_free.h"
#include "cannons/cannon_data_in_obj.h"
#include "cannons/cannon_parts.h"
#include "cannons/data_cannon.h"
#include "cannons/data_item.h"
#include "cannons/land_put_cannon.h"
#include "data/data_money_game.h"
#include "enemies/enemy_data_in_obj.h"
#include "engine/input.h"
#include "engine/random.h"
#include "heroes/hero_buttons.h"
#include "heroes/hero_move.h"
#include "screens/on_to_play_buttons.h"

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {
constexpr int kStepFrames = 10;
constexpr int kHeroEvery = 60;         // frames between the hero's orders
constexpr float kSlotReach = 3.f;      // how near a slot an enemy sample counts for it
constexpr size_t kMostSamples = 600;   // the enemy samples kept (a ring)
constexpr int kLeakPoints = 1500;      // lane points left of an enemy counted as getting through
constexpr float kLeakWeight = 30.f;    // the weight of its ground for the next slot
constexpr int kSaleEvery = 1500;       // frames between two sales
constexpr int kDropBoat = 223;         // the soldier boat of the drop pairs
constexpr float kRepairBelow = 0.45f;  // share of full health below which a cannon is repaired
constexpr float kRoadWeight = 0.25f;   // the weight of a road's lane point before enemies show
constexpr int kRoadEvery = 400;        // lane points between two road samples
constexpr int kThreatPoints = 2200;    // lane points left of an enemy about to get through
constexpr int kItemEvery = 40;         // frames between two item drops
constexpr int kItemLead = 30;
constexpr float kShipThreat = 3.5f;  // how near the ship an enemy counts as attacking it          // frames of walking
                                     // an item is dropped ahead of its enemy

TypeTerrain TerrainOf(int kind) { return Sub_DataCannon::GetDataCannon(kind)->GetIntityCannon(-1).typeTerrain; }
int BuildPrice(int kind) {
  const auto c = Sub_DataCannon::GetDataCannon(kind)->GetIntityCannon(-1);
  return c.moneyUpNormal.empty() ? std::numeric_limits<int>::max() : c.moneyUpNormal[0];
}
Cannon_Data_InObj* DataOf(GameObject* c) { return c->GetComponent<Cannon_Data_InObj>(); }
}  // namespace

// The player's bar by campaign stage. Star and Quarn income grow with the maps won, so a player
// reaching map 10 has bought the anti-air and sea kinds and a first shop level, and by the last
// maps every kind of the bar at the top shop level, with two kinds that reach the air roads (laser 3
// and rocket 4; the others fire on land and sea only). Kinds: 1 machine gun, 2 slow, 3 laser,
// 4 rocket, 5 burn, 6 lightning, 7 slow bomb.
// The item bar holds the five items a new player owns from the start (6 mines, 2 bombs, one each
// of the slowing sweep, the air strike and the burning sweep).
BotLoadout DefenseBotFixture::LoadoutFor(int map) {
  const std::vector<int> items = {1, 2, 3, 4, 5};
  if (map <= 3) return {{1, 2, 3}, 0, items};
  if (map <= 9) return {{1, 2, 3, 4, 5}, 1, items};
  if (map <= 19) return {{1, 2, 3, 4, 5}, 2, items};
  if (map <= 34) return {{1, 3, 4, 5, 6}, 3, items};
  return {{1, 3, 4, 6, 7}, 4, items};
}

// Difficulty 2 of a map opens with its first star at difficulty 1. A player who has taken 3 stars
// on every map up to `map` at the difficulties below has earned that much more: at difficulty 2
// the bar of the maps after them, at difficulty 3 one shop level more again.
BotLoadout DefenseBotFixture::LoadoutFor(int map, int difficulty) {
  if (difficulty <= 1) return LoadoutFor(map);
  BotLoadout l = LoadoutFor(std::max(map, 20) + 1);
  if (difficulty >= 3) l.shopLevel = std::min(4, l.shopLevel + 1);
  return l;
}

void DefenseBotFixture::Prepare(const BotLoadout& loadout) {
  bar = loadout;
  // A fixture may play more than one battle: nothing of the last one is remembered.
  seen.clear();
  seenNext = 0;
  seenSea = seenFly = false;
  refused.clear();
  failedDrags.clear();
  leakSea = leakFly = placed = upgrades = items = lastHearts = 0;
  lastSale = lastItem = -100000;
  shipHeart = 0;
  engine::Storage::SetInt("FirstInstallApp", 1);
  engine::Storage::SetInt("BtnIsPlayGame", 1);
  for (int n = 0; n < 5; ++n) {
    const int k = n < static_cast<int>(bar.kinds.size()) ? bar.kinds[static_cast<size_t>(n)] : -1;
    engine::Storage::SetInt("idCannonBtnOnToPlay" + std::to_string(n), k);
    if (k > 0) Sub_DataCannon::SetLevelCannon(k, bar.shopLevel);
  }
  for (int n = 0; n < 6; ++n) {
    const int item = n < static_cast<int>(bar.items.size()) ? bar.items[static_cast<size_t>(n)] : -1;
    engine::Storage::SetInt("idItemBtnOnToPlay" + std::to_string(n), item);
  }
}

BotResult DefenseBotFixture::PlayBattle(int map, int mode, const BotLoadout& loadout, int maxFrames, int difficulty) {
  Prepare(loadout);
  engine::Random::Seed(7);  // the same battle every run
  StartBattle(map, mode, difficulty);
  RunFrames(50);  // the bar slides in and sorts its buttons
  LearnRoads();
  if (auto* fast = engine::World::Get().FindObjectOfType<Btn_X2Speed>(true))
    fast->X2Speed();
  else
    engine::Time::timeScale = Btn_X2Speed::kFastSpeed;
  const double start = engine::Time::time;
  for (frame = 0; frame < maxFrames && !End()->isRunVictory && !End()->isRunGameOfer; frame += kStepFrames) {
    RunFrames(kStepFrames);
    Step();
  }
  if (trace && !End()->isRunVictory && !End()->isRunGameOfer) {  // what is left on the map
    TraceLoss();
    for (const auto& e : CheckLisEnemy::lisEnemyOn) {
      GameObject* o = e.Get();
      auto* d = o ? o->GetComponent<Enemy_Data_InObj>() : nullptr;
      if (d)
        std::printf("  left %d moved %d active %d at (%.1f, %.1f) points %d\n", d->indexEnemyGetData, d->isMoved,
                    o->ActiveInHierarchy(), o->transform.Position().x, o->transform.Position().y,
                    d->GetDistanIndexFromCurrentToEndPoint());
      if (d && d->GetIntityPath())
        std::printf("    road kind %d index %d points %d first (%.2f, %.2f)\n",
                    static_cast<int>(d->GetIntityPath()->typeRoadDraw), d->GetIntityPath()->indexRoad,
                    d->GetIntityPath()->PointCount(), d->GetIntityPath()->lisPosToMove->X(0),
                    d->GetIntityPath()->lisPosToMove->Y(0));
    }
  }
  BotResult r;
  r.won = End()->isRunVictory;
  r.lost = End()->isRunGameOfer;
  r.hearts = Sub_GamePlay::GetHeartStatic();
  r.wave = Control()->waveCurrent;
  r.waveMax = Control()->waveMax;
  r.placed = placed;
  r.upgrades = upgrades;
  r.items = items;
  for (GameObject* c : Cannons()) r.levels += DataOf(c)->GetLevelCannon();
  r.gameSeconds = engine::Time::time - start;
  if (auto* ship = engine::World::Get().FindObjectOfType<Data_Ship>(true); ship && ship->GetHeartDefault() > 0)
    r.shipShare = ship->GetHeart() / ship->GetHeartDefault();
  return r;
}

void DefenseBotFixture::Step() {
  if (Sub_GamePlay::GetHeartStatic() < lastHearts) {
    if (trace) TraceLoss();
    NoteLeak();
  }
  lastHearts = Sub_GamePlay::GetHeartStatic();
  CallShownWaves();
  SampleEnemies();
  if (UseItems()) return;
  if (!TryPlace() && !MakeRoom()) TryUpgrade();
  RepairHurt();
  AimAtBoats();
  if (frame % kHeroEvery == 0) UseHero();
}

// A heart went: the enemies nearest their road's end got through. Their ground weighs heavily in
// the choice of the next slot, and their terrain asks for one more cannon that reaches it.
void DefenseBotFixture::NoteLeak() {
  for (const auto& e : CheckLisEnemy::lisEnemyOn) {
    GameObject* o = e.Get();
    auto* d = o ? o->GetComponent<Enemy_Data_InObj>() : nullptr;
    if (!d || !d->isMoved || !o->ActiveInHierarchy() || d->GetDistanIndexFromCurrentToEndPoint() > kLeakPoints)
      continue;
    const TypeTerrain t = d->GetTypeTerrain();
    leakSea += t.isSea ? 1 : 0;
    leakFly += t.isFly ? 1 : 0;
    seen.push_back({Vector2(o->transform.Position()), kLeakWeight});
  }
}

// With every slot taken and a terrain still getting through, the lowest cannon that cannot reach
// it is sold (its slot then takes a kind that can); at most one sale in a while.
bool DefenseBotFixture::MakeRoom() {
  if (BestFreeSlot() || frame - lastSale < kSaleEvery) return false;
  int sea = 0, fly = 0;
  for (GameObject* c : Cannons()) {
    const TypeTerrain t = TerrainOf(DataOf(c)->indexCannonToGetData);
    sea += t.isSea ? 1 : 0;
    fly += t.isFly ? 1 : 0;
  }
  const bool wantFly = leakFly > 2 * fly, wantSea = !wantFly && leakSea > 2 * sea;
  if (!wantFly && !wantSea) return false;
  GameObject* sell = nullptr;
  for (GameObject* c : Cannons()) {
    const TypeTerrain t = TerrainOf(DataOf(c)->indexCannonToGetData);
    if ((wantFly && t.isFly) || (wantSea && t.isSea)) continue;
    if (!sell || DataOf(c)->GetLevelCannon() < DataOf(sell)->GetLevelCannon()) sell = c;
  }
  if (!sell) return false;
  sell->GetComponent<Cannon_Control_Base>()->SellThisCannon();
  lastSale = frame;
  return true;
}

void DefenseBotFixture::TraceLoss() const {
  std::printf("  t %.0f wave %d hearts %d money %d cannons %zu:", engine::Time::time, Control()->waveCurrent,
              Sub_GamePlay::GetHeartStatic(), Data_MoneyGame::GetMoney(), Cannons().size());
  for (const auto& e : CheckLisEnemy::lisEnemyOn) {
    GameObject* o = e.Get();
    auto* d = o ? o->GetComponent<Enemy_Data_InObj>() : nullptr;
    if (d && d->isMoved && o->ActiveInHierarchy())
      std::printf(" %d(%.0f/%.0f,%d)", d->indexEnemyGetData, d->GetHeart(), d->GetHeartDefault(),
                  d->GetDistanIndexFromCurrentToEndPoint());
  }
  std::printf("\n");
}

void DefenseBotFixture::SampleEnemies() {
  for (const auto& e : CheckLisEnemy::lisEnemyOn) {
    GameObject* o = e.Get();
    auto* data = o ? o->GetComponent<Enemy_Data_InObj>() : nullptr;
    if (!data || !data->isMoved || !o->ActiveInHierarchy()) continue;
    const TypeTerrain t = data->GetTypeTerrain();
    seenSea = seenSea || t.isSea;
    seenFly = seenFly || t.isFly;
    // Strong enemies weigh more: a slot that reaches where they walk (or dock) is worth more.
    const Sample p{Vector2(o->transform.Position()), std::clamp(data->GetHeartDefault() / 20000.f, 1.f, 20.f)};
    if (seen.size() < kMostSamples)
      seen.push_back(p);
    else
      seen[seenNext++ % kMostSamples] = p;
  }
}

// The bar's usable kinds, most needed first: those that reach sea or air once such enemies have
// shown and no standing cannon reaches them, then by the fewest cannons standing (bar order first).
std::vector<int> DefenseBotFixture::KindsByNeed() const {
  std::vector<int> usable;
  for (int k : bar.kinds)
    if (std::find(refused.begin(), refused.end(), k) == refused.end() && CannonButton(k)) usable.push_back(k);
  std::map<int, int> standing;
  int sea = 0, fly = 0;
  for (GameObject* c : Cannons()) {
    const int k = DataOf(c)->indexCannonToGetData;
    const TypeTerrain t = TerrainOf(k);
    sea += t.isSea ? 1 : 0;
    fly += t.isFly ? 1 : 0;
    ++standing[k];
  }
  auto need = [&](int k) {
    const TypeTerrain t = TerrainOf(k);
    return (seenSea && !sea && t.isSea) || (seenFly && !fly && t.isFly) || (t.isFly && leakFly > 2 * fly) ||
           (t.isSea && leakSea > 2 * sea);
  };
  std::stable_sort(usable.begin(), usable.end(), [&](int a, int b) {
    if (need(a) != need(b)) return need(a);
    return standing[a] < standing[b];
  });
  return usable;
}

GameObject* DefenseBotFixture::BestFreeSlot() const {
  auto* control = Control_LandPutCannon::instan.Get();
  LandToPutCannon* land = control ? control->landUse.Get() : nullptr;
  if (!land) return nullptr;
  const std::vector<GameObject*> cannons = Cannons();
  GameObject* best = nullptr;
  float bestScore = -1;
  for (const auto& ref : land->lisLand) {
    GameObject* slot = ref.Get();
    if (!slot) continue;
    const Vector2 at(slot->transform.Position());
    const bool taken = std::any_of(cannons.begin(), cannons.end(), [&](GameObject* c) {
      return Vector2::Distance(Vector2(c->transform.Position()), at) < 0.3f;
    });
    if (taken) continue;
    // Ground the standing cannons already reach counts less, so every road gets its guns.
    float score = 0;
    for (const Sample& p : seen) {
      if (Vector2::Distance(p.at, at) >= kSlotReach) continue;
      const auto covering = std::count_if(cannons.begin(), cannons.end(), [&](GameObject* c) {
        return Vector2::Distance(Vector2(c->transform.Position()), p.at) < kSlotReach;
      });
      score += p.weight / (1.f + 2.f * static_cast<float>(covering));
    }
    if (score > bestScore) {
      bestScore = score;
      best = slot;
    }
  }
  return best;
}

bool DefenseBotFixture::TryPlace() {
  // The most needed kind that money buys now; a kind the bar lacks comes first.
  int kind = -1;
  for (int k : KindsByNeed())
    if (BuildPrice(k) <= Data_MoneyGame::GetMoney()) {
      kind = k;
      break;
    }
  GameObject* button = kind > 0 ? CannonButton(kind) : nullptr;
  if (!button) return false;
  // Once a few cannons stand, an upgrade cheaper than a new cannon comes first.
  if (placed >= 4) {
    for (GameObject* c : Cannons()) {
      Cannon_Data_InObj* d = DataOf(c);
      if (!d->GetIsUpLeveling() && d->GetLevelCannon() < d->levelCannonMax && d->GetMoneyUpLevel() < BuildPrice(kind) &&
          d->GetMoneyUpLevel() <= Data_MoneyGame::GetMoney() && d->GetLevelCannon() < placed / 4)
        return false;
    }
  }
  GameObject* slot = BestFreeSlot();
  if (!slot) return false;
  const size_t before = Cannons().size();
  DragTo(button, slot->transform.Position());
  if (Cannons().size() > before)
    ++placed;
  else if (++failedDrags[kind] >= 3)
    refused.push_back(kind);  // the battle's rules keep this kind off the map
  return true;
}

// Of the cannons money can raise, the busiest for its level: the enemy samples within its range
// over its level plus one, so a cannon that sees much traffic climbs first and one standing beside
// an empty stretch waits.
bool DefenseBotFixture::TryUpgrade() {
  GameObject* pick = nullptr;
  float best = -1;
  const int money = Data_MoneyGame::GetMoney();
  for (GameObject* c : Cannons()) {
    Cannon_Data_InObj* d = DataOf(c);
    if (d->GetIsUpLeveling() || d->GetLevelCannon() >= d->levelCannonMax || d->GetMoneyUpLevel() > money) continue;
    const Vector2 at(c->transform.Position());
    const float reach = d->GetRangerShort() + 0.5f;
    float use = 0.5f;
    for (const Sample& p : seen)
      if (Vector2::Distance(p.at, at) < reach) use += p.weight;
    const float score = use / static_cast<float>(1 + d->GetLevelCannon());
    if (score > best) {
      best = score;
      pick = c;
    }
  }
  if (!pick) return false;
  pick->GetComponent<Cannon_Control_Base>()->ChooseUpLevel();
  if (DataOf(pick)->GetIsUpLeveling()) ++upgrades;
  return true;
}

// Cannons keep their first mode (the nearest enemy); a docked soldier boat
// keeps sending soldiers until it sinks, so the cannons within reach of one take the strongest.
void DefenseBotFixture::AimAtBoats() {
  std::vector<Vector2> boats;
  for (const auto& e : CheckLisEnemy::lisEnemyOn) {
    GameObject* o = e.Get();
    auto* d = o ? o->GetComponent<Enemy_Data_InObj>() : nullptr;
    if (d && d->isMoved && o->ActiveInHierarchy() && d->indexEnemyGetData == kDropBoat)
      boats.emplace_back(o->transform.Position());
  }
  for (GameObject* c : Cannons()) {
    const Vector2 at(c->transform.Position());
    const bool near = std::any_of(boats.begin(), boats.end(),
                                  [&](const Vector2& b) { return Vector2::Distance(b, at) < kSlotReach + 0.5f; });
    const TypeTarget want = near ? TypeTarget::TargetStrong : TypeTarget::TargetNearest;
    if (DataOf(c)->GetTypeTargetAttack() != want) c->GetComponent<Cannon_Control_Base>()->ChooseTarget(want);
  }
}

// A badly hurt cannon is repaired in full when money pays for it; one nearly down takes whatever
// money there is.
void DefenseBotFixture::RepairHurt() {
  for (GameObject* c : Cannons()) {
    Cannon_Data_InObj* d = DataOf(c);
    const float share = d->GetHeart() / std::max(1.f, d->GetHeartDefault());
    const int money = Data_MoneyGame::GetMoney();
    if (share < kRepairBelow && money > 0 && (money >= d->GetMoneyToFixFullHeart() || share < 0.2f))
      c->GetComponent<Cannon_Control_Base>()->FixHeart([](bool) {});
  }
}

// Lane 0 of every road that admits ordinary enemies, the soldier-drop roads too (boss-only roads
// see one enemy in a battle), as light samples every few hundred points.
void DefenseBotFixture::LearnRoads() {
  for (int k = 0; k < kTypeRoadDrawCount; ++k) {
    const auto kind = static_cast<TypeRoadDraw>(k);
    if (kind != TypeRoadDraw::land && kind != TypeRoadDraw::sky && kind != TypeRoadDraw::sea &&
        kind != TypeRoadDraw::flyDropSoldier && k % 2 == 0)
      continue;  // a drop boat's own sea road: the boat docks at its end, where its soldiers land
    for (int r = 0; r < RoundController::GetIndexMaxOnRoadType(kind); ++r) {
      const auto path = RoundController::GetIntityPathOnRoadIndex(kind, r, 0);
      if (!path || !path->lisPosToMove) continue;
      if (path->typeEnemyCanMoveInPath && !path->typeEnemyCanMoveInPath->isEnemyNormal) continue;
      for (int i = 0; i < path->PointCount(); i += kRoadEvery)
        seen.push_back({Vector2(path->lisPosToMove->X(i), path->lisPosToMove->Y(i)), kRoadWeight});
      seenSea = seenSea || kind == TypeRoadDraw::sea;
      seenFly = seenFly || kind == TypeRoadDraw::sky || kind == TypeRoadDraw::flyDropSoldier;
    }
  }
  if (seen.size() > kMostSamples) seen.resize(kMostSamples);
}

bool DefenseBotFixture::UseItems() {
  if (frame - lastItem < kItemEvery) return false;
  GameObject* lead = nullptr;
  Enemy_Data_InObj* ld = nullptr;
  int left = kThreatPoints;
  for (const auto& e : CheckLisEnemy::lisEnemyOn) {
    GameObject* o = e.Get();
    auto* d = o ? o->GetComponent<Enemy_Data_InObj>() : nullptr;
    if (!d || !d->isMoved || !o->ActiveInHierarchy() || d->GetHeart() <= 0 || !d->GetIntityPath()) continue;
    const int n = d->GetDistanIndexFromCurrentToEndPoint();
    if (n < left) {
      left = n;
      lead = o;
      ld = d;
    }
  }
  // On a protect-ship stage the enemy nearest the ship is the threat while the ship is being hit.
  bool urgent = left < kThreatPoints / 2;
  Data_Ship* ship = engine::World::Get().FindObjectOfType<Data_Ship>();
  if (ship && !ship->isDead && ship->GetHeart() < shipHeart) {
    float near = kShipThreat;
    for (const auto& e : CheckLisEnemy::lisEnemyOn) {
      GameObject* o = e.Get();
      auto* d = o ? o->GetComponent<Enemy_Data_InObj>() : nullptr;
      if (!d || !d->isMoved || !o->ActiveInHierarchy() || d->GetHeart() <= 0 || !d->GetIntityPath()) continue;
      const float dist = Vector2::Distance(Vector2(o->transform.Position()), Vector2(ship->transform().Position()));
      if (dist < near) {
        near = dist;
        lead = o;
        ld = d;
      }
    }
    urgent = urgent || (lead && ship->GetHeart() < 0.7f * ship->GetHeartDefault());
  }
  if (ship) shipHeart = ship->GetHeart();
  if (!lead) return false;
  const bool fly = ld->GetTypeTerrain().isFly;
  const auto& path = ld->GetIntityPath();
  const int ahead = static_cast<int>(static_cast<float>(ld->GetSpeedMove()) * engine::Time::timeScale * kItemLead);
  const int i = std::clamp(ld->GetIndexInLisMoveAtCurrent() + ahead, 0, path->PointCount() - 1);
  const Vector3 at(path->lisPosToMove->X(i), path->lisPosToMove->Y(i), 0);
  // The free ones first; the stock only when the enemy is nearly through.
  BtnItemBoomFree* bomb = BtnItemBoomFree::instan.Get();
  BtnItemFlyFree* strike = BtnItemFlyFree::instan.Get();
  GameObject* button = nullptr;
  std::function<bool()> used;
  if (!fly && bomb && bomb->gameObject->ActiveInHierarchy() && bomb->GetNumberItem() > 0 && bomb->boxThis &&
      bomb->boxThis->enabled()) {
    const int before = bomb->GetNumberItem();
    button = bomb->gameObject;
    used = [bomb, before] { return bomb->GetNumberItem() < before; };
  } else if (strike && strike->gameObject->ActiveInHierarchy() && strike->boxThis && strike->boxThis->enabled()) {
    button = strike->gameObject;
    used = [strike] { return !strike->boxThis->enabled(); };
  } else if (urgent) {
    for (int item : {2, 1, 4, 5, 3}) {
      const TypeTerrain t = Data_Item::GetIntityItem(item).typeTerrain;
      const int before = Data_Item::GetIngameNumberItems(item);
      if ((fly ? !t.isFly : !(t.isLand || t.isSea)) || before <= 0) continue;
      if (GameObject* b = ItemButton(item)) {
        button = b;
        used = [item, before] { return Data_Item::GetIngameNumberItems(item) < before; };
        break;
      }
    }
  }
  if (!button) return false;
  DragTo(button, at);
  lastItem = frame;
  if (used()) ++items;
  return true;
}

// The hero walks to the walking enemy with the fewest lane points left and fires whatever skill
// has reloaded at it.
void DefenseBotFixture::UseHero() {
  Sub_Hero* hero = Sub_Hero::instan.Get();
  if (!hero || !hero->gameObject->ActiveInHierarchy()) return;
  GameObject* target = nullptr;
  int left = std::numeric_limits<int>::max();
  for (const auto& e : CheckLisEnemy::lisEnemyOn) {
    GameObject* o = e.Get();
    auto* data = o ? o->GetComponent<Enemy_Data_InObj>() : nullptr;
    if (!data || !data->isMoved || !o->ActiveInHierarchy()) continue;
    const int n = data->GetDistanIndexFromCurrentToEndPoint();
    if (n < left) {
      left = n;
      target = o;
    }
  }
  if (!target) return;
  const Vector3 at = target->transform.Position();
  if (HeroCheckChoosed* check = hero->heroCheckChooseScript.Get(); check && check->IsPosCanMove(at)) {
    check->ChooseThis();
    check->ChoosePosInMap(at);
  }
  for (auto* b : engine::World::Get().FindObjectsOfType<BtnHeroOnToPlay>()) {
    if (b->typeBtn != TypeBtnHero::skill1 && b->typeBtn != TypeBtnHero::skill2) continue;
    if (!b->gameObject->ActiveInHierarchy() || (b->loadScript && b->loadScript->IsLoading())) continue;
    b->ControlHeroInMap(at);
  }
}

void DefenseBotFixture::DragTo(GameObject* from, const Vector3& to) {
  const Vector2 a = ScreenOf(from);
  auto screenOf = [](const Vector3& w) { return Vector2(engine::Camera::main()->WorldToScreenPoint(w)); };
  engine::Input::QueuePointerDown(a);
  RunFrames(1);
  for (int i = 1; i <= 6; ++i) {
    const float t = static_cast<float>(i) / 6.f;
    engine::Input::QueuePointerMove(a + (screenOf(to) - a) * t);
    RunFrames(1);
  }
  RunFrames(2);
  engine::Input::QueuePointerUp(screenOf(to));
  RunFrames(1);
}

GameObject* DefenseBotFixture::CannonButton(int kind) {
  for (auto* b : engine::World::Get().FindObjectsOfType<ObjButtonOnToPlayCannon>())
    if (b->sub_OnToPlay && b->sub_OnToPlay->indexThis == kind && b->gameObject->ActiveInHierarchy())
      return b->gameObject;
  return nullptr;
}

GameObject* DefenseBotFixture::ItemButton(int item) {
  for (auto* b : engine::World::Get().FindObjectsOfType<ObjButtonOnToPlayItem>())
    if (b->sub_OnToPlay && b->sub_OnToPlay->indexThis == item && b->gameObject->ActiveInHierarchy())
      return b->gameObject;
  return nullptr;
}

std::vector<GameObject*> DefenseBotFixture::Cannons() {
  std::vector<GameObject*> out;
  for (auto* c : engine::World::Get().FindObjectsOfType<Sub_Cannon>())
    if (c->gameObject->ActiveInHierarchy() && c->dataCannon) out.push_back(c->gameObject);
  return out;
}
