#include "platform/base/storage_sync.h"

namespace ck {

void StorageSync::Committed() {}

}  // namespace ck
