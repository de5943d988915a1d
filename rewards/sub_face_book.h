#pragma once
// The social share. This build shares nothing: the call returns at once and the completion is
// never called.
#include <functional>
#include <string>

class Sub_FaceBook {
 public:
  static void ShareFaceBook(const std::string& /*link*/, const std::function<void(bool)>& /*completion*/) {}
};
