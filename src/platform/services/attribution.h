#pragma once

#include <string>

namespace ck {

// The install-attribution service.
class Attribution {
 public:
  struct Config {
    std::string appToken;  // secret: a setting, never logged
    std::string environment;
  };
  static constexpr const char* kProduction = "production";

  // What a scene given no attribution service uses: it discards what it is told.
  static Attribution& None();

  virtual ~Attribution() = default;

  virtual void Start(const Config& config) = 0;
};

}  // namespace ck
