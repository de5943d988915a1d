// The sound maker's recipes stay readable and cover every listed clip, so the clips can always be
// made again (a merge of the recipe list once left it broken without any test noticing).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/assets.h"

namespace {

TEST(SoundRecipes, TheRecipeListParsesAndHasARecipeForEveryListedClip) {
  const std::filesystem::path file =
      std::filesystem::path(GAME_SOURCE_ASSETS) / ".." / "tools" / "sound" / "recipes.json";
  std::ifstream in(file);
  ASSERT_TRUE(in.good()) << file;
  const nlohmann::json recipes = nlohmann::json::parse(in, nullptr, false);
  ASSERT_FALSE(recipes.is_discarded()) << file << " is not valid JSON";
  ASSERT_TRUE(recipes.contains("clips") && recipes["clips"].is_object());
  nlohmann::json list;
  engine::Assets::SetRoot(GAME_SOURCE_ASSETS);
  ASSERT_TRUE(engine::Assets::LoadJson("Audio/clips", list));
  for (auto it = list.begin(); it != list.end(); ++it)
    EXPECT_TRUE(recipes["clips"].contains(it.key())) << it.key() << " has no recipe";
}

}  // namespace
