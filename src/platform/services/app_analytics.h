#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ck {

// The app analytics service: user properties and events with parameters. The two
// asynchronous operations may call back on any thread.
class AppAnalytics {
 public:
  struct InstanceId {
    enum class Outcome { Fetched, Cancelled, Failed };
    Outcome outcome = Outcome::Fetched;
    std::string id;     // when fetched
    std::string error;  // when failed
  };
  using Parameters = std::vector<std::pair<std::string, long long>>;

  // The service's standard name of the sign-up method property.
  static constexpr const char* kSignUpMethod = "sign_up_method";

  // What a scene given no app analytics uses: it discards what it is told and never calls back.
  static AppAnalytics& None();

  virtual ~AppAnalytics() = default;

  // Checks and fixes what the service needs; `done` gets 0 when it is available.
  virtual void CheckAndFixDependencies(std::function<void(int status)> done) = 0;
  // Gets the default app instance, which brings the service up.
  virtual void DefaultInstance() = 0;
  virtual void SetCollectionEnabled(bool enabled) = 0;
  virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
  virtual void LogEvent(std::string_view name, const Parameters& parameters) = 0;
  virtual void FetchInstanceId(std::function<void(InstanceId)> done) = 0;
};

}  // namespace ck
