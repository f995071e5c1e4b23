#include "services/attribution_init.h"

#include "platform/base/settings.h"
#include "platform/core/scene.h"
#include "platform/services/attribution.h"

namespace ck {

// The service checks the token's form and keeps it to itself.
void AttributionInit::Start() {
  const Attribution::Config config{scene().Service<const Settings>().Get("attribution_token").value_or(""),
                                   Attribution::kProduction};
  scene().Service<Attribution>().Start(config);
}

}  // namespace ck
