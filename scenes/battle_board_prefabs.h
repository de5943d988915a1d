#pragma once
// The boards that open over a running battle (settings and pause, items, Quarn), the video-offer
// badges, the watch-video board (also on the map screen), the victory board's video gift and the
// app-wide advertising service.
#include "engine/object.h"

namespace scenes {

/// The battle's settings, item and Quarn boards, the offer badges, the watch-video board and the
/// victory gift, on the interface. Call after the pause button and the end boards are made: the
/// pause button's tap opens the settings board.
void BuildInBattleBoards(engine::GameObject* interfaceRoot);
/// The watch-video board under `parent` (the battle interface, or the scene root when null, as
/// on the map screen).
void AddWatchVideoBoard(engine::GameObject* parent, bool onInterface);
/// The advertising facade and its wrapper, for the whole run (boot scene).
void AddAdServices();

}  // namespace scenes
