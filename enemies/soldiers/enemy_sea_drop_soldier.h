#pragma once
// The soldier-dropping part of a sea boat. Only its presence is read so far: a boat that carries
// it does not keep a wave from counting as cleared. Its sailing and dropping come with the boats.
#include "engine/object.h"

class Enemy_SeaDropSoldier_DropSoldier : public engine::Component {};
