#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace ck {

// PNG files through libpng (its simplified interface: the reference implementation, a
// few lines for us, and already a dependency of SDL_ttf's freetype).
class PngFile {
 public:
  // `rgba` holds width × height pixels of four bytes, top row first. False, with a
  // warning naming the file, when it cannot be written.
  static bool Write(const std::filesystem::path& file, int width, int height, const std::vector<std::uint8_t>& rgba);
};

}  // namespace ck
