/*
 * Turns a saved wave into one line of text and back, checking each value on the way in. The
 * separators nest: ';' splits the fields, '/' the records, ':' the sub-fields and '_' the
 * coordinates, so one Split serves at each level. ParseSaveString refuses the whole save when
 * ParseHead fails, but drops a single cannon or item record that does not read and keeps the rest.
 * The small parsers build their result in a local and assign it last, so their output stays
 * untouched on failure. The functions share no state.
 */
#include "battle/save/save_format.h"

#include <charconv>
#include <cmath>

#include "engine/text_format.h"

namespace SaveScene {

namespace {

// The largest coordinate a map template may hold: a coordinate beyond it can only come from a
// damaged string, and would send the hero on a walk no map holds.
constexpr float kMaxCoordinate = 10000;

// Keeps empty parts and returns at least one part: "" gives one empty part and "a;;b" gives three.
// Callers rely on this to count fields, and must test for an empty field themselves before
// splitting it into records.
std::vector<std::string> Split(const std::string& text, char sep) {
  std::vector<std::string> parts;
  std::string::size_type from = 0;
  while (true) {
    const auto at = text.find(sep, from);
    if (at == std::string::npos) {
      parts.push_back(text.substr(from));
      return parts;
    }
    parts.push_back(text.substr(from, at - from));
    from = at + 1;
  }
}

std::string Bool(bool v) { return v ? "True" : "False"; }

// The general format with at most 7 significant digits, '.' as the decimal point in every
// locale: 2.1234567 is written "2.123457", 150 "150", 1e-7 "1e-07".
std::string Number(float v) {
  // Seven digits with a sign, a point and an exponent stay far below 32 characters, so the error
  // code is not looked at. to_chars writes no terminating zero, hence the string is built from the
  // end pointer.
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::general, 7);
  return std::string(buffer, result.ptr);
}

std::string Position(const engine::Vector3& p) { return Number(p.x) + "_" + Number(p.y) + "_" + Number(p.z); }

// Both bounds are inclusive. A caller may pass a field that already holds a default, since `out`
// changes on success alone.
bool ParseIntIn(const std::string& text, int low, int high, int& out) {
  int v = 0;
  if (!engine::ParseInt(text, v) || v < low || v > high) return false;
  out = v;
  return true;
}

bool ParseBool(const std::string& text, bool& out) {
  std::string lower;
  // Folds ASCII letters by hand, so the result does not depend on the locale: "True", "TRUE" and
  // "true" read the same, while "1" is refused.
  for (char c : text) lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  if (lower != "true" && lower != "false") return false;
  out = lower == "true";
  return true;
}

bool ParseCoordinate(const std::string& text, float& out) {
  float v = 0;
  // The finite test has to stay beside the range test: every comparison with NaN is false, so NaN
  // would pass the limit check.
  if (!engine::ParseFloat(text, v) || !std::isfinite(v) || std::fabs(v) > kMaxCoordinate) return false;
  out = v;
  return true;
}

bool ParsePosition(const std::string& text, engine::Vector3& out) {
  const std::vector<std::string> xyz = Split(text, '_');
  if (xyz.size() != 3) return false;
  engine::Vector3 p;
  if (!ParseCoordinate(xyz[0], p.x) || !ParseCoordinate(xyz[1], p.y) || !ParseCoordinate(xyz[2], p.z)) return false;
  out = p;
  return true;
}

// Sub-fields 1 to 4 are required; 5 to 8 may be missing (an older, shorter record) and then take
// false, 1, −1 and false.
bool ParseCannon(const std::string& text, IntityCannonSave& out, std::string& why) {
  const std::vector<std::string> f = Split(text, ':');
  // The count is checked before any f[i] is read; indexes 0 to 3 are used below without another
  // test.
  if (f.size() < 4 || f.size() > 8) {
    why = "cannon record with " + std::to_string(f.size()) + " parts";
    return false;
  }
  IntityCannonSave c;
  if (!engine::ParseInt(f[0], c.index) || !IsSavedCannonKind(c.index)) {
    why = "unknown cannon kind '" + f[0] + "'";
    return false;
  }
  // NaN is not <= 0 either, so health also needs its own finite test.
  float heart = 0;
  if (!ParsePosition(f[1], c.posCannon) || !ParseIntIn(f[2], 0, 4, c.level) || !engine::ParseFloat(f[3], heart) ||
      !std::isfinite(heart) || heart <= 0) {
    why = "bad number in cannon record";
    return false;
  }
  c.heartCannon = heart;
  // A missing sub-field short-circuits on the size test, which both protects the index and leaves
  // the default from IntityCannonSave. With 6 parts, f[4] and f[5] are parsed while idLandParent
  // stays −1 and isUpLeving stays false. Any whole number is taken as typeTarget; the land slot
  // may run from −1 to 1048576.
  const bool ok = (f.size() < 5 || ParseBool(f[4], c.isAutoHellfire)) &&
                  (f.size() < 6 || engine::ParseInt(f[5], c.typeTarget)) &&
                  (f.size() < 7 || ParseIntIn(f[6], -1, 1 << 20, c.idLandParent)) &&
                  (f.size() < 8 || ParseBool(f[7], c.isUpLeving));
  if (!ok) {
    why = "bad value in cannon record";
    return false;
  }
  out = c;
  return true;
}

bool ParseItem(const std::string& text, IntityItemSave& out, std::string& why) {
  const std::vector<std::string> f = Split(text, ':');
  // Unlike a cannon record, an item record has no optional parts, so the count must match exactly.
  if (f.size() != 2) {
    why = "item record with " + std::to_string(f.size()) + " parts";
    return false;
  }
  IntityItemSave item;
  if (!engine::ParseInt(f[0], item.index) || !IsSavedItemKind(item.index)) {
    why = "unknown item kind '" + f[0] + "'";
    return false;
  }
  if (!ParsePosition(f[1], item.posItem)) {
    why = "bad position in item record";
    return false;
  }
  out = item;
  return true;
}

// Needs at least five entries in `f`; ParseSaveString has checked the count before calling. `s`
// may be partly filled when this fails, which is harmless because the caller passes a local and
// drops it.
bool ParseHead(const std::vector<std::string>& f, IntityWaveSave& s, std::string& error) {
  if (!ParseIntIn(f[0], 0, 100, s.numberItemBoomFree) || !ParseIntIn(f[1], 0, 100, s.numberItemFlyFree) ||
      !ParseIntIn(f[2], 0, 9999, s.money) || !ParseIntIn(f[3], 0, 9999, s.heartWave)) {
    error = "bad number in the first four fields";
    return false;
  }
  // The range above lets 0 through so that this case gets a reason of its own instead of "bad
  // number".
  if (s.heartWave == 0) {
    error = "saved without a heart left";
    return false;
  }
  if (!ParsePosition(f[4], s.posHeroAppear)) {
    error = "bad hero position";
    return false;
  }
  return true;
}

}  // namespace

