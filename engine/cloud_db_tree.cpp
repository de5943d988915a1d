// The tree's rules shared by both backends and the front: paths, keys, child order, list
// rendering, snapshots and bounded parsing.
#include <algorithm>
#include <vector>

#include "engine/cloud_db.h"

namespace engine {

using nlohmann::json;

// ---- Paths ----

std::vector<std::string> CloudPath::Segments(const std::string& path) {
  std::vector<std::string> out;
  size_t start = 0;
  // The bound is <= so that a path ending in '/' gets one last round, whose empty piece is
  // dropped. "/a//b/" gives "a" and "b"; "" and "/" give no segments, which is the root.
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    if (end > start) out.push_back(path.substr(start, end - start));
    start = end + 1;
  }
  return out;
}

// Rebuilds the path from its segments, so two spellings of one node compare equal: "/a//b/"
// becomes "a/b" and the root becomes "".
std::string CloudPath::Normalize(const std::string& path) {
  std::string out;
  for (const auto& s : Segments(path)) {
    if (!out.empty()) out += '/';
    out += s;
  }
  return out;
}

// Either side may be empty or carry its own slashes, since Normalize drops the surplus: joining ""
// and "b" passes through "/b" and gives "b".
std::string CloudPath::Join(const std::string& a, const std::string& b) { return Normalize(a + "/" + b); }

namespace {

// Length of the UTF-8 sequence starting at s[i], or 0 when it is malformed.
size_t Utf8Length(const std::string& s, size_t i) {
  const auto c = static_cast<unsigned char>(s[i]);
  // The lead byte's high bits give the length: 0xC3 >> 5 is 0x6, so two bytes. A continuation byte
  // such as 0x80 in lead position matches no pattern and gives 0.
  size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
  if (n == 0 || i + n > s.size()) return 0;
  for (size_t k = 1; k < n; ++k)
    if ((static_cast<unsigned char>(s[i + k]) >> 6) != 0x2) return 0;
  return n;
}

}  // namespace

bool CloudPath::IsValidKey(const std::string& text) {
  if (text.empty()) return false;
  for (size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x20 || c == 0x7F) return false;
    switch (c) {
      case '/':
      case '.':
      case '#':
      case '$':
      case '[':
      case ']':
        return false;
      default:
        break;
    }
    size_t n = Utf8Length(text, i);
    if (n == 0) return false;
    // Steps over the whole sequence, so the checks above see lead bytes and never the middle of a
    // character.
    i += n;
  }
  return true;
}

// The empty path passes, as it has no segments to refuse. A '/' can't fail here either, because
// Segments has already split on it.
bool CloudPath::IsValid(const std::string& path) {
  for (const auto& s : Segments(path))
    if (!IsValidKey(s)) return false;
  return true;
}

const char* ToString(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available:
      return "Available";
    case DependencyStatus::UnavailableInvalid:
      return "UnavailableInvalid";
    case DependencyStatus::UnavailableOther:
      return "UnavailableOther";
  }
  return "UnavailableOther";
}

// With the default strict handler, dump throws on a string that isn't valid UTF-8; replace writes
// U+FFFD for the bad bytes instead. The indent of -1 keeps the text on one line.
std::string CloudDump(const json& value) { return value.dump(-1, ' ', false, json::error_handler_t::replace); }

// ---- Child order ----

