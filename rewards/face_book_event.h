#pragma once
// Whether this install is followed by the event log: local int "FaceBookEvent" (0 unset, 1
// followed, -1 not followed). The event-log operations that read it send nothing.

class FaceBookEvent {
 public:
  static int GetIndexLogEvent();
  static void SetIndexLogEvent(int value);
};
