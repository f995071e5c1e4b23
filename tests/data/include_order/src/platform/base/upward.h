#pragma once

#include <vector>
#include "platform/core/scene.h"
