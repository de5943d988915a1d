#include "scenes/enemy_looks.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/assets.h"

namespace scenes {
namespace {

// What the table lists for one id: its body's size, if given, and its turret's side.
struct Listed {
  std::optional<engine::Vector2> body;
  float turret = 0;
};

Listed ReadListed(const nlohmann::json& table, int id) {
  Listed listed;
  const auto it = table.find(std::to_string(id));
  if (it == table.end() || !it->is_object()) return listed;
  const auto size = it->find("body");
  if (size != it->end() && size->is_array() && size->size() == 2 && (*size)[0].is_number() && (*size)[1].is_number())
    listed.body = engine::Vector2{(*size)[0].get<float>(), (*size)[1].get<float>()};
  const auto turret = it->find("turret");
  if (turret != it->end() && turret->is_number()) listed.turret = turret->get<float>();
  return listed;
}

}  // namespace

EnemyLook EnemyLookOf(int id, engine::Vector2 body) {
  static const nlohmann::json table = [] {
    nlohmann::json t;
    if (!engine::Assets::LoadJson("sprites/Enemy/sizes", t) || !t.is_object()) t = nlohmann::json::object();
    return t;
  }();
  // Each id is looked up in the table once: every new enemy asks.
  static std::unordered_map<int, Listed> seen;
  auto at = seen.find(id);
  if (at == seen.end()) at = seen.emplace(id, ReadListed(table, id)).first;
  const Listed& listed = at->second;
  EnemyLook look{listed.body ? *listed.body : body};
  look.turret = listed.turret;
  return look;
}

}  // namespace scenes
