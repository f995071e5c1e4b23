#include "app/inspect/png_file.h"

#include "platform/base/log.h"

namespace ck {

// The page has no files to hand back; the browser's own screenshots (and the widget tree
// through the page's test hook) take this place.
bool PngFile::Write(const std::filesystem::path& file, int, int, const std::vector<std::uint8_t>&) {
  Log::Warning("screenshot: " + file.string() + " not written: the browser build takes no screenshots");
  return false;
}

}  // namespace ck
