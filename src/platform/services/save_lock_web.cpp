#include "platform/services/save_lock.h"

// A browser page holds its save in its own copy of the data folder: there is no second
// process on it to keep out.
namespace ck {

std::filesystem::path SaveLock::FileFor(const std::filesystem::path& save) { return save.string() + ".lock"; }

std::unique_ptr<SaveLock> SaveLock::Take(const std::filesystem::path&, std::string*, bool* heldElsewhere) {
  if (heldElsewhere) *heldElsewhere = false;
  return std::unique_ptr<SaveLock>(new SaveLock(-1));
}

SaveLock::~SaveLock() = default;

}  // namespace ck
