// Several cameras: drawn in depth order, each showing only the layers of its culling mask, a
// camera that keeps the picture drawing over the ones before it.

#include <gtest/gtest.h>

#include "tests/engine/draw_fixture.h"

using namespace engine;
using draw_test::DrawFixture;

namespace {

class CameraDrawTest : public DrawFixture {
 protected:
  // The main camera (this fixture's, at the origin) shows layer 0; an interface camera far away
  // shows layer 5 over it.
  Camera* AddInterfaceCamera(float depth) {
    camera->cullingMask = 1 << 0;
    auto* o = World::Get().CreateObject("CameraUI");
    o->transform.localPosition = {100, 0, -10};
    auto* ui = o->AddComponent<Camera>();
    ui->depth = depth;
    ui->clearFlags = CameraClearFlags::Depth;
    ui->cullingMask = 1 << 5;
    return ui;
  }
  SpriteRenderer* AddOnLayer(const std::string& name, Vector2 at, Vector2 size, int layer, int order = 0) {
    SpriteRenderer* sr = AddSprite(name, at, size, order);
    sr->gameObject->layer = layer;
    return sr;
  }
};

TEST_F(CameraDrawTest, InterfaceCameraDrawsItsLayerOverTheMainCameraWhateverTheSortingOrder) {
  AddInterfaceCamera(1);
  AddOnLayer("Map", {0, 0}, {6, 6}, 0, 100);      // high order, but under the interface
  AddOnLayer("UiOnMap", {2, 2}, {1, 1}, 5, 200);  // interface layer where the map camera looks
  AddOnLayer("Bar", {100, 0}, {2, 2}, 5, -100)->sortingLayerName = "Background";
  AddOnLayer("MapFarAway", {100, 2}, {1, 1}, 0);  // map layer where the interface camera looks
  Paint();
  ExpectColour(At({0, 0}), Renderer2D::PlaceholderColor("Bar"), "the interface on top");
  ExpectColour(At({1.5f, 1.5f}), Renderer2D::PlaceholderColor("Map"), "the map shows through around it");
  ExpectColour(At({2, 2}), Renderer2D::PlaceholderColor("Map"), "the map camera leaves the interface layer out");
  ExpectColour(At({0, 2}), Renderer2D::PlaceholderColor("Map"), "the interface camera leaves the map layer out");
  ExpectBackground({4, 0}, "one clear, by the first camera");
  EXPECT_EQ(Camera::ForLayer(5)->gameObject->name, "CameraUI");
  EXPECT_EQ(Camera::ForLayer(0), camera);
  EXPECT_EQ(Camera::ForLayer(7), nullptr);
}

TEST_F(CameraDrawTest, DepthOrdersTheCamerasAndAClearingCameraHidesThoseBefore) {
  Camera* ui = AddInterfaceCamera(-1);  // drawn first now: the main camera clears over it
  AddOnLayer("Map", {0, 0}, {6, 6}, 0);
  AddOnLayer("Bar", {100, 0}, {2, 2}, 5);
  Paint();
  ExpectColour(At({0, 0}), Renderer2D::PlaceholderColor("Map"), "drawn before the main camera's clear");

  ui->depth = 1;
  ui->clearFlags = CameraClearFlags::SolidColor;
  ui->backgroundColor = Color(1, 0, 0, 1);
  Paint();
  ExpectColour(At({0, 0}), Renderer2D::PlaceholderColor("Bar"), "on top");
  ExpectColour(At({3, 3}), 255, 0, 0, "a clearing camera on top hides the map");

  ui->gameObject->SetActive(false);
  Paint();
  ExpectColour(At({0, 0}), Renderer2D::PlaceholderColor("Map"), "a hidden camera draws nothing");
  EXPECT_EQ(Camera::InDrawOrder(), std::vector<Camera*>{camera});
}

}  // namespace
