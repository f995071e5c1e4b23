/*
 * Turns text into GL textures once and hands the same texture out again while it stays in use. Get
 * looks a run up by its key and calls Render on a miss; Width and LineHeight measure with the same
 * fonts and make no texture. The fonts are shared and carry a current size, so UseSize has to come
 * before any measuring or rendering. EndFrame advances the clock that Get stamps entries with, and
 * now and then deletes the stale ones.
 */
#include "app/window/text_cache.h"

#include "app/window/gl_api.h"

#include <algorithm>

#include "app/window/gpu_memory.h"
#include "platform/base/log.h"

namespace ck {

namespace {
// Larger requests are rendered or measured at this size, which bounds the memory one run can take.
constexpr int kMaxPixelSize = 512;
constexpr long long kKeepFrames = 180;  // three seconds at 60 frames a second
// With both numbers, an unused texture goes 181 to 240 frames after its last use, depending on
// where the sweep falls.
constexpr long long kSweepEvery = 60;
}  // namespace

TextCache::TextCache(const std::string& fontPath, const std::string& displayFontPath) {
  if (TTF_Init() != 0) {
    Log::Warning(std::string("text: SDL_ttf does not start (") + TTF_GetError() + "); labels are not drawn");
    return;
  }
  // Remembered so that the destructor calls TTF_Quit only after a successful start.
  ttfStarted_ = true;
  constexpr int kOpeningSize = 32;
  const std::string paths[2] = {fontPath, displayFontPath};
  const char* packages[2] = {"fonts-dejavu-core", "fonts-league-spartan"};
  for (int i = 0; i < 2; ++i) {
    fonts_[i] = TTF_OpenFont(paths[i].c_str(), kOpeningSize);
    if (!fonts_[i]) {
      Log::Warning("text: no font at " + paths[i] + " (" + TTF_GetError() + "); " +
                   (i == 0 ? "labels are not drawn" : "titles and numbers take the body font") + ". Install Debian's " +
                   packages[i] + ", which ./play does.");
      // Without the body font nothing can be drawn, so the display font is not opened either.
      if (i == 0) return;
      continue;
    }
    fontSizes_[i] = kOpeningSize;
    TTF_SetFontHinting(fonts_[i], TTF_HINTING_LIGHT);
  }
}

// Fonts are closed before TTF_Quit, which SDL_ttf requires, and deleting the textures needs a
// current GL context.
TextCache::~TextCache() {
  for (auto& [key, entry] : entries_) {
    if (entry.texture.texture) glDeleteTextures(1, &entry.texture.texture);
  }
  for (TTF_Font* font : fonts_) {
    if (font) TTF_CloseFont(font);
  }
  if (ttfStarted_) TTF_Quit();
}

// True when all bytes are ASCII, and for empty text. The cast matters where char is signed: byte
// 0xC3 would otherwise read as -61 and pass.
bool TextCache::DisplayCanShow(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The pointer stays valid while other runs are added, since unordered_map does not move its
// elements, but EndFrame may erase what it points to.
const TextTexture* TextCache::Get(std::string_view text, float pixelSize, Color color, bool display) {
  if (!fonts_[0]) return nullptr;
  // The key holds the font really used, so a display request that falls back shares the body
  // font's entry.
  TextKey key = TextKey::For(text, pixelSize, color, display && fonts_[1] && DisplayCanShow(text));
  if (key.pixelSize < 1) return nullptr;
  key.pixelSize = std::min(key.pixelSize, kMaxPixelSize);
  auto found = entries_.find(key);
  if (found == entries_.end()) {
    // A run that yields no picture is stored too, with texture 0, so it is not tried again every
    // frame.
    const TextTexture texture = Render(key);
    found = entries_.emplace(std::move(key), Entry{texture, frame_}).first;
  }
  found->second.lastUsed = frame_;
  return &found->second.texture;
}

int TextCache::LineHeight(float pixelSize, bool display) {
  const int size = std::min(TextKey::PixelSize(pixelSize), kMaxPixelSize);
  if (!fonts_[0] || size < 1 || !UseSize(size, display)) return 0;
  return TTF_FontLineSkip(FontFor(display));
}

// Clamps the size and picks the font as Get does, so that layout measures what will be drawn.
float TextCache::Width(std::string_view text, float pixelSize, bool display) {
  const int size = std::min(TextKey::PixelSize(pixelSize), kMaxPixelSize);
  display = display && DisplayCanShow(text);
  if (!fonts_[0] || size < 1 || !UseSize(size, display)) return 0.0f;
  int width = 0;
  int height = 0;
  TTF_SizeUTF8(FontFor(display), std::string(text).c_str(), &width, &height);
  return static_cast<float>(width);
}

void TextCache::EndFrame() {
  ++frame_;
  if (frame_ % kSweepEvery != 0) return;
  for (auto entry = entries_.begin(); entry != entries_.end();) {
    if (frame_ - entry->second.lastUsed <= kKeepFrames) {
      ++entry;
      continue;
    }
    // A reference into the entry, so the erase has to come after its last use.
    const TextTexture& gone = entry->second.texture;
    if (gone.texture) {
      glDeleteTextures(1, &gone.texture);
      // Takes off the width x height x 4 bytes that Render added; the cast comes first so that the
      // negation is signed.
      GpuMemory::Add(GpuMemory::Kind::Texture, -static_cast<std::ptrdiff_t>(gone.width) * gone.height * 4);
    }
    entry = entries_.erase(entry);
  }
}

// On failure the remembered size is left alone, so the next call tries again.
bool TextCache::UseSize(int pixelSize, bool display) {
  const int which = display && fonts_[1] ? 1 : 0;
  if (pixelSize == fontSizes_[which]) return true;
  if (TTF_SetFontSize(fonts_[which], pixelSize) != 0) return false;
  fontSizes_[which] = pixelSize;
  return true;
}

TextTexture TextCache::Render(const TextKey& key) {
  TextTexture result;
  if (!UseSize(key.pixelSize, key.display)) return result;
  TTF_Font* font = FontFor(key.display);
  // Measured before rendering, so that a run with no picture still has a width and a line's
  // height.
  TTF_SizeUTF8(font, key.text.c_str(), &result.width, &result.height);
  result.height = std::max(result.height, TTF_FontHeight(font));
  // Unpacks 0xRRGGBB: 0x336699 gives 0x33, 0x66 and 0x99. Alpha is fixed at 255 and fading is left
  // to drawing, so one texture serves every opacity.
  const SDL_Color color{static_cast<Uint8>(key.rgb >> 16), static_cast<Uint8>(key.rgb >> 8),
                        static_cast<Uint8>(key.rgb), 255};
  SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, key.text.c_str(), color);
  if (!rendered) return result;  // only spaces, or an empty run: nothing to see, its width still counts
  // Bytes in R, G, B, A order, which is what GL_RGBA with unsigned bytes reads.
  SDL_Surface* pixels = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ABGR8888, 0);
  SDL_FreeSurface(rendered);
  if (!pixels) return result;
  result.width = pixels->w;
  result.height = pixels->h;
  glGenTextures(1, &result.texture);
  glBindTexture(GL_TEXTURE_2D, result.texture);
  // The default filter expects mipmaps, and without them the texture would count as incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  // Surface rows may be padded; the pitch is in bytes, and GL wants the row length in pixels of 4
  // bytes.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, pixels->pitch / 4);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pixels->w, pixels->h, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels->pixels);
  // This setting is global to the context and would skew later uploads.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  GpuMemory::Add(GpuMemory::Kind::Texture, static_cast<std::ptrdiff_t>(pixels->w) * pixels->h * 4);
  SDL_FreeSurface(pixels);
  return result;
}

}  // namespace ck
