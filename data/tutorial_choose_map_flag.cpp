/*
 * Wraps one stored number whose default of 0 makes a fresh install count as tutorial pending.
 */
#include "data/tutorial_choose_map_flag.h"

#include "engine/storage.h"

bool TutorialChooseMapFlag::IsTutorialChooseMap() { return engine::Storage::GetInt("CheckTutorial", 0) == 0; }
void TutorialChooseMapFlag::SetTutorialChooseMapFinish() { engine::Storage::SetInt("CheckTutorial", 1); }
