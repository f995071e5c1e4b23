/*
 * Both calls do nothing and keep no state, so callers can share one object without calling
 * Initialize first.
 */
#include "platform/services/progression_analytics.h"

namespace ck {

namespace {

class NoProgressionAnalytics : public ProgressionAnalytics {
 public:
  void Initialize() override {}
  void SendProgression(Status, std::string_view) override {}
};

}  // namespace

ProgressionAnalytics& ProgressionAnalytics::None() {
  static NoProgressionAnalytics none;
  return none;
}

}  // namespace ck
