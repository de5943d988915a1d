#pragma once
// The map screen's outward-facing pieces: the more-games button, the two-game board, the row of
// four games above the last maps, the more-games popup with its downloaded banners, and the rate
// prompt.
namespace scenes {
/// The more-games pieces (hidden until opened or due). After the map strip and the settings board.
void BuildMoreGames();
/// The rate prompt and its confirm board (hidden; shown at scene start when due).
void BuildRatePrompt();
}  // namespace scenes
