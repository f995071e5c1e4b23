#pragma once

#include "battlefield/sticman.h"
