// The pictures behind the map strip and the menus hold nothing that reads as a button: no round
// ring of button size in the house outline, which a player takes for an empty or locked button.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>
#include <string>

namespace {

// The rings of at least `minRadius` picture units drawn with the ink outline.
std::vector<std::string> InkRings(const std::string& sprite, float minRadius) {
  std::ifstream in(std::string(GAME_SOURCE_ASSETS) + "/sprites/" + sprite + ".svg");
  const std::string svg((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_FALSE(svg.empty()) << sprite;
  std::vector<std::string> rings;
  const std::regex circle("<circle[^>]*>");
  const std::regex radius("\\br=\"([0-9.]+)\"");
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), circle); it != std::sregex_iterator(); ++it) {
    const std::string c = it->str();
    std::smatch r;
    if (c.find("stroke=\"#1f1a2e\"") != std::string::npos && std::regex_search(c, r, radius) &&
        std::stof(r[1]) >= minRadius)
      rings.push_back(c);
  }
  return rings;
}

TEST(MapScreenArt, TheScrollingBackgroundHasNoButtonLikeRings) {
  // A menu button is 1.1 wide (55 units of radius), a map 1.5: a ring of 0.3 and more reads as one.
  const auto rings = InkRings("UI/BgChooseMap", 30);
  EXPECT_TRUE(rings.empty()) << rings.size() << " rings, the first: " << rings.front();
}

}  // namespace
