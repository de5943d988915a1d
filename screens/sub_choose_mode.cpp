#include "screens/sub_choose_mode.h"

int Sub_ChooseMode::modeIndex = 0;
