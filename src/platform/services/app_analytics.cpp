/*
 * Supplies the do-nothing service behind None(): a function-local static, built on the first call
 * and shared by later ones, that drops callbacks without running them.
 */
#include "platform/services/app_analytics.h"

namespace ck {

namespace {

class NoAppAnalytics : public AppAnalytics {
 public:
  void CheckAndFixDependencies(std::function<void(int)>) override {}
  void DefaultInstance() override {}
  void SetCollectionEnabled(bool) override {}
  void SetUserProperty(std::string_view, std::string_view) override {}
  void LogEvent(std::string_view, const Parameters&) override {}
  void FetchInstanceId(std::function<void(InstanceId)>) override {}
};

}  // namespace

AppAnalytics& AppAnalytics::None() {
  static NoAppAnalytics none;
  return none;
}

}  // namespace ck
