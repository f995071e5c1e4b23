#include "battlefield/sticman.h"
#include "flow/money_manager.h"
