#pragma once
// The end of a battle, once: a victory (stars from the hearts left, every star gift granted, the
// mode's progress written, the hero's exp credited, the victory board opened) or a defeat (the
// defeat board 2 s of real time later, 5 s in castle defense). Whichever comes first ends the
// battle; the other is ignored. EndGame::isEndGame tells the rest of the battle that it is over.
// Main thread only.
#include <optional>

#include "app/services/sound_service.h"
#include "battle/end/display_exp_hero_end_game.h"
#include "battle/sub_data_map_play.h"
#include "engine/handle.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "rewards/intity_gift.h"

class EndGame : public engine::Component {
 public:
  /// The battle is over: false from the battle controller's waking, true from the start of a
  /// victory or from the moment the defeat board appears.
  static inline bool isEndGame = false;
  /// The end component of the running battle: the first that wakes while none is set.
  static inline engine::Ref<EndGame> instan;

  engine::Ref<engine::GameObject> objVictory;
  engine::Ref<engine::GameObject> objGameOver;
  engine::Ref<DisplayExpHeroEndGame> displayHeroScript;
  SoundInGame::Clips arrClipWin;
  SoundInGame::Clips arrClipDefeat;
  /// The defeat has started (once per battle).
  bool isRunGameOfer = false;
  /// The victory has started (once per battle).
  bool isRunVictory = false;
  /// The gift granted by the victory (none before it).
  std::optional<IntityGiftVictory> giftVictory;
  /// What the victory credited to the hero in use.
  HeroExpCredit heroCredit;

  /// The defeat of the running battle; nothing without an end component.
  static void GameOverStatic() {
    if (auto* e = instan.Get()) e->GameOver();
  }
  /// The victory with the battle's map data and the hearts left (see SetUpShowGiftVictory).
  void SetUpShowGiftVictoryStatic(const IntityDataMapPlay& dataMapPLay, int heart) {
    SetUpShowGiftVictory(dataMapPLay, heart);
  }
  /// Nothing once the battle has ended or a defeat has started. Otherwise, in one call: looping
  /// sounds stop, the end popup goes on the stack, the base speed returns, the victory board's
  /// root shows, the gift is chosen (the stage board's five-star gift for a win with every heart
  /// on this very map, mode and difficulty, else worked out now) and granted, the progress of the
  /// mode is written (not on branch or gift maps), the board opens, the hero in use is credited
  /// (its panel animates once the star show has finished), the daily and weekly wins count up
  /// and a victory clip plays.
  void SetUpShowGiftVictory(const IntityDataMapPlay& dataMapPLay, int heart);
  /// Nothing once a defeat or a victory has started. Otherwise looping sounds stop, the end popup
  /// goes on the stack and the defeat board appears 2 s of real time later (5 s in castle
  /// defense, where the castle is also drained and the result offered to the leaderboard).
  void GameOver();
  /// Grants one star gift: its three items, its exp to the player's pool, its Quarn.
  static void SaveGift(const IntityGift& gift);

  static void ResetRunState() {
    isEndGame = false;
    instan.Reset();
  }
  void Awake() override;

 private:
  IntityGiftVictory ChooseGift(const IntityDataMapPlay& data, int heart) const;
  static void SaveProgress(int stars);
  engine::Routine DefeatIE(float seconds);
  engine::Routine HeroExpIE(HeroExpCredit credit);
};
