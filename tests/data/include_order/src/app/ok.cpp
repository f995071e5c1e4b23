#include <SDL2/SDL.h>
#include "platform/physics/rigidbody.h"
#include "assembly/battle_scene.h"
