#include "battlefield/sticman.h"
#include "shop/upgrade_item.h"
#include "save/preference_keys.h"
#include "crossbow/bullet.h"
