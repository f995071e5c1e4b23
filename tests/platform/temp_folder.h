/*
 * Gives each test its own folder on disk, created on construction and deleted on destruction.
 */
#pragma once

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <system_error>

namespace ck {

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempFolder {
 public:
  TempFolder() {
    static std::atomic<int> counter{0};
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
    // The process id separates test programs running side by side, the counter separates folders
    // within one process, and the clock value helps avoid leftovers of an earlier process with the
    // same id.
    path_ = std::filesystem::temp_directory_path() /
            ("ck-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" + std::to_string(now));
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() {
    std::error_code ignored;
    // The error_code overload reports failures without throwing, as a destructor should.
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

}  // namespace ck
