#pragma once
// A headless player defending a campaign or stage battle with the game's own fire: it owns a bar
// of cannon kinds at a shop level and a new player's stock of battle items, reads the roads the
// map shows (where enemies will walk, sail and fly), drags cannons from the bar onto the free
// slots nearest that traffic as battle money allows, with a kind that reaches sea or air once such
// roads are there, upgrades the busiest cannons through the cannon's own order, repairs badly hurt
// ones it can pay for, taps the incoming-enemy markers as they show, sends the hero to the enemy
// nearest its road's end and fires the hero's skills there, and drops the free bomb, the free air
// strike and then the stocked items in front of an enemy about to get through. Nothing is struck
// down by script: every kill is the cannons', the hero's or an item's. The game runs at the fast
// speed of the speed button.
#include <map>
#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/object.h"
#include "tests/battle/end_fixture.h"

/// What the player brings: the bar's cannon kinds (up to five) and their shop level, and the
/// bar's battle items (up to six; each brings the player's stored stock, a new player's unless the
/// store says otherwise).
struct BotLoadout {
  std::vector<int> kinds;
  int shopLevel = 0;
  std::vector<int> items;
};

/// How a bot battle ended.
struct BotResult {
  bool won = false;
  bool lost = false;
  int hearts = 0;
  int wave = 0;
  int waveMax = 0;
  int placed = 0;
  int upgrades = 0;
  /// Battle items dropped (free ones included).
  int items = 0;
  /// The cannons' in-battle levels summed at the end.
  int levels = 0;
  double gameSeconds = 0;
  /// A protect-ship stage's ship: its health left as a share of its full health (1 elsewhere).
  float shipShare = 1;
};

class DefenseBotFixture : public EndFixture {
 public:
  /// The bar a player has plausibly filled by the time `map` is played (see the source).
  static BotLoadout LoadoutFor(int map);
  /// The bar of a player who has won every map up to `map` with 3 stars at `difficulty` too.
  static BotLoadout LoadoutFor(int map, int difficulty);

 protected:
  /// Plays the battle of `map` (mode 0 campaign, 1 protect-ship stage) at `difficulty` to its end
  /// or until `maxFrames` frames pass.
  BotResult PlayBattle(int map, int mode, const BotLoadout& loadout, int maxFrames = 50 * 1200, int difficulty = 1);
  /// Prints the walking enemies (id, hit points, lane points left) whenever a heart is lost.
  bool trace = false;

 private:
  void Prepare(const BotLoadout& loadout);
  void Step();
  bool TryPlace();
  bool TryUpgrade();
  void RepairHurt();
  void AimAtBoats();
  void UseHero();
  /// The free items, then the stocked ones, in front of the enemy nearest its road's end once it
  /// comes within a few steps of it (on a protect-ship stage, while the ship is being hit, on the
  /// enemy nearest the ship); true when one was dropped.
  bool UseItems();
  /// The lane points of the roads enemies will take, as light samples: the first cannons go
  /// where the roads run before any enemy shows, and a sea or air road asks for a kind that
  /// reaches it.
  void LearnRoads();
  void SampleEnemies();
  void NoteLeak();
  bool MakeRoom();
  void TraceLoss() const;
  /// The free slot of the active set whose surroundings enemies walk through most; nullptr when
  /// every slot holds a cannon.
  engine::GameObject* BestFreeSlot() const;
  std::vector<int> KindsByNeed() const;
  void DragTo(engine::GameObject* from, const engine::Vector3& to);
  static engine::GameObject* CannonButton(int kind);
  static engine::GameObject* ItemButton(int item);
  static std::vector<engine::GameObject*> Cannons();

  BotLoadout bar;
  struct Sample {
    engine::Vector2 at;
    float weight;
  };
  std::vector<Sample> seen;  // where walking enemies were, sampled
  size_t seenNext = 0;
  bool seenSea = false, seenFly = false;
  std::vector<int> refused;  // kinds whose drags made no cannon
  std::map<int, int> failedDrags;
  float shipHeart = 0;           // the protect-ship stage's ship health at the last look
  int leakSea = 0, leakFly = 0;  // enemies of that terrain seen getting through
  int placed = 0, upgrades = 0, items = 0, frame = 0, lastHearts = 0, lastSale = -100000, lastItem = -100000;
};
