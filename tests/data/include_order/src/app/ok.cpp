#include <SDL2/SDL.h>
#include "platform/physics/rigidbody.h"
#include "assembly/battle_scene.h"
#include "autoplay/autoplayer.h"
#include "app/window_model/palette.h"
