#include "app/flow/my_debug.h"
