#pragma once

#include <string_view>

namespace ck {

// The progression analytics service.
class ProgressionAnalytics {
 public:
  enum class Status { Start, Complete, Fail };

  // What a scene given no progression analytics uses: it discards what it is told.
  static ProgressionAnalytics& None();

  virtual ~ProgressionAnalytics() = default;

  virtual void Initialize() = 0;
  virtual void SendProgression(Status status, std::string_view name) = 0;
};

}  // namespace ck
