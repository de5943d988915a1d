/*
 * Merges the land, air and sea rows into one ordered list by moving a random value r over the
 * scale of shares: up to L stands for land, up to L + F for air, above that for sea. At each place
 * of a pass the land step comes first, then the air and sea tests, then the boss steps in the
 * order choose, check, clean up. They share r, the row cursors, rdAddBoss and the boss flags.
 * Shares and allowed bosses must be set before Awake, which does the whole run.
 */
#include "battle/intro/data_enemy_brakmoor.h"

#include <cctype>

#include "engine/random.h"

using engine::Random;

namespace {

// Where a pass starts drawing: just above 0, so the first rows are land rows when land is on.
constexpr float kDrawStart = 0.00001f;
// A pass that cannot fill the list (air or sea alone never starts one) gives up after this many.
constexpr int kMostPasses = 100;
// Once every land row is in, the list continues from the tenth land row.
constexpr int kLandRestart = 9;

}  // namespace

bool DataEnemyBrakmoor::IsBossAllowed(int indexBoss) const {
  // The place in this table is the boss index, so its order must match the table in SetBossAllowed
  // and the rows of lisDataEnemyLandBoss.
  const std::array<bool, kBossCount> flags = {
      isApearBossLaze,       isApearBossDropEnemyRd,       isApearBossDropEnemy,    isApearBossRocket,
      isApearBossMachineGun, isApearBossSeaLaze,           isApearBossShield,       isApearBossMachineGunOnBullet,
      isApearBossLockCannon, isApearBossFlyDetoxification, isApearBossFlyLazerRoket};
  return indexBoss >= 0 && indexBoss < kBossCount && flags[indexBoss];
}

void DataEnemyBrakmoor::SetBossAllowed(int indexBoss, bool allowed) {
  const std::array<bool*, kBossCount> flags = {
      &isApearBossLaze,       &isApearBossDropEnemyRd,       &isApearBossDropEnemy,    &isApearBossRocket,
      &isApearBossMachineGun, &isApearBossSeaLaze,           &isApearBossShield,       &isApearBossMachineGunOnBullet,
      &isApearBossLockCannon, &isApearBossFlyDetoxification, &isApearBossFlyLazerRoket};
  if (indexBoss >= 0 && indexBoss < kBossCount) *flags[indexBoss] = allowed;
}

void DataEnemyBrakmoor::Awake() { OrderEnemies(); }

void DataEnemyBrakmoor::OrderEnemies() {
  lisDataEnemy.clear();
  lisIndexBossToRd.clear();
  numberEnemyAll = 0;
  isCheckRemoveIB = isAddBossed = false;
  rdAddBoss = -1;
  const float L = persendAppearLand, F = persendAppearFly, S = persendAppearSea;
  if (L <= 0 && F <= 0 && S <= 0) return;
  totalPersend = L + F + S;
  const float T = totalPersend;
  numberEnemyAll = (L > 0 ? static_cast<int>(lisDataEnemyLand.size()) : 0) +
                   (F > 0 ? static_cast<int>(lisDataEnemyFly.size()) : 0) +
                   (S > 0 ? static_cast<int>(lisDataEnemySea.size()) : 0);
  for (int b = 0; b < kBossCount; ++b)
    if (IsBossAllowed(b)) lisIndexBossToRd.push_back(b);

  std::vector<int> notUsed = lisIndexBossToRd;
  Cursors c;
  float r = kDrawStart;
  int coolDown = 0;
  int p = -1;
  const int flyRows = static_cast<int>(lisDataEnemyFly.size());
  const int seaRows = static_cast<int>(lisDataEnemySea.size());
  auto length = [this] { return static_cast<int>(lisDataEnemy.size()); };
  // The length is tested only between passes, so the list can end up longer than the target.
  for (int pass = 0; pass < kMostPasses && length() < numberEnemyAll; ++pass) {
    for (int k = 0; k < numberEnemyAll; ++k) {
      LandStep(k, r, c);
      bool seaAdded = false;
      // With five rows in the list only a draw of 4 passes; from eight rows on, every draw from 4
      // to 7 does. With L = 50, F = 30 and S = 20, an r of 60 lies in the air band and 90 in the
      // sea band.
      const bool flyAdded = Random::Range(4, 8) < length() && c.fly < flyRows && F > 0 && r > L && r <= L + F;
      if (flyAdded) {
        lisDataEnemy.push_back(lisDataEnemyFly[c.fly++]);
      } else if (L > 0) {
        if (S > 0)
          r = Random::Range(0, 10) > 5 ? Random::Range(0.f, L) : Random::Range(L + F, T);
        else
          r = Random::Range(0.f, L);
      } else if (S > 0) {
        r = Random::Range(L + F, T);
      } else if (F <= 0) {
        break;
      }
      if (Random::Range(4, 8) < length() && c.sea < seaRows && S > 0 && r > L + F) {
        lisDataEnemy.push_back(lisDataEnemySea[c.sea++]);
        seaAdded = true;
      } else {
        // Replaces the draw made just above, which therefore matters only to the sea test of this
        // place.
        r = Random::Range(0.f, L + F);
      }
      ChooseBoss(notUsed, p);
      for (int b = 0; b < kBossCount; ++b) CheckAddBoss(k, b, IsBossAllowed(b));
      AfterBossChecks(notUsed, p, coolDown);
      if (seaAdded)
        r = (k < Random::Range(2, 5) && L > 0) ? kDrawStart : Random::Range(static_cast<float>(-levelDifficult), T);
    }
  }
}

