/*
 * Opens, measures and writes files through raw POSIX descriptors, and tells files apart by device
 * and inode number instead of by path. OpenForAppend checks the path both before and after the
 * open; the descriptor it returns is the caller's to close, and is what SizeOf and WriteAll work
 * on.
 */
#include "platform/base/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace ck {

std::optional<RegularFile::Identity> RegularFile::IdentityOf(const std::filesystem::path& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return std::nullopt;
  return Identity{static_cast<std::uintmax_t>(status.st_dev), static_cast<std::uintmax_t>(status.st_ino)};
}

int RegularFile::OpenForAppend(const std::filesystem::path& path, mode_t mode, std::string* why) {
  // The path is looked at first, so a pipe is never opened (it would wait for a reader)
  // and a link is never followed; the opened file is then checked to be the one looked at.
  struct stat before {};
  const bool existed = ::lstat(path.c_str(), &before) == 0;
  if (existed && !S_ISREG(before.st_mode)) {
    *why = std::string("it is ") + KindOf(before.st_mode) + ", not a regular file";
    return -1;
  }
  // If a pipe or a link appears after the lstat, O_NONBLOCK makes opening the pipe for writing
  // return at once and O_NOFOLLOW makes opening the link fail.
  const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW, mode);
  if (fd < 0) {
    *why = std::strerror(errno);
    return -1;
  }
  struct stat opened {};
  // When nothing was there before, there is no identity to compare, so being a regular file is
  // enough.
  const bool same = ::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) &&
                    (!existed || (opened.st_dev == before.st_dev && opened.st_ino == before.st_ino));
  if (!same) {
    ::close(fd);
    *why = "it changed while it was opened";
    return -1;
  }
  return fd;
}

std::uintmax_t RegularFile::SizeOf(int fd) {
  struct stat status {};
  if (::fstat(fd, &status) != 0 || status.st_size < 0) return 0;
  return static_cast<std::uintmax_t>(status.st_size);
}

const char* RegularFile::KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISCHR(mode)) return "a character device";
  if (S_ISBLK(mode)) return "a block device";
  if (S_ISFIFO(mode)) return "a named pipe";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISLNK(mode)) return "a symbolic link";
  if (S_ISREG(mode)) return "a regular file";
  return "not a regular file";
}

bool RegularFile::WriteAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t written = ::write(fd, data, size);
    if (written < 0) {
      // A signal that interrupts the call before any byte is written leaves data and size as they
      // were, so the same write is repeated.
      if (errno == EINTR) continue;
      return false;
    }
    // The system may take only part: of 100 bytes with 60 written, the next turn starts 60 further
    // on with 40 left.
    data += written;
    size -= static_cast<std::size_t>(written);
  }
  return true;
}

}  // namespace ck
