/*
 * Supplies one shared event analytics object, built on first use, that drops events and has
 * nothing to flush.
 */
#include "platform/services/event_analytics.h"

namespace ck {

namespace {

class NoEventAnalytics : public EventAnalytics {
 public:
  void SendEvent(std::string_view) override {}
  void FlushEvents() override {}
};

}  // namespace

EventAnalytics& EventAnalytics::None() {
  static NoEventAnalytics none;
  return none;
}

}  // namespace ck