void DataEnemyBrakmoor::LandStep(int k, float& r, Cursors& c) {
  const float L = persendAppearLand, F = persendAppearFly, S = persendAppearSea;
  const int landRows = static_cast<int>(lisDataEnemyLand.size());
  if (!(L > 0 && r <= L && c.land < landRows)) {
    r = Random::Range(L, totalPersend);
    // With 12 land rows the cursor runs to 12 and returns to 9, so rows 9 to 11 repeat. With nine
    // rows or fewer, 9 is still past the end and no further land row comes.
    if (c.land >= landRows) c.land = kLandRestart;
    return;
  }
  if (k < 3) {
    lisDataEnemy.push_back(lisDataEnemyLand[c.land++]);
    return;
  }
  // Now and then an air or sea kind slips in among the early land kinds.
  const float x = Random::Range(0.f, 100.f);
  if (x < 4 && F > 0) {
    if (c.fly < static_cast<int>(lisDataEnemyFly.size())) lisDataEnemy.push_back(lisDataEnemyFly[c.fly++]);
  } else if (x >= 4 && x < 8 && S > 0) {
    if (c.sea < static_cast<int>(lisDataEnemySea.size())) lisDataEnemy.push_back(lisDataEnemySea[c.sea++]);
  } else {
    lisDataEnemy.push_back(lisDataEnemyLand[c.land++]);
  }
}

void DataEnemyBrakmoor::ChooseBoss(std::vector<int>& notUsed, int& p) {
  if (lisIndexBossToRd.empty()) {
    isAddBossed = false;
    rdAddBoss = -1;
    return;
  }
  // Every allowed boss comes once before any comes again.
  if (notUsed.empty()) notUsed = lisIndexBossToRd;
  // p is the place in notUsed of the boss held in rdAddBoss, and -1 asks for a new draw. The
  // choice stands until that boss is inserted.
  if (p == -1) {
    p = Random::Range(0, static_cast<int>(notUsed.size()));
    rdAddBoss = notUsed[p];
  }
}

void DataEnemyBrakmoor::AfterBossChecks(std::vector<int>& notUsed, int& p, int& coolDown) {
  // A boss just inserted keeps the next ones away for a few positions.
  if (isAddBossed) {
    ++coolDown;
    // The count is already 1 at the place of the insertion, where no draw from 1 to 4 is below it.
    // At 2 one draw in four lifts the block, at 5 all do.
    if (Random::Range(1, 5) < coolDown) {
      isAddBossed = false;
      coolDown = 0;
    }
  }
  if (!isCheckRemoveIB) return;
  // p still points at the boss just inserted, because CheckAddBoss accepts only the one in
  // rdAddBoss.
  notUsed.erase(notUsed.begin() + p);
  if (notUsed.empty()) {
    p = -1;
  } else {
    p = Random::Range(0, static_cast<int>(notUsed.size()));
    rdAddBoss = notUsed[p];
  }
  isCheckRemoveIB = false;
}

void DataEnemyBrakmoor::CheckAddBoss(int i, int indexBossCheck, bool isBoss) {
  if (indexBossCheck != rdAddBoss || !isBoss || isAddBossed) return;
  if (indexBossCheck < 0 || indexBossCheck >= static_cast<int>(lisDataEnemyLandBoss.size())) return;
  const int enabled = static_cast<int>(lisIndexBossToRd.size());
  // Bosses come later in the list on easy settings: the first N / (difficulty + 3) places have none.
  const int divisor = levelDifficult + 3;
  // With 40 rows and difficulty 2, 40 / 5 = 8, so i = 9 is the first place that can take a boss;
  // at difficulty 20 it is i = 2.
  if (divisor == 0 || i <= numberEnemyAll / divisor) return;
  if (!(Random::Range(static_cast<float>(-enabled), static_cast<float>(numberEnemyAll)) < i)) return;
  if (!(i > Random::Range(static_cast<float>(-levelDifficult), totalPersend))) return;
  lisDataEnemy.push_back(lisDataEnemyLandBoss[indexBossCheck]);
  isCheckRemoveIB = true;
  isAddBossed = true;
  // Both loops in OrderEnemies read this target again, so the running pass grows by one place too.
  ++numberEnemyAll;
}

void DataEnemyBrakmoor::SetIndexMapFromName(const std::string& name) {
  const size_t n = name.size();
  if (n == 0 || name[n - 1] != ')') return;
  std::string digits;
  if (n >= 3 && name[n - 3] == '(')
    digits = name.substr(n - 2, 1);
  else if (n >= 4 && name[n - 4] == '(')
    digits = name.substr(n - 3, 2);
  // When neither bracket test matched, digits is empty, the loop does nothing and the result is 0.
  int number = 0;
  for (char ch : digits) {
    // A bracket that holds no number names no map.
    if (!std::isdigit(static_cast<unsigned char>(ch))) {
      number = 0;
      break;
    }
    number = number * 10 + (ch - '0');
  }
  indexMap = number;
}
