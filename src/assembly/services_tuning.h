#pragma once

#include <string>

#include "assembly/tuning_file.h"

namespace ck {

// services.json: the advertising and analytics subsystem's scene data.
struct ServicesTuning {
  std::string mailRecipient;  // the log mail's recipient; its form is checked before sending
};

ServicesTuning ReadServices(const TuningFile& file);

}  // namespace ck
