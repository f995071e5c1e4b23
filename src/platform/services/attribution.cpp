/*
 * Supplies one shared attribution object, built on first use, whose Start does nothing.
 */
#include "platform/services/attribution.h"

namespace ck {

namespace {

class NoAttribution : public Attribution {
 public:
  void Start(const Config&) override {}
};

}  // namespace

Attribution& Attribution::None() {
  static NoAttribution none;
  return none;
}

}  // namespace ck
