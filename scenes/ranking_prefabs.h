#pragma once
// The map screen's ranking panel (tabs, player list, search, the player's card) and its menu
// button "DAILY RANK", with the row prefab "RankUserRow".
namespace scenes {
/// Builds the panel (hidden until opened), its menu button and the row prefab.
void BuildRankingBoard();
}  // namespace scenes
