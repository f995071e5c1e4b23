#include "platform/services/file_transfer.h"

#include <emscripten.h>

#include <utility>

// The page's side is web/app_shell.js (Module.ckOfferFile, ckPickFile, ckRestart).
namespace ck {

namespace {
std::function<void(const std::string&)>& Picked() {
  static std::function<void(const std::string&)> picked;
  return picked;
}
}  // namespace

bool FileTransfer::Available() {
  return EM_ASM_INT({ return typeof Module.ckPickFile === 'function' ? 1 : 0; }) != 0;
}

void FileTransfer::Offer(const std::string& name, const std::string& text) {
  EM_ASM({ if (Module.ckOfferFile) Module.ckOfferFile(UTF8ToString($0), UTF8ToString($1)); }, name.c_str(),
         text.c_str());
}

void FileTransfer::Pick(std::function<void(const std::string&)> picked) {
  Picked() = std::move(picked);
  EM_ASM({ if (Module.ckPickFile) Module.ckPickFile(); });
}

void FileTransfer::Restart() {
  EM_ASM({ if (Module.ckRestart) Module.ckRestart(); });
}

}  // namespace ck

// The page hands over the picked file's bytes (at most a little over what an import takes).
extern "C" EMSCRIPTEN_KEEPALIVE void ck_file_picked(const char* bytes, int length) {
  const auto picked = ck::Picked();  // a copy: the call may pick again
  if (picked && bytes && length >= 0) picked(std::string(bytes, static_cast<std::size_t>(length)));
}
