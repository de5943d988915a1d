#include "screens/sub_ui_select_begin_play.h"

engine::Event<> Sub_UISelectBeginPlay::deleWhenAppear;
