#include "app/my_debug.h"
