#include "cannons/choose_obj_on_to_play_put_map.h"

engine::Event<TypeObjMoving, engine::Vector3> ChooseObjOnToPlayPutMap::deleWhenMoveMouse;
engine::Event<> ChooseObjOnToPlayPutMap::deleWhenCancel;
