#pragma once
// The records the game keeps in the cloud. Field names are the JSON keys and the declaration order
// is the order JsonParse writes them in: both are part of the stored format, never reorder.
#include <map>
#include <string>
#include <vector>

/// One hero of a backup.
struct DataHeroFBase {
  int indexHero = 0;
  int isUsed = 0;  // owned: 0 or 1
  int levelHero = 0;
  int expCurrent = 0;
  int levelDamage = 0;
  int numberToUp = 0;
  int levelDamageSkill1 = 0;
  int levelDamageSkill2 = 0;

  DataHeroFBase() = default;
  DataHeroFBase(int indexHero, int isUsed, int levelHero, int expCurrent, int levelDamage, int numberToUp,
                int levelDamageSkill1, int levelDamageSkill2)
      : indexHero(indexHero),
        isUsed(isUsed),
        levelHero(levelHero),
        expCurrent(expCurrent),
        levelDamage(levelDamage),
        numberToUp(numberToUp),
        levelDamageSkill1(levelDamageSkill1),
        levelDamageSkill2(levelDamageSkill2) {}
  bool operator==(const DataHeroFBase&) const = default;
};

/// One battle item of a backup.
struct DataItemFBase {
  int indexItem = 0;
  int numberItem = 0;  // owned count

  DataItemFBase() = default;
  DataItemFBase(int indexItem, int numberItem) : indexItem(indexItem), numberItem(numberItem) {}
  bool operator==(const DataItemFBase&) const = default;
};

/// The backup of one player's progress.
struct UserBackUp {
  std::string username;
  int quarn = 0;
  int exp = 0;
  int indexVip = 0;    // 0 = no VIP
  int timeDayVip = 0;  // whole days of VIP left
  int mapPopRate = 3;
  std::vector<int> lisStarMapNormal;    // stars of maps 1, 2, ... at difficulty 1
  std::vector<int> lisStarMapHard;      // ... at difficulty 2
  std::vector<int> lisStarMapVeryHard;  // ... at difficulty 3
  std::vector<DataHeroFBase> lisDataHero;
  std::vector<DataItemFBase> lisDataItem;
  std::vector<int> lisLevelCannon;  // stored shop levels of cannon kinds 1 to 10

  UserBackUp() = default;
  UserBackUp(std::string username, int quarn, int exp, std::vector<DataHeroFBase> lisDataHero,
             std::vector<DataItemFBase> lisDataItem, std::vector<int> lisLevelCannon, std::vector<int> lisStarMapNormal,
             std::vector<int> lisStarMapHard, std::vector<int> lisStarMapVeryHard, int indexVip, int timeDayVip,
             int mapPopRate)
      : username(std::move(username)),
        quarn(quarn),
        exp(exp),
        indexVip(indexVip),
        timeDayVip(timeDayVip),
        mapPopRate(mapPopRate),
        lisStarMapNormal(std::move(lisStarMapNormal)),
        lisStarMapHard(std::move(lisStarMapHard)),
        lisStarMapVeryHard(std::move(lisStarMapVeryHard)),
        lisDataHero(std::move(lisDataHero)),
        lisDataItem(std::move(lisDataItem)),
        lisLevelCannon(std::move(lisLevelCannon)) {}
  bool operator==(const UserBackUp&) const = default;
};

/// One castle-defense result.
struct RankItemStruct {
  std::string playerName;
  std::string id;
  int wave = 0;  // 1-based wave reached
  int enemiesKill = 0;

  /// "Wave: 07" for wave 7, "Wave: 12" for wave 12.
  std::string GetWaveString() const;
  /// The name when at most 15 characters, else its first 14 and "...".
  std::string GetDisplayName() const;
  /// "Kill: " and the kills.
  std::string GetKillEnemiesString() const;
};

/// One player of a public score list.
struct User {
  std::string id;
  std::string username;
  int quarn = 0;
  std::map<std::string, int> scores;  // "firebase1", "firebase2", "firebase3"

  User() = default;
  User(std::string id, std::string username, int quarn, std::map<std::string, int> scores)
      : id(std::move(id)), username(std::move(username)), quarn(quarn), scores(std::move(scores)) {}
  bool operator==(const User&) const = default;
};
