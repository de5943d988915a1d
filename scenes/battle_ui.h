#pragma once
// The battle screen's interface: the camera's pan and zoom, the information texts, the battle bar,
// the tap blocker, the victory and defeat boards and the tap dispatcher. The interface stands in
// front of its own fixed camera far from the map, which draws it over the battle camera's
// picture; the interface keeps its size on screen whatever the battle camera's zoom.
#include <string>

#include "engine/math.h"
#include "engine/object.h"

class ControlGamePlay;

namespace scenes {

/// Where the interface is laid out: 10 world units high at the battle camera's view size 5.
inline constexpr float kInterfaceSize = 5.f;
/// The object layer of everything on the interface ("UI"): only the interface camera draws it.
inline constexpr int kInterfaceLayer = 5;
/// Where the fixed interface camera stands (nothing of the map is there).
inline constexpr engine::Vector3 kInterfaceCameraPos{0, 1000, -10};

/// The interface camera and the interface root in front of it, with the battle camera's pan and
/// zoom components. Call after
/// the map holder has been made (the camera bounds come from the map copy).
engine::GameObject* BuildBattleInterface();
/// The information texts, the battle bar, the tap blocker, the end boards and the dispatcher,
/// wired to the controller and its end component.
void BuildBattleBoards(engine::GameObject* interfaceRoot, ControlGamePlay& control);

}  // namespace scenes
