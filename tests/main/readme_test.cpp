// The README's commands name the builds the two set-up scripts make: a reader who ran only
// ./run.sh finds the game where the README says, and so does one who ran only ./test.sh.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

std::string ReadSource(const std::string& name) {
  std::ifstream in(std::string(GAME_SOURCE_ASSETS) + "/../" + name);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The build folders a script configures (`-B folder`).
std::set<std::string> BuildFolders(const std::string& script) {
  std::set<std::string> out;
  const std::regex folder(R"(-B\s+([A-Za-z0-9_.-]+))");
  for (std::sregex_iterator it(script.begin(), script.end(), folder), end; it != end; ++it) out.insert((*it)[1]);
  return out;
}

TEST(Readme, EveryGameCommandItNamesIsOneASetUpScriptBuildsAndBothBuildsAreNamed) {
  const std::string readme = ReadSource("README.md");
  ASSERT_FALSE(readme.empty());
  std::set<std::string> built = BuildFolders(ReadSource("run.sh"));
  for (const auto& f : BuildFolders(ReadSource("test.sh"))) built.insert(f);
  ASSERT_EQ(built, (std::set<std::string>{"build", "build-player"}));

  // Each `folder/game` the README writes as a command.
  std::set<std::string> named;
  const std::regex command(R"(`([A-Za-z0-9_.-]+)/game\b)");
  for (std::sregex_iterator it(readme.begin(), readme.end(), command), end; it != end; ++it) named.insert((*it)[1]);
  for (const auto& f : named) EXPECT_TRUE(built.count(f)) << "the README runs " << f << "/game, which no script builds";
  for (const auto& f : built) EXPECT_TRUE(named.count(f)) << "the README never says how to run " << f << "/game";

  // The options are shown for both: the one the player script leaves and the developer one.
  const auto help = readme.find("--help");
  ASSERT_NE(help, std::string::npos);
  const std::string around = readme.substr(help > 300 ? help - 300 : 0, 600);
  EXPECT_NE(around.find("build-player/game"), std::string::npos) << around;
  EXPECT_NE(around.find("build/game"), std::string::npos) << around;
}

}  // namespace
