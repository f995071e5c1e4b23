#include "platform/services/file_transfer.h"

// web/file_transfer.js, which reaches the page's side (web/app_shell.js).
extern "C" {
int ck_file_transfer_available();
void ck_offer_file(const char* name, const char* text);
void ck_pick_file();
void ck_restart();
}

namespace ck {

namespace {
std::function<void(const std::string&)>& Picked() {
  static std::function<void(const std::string&)> picked;
  return picked;
}
}  // namespace

bool FileTransfer::Available() { return ck_file_transfer_available() != 0; }

void FileTransfer::Offer(const std::string& name, const std::string& text) {
  ck_offer_file(name.c_str(), text.c_str());
}

void FileTransfer::Pick(const std::function<void(const std::string&)>& picked) {
  Picked() = picked;
  ck_pick_file();
}

void FileTransfer::Restart() { ck_restart(); }

}  // namespace ck

// The page hands over the picked file's bytes (at most a little over what an import takes);
// the page build exports it.
extern "C" void ck_file_picked(const char* bytes, int length) {
  const auto picked = ck::Picked();  // a copy: the call may pick again
  if (picked && bytes && length >= 0) picked(std::string(bytes, static_cast<std::size_t>(length)));
}
