#pragma once
// Checks a map template document before anything is built from it: the type of every known field,
// finite numbers in range, and the size of what the roads will become (lanes per road, control
// points, path-point spacing and the path points a lane will hold). The fields and limits are
// described in assets/README.md.
#include <nlohmann/json.hpp>
#include <string>

namespace scenes {

/// True when the document can be built. Otherwise false, with `field` naming the first faulty
/// field as a path ("roads[2].points[5].typePointMove") and `why` the fault.
bool CheckMapTemplate(const nlohmann::json& doc, std::string& field, std::string& why);

}  // namespace scenes
