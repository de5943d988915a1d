#pragma once
// The gift-map offer board lives with the gift map.
#include "rewards/gift_play.h"
