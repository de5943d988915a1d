/*
 * A static pass-through that needs no board in the scene.
 */
#include "rewards/sub_board_gift_star.h"

#include "rewards/gift_star_controller.h"

void Sub_BoardGiftStar::CheckStarSetGiftOK() { GiftStar_Controller::CheckStarSetGiftOK(); }
