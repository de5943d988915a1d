/*
 * Turns a row of per-language cells into the single string to show, and holds the name and tip
 * tables that are not built on demand. Both Tl overloads read the current language index and hand
 * it with the row to Pick, which returns a string of its own. The index is cached in function
 * statics that have no lock, so these lookups must stay on one thread. Changing the language
 * writes storage only; the next lookup notices the new storage revision and reloads.
 */
#include "text/tex.h"

#include <cstdint>

#include "engine/random.h"
#include "engine/storage.h"

namespace {

// Shared by both row forms: the cell of `index`, or cell 0 when that one is missing or empty.
template <class Row>
std::string Pick(const Row& row, int index) {
  // Without this guard an empty row would reach the last line, which dereferences begin().
  if (row.size() == 0) return "";
  // The sign is tested before the cast, since a negative index would turn into a huge unsigned
  // number. Index 2 on a two-cell row fails here (2 < 2 is false) and falls through to cell 0.
  if (index >= 0 && static_cast<size_t>(index) < row.size()) {
    auto cell = *(row.begin() + index);
    if (!cell.empty()) return std::string(cell);
  }
  return std::string(*row.begin());
}

}  // namespace

int Tex::GetIndexLanguageStatic() {
  // Every shown text asks, several times over; the stored value is read again only once storage
  // has changed since the last read.
  static std::uint64_t readAt = 0;
  static int language = 0;
  const std::uint64_t now = engine::Storage::Revision();
  // Compared for inequality, so a write to an unrelated key also costs one re-read, while repeated
  // lookups between writes cost none.
  if (now != readAt) {
    language = engine::Storage::GetInt("TypeLanguageGame", 0);
    readAt = now;
  }
  return language;
}

// The cached index is left alone; the next lookup sees the change through the storage revision.
void Tex::SetLanguage(int indexLanguage) { engine::Storage::SetInt("TypeLanguageGame", indexLanguage); }

// The views need to live only for this call, because Pick copies the chosen cell into a new
// string.
std::string Tex::Tl(std::initializer_list<std::string_view> row) { return Pick(row, GetIndexLanguageStatic()); }

std::string Tex::Tl(const std::vector<std::string>& row) { return Pick(row, GetIndexLanguageStatic()); }

std::string Tex::GetNameItem(int index) {
  // Item numbers start at 1, so 0 and 15 both give an empty name.
  switch (index) {
    case 1: return NameItem1();
    case 2: return NameItem2();
    case 3: return NameItem3();
    case 4: return NameItem4();
    case 5: return NameItem5();
    case 6: return NameItem6();
    case 7: return NameItem7();
    case 8: return NameItem8();
    case 9: return NameItem9();
    case 10: return NameItem10();
    case 11: return NameItem11();
    case 12: return NameItem12();
    case 13: return NameItem13();
    case 14: return NameItem14();
    default: return "";
  }
}

std::string Tex::GetRandomLoadingTips() {
  // The upper bound must be exclusive: seven tips allow k from 0 to 6, and the indexing below is
  // unchecked.
  const int k = engine::Random::Range(0, static_cast<int>(listTipTexts.size()));
  return Tl(listTipTexts[static_cast<size_t>(k)]);
}

// ---- Static tables ----

const std::array<std::string, 6> Tex::nameHero = {"SCARLETT IT", "Dr.LANCER", "SMAUGS", "RAPTOR-LAZE", "LORDS", "PREMIUM-LAZE"};

// The tips have no Russian cells: Russian players read them in English.
const std::vector<std::vector<std::string>> Tex::listTipTexts = {
    {"Do you know the proper bomb tower used to destroy\nthe enemy troops into groups?",
     "Bạn có biết tháp bom rất hợp để tiêu diệt\nquân địch đi theo nhóm?", ""},
    {"The tower of rocket has a very wide range,\ncombine with other towers to maximize the range",
     "Tháp tên lửa có tầm bắn rất rộng,\nhãy kết hợp với tháp khác để phủ tối đa", ""},
    {"Using the Hell-Fire properly\nwill enhance power of cannons",
     "Dùng Hỏa Ngục đúng lúc\nsẽ tăng sức mạnh cho pháo", ""},
    {"Building the tower will stop the enemy's advance.\nIt will be great when combined with other towers",
     "Xây tháp sẽ chặn bước tiến của quân địch.\nKết hợp với tháp khác càng hiệu quả", ""},
    {"Note that heroes are very powerful at the beginning of the battle,\nespecially using the right skills at the right time",
     "Anh hùng rất mạnh khi trận đấu mới bắt đầu,\nnhất là khi dùng đúng kỹ năng đúng lúc", ""},
    {"Focus on building bases in key terrain,\nwhich can attack many enemies",
     "Hãy xây căn cứ ở địa hình trọng yếu,\nnơi có thể tấn công nhiều kẻ địch", ""},
    {"The bombardment will cause wide-area damage,\nsuitable for the soldiers going into clusters",
     "Oanh tạc gây sát thương diện rộng,\nrất hợp với lính đi thành cụm", ""},
};

// These names bypass Tl and read the same in every language. Inserting one shifts the index of all
// later names; "LION TRAIN" is at index 12.
const std::vector<std::string> Tex::lisNameEnemyLand = {
    "SOLIDERS",      "X130-RAVEN",    "VN-TANK3",      "C3-COPPYx8",    "X6-RECONNOI",   "X7-CARMAN",
    "B8-HOLLTANK",   "GR7-LAND",      "GZ7-LAND",      "Z88-LAND",      "T12-LAND",      "H78-LAND",
    "LION TRAIN",    "SPIDER PANK",   "LIGION-YA2",    "TANK57-LASER",  "ANT AUTO",      "CJ7-BEE",
    "A88-ANT BIG",   "RED-ROCKET",    "HEAVY MEC-GUN", "tY8- MONTERI",  "IMPACT-BOOM",   "ALIE- EGGS",
    "T88-OBSERVE",   "MINI WASER",    "LARVAL-W89",    "UFO-HH7",       "SUBMARINE-T5",  "MG8-B SEAR",
    "H8-SHIP-LASER", "L7-TRANSPORT",  "H67-MINI SHI",  "HH8-TRANS",     "M7-MOSQUITO",   "REVOLVED-H8",
    "SS8-GR FIGHT",  "J7-CONDOR",     "x5-FIGHTER",    "X6- TRANSPORT", "X7",            "X8",
    "X9",            "NameEnemy1111", "NameEnemy1111", "NameEnemy1111", "NameEnemy1111", "NameEnemy1111",
    "NameEnemy1111", "NameEnemy1111", "NameEnemy1111",
};

// The number in the name is one more than its index: "S1" sits at 0 and "S12" at 11.
const std::vector<std::string> Tex::lisNameEnemySea = {"S1", "S2", "S3", "S4", "S5", "S6",
                                                       "S7", "S8", "S9", "S10", "S11", "S12"};

const std::vector<std::string> Tex::lisNameEnemyFly = {"F1", "F2", "F3", "F4", "F5", "F6",
                                                       "F7", "F8", "F9", "F10", "F11", "F12"};
