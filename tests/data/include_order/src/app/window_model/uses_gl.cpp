#include <epoxy/gl.h>
#include "app/window/gl_draw.h"
#include "app/window_model/palette.h"
