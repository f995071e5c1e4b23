// The settings file on any bytes.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/base/log.h"
#include "platform/base/settings.h"

// Writes the input to a scratch file, loads it with Settings::Load and runs the two value checks
// on whichever keys are present. Their results are dropped, so only a crash or an escaping
// exception makes an input fail.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // One file per process, removed when the process ends.
  struct ScratchFile {
    std::filesystem::path path;
    ScratchFile() {
      ck::Log::SetStderr(false);
      const std::filesystem::path base =
          std::filesystem::exists("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
      // The process id keeps fuzzers running in parallel off each other's file.
      path = base / ("ck-fuzz-settings-" + std::to_string(::getpid()) + ".ini");
    }
    ~ScratchFile() {
      std::error_code ignored;
      std::filesystem::remove(path, ignored);
    }
  };
  static const ScratchFile scratch;
  const std::filesystem::path& file = scratch.path;
  // The temporary stream closes at the end of this statement, so the bytes are flushed before Load
  // reads them; trunc drops the previous input's tail.
  std::ofstream(file, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  const ck::Settings settings = ck::Settings::Load(file);
  if (const auto key = settings.Get("ad_app_key")) (void)ck::Settings::IsAdAppKey(*key);
  if (const auto token = settings.Get("attribution_token")) (void)ck::Settings::IsAttributionToken(*token);
  return 0;
}
