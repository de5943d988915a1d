#pragma once
// Headless pictures for reviewing the art: BRAKMOOR_SHOTS=<folder> names the folder they are written
// to (created when missing). Without the variable nothing is drawn or written.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render_sdl.h"

/// What a test of `WithShots` does when BRAKMOOR_SHOTS is not set.
enum class WithoutShots {
  kSkip,  ///< the test only makes pictures: it is skipped
  kRun,   ///< the test checks behaviour too: it runs, and `Shot` writes nothing
};

/// `Fixture` with a renderer open for the test when BRAKMOOR_SHOTS is set, and `Shot` to write a
/// picture of the current frame.
template <class Fixture, WithoutShots kWithout = WithoutShots::kSkip>
class WithShots : public Fixture {
 protected:
  void SetUp() override {
    Fixture::SetUp();
    const char* dir = std::getenv("BRAKMOOR_SHOTS");
    if (!dir) {
      if (kWithout == WithoutShots::kSkip) GTEST_SKIP() << "set BRAKMOOR_SHOTS to a folder to write the screenshots";
      return;
    }
    folder = dir;
    std::filesystem::create_directories(folder);
    shots = engine::Renderer2D::Init(nullptr);
    if (kWithout == WithoutShots::kSkip) ASSERT_TRUE(shots);
  }
  void TearDown() override {
    if (shots) engine::Renderer2D::Shutdown();
    Fixture::TearDown();
  }
  /// Runs `settleFrames` frames, so the picture shows what the last step changed, then writes
  /// <folder>/<name>.png. Does nothing without pictures.
  void Shot(const std::string& name) {
    if (!shots) return;
    this->RunFrames(settleFrames);
    EXPECT_TRUE(engine::Renderer2D::SavePng(folder + "/" + name + ".png"));
  }
  std::string folder;
  bool shots = false;  ///< the renderer is open and pictures are written
  int settleFrames = 1;
};

/// The languages to take pictures in: all three, or the one BRAKMOOR_SHOTS_LANGUAGE=<n> names.
inline std::vector<int> ShotLanguages() {
  if (const char* one = std::getenv("BRAKMOOR_SHOTS_LANGUAGE")) return {std::atoi(one)};
  return {0, 1, 2};
}
