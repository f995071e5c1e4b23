/*
 * Checks the pixel buffer against the stated size, then hands it to libpng's simplified writer;
 * either failure logs a warning and returns false.
 */
#include "app/inspect/png_file.h"

#include <png.h>

#include <cstring>
#include <string>

#include "platform/base/log.h"

namespace ck {

bool PngFile::Write(const std::filesystem::path& file, int width, int height, const std::vector<std::uint8_t>& rgba) {
  // libpng gets no buffer length, so a short one would be read past its end: 2 × 3 pixels need
  // exactly 24 bytes.
  if (width <= 0 || height <= 0 || rgba.size() != static_cast<std::size_t>(width) * height * 4) {
    Log::Warning("screenshot not written to " + file.string() + ": the picture is empty or of the wrong size");
    return false;
  }
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_RGBA;
  if (png_image_write_to_file(&image, file.c_str(), 0, rgba.data(), 0, nullptr)) return true;
  Log::Warning("screenshot not written to " + file.string() + ": " + image.message);
  png_image_free(&image);
  return false;
}

}  // namespace ck
