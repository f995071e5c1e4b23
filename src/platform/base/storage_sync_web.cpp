#include "platform/base/storage_sync.h"

// web/storage_sync.js: copies the data folder to IndexedDB, one copy at a time (a write
// during a copy is picked up by one more copy right after it).
extern "C" void ck_storage_committed();

namespace ck {

void StorageSync::Committed() { ck_storage_committed(); }

}  // namespace ck
