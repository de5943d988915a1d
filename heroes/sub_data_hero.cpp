#include "heroes/sub_data_hero.h"

std::vector<std::string> Sub_DataHero::lisSprHero;
