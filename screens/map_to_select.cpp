#include "screens/map_to_select.h"

engine::Event<> MapToSelect::deleOffSprPlayMapBranch;