namespace {

// Whole-number keys ("0", "17", "-3": no sign '+', no leading zero) that fit 32 bits sort first.
bool IntKey(const std::string& k, long long& out) {
  // Eleven characters are enough for "-2147483648", the longest key in range, and short enough
  // that stoll below can't overflow.
  if (k.empty() || k.size() > 11) return false;
  size_t i = k[0] == '-' ? 1 : 0;
  // Refuses "-", "01", "-01" and "-0", so each number has one spelling. "0" passes, as nothing
  // follows its zero.
  if (i == k.size() || (k[i] == '0' && k.size() > i + 1) || (i == 1 && k == "-0")) return false;
  for (size_t j = i; j < k.size(); ++j)
    if (k[j] < '0' || k[j] > '9') return false;
  out = std::stoll(k);
  return out >= INT32_MIN && out <= INT32_MAX;
}

// Whole numbers come first by value, then the other keys by their bytes: "2", "10", "a". A plain
// text compare would put "10" before "2".
bool KeyLess(const std::string& a, const std::string& b) {
  long long x = 0, y = 0;
  bool ia = IntKey(a, x), ib = IntKey(b, y);
  if (ia && ib) return x < y;
  if (ia != ib) return ia;
  return a < b;
}

// The order of kinds: null, false, true, numbers, strings, then objects and arrays together. Both
// booleans have a rank of their own, so CompareValues needs no case for them.
int Rank(const json& v) {
  if (v.is_null()) return 0;
  if (v.is_boolean()) return v.get<bool>() ? 2 : 1;
  if (v.is_number()) return 3;
  if (v.is_string()) return 4;
  return 5;
}

// Negative, zero or positive as `a` sorts before, with or after `b` (equal values tie on the key).
int CompareValues(const json& a, const json& b) {
  int ra = Rank(a), rb = Rank(b);
  if (ra != rb) return ra < rb ? -1 : 1;
  if (ra == 3) {
    // Compared as doubles, so the integer 3 and the float 3.0 tie and their keys decide.
    double x = a.get<double>(), y = b.get<double>();
    return x < y ? -1 : x > y ? 1 : 0;
  }
  if (ra == 4) return a.get_ref<const std::string&>().compare(b.get_ref<const std::string&>());
  return 0;
}

// One lasting null, so that Member can return a reference even when there is nothing to refer to.
const json& NullJson() {
  static const json n = nullptr;
  return n;
}

}  // namespace

// The result refers into `node` or to the shared null, so it must not be used after `node` is
// changed or destroyed. An array is indexed only by a key IntKey accepts: "1" finds the second
// element, while "01", "-1" or an index past the end gives null. A scalar has no members.
const json& CloudOrder::Member(const json& node, const std::string& key) {
  if (node.is_object()) {
    auto it = node.find(key);
    return it == node.end() ? NullJson() : *it;
  }
  if (node.is_array()) {
    long long i = 0;
    if (IntKey(key, i) && i >= 0 && static_cast<size_t>(i) < node.size()) return node[static_cast<size_t>(i)];
  }
  return NullJson();
}

// Null members count as absent and are left out. Array indexes come out ascending already and need
// no sort; a scalar gives no keys.
std::vector<std::string> CloudOrder::Keys(const json& node) {
  std::vector<std::string> keys;
  if (node.is_object()) {
    for (auto it = node.begin(); it != node.end(); ++it)
      if (!it->is_null()) keys.push_back(it.key());
    std::sort(keys.begin(), keys.end(), KeyLess);
  } else if (node.is_array()) {
    for (size_t i = 0; i < node.size(); ++i)
      if (!node[i].is_null()) keys.push_back(std::to_string(i));
  }
  return keys;
}

// `child` may be a path of several segments, followed down from each member. A member without that
// child yields null, which ranks lowest, so it sorts to the front.
std::vector<std::string> CloudOrder::KeysByChild(const json& node, const std::string& child) {
  auto keys = Keys(node);
  const auto segments = CloudPath::Segments(child);
  auto childValue = [&](const std::string& key) -> const json& {
    const json* v = &Member(node, key);
    for (const auto& s : segments) v = &Member(*v, s);
    return *v;
  };
  std::stable_sort(keys.begin(), keys.end(), [&](const std::string& a, const std::string& b) {
    int c = CompareValues(childValue(a), childValue(b));
    return c != 0 ? c < 0 : KeyLess(a, b);
  });
  return keys;
}

