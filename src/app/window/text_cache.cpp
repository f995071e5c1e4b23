/*
 * Turns text into GL textures through SDL_ttf and keeps them, keyed by text, pixel size and
 * colour, so a label that stays the same is rendered once. Get stamps an entry with the current
 * frame, and EndFrame advances that count and now and then deletes entries long unused. Drawing
 * and measuring share one font object whose size is switched on demand through UseSize.
 */
#include "app/window/text_cache.h"

#include "app/window/gl_api.h"

#include <algorithm>

#include "platform/base/log.h"

namespace ck {

namespace {
constexpr int kMaxPixelSize = 512;
constexpr long long kKeepFrames = 180;  // three seconds at 60 frames a second
constexpr long long kSweepEvery = 60;
}  // namespace

// Without a font Get returns null and the measurements return 0, so a failure here costs the
// labels but does not stop the program.
TextCache::TextCache(const std::string& fontPath) {
  if (TTF_Init() != 0) {
    Log::Warning(std::string("text: SDL_ttf does not start (") + TTF_GetError() + "); labels are not drawn");
    return;
  }
  ttfStarted_ = true;
  constexpr int kOpeningSize = 32;
  font_ = TTF_OpenFont(fontPath.c_str(), kOpeningSize);
  if (!font_) {
    Log::Warning("text: no font at " + fontPath + " (" + TTF_GetError() +
                 "); labels are not drawn. Install Debian's fonts-dejavu-core, which ./play does.");
    return;
  }
  fontSize_ = kOpeningSize;
  TTF_SetFontHinting(font_, TTF_HINTING_LIGHT);
}

TextCache::~TextCache() {
  for (auto& [key, entry] : entries_) {
    if (entry.texture.texture) glDeleteTextures(1, &entry.texture.texture);
  }
  // Fonts have to be closed before TTF_Quit shuts the library down.
  if (font_) TTF_CloseFont(font_);
  if (ttfStarted_) TTF_Quit();
}

// The pointer leads into the cache, and a later EndFrame may erase its entry: fetch it anew each
// frame.
const TextTexture* TextCache::Get(std::string_view text, float pixelSize, Color color) {
  if (!font_) return nullptr;
  TextKey key = TextKey::For(text, pixelSize, color);
  if (key.pixelSize < 1) return nullptr;
  // Clamped before the lookup, so sizes 600 and 900 share the one entry at 512.
  key.pixelSize = std::min(key.pixelSize, kMaxPixelSize);
  auto found = entries_.find(key);
  if (found == entries_.end()) {
    // A failed render is cached too, with texture 0, so it is not tried again every frame.
    const TextTexture texture = Render(key);
    found = entries_.emplace(std::move(key), Entry{texture, frame_}).first;
  }
  found->second.lastUsed = frame_;
  return &found->second.texture;
}

int TextCache::LineHeight(float pixelSize) {
  const int size = std::min(TextKey::PixelSize(pixelSize), kMaxPixelSize);
  if (!font_ || size < 1 || !UseSize(size)) return 0;
  return TTF_FontLineSkip(font_);
}

float TextCache::Width(std::string_view text, float pixelSize) {
  const int size = std::min(TextKey::PixelSize(pixelSize), kMaxPixelSize);
  if (!font_ || size < 1 || !UseSize(size)) return 0.0f;
  int width = 0;
  int height = 0;
  // A string_view need not end in a null, which SDL_ttf expects, hence the copy.
  TTF_SizeUTF8(font_, std::string(text).c_str(), &width, &height);
  return static_cast<float>(width);
}

void TextCache::EndFrame() {
  ++frame_;
  if (frame_ % kSweepEvery != 0) return;
  for (auto entry = entries_.begin(); entry != entries_.end();) {
    // Text last used in frame 100 survives the sweep at 240 (age 140) and goes at 300 (age 200).
    if (frame_ - entry->second.lastUsed <= kKeepFrames) {
      ++entry;
      continue;
    }
    if (entry->second.texture.texture) glDeleteTextures(1, &entry->second.texture.texture);
    entry = entries_.erase(entry);
  }
}

// fontSize_ changes only on success, so it keeps matching the font's real size.
bool TextCache::UseSize(int pixelSize) {
  if (pixelSize == fontSize_) return true;
  if (TTF_SetFontSize(font_, pixelSize) != 0) return false;
  fontSize_ = pixelSize;
  return true;
}

TextTexture TextCache::Render(const TextKey& key) {
  TextTexture result;
  if (!UseSize(key.pixelSize)) return result;
  // Measured first, so that text yielding no surface still reports a size.
  TTF_SizeUTF8(font_, key.text.c_str(), &result.width, &result.height);
  result.height = std::max(result.height, TTF_FontHeight(font_));
  // The casts keep the low eight bits: 0xFF8040 becomes 255, 128, 64.
  const SDL_Color color{static_cast<Uint8>(key.rgb >> 16), static_cast<Uint8>(key.rgb >> 8),
                        static_cast<Uint8>(key.rgb), 255};
  SDL_Surface* rendered = TTF_RenderUTF8_Blended(font_, key.text.c_str(), color);
  if (!rendered) return result;  // only spaces, or an empty run: nothing to see, its width still counts
  // Bytes in R, G, B, A order, which is what GL_RGBA with unsigned bytes reads.
  SDL_Surface* pixels = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ABGR8888, 0);
  SDL_FreeSurface(rendered);
  if (!pixels) return result;
  result.width = pixels->w;
  result.height = pixels->h;
  glGenTextures(1, &result.texture);
  glBindTexture(GL_TEXTURE_2D, result.texture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  // Rows may be padded; the pitch is in bytes and GL counts pixels of four bytes. Left set, this
  // would skew later uploads, so it is reset below.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, pixels->pitch / 4);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pixels->w, pixels->h, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels->pixels);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  SDL_FreeSurface(pixels);
  return result;
}

}  // namespace ck
