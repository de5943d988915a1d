#include "battle/intro/random_enemy_appear_brakmoor.h"

#include <algorithm>
#include <limits>

#include "engine/random.h"

using engine::Random;

namespace {

// The pool of positions: each value from 1 to 86 with its weight. Early positions (the first
// kinds of the ordered list) weigh most; 45, 71 and 74 stand out later on.
struct Weight {
  int value;
  int count;
};
constexpr int kPoolTop = 86;
constexpr int kUsualWeight = 7;
constexpr Weight kWeights[] = {
    {1, 39}, {2, 18}, {3, 22}, {4, 15}, {5, 11},  {6, 2},   {11, 6}, {12, 6}, {13, 6},
    {14, 6}, {15, 6}, {16, 6}, {17, 6}, {45, 17}, {50, 8},  {51, 8}, {52, 8}, {53, 8},
    {54, 8}, {55, 8}, {56, 8}, {57, 8}, {71, 17}, {74, 16}, {85, 4}, {86, 2},
};

int WeightOf(int value) {
  for (const Weight& w : kWeights)
    if (w.value == value) return w.count;
  return kUsualWeight;
}

// The group wait of a split group above this is replaced by a draw from 4 to 8 s.
constexpr float kMostSplitWait = 8;

}  // namespace

RandomEnemyAppearBrakmoor::RandomEnemyAppearBrakmoor() {
  for (int value = 1; value <= kPoolTop; ++value) lisIntRandom.insert(lisIntRandom.end(), WeightOf(value), value);
}

void RandomEnemyAppearBrakmoor::Start() { RandomEnemy(); }

bool RandomEnemyAppearBrakmoor::isCheckIDBoss(int idEnemy) const {
  return std::any_of(lisDataEnemyLandBoss.begin(), lisDataEnemyLandBoss.end(),
                     [idEnemy](const EnemyToCreatData* row) { return row->enemyID == idEnemy; });
}

bool RandomEnemyAppearBrakmoor::isCheckIDDanger(int idEnemy) const {
  return std::any_of(lisDEnemyDanger.begin(), lisDEnemyDanger.end(),
                     [idEnemy](const EnemyToCreatData* row) { return row->enemyID == idEnemy; });
}

void RandomEnemyAppearBrakmoor::RandomEnemy() {
  generated.lisWave.clear();
  warnings.clear();
  if (lisDataEnemy.empty()) {
    // Air or sea alone never starts the ordering (their steps wait for five rows in the list).
    warnings.push_back("no enemy kinds were ordered: the land share must be above 0, or bosses must start the list");
    return;
  }
  for (int w = 0; w < numberWaveInMap; ++w) {
    const Range range = PositionRange(w);
    if (range.hi < 0) {
      warnings.push_back("wave " + std::to_string(w + 1) + " and later: no positions left in the ordered list");
      break;
    }
    std::vector<int> drawn = DrawIds(w, range, DrawCount(w, range));
    LisParaInWave wave = BuildGroups(w, drawn);
    if (wave.lisParaEnemyInWave.empty())
      warnings.push_back("wave " + std::to_string(w + 1) + " has no groups: none of its drawn kinds was kept");
    generated.lisWave.push_back(std::move(wave));
  }
}

RandomEnemyAppearBrakmoor::Range RandomEnemyAppearBrakmoor::PositionRange(int w) const {
  const int M = static_cast<int>(lisDataEnemy.size());
  const int D = levelDifficult, B = biggerAndSmaller;
  Range r;
  r.lo = B != 0 ? (2 * w * D) / B : 0;
  if (r.lo < 2) r.lo = 1;
  if (r.lo >= M - B - 1) r.lo = M - B;
  const float span = B != 0 ? static_cast<float>(D) / static_cast<float>(B) * static_cast<float>(w + B) : 0.f;
  r.hi = std::min(static_cast<int>(span + static_cast<float>(r.lo)), M);
  return r;
}

int RandomEnemyAppearBrakmoor::DrawCount(int w, Range range) const {
  if (w == 0) return Random::Range(10, 24);
  const int D = levelDifficult, B = biggerAndSmaller;
  const int e = Random::Range(range.lo, range.hi);
  const int half = B / 2;
  const int f = Random::Range(range.lo + (half != 0 ? (w + 4) / half : 0), range.hi);
  const int X = D * (2 * w + 10) * B;
  const int e2 = e != 0 ? X / e : 0;
  const int f2 = f != 0 ? X / f : 0;
  int n = Random::Range(std::min(e2, f2), std::max(e2, f2));
  if (n > numberEnemyMaxInWave || n < numberEnemyMinInWave)
    n = Random::Range(numberEnemyMinInWave, numberEnemyMaxInWave);
  return n;
}

std::vector<int> RandomEnemyAppearBrakmoor::DrawIds(int w, Range range, int count) {
  const int M = static_cast<int>(lisDataEnemy.size());
  std::vector<int> drawn;
  drawn.reserve(static_cast<size_t>(std::max(count, 0)));
  for (int i = 0; i < count; ++i) {
    int q = GetNumberFromlisIntRandom(w, range.lo, range.hi);
    if (q > M) q = Random::Range(M - 4, M + 1);
    // With fewer than five kinds the draw above can point before the first one: take the first.
    q = std::clamp(q, 1, M);
    drawn.push_back(lisDataEnemy[q - 1]->enemyID);
  }
  return drawn;
}