// Difficulty 1, map 12, wave 5 gives "PKVRT112_5" in mode 0 and "PKVRT112Mode2_5" in mode 2.
// Stored saves are found again by this exact text, so changing the layout orphans them.
std::string SaveKey(int difficulty, int map, int mode, int wave) {
  std::string key = kKeyPrefix + std::to_string(difficulty) + std::to_string(map);
  if (mode != 0) key += "Mode" + std::to_string(mode);
  return key + "_" + std::to_string(wave);
}

bool IsSavedCannonKind(int kind) { return (kind >= 1 && kind <= 10) || kind == 106; }

// Asked by the writer (SaveScene::CollectState) as well as by ParseItem, so an item kind that gets
// written is also a kind that reads back.
bool IsSavedItemKind(int kind) { return kind == 1 || kind == 2 || kind == 7 || kind == 8 || kind == 111; }

// The head ends in ';' even without cannons, so the reader still finds six fields: 2 bombs, charge
// 50, money 300, 10 hearts and nothing else give "2;50;300;10;0_0_0;". With one item of kind 7 at
// (1.5, 2, 0) the text goes on with ";7:1.5_2_0", which makes seven fields with an empty sixth.
std::string WriteSaveString(const IntityWaveSave& s) {
  std::string v = std::to_string(s.numberItemBoomFree) + ";" + std::to_string(s.numberItemFlyFree) + ";" +
                  std::to_string(s.money) + ";" + std::to_string(s.heartWave) + ";" + Position(s.posHeroAppear) + ";";
  for (size_t i = 0; i < s.lisIntityCannon.size(); ++i) {
    const IntityCannonSave& c = s.lisIntityCannon[i];
    if (i > 0) v += "/";
    v += std::to_string(c.index) + ":" + Position(c.posCannon) + ":" + std::to_string(c.level) + ":" +
         Number(c.heartCannon) + ":" + Bool(c.isAutoHellfire) + ":" + std::to_string(c.typeTarget) +
         ":" + std::to_string(c.idLandParent) + ":" + Bool(c.isUpLeving);
  }
  if (s.lisIntityItemSave.empty()) return v;
  v += ";";
  for (size_t i = 0; i < s.lisIntityItemSave.size(); ++i) {
    if (i > 0) v += "/";
    v += std::to_string(s.lisIntityItemSave[i].index) + ":" + Position(s.lisIntityItemSave[i].posItem);
  }
  return v;
}

// Reasons are appended to `skipped` without clearing it, and it may already hold entries from this
// call only if parsing got past the head.
bool ParseSaveString(const std::string& text, int wave, IntityWaveSave& out, std::string& error,
                     std::vector<std::string>& skipped) {
  if (text.empty()) {
    error = "empty";
    return false;
  }
  const std::vector<std::string> f = Split(text, ';');
  if (f.size() != 6 && f.size() != 7) {
    error = std::to_string(f.size()) + " fields";
    return false;
  }
  IntityWaveSave s;
  if (!ParseHead(f, s, error)) return false;
  std::string why;
  // Splitting an empty field would give one empty record, reported as "cannon record with 1
  // parts"; a battle without cannons must not log that.
  if (!f[5].empty())
    for (const std::string& part : Split(f[5], '/')) {
      IntityCannonSave c;
      if (ParseCannon(part, c, why))
        s.lisIntityCannon.push_back(c);
      else
        skipped.push_back(why);
    }
  if (f.size() == 7 && !f[6].empty())
    for (const std::string& part : Split(f[6], '/')) {
      IntityItemSave item;
      if (ParseItem(part, item, why))
        s.lisIntityItemSave.push_back(item);
      else
        skipped.push_back(why);
    }
  s.wave = wave;
  out = std::move(s);
  return true;
}

}  // namespace SaveScene
