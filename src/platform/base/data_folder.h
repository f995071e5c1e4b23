#pragma once

#include <filesystem>

namespace ck {

// Where the game keeps its files, after the XDG base directory rules: a variable that is
// unset, empty or not an absolute path is ignored. Without a home folder (no $HOME and no
// password entry) the paths fall back to "crossbow-keep" under the working folder.
class DataFolder {
 public:
  // Save data, the analytics outbox, the log: $XDG_DATA_HOME/crossbow-keep, else
  // ~/.local/share/crossbow-keep.
  static std::filesystem::path Default();
  // settings.ini: $XDG_CONFIG_HOME/crossbow-keep, else ~/.config/crossbow-keep.
  static std::filesystem::path ConfigDefault();
};

}  // namespace ck
