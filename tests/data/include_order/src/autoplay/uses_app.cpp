#include "assembly/battle_scene.h"
#include "app/command_line.h"
