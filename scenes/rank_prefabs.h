#pragma once
// The map screen's castle-defense tournament board with its row prefab "RankItem".
namespace scenes {
/// Builds the board (hidden until opened) and registers the row prefab.
void BuildTournamentBoard();
}  // namespace scenes
