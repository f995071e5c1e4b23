// The wave sheet reader on any text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "battlefield/exel_converter.h"
#include "platform/base/log.h"
#include "platform/test_scene.h"

// Loads arbitrary bytes as the text asset of a fresh converter, calls ShowSize and then ReadCSV,
// and traps unless a equals the number of entries in Tabl afterwards.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ck::Log::SetStderr(false);
  ck::TestScene scene;
  ck::ExelConverter& converter = scene.CreateObject("Sheet").AddComponent<ck::ExelConverter>();
  converter.textAsset.assign(reinterpret_cast<const char*>(data), size);
  converter.ShowSize();
  converter.ReadCSV();
  if (static_cast<std::size_t>(converter.a) != converter.Tabl.size()) __builtin_trap();
  return 0;
}
