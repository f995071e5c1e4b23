/*
 * Builds the data and config folder paths from environment variables, the home folder or, last, a
 * relative path. It only computes paths and creates no folder.
 */
#include "platform/base/data_folder.h"

#include <cstdlib>
#include <optional>

#if defined(__unix__) || defined(__APPLE__)
#include <pwd.h>
#include <unistd.h>
#endif

namespace ck {

namespace fs = std::filesystem;

namespace {

constexpr const char* kFolderName = "crossbow-keep";

// Unset, empty and relative values all come back as nullopt, so callers have a single fallback
// test.
std::optional<fs::path> AbsoluteFromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  if (!value || !*value) return std::nullopt;
  fs::path path(value);
  if (!path.is_absolute()) return std::nullopt;
  return path;
}

std::optional<fs::path> Home() {
  if (auto home = AbsoluteFromEnvironment("HOME")) return home;
#if defined(__unix__) || defined(__APPLE__)
  // The entry lives in static storage that a later call may overwrite, so its folder is copied
  // into a path at once.
  if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir && *entry->pw_dir)
    return fs::path(entry->pw_dir);
#endif
  return std::nullopt;
}

fs::path Resolve(const char* variable, const fs::path& underHome) {
  if (auto base = AbsoluteFromEnvironment(variable)) return *base / kFolderName;
  if (auto home = Home()) return *home / underHome / kFolderName;
  return fs::path(kFolderName);
}

}  // namespace

fs::path DataFolder::Default() { return Resolve("XDG_DATA_HOME", fs::path(".local") / "share"); }

fs::path DataFolder::ConfigDefault() { return Resolve("XDG_CONFIG_HOME", ".config"); }

}  // namespace ck
