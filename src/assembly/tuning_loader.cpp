/*
 * Gathers the tuning files of one folder into a single Tuning, one reader per file. Nothing is
 * caught on the way, so the first file that fails ends the load.
 */
#include "assembly/tuning_loader.h"

namespace ck {

// One line per file: a subsystem adds its file here and its reader beside its records.
Tuning TuningLoader::Load(const std::filesystem::path& folder) {
  Tuning tuning;
  tuning.enemies = ReadEnemies(TuningFile::Open(folder, "enemies.json"));
  // The enemies have to be read before this line, because the wave reader is given their list.
  tuning.waves = ReadWaves(TuningFile::Open(folder, "waves.json"), tuning.enemies);
  tuning.battlefield = ReadBattlefield(TuningFile::Open(folder, "battlefield.json"));
  tuning.quickItems = ReadQuickItems(TuningFile::Open(folder, "quick_items.json"));
  tuning.shop = ReadShop(TuningFile::Open(folder, "shop.json"));
  tuning.animations = ReadAnimations(TuningFile::Open(folder, "animations.json"));
  tuning.services = ReadServices(TuningFile::Open(folder, "services.json"));
  tuning.layout = ReadLayout(TuningFile::Open(folder, "layout.json"));
  tuning.crossbow = ReadCrossbow(TuningFile::Open(folder, "crossbow.json"));
  tuning.cards = ReadCards(TuningFile::Open(folder, "cards.json"));
  return tuning;
}

// CK_ASSET_DIR is fixed when the program is compiled. Without it the path is relative, so it
// depends on the working directory.
std::filesystem::path TuningLoader::DefaultFolder() {
#ifdef CK_ASSET_DIR
  return std::filesystem::path(CK_ASSET_DIR) / "tuning";
#else
  return "assets/tuning";
#endif
}

}  // namespace ck