LisParaInWave RandomEnemyAppearBrakmoor::BuildGroups(int w, std::vector<int>& drawn) const {
  const float timeFactor = w > numberWaveInMap / 2 ? 0.8f : 1.f;
  LisParaInWave wave;
  auto& groups = wave.lisParaEnemyInWave;
  for (int x = 0; x < static_cast<int>(lisDataEnemy.size()); ++x) {
    const EnemyToCreatData& row = *lisDataEnemy[x];
    const int g = GroupCount(w, x, row.enemyID, drawn, wave);
    if (g <= 0) continue;
    const ParameterSortEnemy group = MakeGroup(row, g, timeFactor);
    if (isCheckIDBoss(row.enemyID) && (groups.empty() || !isCheckIDBoss(groups.front().enemyID)))
      groups.insert(groups.begin(), group);
    else
      groups.push_back(group);
  }
  KeepBossOffTheEnd(wave, *this);
  if (w == 0 && levelDifficult <= 5 && (groups.empty() || groups.front().enemyID != 111))
    groups.insert(groups.begin(), ParameterSortEnemy(111, Random::Range(10, 20), 0.8f, 0));
  return wave;
}

int RandomEnemyAppearBrakmoor::GroupCount(int w, int x, int id, std::vector<int>& drawn,
                                          const LisParaInWave& wave) const {
  // Draws of this kind are used up here, so a kind listed twice counts at its first place only.
  const auto firstDrawn = std::remove(drawn.begin(), drawn.end(), id);
  int g = static_cast<int>(drawn.end() - firstDrawn);
  drawn.erase(firstDrawn, drawn.end());
  if (x == 0)
    g *= Random::Range(2, 4);
  else if (x <= 8)
    g *= Random::Range(1, 3);
  if (w > numberWaveInMap / 2) {
    if (g < 12) g *= 2;
  } else if (g > 48) {
    g /= 2;
  } else if (g >= 25) {
    g = 0;
  }
  if (isCheckIDBoss(id)) {
    g = 0;
    const int enabled = static_cast<int>(lisIndexBossToRd.size());
    if (w >= 6 - enabled) {
      // Before wave 4 the range 1 to w − 3 is empty or reversed: the draw gives its lower bound, 1.
      g = w < 8 ? Random::Range(1, w - 3) : Random::Range(1, Random::Range(1, 5));
      const auto& groups = wave.lisParaEnemyInWave;
      if (!groups.empty() && isCheckIDBoss(groups.back().enemyID)) g = 0;
    }
  } else if (g > 0 && isCheckIDDanger(id)) {
    g = Random::Range(1, w);
  } else {
    if (w <= 5) g *= static_cast<int>((8 - w) * 0.5);
    if (g > 50 && id != 111) g = Random::Range(35, 50);
  }
  if (id != 111) {
    if (indexMap < 5 && g > 25)
      g = Random::Range(20, 28);
    else if (indexMap >= 5 && g > 15)
      g = Random::Range(8, 18);
  }
  return g;
}

ParameterSortEnemy RandomEnemyAppearBrakmoor::MakeGroup(const EnemyToCreatData& row, int g, float timeFactor) const {
  if (Random::Range(5, 10) < g && Random::Range(1.f, static_cast<float>(g)) > static_cast<float>(g) * 0.25f) {
    // A big group comes in two halves of speed: it waits first, then calls twice as fast. The
    // wait shrinks with every ten enemies; below ten it would be a division by zero, which stands
    // for an endless wait and so takes the capped draw.
    const float stretch = Random::Range(0.9f, 2.f);
    const int tens = g / 10;
    float top =
        tens == 0 ? std::numeric_limits<float>::infinity() : row.timeAppear * stretch / static_cast<float>(tens);
    if (top > kMostSplitWait) top = Random::Range(4.f, kMostSplitWait);
    return ParameterSortEnemy(row.enemyID, g, row.timeAppear * 0.5f, top);
  }
  return ParameterSortEnemy(row.enemyID, g, row.timeAppear * timeFactor, 0);
}

void RandomEnemyAppearBrakmoor::KeepBossOffTheEnd(LisParaInWave& wave, const RandomEnemyAppearBrakmoor& self) {
  auto& groups = wave.lisParaEnemyInWave;
  if (groups.empty() || !self.isCheckIDBoss(groups.back().enemyID)) return;
  const int n = static_cast<int>(groups.size());
  const int h = n / 2;  // a place counted from 1
  if (n > 3 && !self.isCheckIDBoss(groups[h - 2].enemyID) && !self.isCheckIDBoss(groups[h - 1].enemyID)) {
    // The boss moves to the middle of the wave.
    const ParameterSortEnemy boss = groups.back();
    groups.insert(groups.begin() + (h - 1), boss);
  }
  groups.pop_back();
}

int RandomEnemyAppearBrakmoor::GetNumberFromlisIntRandom(int waveIndex, int numberMin, int numberMax) {
  const std::vector<int>& P = lisIntRandom;
  if (P.empty() || numberMin < P.front()) return 1;
  const int last = static_cast<int>(P.size()) - 1;
  int a = last;
  while (a > 0 && P[a] >= numberMin) --a;
  int shift = 0;
  if (waveIndex == waveOld || numberMin != minOld) {
    numberWaveSameWaveOld = 0;
    minOld = numberMin;
    waveOld = waveIndex;
  } else {
    // The same lower bound as in an earlier wave: move further down the pool, wave by wave.
    shift = (waveIndex - waveOld) * Random::Range(3, 7);
    numberWaveSameWaveOld = shift;
  }
  int s = std::clamp(a + shift, 0, last);
  if (numberMin < P[s]) s = std::max(0, s - Random::Range(0, numberWaveSameWaveOld));
  if (P[last] < numberMax) return 1;
  const int e = static_cast<int>(std::upper_bound(P.begin(), P.end(), numberMax) - P.begin());
  return P[Random::Range(s, e)];
}
