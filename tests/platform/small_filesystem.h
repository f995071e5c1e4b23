#pragma once

#include <sched.h>
#include <sys/mount.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace ck::test {

// A tmpfs of `bytes` at `folder`, in a mount namespace of this process's own (so the mount
// is gone with the process, however the test ends, and no other process sees it; the game
// a test starts inherits it). Mounted() is false, with Why(), where this may not mount.
class SmallFilesystem {
 public:
  SmallFilesystem(const std::filesystem::path& folder, std::size_t bytes) : folder_(folder) {
    std::filesystem::create_directories(folder_);
    if (::unshare(CLONE_NEWNS) != 0) {
      why_ = std::string("no mount namespace of its own (") + std::strerror(errno) + "); needs root";
      return;
    }
    // Our mounts stay ours: nothing propagates back to the machine's namespace.
    ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr);
    const std::string options = "size=" + std::to_string(bytes);
    if (::mount("tmpfs", folder_.c_str(), "tmpfs", 0, options.c_str()) != 0) {
      why_ = std::string("cannot mount a tmpfs (") + std::strerror(errno) + ")";
      return;
    }
    mounted_ = true;
  }
  ~SmallFilesystem() {
    if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
  }
  SmallFilesystem(const SmallFilesystem&) = delete;
  SmallFilesystem& operator=(const SmallFilesystem&) = delete;

  bool Mounted() const { return mounted_; }
  const std::string& Why() const { return why_; }

  // Fills what is free but `leave` bytes with the file "filler".
  void Fill(std::size_t leave = 0) {
    const std::filesystem::path filler = folder_ / "filler";
    {
      std::ofstream out(filler, std::ios::binary | std::ios::app);
      const std::string block(4096, 'x');
      while (out.write(block.data(), block.size()) && out.flush()) {
      }
    }
    std::error_code ec;
    const auto size = std::filesystem::file_size(filler, ec);
    if (!ec) std::filesystem::resize_file(filler, size > leave ? size - leave : 0, ec);
  }
  void Free() {
    std::error_code ec;
    std::filesystem::remove(folder_ / "filler", ec);
  }

 private:
  std::filesystem::path folder_;
  bool mounted_ = false;
  std::string why_;
};

}  // namespace ck::test
