#include "scenes/enemy_looks.h"

#include <nlohmann/json.hpp>
#include <string>

#include "engine/assets.h"

namespace scenes {

EnemyLook EnemyLookOf(int id, engine::Vector2 body) {
  static const nlohmann::json table = [] {
    nlohmann::json t;
    if (!engine::Assets::LoadJson("sprites/Enemy/sizes", t) || !t.is_object()) t = nlohmann::json::object();
    return t;
  }();
  EnemyLook look{body};
  const auto it = table.find(std::to_string(id));
  if (it == table.end() || !it->is_object()) return look;
  const auto size = it->find("body");
  if (size != it->end() && size->is_array() && size->size() == 2 && (*size)[0].is_number() && (*size)[1].is_number())
    look.body = {(*size)[0].get<float>(), (*size)[1].get<float>()};
  const auto turret = it->find("turret");
  if (turret != it->end() && turret->is_number()) look.turret = turret->get<float>();
  return look;
}

}  // namespace scenes
