#pragma once
// The level designer's wave generator: turns the ordered kinds of DataEnemyBrakmoor into waves of
// enemy groups in the wave-table form the battle plays (ScriptableMapBrakmoor). Early waves draw
// from the first kinds of the list, later and harder waves from further on; bosses come in the
// later waves and never end one. tools/wavegen writes the result as a wave-table file.
//
// Draws come from engine::Random: the same seed and settings give the same table. Main thread only.
#include <string>
#include <vector>

#include "battle/intro/data_enemy_brakmoor.h"
#include "battle/scriptable_map_brakmoor.h"

class RandomEnemyAppearBrakmoor : public DataEnemyBrakmoor {
 public:
  RandomEnemyAppearBrakmoor();

  int numberEnemyMinInWave = 20;
  int numberEnemyMaxInWave = 60;
  int biggerAndSmaller = 4;  // B: how fast the drawn positions move down the list, wave by wave

  /// 689 non-decreasing positions from 1 to 86: the weighted pool of positions in the ordered list.
  std::vector<int> lisIntRandom;

  int waveOld = 0;
  int numberWaveSameWaveOld = 0;
  int minOld = 0;

  /// The waves of the last run of RandomEnemy, in the battle's wave-table form.
  ScriptableMapBrakmoor generated;
  /// What the last run could not do as asked (an empty ordered list, an empty wave), one line each.
  std::vector<std::string> warnings;

  /// Generates the waves: runs RandomEnemy (the ordering ran when the object woke).
  void Start() override;

  /// Builds `numberWaveInMap` waves into `generated` from the ordered list. An empty ordered list
  /// (no share above 0, or air or sea alone) gives no waves and a warning.
  void RandomEnemy();

  /// A 1-based position in the ordered list for wave `waveIndex`, drawn from the pool between
  /// `numberMin` and `numberMax`; 1 when the range lies below or above the pool.
  int GetNumberFromlisIntRandom(int waveIndex, int numberMin, int numberMax);

  /// The id is one of the timing table's bosses.
  bool isCheckIDBoss(int idEnemy) const;
  /// The id is one of the timing table's danger kinds.
  bool isCheckIDDanger(int idEnemy) const;

  /// The 1-based positions of the ordered list that wave `w` draws from.
  struct Range {
    int lo = 0;
    int hi = 0;
  };
  Range PositionRange(int w) const;
  /// The enemy ids of `count` draws for wave `w`; a draw past the end of the list takes one of its
  /// last five rows, and one that would point before the first row takes the first.
  std::vector<int> DrawIds(int w, Range range, int count);

 private:
  int DrawCount(int w, Range range) const;
  LisParaInWave BuildGroups(int w, std::vector<int>& drawn) const;
  int GroupCount(int w, int x, int id, std::vector<int>& drawn, const LisParaInWave& wave) const;
  ParameterSortEnemy MakeGroup(const EnemyToCreatData& row, int g, float timeFactor) const;
  static void KeepBossOffTheEnd(LisParaInWave& wave, const RandomEnemyAppearBrakmoor& self);
};
