/*
 * Passes the enabling of its object on to a scene event.
 */
#include "flow/stopping_entering_menu.h"

namespace ck {

void StoppingEnteringMenu::OnEnable() { onEnter.Invoke(); }

}  // namespace ck
