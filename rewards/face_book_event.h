#pragma once
// The analytics marker of this install: local int "FaceBookEvent" (0 unset, 1 a brand-new
// install, -1 an earlier player). The event-log operations send nothing. The first scene carries
// one FaceBookEvent, which decides an unset marker when it starts.
#include <string>

#include "engine/object.h"

class FaceBookEvent : public engine::Component {
 public:
  /// An unset marker becomes 1 on a brand-new install and -1 otherwise.
  void Start() override;

  static int GetIndexLogEvent();
  static void SetIndexLogEvent(int value);
  /// A tap on one of the maker's games (`key` names the game); nothing is sent.
  static void LogEventClickMoreGame(const std::string& key);
};
