#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "assembly/tuning_node.h"

namespace ck {

// One parsed tuning file and the name its errors carry. Each subsystem's reader takes
// the file it owns and reads it through checked nodes from Root().
struct TuningFile {
  nlohmann::json json;
  std::string name;

  static TuningFile Open(const std::filesystem::path& folder, const char* fileName) {
    return TuningFile{TuningNode::Load(folder / fileName), (folder / fileName).string()};
  }
  TuningNode Root() const { return TuningNode(json, name, ""); }
};

}  // namespace ck
