#include "rewards/face_book_event.h"

#include "engine/storage.h"

int FaceBookEvent::GetIndexLogEvent() { return engine::Storage::GetInt("FaceBookEvent", 0); }
void FaceBookEvent::SetIndexLogEvent(int value) { engine::Storage::SetInt("FaceBookEvent", value); }

void FaceBookEvent::LogEventClickMoreGame(const std::string& /*key*/) {}
