#pragma once

#include <stdexcept>
#include <string>

namespace ck {

// A tuning file that cannot be used: the message names the file, the JSON path and what
// was expected, on one line.
class TuningError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace ck
