/*
 * Decides the install marker once and keeps it in storage.
 */
#include "rewards/face_book_event.h"

#include "app/flow/load_scene_start.h"
#include "engine/storage.h"

void FaceBookEvent::Start() {
  // Both results are non-zero, so later starts leave the marker alone whatever IsFirstInstallApp
  // then returns.
  if (GetIndexLogEvent() == 0) SetIndexLogEvent(LoadSceneStart::IsFirstInstallApp() ? 1 : -1);
}

int FaceBookEvent::GetIndexLogEvent() { return engine::Storage::GetInt("FaceBookEvent", 0); }
void FaceBookEvent::SetIndexLogEvent(int value) { engine::Storage::SetInt("FaceBookEvent", value); }

void FaceBookEvent::LogEventClickMoreGame(const std::string& /*key*/) {}
