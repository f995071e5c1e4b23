#include <SDL2/SDL.h>
#include "platform/core/scene.h"
