#pragma once

namespace ck {

// Files that must outlive the program call Committed() after each write they stand by
// (a save, a settings change). In the browser the data folder lives in memory and is
// copied to the page's IndexedDB from here, so a closed tab keeps every acknowledged
// write (storage_sync_web.cpp); on the desktop the file system already holds it and this
// does nothing (storage_sync.cpp).
class StorageSync {
 public:
  static void Committed();
};

}  // namespace ck
