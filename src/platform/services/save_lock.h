#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace ck {

// Held for as long as a store has its save open, so a second copy of the game on the same
// save is refused rather than each writing its own balance over the other's. The lock is
// the file "<save>.lock" beside the save (holding the holder's process id, for the
// message); the system lets it go when the process ends, however it ends.
class SaveLock {
 public:
  // Null, with one line in *error, when another process holds it (*heldElsewhere is then
  // set) or the lock file cannot be made.
  static std::unique_ptr<SaveLock> Take(const std::filesystem::path& save, std::string* error, bool* heldElsewhere);
  ~SaveLock();
  SaveLock(const SaveLock&) = delete;
  SaveLock& operator=(const SaveLock&) = delete;

  static std::filesystem::path FileFor(const std::filesystem::path& save);

 private:
  explicit SaveLock(int descriptor) : descriptor_(descriptor) {}

  int descriptor_ = -1;
};

}  // namespace ck
