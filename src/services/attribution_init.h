#pragma once

#include "platform/core/behaviour.h"

namespace ck {

// Starts the install-attribution service with the build's app token.
class AttributionInit : public Behaviour<AttributionInit> {
 public:
  void Start() override;
};

}  // namespace ck
