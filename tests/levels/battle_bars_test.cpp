// No road runs under the battle bars: at the widest view the top bar (the counters and the
// "Auto Save" label under them) and the bottom bar (cannon, item and hero buttons) hide a band of
// the screen each. The bands are measured from the battle interface as built, and every lane of
// every road of every map template (campaign, protect-ship, castle) is walked as the battle built
// it. A road may cross a band where it enters or leaves through the top or bottom edge of the map.
// The level tool refuses such maps too; its bands must cover the measured ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "battle/roads/round_controller.h"
#include "battle/ui/zoom_camera.h"
#include "engine/render.h"
#include "tests/battle/battle_fixture.h"

namespace {

namespace fs = std::filesystem;
using engine::GameObject;
using engine::Vector3;

constexpr float kEnemyHalf = 0.2f;    // half an enemy's height, in world units
constexpr float kLaneSpread = 0.44f;  // the lanes' spread around a road's drawn line

int Templates(const char* folder) {
  int n = 0;
  for (const auto& e : fs::directory_iterator(fs::path(GAME_SOURCE_ASSETS) / "Map" / folder))
    n += e.path().extension() == ".json" ? 1 : 0;
  return n;
}

/// The bars' bands as shares of the screen height, from the interface's pictures and texts.
struct Bands {
  float bottom = 0;  // the share hidden at the bottom
  float top = 0;     // the share hidden at the top
};

/// The interface's lowest and highest screen share of a renderer's box.
void Extent(const engine::Camera& ui, GameObject* o, float& lo, float& hi) {
  float half = -1;
  if (auto* sr = o->GetComponent<engine::SpriteRenderer>())
    half = sr->size.y * o->transform.LossyScale().y / 2;
  else if (auto* t = o->GetComponent<engine::TextRenderer>())
    half = static_cast<float>(t->fontSize) * t->characterSize / 10 * o->transform.LossyScale().y / 2;
  if (half < 0) return;
  const Vector3 at = o->transform.Position();
  const float h = static_cast<float>(engine::Screen::height);
  lo = std::min(lo, ui.WorldToScreenPoint({at.x, at.y - half, at.z}).y / h);
  hi = std::max(hi, ui.WorldToScreenPoint({at.x, at.y + half, at.z}).y / h);
}

void Walk(const engine::Camera& ui, GameObject* o, float& lo, float& hi) {
  Extent(ui, o, lo, hi);
  for (GameObject* c : o->transform.Children())
    if (c->activeSelf() || c->name == "ObjAutoSave" || c->name == "TexAutoSave") Walk(ui, c, lo, hi);
}

class BattleBars : public BattleFixture {
 protected:
  Bands Measure() {
    GameObject* camObj = engine::World::Get().Find("CameraUI", true);
    const engine::Camera& ui = *camObj->GetComponent<engine::Camera>();
    Bands b;
    float lo = 1, hi = 0;
    for (const char* bar : {"BtnOnToPlay", "HeroUI", "LisBtnBuyItem"})
      if (GameObject* o = engine::World::Get().Find(bar, true)) Walk(ui, o, lo, hi);
    b.bottom = hi;
    lo = 1, hi = 0;
    if (GameObject* info = engine::World::Get().Find("DisplayInforWhenPlay", true))
      for (const char* part : {"LevelMap", "TexNameTypePlay", "TexWave", "IconMoney", "IconHeart", "IconQuarn",
                               "TexMoney", "TexHeart", "TexQuarn", "ObjAutoSave"})
        if (GameObject* o = info->Find(part)) Walk(ui, o, lo, hi);
    b.top = 1 - lo;
    return b;
  }

