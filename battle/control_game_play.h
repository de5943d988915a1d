#pragma once
// The battle controller: reads the map data of the chosen mode and map when the battle starts,
// sets battle money and hearts, sets the default game speed and starts the wave schedule 5 s of
// game time later. During the battle it keeps the hearts, the 1-based wave counter and the kills,
// applies every money and Quarn change made through the hub, and turns the registry's "no enemy
// left" into a victory 3 s later (once the last wave has been called completely) or, with no heart
// left, into a defeat. A battle whose wave table is missing or malformed does not start: it is
// logged and the controller stays unregistered, so the hub does nothing.
#include <functional>
#include <optional>

#include "battle/sub_data_map_play.h"
#include "engine/handle.h"
#include "engine/object.h"

class Btn_X2Speed;
class DisplayInforWhenPlay;
class EndGame;

class ControlGamePlay : public engine::Component {
 public:
  /// The controller of the running battle: the first that starts while none is set. Never
  /// cleared; the next battle's controller replaces a destroyed one.
  static engine::Ref<ControlGamePlay> instan;
  /// Hearts left; set from the map data at start. Outlives the scene.
  static int heart;

  // Scene data.
  engine::Ref<engine::GameObject> objCheckNotClickButtonToEndGame;
  engine::Ref<EndGame> endGameScript;
  engine::Ref<Btn_X2Speed> btnX2SpeedScript;
  engine::Ref<DisplayInforWhenPlay> displayInforScript;

  /// The battle's map data, taken at start.
  std::optional<IntityDataMapPlay> dataMapPLay;
  /// Number of waves of the wave table.
  int waveMax = 0;
  /// 1-based number of the last wave whose new-wave event ran (0 before the first).
  int waveCurrent = 0;
  /// The victory has been started (final for the scene).
  bool isRunWinOk = false;

  void SetUpMap();
  void StartShowInfor();
  /// Starts the wave schedule over the map's wave table.
  void StartAppearEnemy();
  /// Battle money = amount (no cap); money text.
  void SetMoneyControl(int amount);
  /// Through the currency store: refused below 0, capped at 9999; the text on success; then the
  /// callback (may be empty) gets the same answer.
  void AddMoneyControl(int amount, const std::function<void(bool)>& callBack);
  void AddQuarnControl(int amount, const std::function<void(bool)>& callBack);
  int GetHeart() const { return heart; }
  /// Hearts = value and their text, without a check.
  void SetHeart(int hearts);
  /// Hearts clamp at 0 (no upper bound); reaching 0 starts the defeat.
  void AddHeartControl(int amount);
  int GetCountShip() const { return countShip; }
  /// Protected ships afloat; 0 starts the defeat.
  void SetCountShip(int value);
  void MissionFail();
  int GetTimeCountNextWave() const;
  /// The registry's report; see the class comment. Steps up to the tap blocker repeat every frame.
  void WhenAllEnemyDie();
  /// The victory board 3 s of game time later.
  void WinOk();
  void DelayWin();
  void EnemyDieAddLisOff(engine::GameObject* enemy, int id);
  /// Step 6 of the new-wave event: counter = waveIndex + 1, wave text shown.
  void WhenNewWave(int waveIndex);
  /// −1 shows the text with the current counter; any other value sets the counter and clears it.
  void DisplayWave(int wave);
  void WhenCountTimeToNextWave(int seconds);

  /// As at app start.
  static void ResetRunState() {
    instan.Reset();
    heart = 0;
  }

  void Awake() override;
  void Start() override;

 private:
  int countShip = 0;
};
