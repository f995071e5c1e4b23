#include "platform/services/save_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace ck {

namespace {

std::string Quoted(const std::filesystem::path& path) { return "\"" + path.string() + "\""; }

// The holder's process id as it wrote it, or nothing when it wrote none.
std::string HolderOf(int descriptor) {
  char text[32] = {};
  const ssize_t got = ::pread(descriptor, text, sizeof text - 1, 0);
  if (got <= 0) return {};
  std::string pid(text, static_cast<std::size_t>(got));
  if (pid.find_first_not_of("0123456789") != std::string::npos) return {};
  return pid;
}

}  // namespace

std::filesystem::path SaveLock::FileFor(const std::filesystem::path& save) { return save.string() + ".lock"; }

std::unique_ptr<SaveLock> SaveLock::Take(const std::filesystem::path& save, std::string* error, bool* heldElsewhere) {
  if (heldElsewhere) *heldElsewhere = false;
  const std::filesystem::path file = FileFor(save);
  // No following a link: the lock is never made somewhere the save does not say.
  const int descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  const auto fail = [&](const std::string& why) {
    if (error) *error = "cannot lock the preference store " + Quoted(save) + ": " + why;
    if (descriptor >= 0) ::close(descriptor);
    return nullptr;
  };
  if (descriptor < 0) return fail(Quoted(file) + ": " + std::strerror(errno));
  struct stat status {};
  if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode))
    return fail(Quoted(file) + " is not a regular file");
  if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
    if (errno != EWOULDBLOCK) return fail(Quoted(file) + ": " + std::strerror(errno));
    if (heldElsewhere) *heldElsewhere = true;
    const std::string holder = HolderOf(descriptor);
    if (error) {
      *error = "another copy of the game is using the save " + Quoted(save) +
               (holder.empty() ? std::string() : " (process " + holder + ")") + "; close it first";
    }
    ::close(descriptor);
    return nullptr;
  }
  // Only for the message a second copy gives; the lock holds without it.
  const std::string pid = std::to_string(::getpid());
  if (::ftruncate(descriptor, 0) == 0) {
    const ssize_t written = ::pwrite(descriptor, pid.data(), pid.size(), 0);
    (void)written;
  }
  return std::unique_ptr<SaveLock>(new SaveLock(descriptor));
}

SaveLock::~SaveLock() {
  if (descriptor_ >= 0) ::close(descriptor_);
}

}  // namespace ck
