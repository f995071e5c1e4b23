/*
 * Invokes its event each time the component is enabled.
 */
#include "services/ad_intersti.h"

namespace ck {

void AdIntersti::OnEnable() { event.Invoke(); }

}  // namespace ck
