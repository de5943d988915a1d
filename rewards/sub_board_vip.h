#pragma once
// The VIP board lives with the VIP tiers.
#include "rewards/btn_buy_vip.h"
