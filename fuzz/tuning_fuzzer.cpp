// One tuning file kind (CK_FUZZ_TUNING_FILE) replaced by the input, beside valid copies of
// the other files. Refusing it with a TuningError is fine; any other way out is a find. A
// set that loads must also build the battle and play a few frames.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "assembly/battle_scene_builder.h"
#include "assembly/tuning_error.h"
#include "assembly/tuning_loader.h"
#include "platform/base/log.h"
#include "platform/test_scene.h"

namespace {

namespace fs = std::filesystem;

// A copy of the fixture per process, removed when the process ends.
struct FixtureCopy {
  fs::path folder;
  FixtureCopy() {
    const fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    folder = base / ("ck-fuzz-" + std::string(CK_FUZZ_TUNING_FILE) + "-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    for (const auto& entry : fs::directory_iterator(CK_TEST_DATA_DIR "/tuning_small"))
      fs::copy_file(entry.path(), folder / entry.path().filename(), fs::copy_options::overwrite_existing);
    ck::Log::SetStderr(false);
  }
  ~FixtureCopy() {
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  }
};

const fs::path& Folder() {
  static const FixtureCopy copy;
  return copy.folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fs::path& folder = Folder();
  std::ofstream(folder / CK_FUZZ_TUNING_FILE, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  ck::Tuning tuning;
  try {
    tuning = ck::TuningLoader::Load(folder);
  } catch (const ck::TuningError&) {
    return 0;
  }
  ck::TestScene scene;
  scene.Rng().Seed(1);
  try {
    ck::BattleSceneBuilder(scene, tuning).Build();
  } catch (const ck::TuningError&) {  // a layout entry the scene needs is missing
    return 0;
  }
  for (int frame = 0; frame < 30; ++frame) scene.Step(ck::Seconds{1.0 / 60.0});
  return 0;
}