// Works from the leaves up, so inner objects are settled before their parent is judged. An object
// becomes an array only when all its keys are whole numbers from 0 and more than half of the slots
// up to the largest are filled.
json CloudRenderLists(json value) {
  if (!value.is_object() && !value.is_array()) return value;
  for (auto& member : value) member = CloudRenderLists(std::move(member));
  if (!value.is_object() || value.empty()) return value;
  long long max = -1;
  for (auto it = value.begin(); it != value.end(); ++it) {
    long long i = 0;
    if (!IntKey(it.key(), i) || i < 0) return value;
    max = std::max(max, i);
  }
  // Keys "0" and "2" give 4 > 3, so the list is [a, null, b]; keys "0" and "3" give 4 <= 4 and
  // stay an object. The test also bounds the list: a lone key "2000000000" can't make it allocate
  // billions of nulls.
  if (static_cast<long long>(value.size()) * 2 <= max + 1) return value;
  json list = json::array();
  for (long long i = 0; i <= max; ++i) list.push_back(CloudOrder::Member(value, std::to_string(i)));
  return list;
}

// ---- Snapshots ----

CloudSnapshot::CloudSnapshot(std::string k, json v, std::vector<std::string> order, std::string ver)
    : key(std::move(k)), value(std::move(v)), childOrder(std::move(order)), version(std::move(ver)) {}

std::optional<std::string> CloudSnapshot::GetRawJsonValue() const {
  if (!Exists()) return std::nullopt;
  return CloudDump(value);
}

std::vector<CloudSnapshot> CloudSnapshot::Children() const {
  std::vector<CloudSnapshot> out;
  // A given childOrder, such as a query's, wins over key order. It may name keys the value lacks,
  // and those are skipped below.
  for (const auto& k : childOrder.empty() ? CloudOrder::Keys(value) : childOrder) {
    const json& v = CloudOrder::Member(value, k);
    if (!v.is_null()) out.emplace_back(k, v);
  }
  return out;
}

// Uses the same key source and null test as Children, and must keep doing so for the count to
// equal the size of that list.
size_t CloudSnapshot::ChildrenCount() const {
  // Counted without copying the children: an answer may have millions of them.
  size_t n = 0;
  for (const auto& k : childOrder.empty() ? CloudOrder::Keys(value) : childOrder)
    if (!CloudOrder::Member(value, k).is_null()) ++n;
  return n;
}

// ---- Bounded depth ----

namespace {

// The deepest nesting of [ and { in JSON text, strings skipped; stops counting past the limit.
int TextDepth(const std::string& text) {
  int depth = 0, deepest = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      // Skips the escaped character, so the quote in \" doesn't end the string and brackets after
      // it stay uncounted.
      if (c == '\\')
        ++i;
      else if (c == '"')
        inString = false;
      continue;
    }
    if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      deepest = std::max(deepest, ++depth);
      if (deepest > kCloudMaxDepth) return deepest;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return deepest;
}

}  // namespace

// The depth is measured on the raw text first, so the parser never sees nesting past the limit.
// Failure is reported by a discarded value with `error` filled, not by an exception. Empty text
// fails too, so a caller for whom it means null must test for it first.
json CloudParse(const std::string& text, std::string& error) {
  error.clear();
  if (TextDepth(text) > kCloudMaxDepth) {
    error = "nested deeper than " + std::to_string(kCloudMaxDepth) + " levels";
    return json(json::value_t::discarded);
  }
  json v = json::parse(text, nullptr, false);
  if (v.is_discarded()) error = "not JSON text";
  return v;
}

// Walks with its own stack instead of recursion, so a very deep value can't exhaust the call
// stack. A scalar has depth 0, {} has 1 and {"a":[1]} has 2.
int CloudDepth(const json& value) {
  int deepest = 0;
  std::vector<std::pair<const json*, int>> stack{{&value, 0}};
  while (!stack.empty()) {
    // Copies the entry, because pop_back destroys the one it came from.
    auto [v, depth] = stack.back();
    stack.pop_back();
    if (!v->is_structured()) continue;
    deepest = std::max(deepest, depth + 1);
    if (deepest > kCloudMaxDepth) return deepest;  // deep enough to refuse; no need to walk on
    for (const json& member : *v) stack.emplace_back(&member, depth + 1);
  }
  return deepest;
}

}  // namespace engine
