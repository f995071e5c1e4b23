#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace ck {

// The game's own files (the log, the analytics outbox, the report) are plain files it
// creates or appends to. What a player or a mistake may have put at their path instead
// (a device, a named pipe, a folder, a symbolic link to another file) is never opened,
// filled or replaced.
class RegularFile {
 public:
  // Which file a path names, whatever its spelling or links: two paths of one file (a
  // hard link, "a/../b", a symbolic link) have the same identity.
  struct Identity {
    std::uintmax_t device = 0;
    std::uintmax_t inode = 0;
    bool operator==(const Identity&) const = default;
  };

  // The file the path leads to (links followed), or nullopt when there is none.
  static std::optional<Identity> IdentityOf(const std::filesystem::path& path);
  // Opens the file itself (a symbolic link is not followed) for appending, creating it
  // with `mode` when absent. -1 and why ("it is a named pipe, not a regular file") when
  // the path holds anything but a regular file, or the file cannot be opened.
  static int OpenForAppend(const std::filesystem::path& path, mode_t mode, std::string* why);
  // Its size in bytes, or 0 when it cannot be told.
  static std::uintmax_t SizeOf(int fd);
  // "a folder", "a named pipe", "a symbolic link", ... for what lstat found.
  static const char* KindOf(mode_t mode);
  // The whole buffer, or false with errno set.
  static bool WriteAll(int fd, const char* data, std::size_t size);
};

}  // namespace ck
