#pragma once
// The converter of every cloud record to and from JSON text.
//
// ToJson writes compact text (no spaces or line breaks): an object whose members are the record's
// fields in declaration order, ints as decimal numbers, texts as JSON strings, lists as arrays,
// maps as objects, nested records as objects.
//
// FromJson never fails: text that cannot be read (none, malformed, not an object, a field of the
// wrong type) gives the empty value of the record: nullopt for UserBackUp and User, a record with
// every field zero or empty for RankItemStruct. Keys are matched to field names; a key that is
// missing leaves the field at its default, an extra key is ignored.
#include <optional>
#include <string>

#include "data/cloud_records.h"

template <class T>
struct JsonParseResult {
  using type = std::optional<T>;
};
template <>
struct JsonParseResult<RankItemStruct> {
  using type = RankItemStruct;
};

class JsonParse {
 public:
  static std::string ToJson(const UserBackUp& record);
  static std::string ToJson(const DataHeroFBase& record);
  static std::string ToJson(const DataItemFBase& record);
  static std::string ToJson(const User& record);
  static std::string ToJson(const RankItemStruct& record);

  /// For T = UserBackUp, User or RankItemStruct.
  template <class T>
  static typename JsonParseResult<T>::type FromJson(const std::optional<std::string>& text);
};

template <>
std::optional<UserBackUp> JsonParse::FromJson<UserBackUp>(const std::optional<std::string>& text);
template <>
std::optional<User> JsonParse::FromJson<User>(const std::optional<std::string>& text);
template <>
RankItemStruct JsonParse::FromJson<RankItemStruct>(const std::optional<std::string>& text);
