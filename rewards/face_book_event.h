#pragma once
// Whether this install is followed by the event log: local int "FaceBookEvent" (0 unset, 1
// followed, -1 not followed). The event-log operations that read it send nothing.
#include <string>

class FaceBookEvent {
 public:
  static int GetIndexLogEvent();
  static void SetIndexLogEvent(int value);
  /// A tap on one of the maker's games (`key` names the game); nothing is sent.
  static void LogEventClickMoreGame(const std::string& key);
};
