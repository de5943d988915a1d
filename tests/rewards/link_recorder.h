#pragma once
// Records the links handed to the system instead of opening them, for as long as it lives.
#include <memory>
#include <string>
#include <vector>

#include "engine/platform_calls.h"

class LinkRecorder {
 public:
  LinkRecorder() { engine::PlatformCalls::Install(std::make_unique<Calls>(&opened)); }
  ~LinkRecorder() { engine::PlatformCalls::Install(nullptr); }
  LinkRecorder(const LinkRecorder&) = delete;
  LinkRecorder& operator=(const LinkRecorder&) = delete;
  /// Every link handed over, in order.
  std::vector<std::string> opened;

 private:
  class Calls : public engine::PlatformCalls {
   public:
    explicit Calls(std::vector<std::string>* to) : to(to) {}
    bool OpenURL(const std::string& url) override {
      to->push_back(url);
      return true;
    }

   private:
    std::vector<std::string>* to;
  };
};
