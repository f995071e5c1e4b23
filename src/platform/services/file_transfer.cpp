/*
 * The variant without file exchange: Available answers false, the other calls do nothing, and Pick
 * never calls its callback.
 */
#include "platform/services/file_transfer.h"

namespace ck {

bool FileTransfer::Available() { return false; }

void FileTransfer::Offer(const std::string&, const std::string&) {}

void FileTransfer::Pick(const std::function<void(const std::string&)>&) {}

void FileTransfer::Restart() {}

}  // namespace ck
