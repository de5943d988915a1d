#pragma once
// A headless player defending a campaign or stage battle with the game's own fire: it owns a bar
// of cannon kinds at a shop level, drags cannons from the bar onto free slots as battle money
// allows, upgrades the weakest through the cannon's own order, repairs badly hurt ones, taps the
// incoming-enemy markers as they show, sends the hero to the enemy nearest its road's end and
// fires the hero's skills there. Nothing is struck down by script: every kill is the cannons' or
// the hero's. The game runs at the fast speed of the speed button.
#include <map>
#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/object.h"
#include "tests/battle/end_fixture.h"

/// What the player brings: the bar's cannon kinds (up to five) and their shop level.
struct BotLoadout {
  std::vector<int> kinds;
  int shopLevel = 0;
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

 protected:
  /// Plays the battle of `map` (mode 0 campaign, 1 protect-ship stage) at difficulty 1 to its end
  /// or until `maxFrames` frames pass.
  BotResult PlayBattle(int map, int mode, const BotLoadout& loadout, int maxFrames = 50 * 1200);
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
  int leakSea = 0, leakFly = 0;  // enemies of that terrain seen getting through
  int placed = 0, upgrades = 0, frame = 0, lastHearts = 0, lastSale = -100000;
};