  /// Every lane point a road of the running battle puts under a bar, as "kind road lane (x, y)".
  static std::string LanesUnderBars(const Bands& b) {
    engine::Camera* cam = engine::Camera::main();
    auto* zoom = ZoomMoveCamera::ZoomCamera::instan.Get();
    if (!cam || !zoom) return "no battle camera";
    const float half = zoom->maxZoomSize;
    const float halfW = half * 16.f / 9.f;
    const float lo = -half + 2 * half * b.bottom + kEnemyHalf, hi = half - 2 * half * b.top - kEnemyHalf;
    const float allow = 1.5f * (std::max(half - hi, lo + half) + kLaneSpread) + 0.5f;
    std::ostringstream out;
    RoundController* roads = RoundController::instan.Get();
    for (int k = 0; k <= static_cast<int>(TypeRoadDraw::landDropSoldier5); ++k) {
      const auto kind = static_cast<TypeRoadDraw>(k);
      const auto& list = roads->GetLisRoad(kind);
      for (size_t r = 0; r < list.size(); ++r)
        for (size_t l = 0; l < list[r].lisDrawPathChil.size(); ++l) {
          const DrawPath* lane = list[r].lisDrawPathChil[l].Get();
          if (!lane || lane->lisPosToMove->Empty()) continue;
          const LanePoints& p = *lane->lisPosToMove;
          auto under = [&](int i) { return p.Y(i) < lo || p.Y(i) > hi; };
          auto off = [&](int i) { return std::fabs(p.X(i)) > halfW || std::fabs(p.Y(i)) > half; };
          // An entry or exit through the top or bottom edge may cross a band on its way in or out.
          auto crossing = [&](int from, int step) {
            int n = 0;
            float walked = 0;
            for (int i = from; i >= 0 && i < p.Count(); i += step) {
              if (i != from) walked += engine::Vector2::Distance(p.XY(i), p.XY(i - step));
              if (std::fabs(p.Y(i)) > half) walked = 0;
              if (!(under(i) || off(i)) || walked > allow) break;
              ++n;
            }
            return n;
          };
          const int first = std::fabs(p.Y(0)) > half ? crossing(0, 1) : 0;
          const int last = p.Count() - (std::fabs(p.Back().y) > half ? crossing(p.Count() - 1, -1) : 0);
          for (int i = first; i < last; ++i)
            if (under(i) && !off(i)) {
              out << " kind " << k << " road " << r << " lane " << l << " (" << p.X(i) << ", " << p.Y(i) << ")";
              break;
            }
        }
    }
    return out.str();
  }
};

// The bands the level tool keeps roads out of (tools/levels/checks.py).
Bands ToolBands() {
  std::ifstream in(fs::path(GAME_SOURCE_ASSETS) / ".." / "tools" / "levels" / "checks.py");
  std::stringstream text;
  text << in.rdbuf();
  const std::string s = text.str();
  Bands b;
  std::smatch m;
  if (std::regex_search(s, m, std::regex("BAR_BOTTOM = ([0-9.]+)"))) b.bottom = std::stof(m[1]);
  if (std::regex_search(s, m, std::regex("BAR_TOP = ([0-9.]+)"))) b.top = std::stof(m[1]);
  return b;
}

TEST_F(BattleBars, TheLevelToolsBandsCoverTheBarsAsBuilt) {
  StartBattle(2);
  const Bands built = Measure(), tool = ToolBands();
  EXPECT_GT(built.bottom, 0.05f);
  EXPECT_GT(built.top, 0.05f);
  EXPECT_LE(built.bottom, tool.bottom + 1e-3f) << "the bottom bar grew: raise BAR_BOTTOM in checks.py";
  EXPECT_LE(built.top, tool.top + 1e-3f) << "the top bar grew: raise BAR_TOP in checks.py";
}

TEST_F(BattleBars, NoRoadOfAnyMapRunsUnderTheBars) {
  StartBattle(2);
  const Bands bands = Measure();
  struct Mode {
    const char* folder;
    int index;
  };
  for (const Mode mode : {Mode{"MapNormal", 0}, Mode{"MapProtectShip", 1}, Mode{"MapCastleDefense", 2}})
    for (int n = 1; n <= Templates(mode.folder); ++n) {
      StartBattle(n, mode.index);
      EXPECT_EQ(LanesUnderBars(bands), "") << mode.folder << " map " << n;
    }
}

}  // namespace
