/*
 * Turns the cloud records into compact JSON text and back. Writing builds an ordered object member
 * by member and passes it to Dump. Reading goes through Object, which accepts only text that
 * parses to a JSON object, and then through small readers that fill a fresh record and report a
 * wrong type as false. One false rejects the whole record, while absent members keep the record's
 * defaults. Only types and the int range are checked here; the game's own limits for a backup
 * belong to DataPlayerFB::IsRestorable.
 */
#include "data/json_parse.h"

#include <climits>
#include <nlohmann/json.hpp>

namespace {

// Ordered: members come out in the order they are added, which is the declaration order.
using ojson = nlohmann::ordered_json;
using nlohmann::json;

// An indent of -1 gives one line without extra spaces. The replace handler puts U+FFFD in place of
// invalid UTF-8, for instance in a player name, where the default handler would throw.
std::string Dump(const ojson& j) { return j.dump(-1, ' ', false, ojson::error_handler_t::replace); }

ojson Hero(const DataHeroFBase& h) {
  ojson j;
  j["indexHero"] = h.indexHero;
  j["isUsed"] = h.isUsed;
  j["levelHero"] = h.levelHero;
  j["expCurrent"] = h.expCurrent;
  j["levelDamage"] = h.levelDamage;
  j["numberToUp"] = h.numberToUp;
  j["levelDamageSkill1"] = h.levelDamageSkill1;
  j["levelDamageSkill2"] = h.levelDamageSkill2;
  return j;
}

ojson Item(const DataItemFBase& i) {
  ojson j;
  j["indexItem"] = i.indexItem;
  j["numberItem"] = i.numberItem;
  return j;
}

// ---- Reading: each reader answers false when the member is there with the wrong type ----

bool IntValue(const json& e, int& out) {
  // Numbers written with a fraction fail even when whole: 3 is accepted, 3.0 is not.
  if (!e.is_number_integer()) return false;
  // Large unsigned values must be caught before the signed conversion: 18446744073709551615 would
  // turn into -1 and pass the range test below.
  if (e.is_number_unsigned() && e.get<unsigned long long>() > static_cast<unsigned long long>(INT_MAX)) return false;
  const auto v = e.get<long long>();
  if (v < INT_MIN || v > INT_MAX) return false;
  out = static_cast<int>(v);
  return true;
}

bool ReadInt(const json& o, const char* key, int& out) {
  auto it = o.find(key);
  // A missing or null member counts as success and leaves `out` untouched, so the default stays.
  return it == o.end() || it->is_null() || IntValue(*it, out);
}

bool ReadText(const json& o, const char* key, std::string& out) {
  auto it = o.find(key);
  if (it == o.end() || it->is_null()) return true;
  if (!it->is_string()) return false;
  out = it->get<std::string>();
  return true;
}

template <class T, class F>
bool ReadList(const json& o, const char* key, std::vector<T>& out, F readOne) {
  auto it = o.find(key);
  if (it == o.end() || it->is_null()) return true;
  if (!it->is_array()) return false;
  // A list that is present replaces the old content, even when it is empty. On a bad element `out`
  // is left partly filled, so the caller has to drop the record.
  out.clear();
  for (const auto& e : *it) {
    T v{};
    if (!readOne(e, v)) return false;
    out.push_back(v);
  }
  return true;
}

bool HeroValue(const json& e, DataHeroFBase& h) {
  // The chain stops at the first bad member; members with other names are ignored.
  return e.is_object() && ReadInt(e, "indexHero", h.indexHero) && ReadInt(e, "isUsed", h.isUsed) &&
         ReadInt(e, "levelHero", h.levelHero) && ReadInt(e, "expCurrent", h.expCurrent) &&
         ReadInt(e, "levelDamage", h.levelDamage) && ReadInt(e, "numberToUp", h.numberToUp) &&
         ReadInt(e, "levelDamageSkill1", h.levelDamageSkill1) && ReadInt(e, "levelDamageSkill2", h.levelDamageSkill2);
}

bool ItemValue(const json& e, DataItemFBase& i) {
  return e.is_object() && ReadInt(e, "indexItem", i.indexItem) && ReadInt(e, "numberItem", i.numberItem);
}

std::optional<json> Object(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  // The false argument turns exceptions off: broken text gives a discarded value, which the next
  // line maps to nullopt.
  json j = json::parse(*text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return std::nullopt;
  return j;
}

}  // namespace

std::string JsonParse::ToJson(const DataHeroFBase& record) { return Dump(Hero(record)); }
std::string JsonParse::ToJson(const DataItemFBase& record) { return Dump(Item(record)); }

std::string JsonParse::ToJson(const UserBackUp& r) {
  ojson j;
  j["username"] = r.username;
  j["quarn"] = r.quarn;
  j["exp"] = r.exp;
  j["indexVip"] = r.indexVip;
  j["timeDayVip"] = r.timeDayVip;
  j["mapPopRate"] = r.mapPopRate;
  j["lisStarMapNormal"] = r.lisStarMapNormal;
  j["lisStarMapHard"] = r.lisStarMapHard;
  j["lisStarMapVeryHard"] = r.lisStarMapVeryHard;
  // The array is created before the loop; with no heroes the member would otherwise be missing
  // instead of []. The items below and the scores of User follow the same rule.
  j["lisDataHero"] = ojson::array();
  for (const auto& h : r.lisDataHero) j["lisDataHero"].push_back(Hero(h));
  j["lisDataItem"] = ojson::array();
  for (const auto& i : r.lisDataItem) j["lisDataItem"].push_back(Item(i));
  j["lisLevelCannon"] = r.lisLevelCannon;
  return Dump(j);
}

std::string JsonParse::ToJson(const User& r) {
  ojson j;
  j["id"] = r.id;
  j["username"] = r.username;
  j["quarn"] = r.quarn;
  j["scores"] = ojson::object();
  for (const auto& [k, v] : r.scores) j["scores"][k] = v;
  return Dump(j);
}

std::string JsonParse::ToJson(const RankItemStruct& r) {
  ojson j;
  j["playerName"] = r.playerName;
  j["id"] = r.id;
  j["wave"] = r.wave;
  j["enemiesKill"] = r.enemiesKill;
  return Dump(j);
}

template <>
std::optional<UserBackUp> JsonParse::FromJson<UserBackUp>(const std::optional<std::string>& text) {
  auto o = Object(text);
  if (!o) return std::nullopt;
  UserBackUp r;
  bool ok = ReadText(*o, "username", r.username) && ReadInt(*o, "quarn", r.quarn) && ReadInt(*o, "exp", r.exp) &&
            ReadInt(*o, "indexVip", r.indexVip) && ReadInt(*o, "timeDayVip", r.timeDayVip) &&
            ReadInt(*o, "mapPopRate", r.mapPopRate) && ReadList(*o, "lisStarMapNormal", r.lisStarMapNormal, IntValue) &&
            ReadList(*o, "lisStarMapHard", r.lisStarMapHard, IntValue) &&
            ReadList(*o, "lisStarMapVeryHard", r.lisStarMapVeryHard, IntValue) &&
            ReadList(*o, "lisDataHero", r.lisDataHero, HeroValue) &&
            ReadList(*o, "lisDataItem", r.lisDataItem, ItemValue) &&
            ReadList(*o, "lisLevelCannon", r.lisLevelCannon, IntValue);
  // `r` may be half filled at this point, so it is given up whole and no partial backup reaches
  // the caller.
  if (!ok) return std::nullopt;
  return r;
}

template <>
std::optional<User> JsonParse::FromJson<User>(const std::optional<std::string>& text) {
  auto o = Object(text);
  if (!o) return std::nullopt;
  User r;
  if (!ReadText(*o, "id", r.id) || !ReadText(*o, "username", r.username) || !ReadInt(*o, "quarn", r.quarn))
    return std::nullopt;
  auto it = o->find("scores");
  if (it != o->end() && !it->is_null()) {
    if (!it->is_object()) return std::nullopt;
    for (auto s = it->begin(); s != it->end(); ++s) {
      int v = 0;
      // One score that is not an int rejects the whole user, not just that entry.
      if (!IntValue(*s, v)) return std::nullopt;
      r.scores[s.key()] = v;
    }
  }
  return r;
}

template <>
RankItemStruct JsonParse::FromJson<RankItemStruct>(const std::optional<std::string>& text) {
  auto o = Object(text);
  // Unlike the other two readers, this one answers failure with a default record, so a caller
  // can't tell bad text from an empty object.
  if (!o) return {};
  RankItemStruct r;
  if (!ReadText(*o, "playerName", r.playerName) || !ReadText(*o, "id", r.id) || !ReadInt(*o, "wave", r.wave) ||
      !ReadInt(*o, "enemiesKill", r.enemiesKill))
    return {};
  return r;
}
