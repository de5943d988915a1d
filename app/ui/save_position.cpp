/*
 * Keeps an object's world position in storage under keys built from its name, and decides at start
 * between restoring it and correcting x for the screen. Start itself never stores a position; that
 * takes a call to SavePosThis.
 */
#include "app/ui/save_position.h"

#include <string>

#include "engine/render.h"
#include "engine/storage.h"

using engine::Storage;

namespace {
const char* kStartedKey = "iuwerm98";
const char* kXKey = "XThisSave";
const char* kYKey = "YThisSave";
const char* kZKey = "ZThisSave";
}  // namespace

void SavePos::SavePosThis() {
  const std::string& n = gameObject->name;
  engine::Vector3 p = transform().Position();
  Storage::SetFloat(kXKey + n, p.x);
  Storage::SetFloat(kYKey + n, p.y);
  Storage::SetFloat(kZKey + n, p.z);
}

engine::Vector3 SavePos::GetPos() const {
  const std::string& n = gameObject->name;
  engine::Vector3 p = transform().Position();
  return {Storage::GetFloat(kXKey + n, p.x), Storage::GetFloat(kYKey + n, p.y), Storage::GetFloat(kZKey + n, p.z)};
}

// On 1024 x 768 the rate is 9216 / 12288 = 0.75, so x = 4 becomes 3. A second call would shrink x
// again.
void SavePos::FixPos() {
  // The scene is laid out for 16:9; a narrower screen pulls the object toward the centre.
  float rate = static_cast<float>(engine::Screen::width * 9) / static_cast<float>(engine::Screen::height * 16);
  engine::Vector3 p = transform().Position();
  p.x *= rate;
  transform().SetPosition(p);
}

void SavePos::Start() {
  if (isOneFixPos) {
    const std::string key = kStartedKey + gameObject->name;
    if (Storage::GetInt(key, -1) != -1) {
      transform().SetPosition(GetPos());
      return;
    }
    // Any value but -1 sends later starts into the restore branch.
    Storage::SetInt(key, 10);
  }
  FixPos();
}
