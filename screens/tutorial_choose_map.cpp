#include "screens/tutorial_choose_map.h"

#include "engine/storage.h"

bool Tutorial_ChooseMap::IsTutorialChooseMap() { return engine::Storage::GetInt("CheckTutorial", 0) == 0; }
void Tutorial_ChooseMap::SetTutorialChooseMapFinish() { engine::Storage::SetInt("CheckTutorial", 1); }
