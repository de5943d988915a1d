#include "rewards/gift_star_controller.h"

void GiftStar_Controller::CheckStarSetGiftOK() {}
