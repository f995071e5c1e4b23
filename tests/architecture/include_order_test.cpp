// Reads every #include line under src/ and checks it against the layer order: engine
// layers include only the layers below them, each game folder only the folders before it
// and the engine's public layers, and SDL, OpenGL and Bullet stay inside src/app (outside
// its window_model) and the physics internals.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Each layer and the layers it may include directly; what those include is allowed too.
// The CMake libraries of src/platform and of the game folders link in the same order.
const std::map<std::string, std::vector<std::string>>& LayerOrder() {
  static const std::map<std::string, std::vector<std::string>> order{
      {"platform/base", {}},
      {"platform/core", {"platform/base"}},
      {"platform/services", {"platform/core"}},  // an ad holds the scene's clock
      {"platform/services/testing", {"platform/services"}},
      {"platform/physics", {"platform/core"}},
      {"platform/physics/internal", {"platform/physics"}},
      {"platform/animation", {"platform/core"}},
      {"platform/tween", {"platform/core"}},
      {"platform/audio", {"platform/core"}},
      {"platform/view", {"platform/core"}},
      {"platform/ui", {"platform/audio"}},  // buttons click
      // The game folders, lowest first: what happens in the battle reaches the later ones
      // as battle events, and they write their values into what the earlier ones read.
      {"save", {"platform/services"}},  // the stored keys and their ranges
      {"battlefield",
       {"save", "platform/services", "platform/physics", "platform/animation", "platform/tween", "platform/audio",
        "platform/view", "platform/ui"}},
      {"crossbow", {"battlefield"}},
      {"attacks", {"crossbow"}},
      {"flow", {"attacks"}},
      {"services", {"flow"}},
      {"shop", {"services"}},
      {"cards", {"shop"}},
      {"assembly", {"cards"}},
      {"autoplay", {"assembly"}},
      {"app/window_model", {"assembly"}},  // what the window draws, with no SDL or GL
      {"app", {"autoplay", "app/window_model"}},
  };
  return order;
}

const std::set<std::string> kGameFolders{"save", "battlefield", "crossbow", "attacks",
                                         "flow", "services",    "shop",     "cards"};

// The layer a path below src/ belongs to ("platform/core/scene.h" → "platform/core").
std::string LayerOf(const std::string& path) {
  const std::string first = path.substr(0, path.find('/'));
  if (first == "platform") {
    std::string best;
    for (const auto& [layer, deps] : LayerOrder()) {
      if (path.rfind(layer + "/", 0) == 0 && layer.size() > best.size()) best = layer;
    }
    return best;
  }
  if (kGameFolders.count(first)) return first;
  if (path.rfind("app/window_model/", 0) == 0) return "app/window_model";
  if (first == "assembly" || first == "autoplay" || first == "app") return first;
  return "";
}

// Walks down the table depth first, so permission is transitive: game reaches platform/base
// through platform/physics, platform/core and platform/services. Nothing leads upward, and a layer
// without an entry may include only itself.
bool MayInclude(const std::string& from, const std::string& to) {
  if (from == to) return true;
  auto found = LayerOrder().find(from);
  if (found == LayerOrder().end()) return false;
  return std::any_of(found->second.begin(), found->second.end(),
                     [&](const std::string& below) { return MayInclude(below, to); });
}

// Matches on the start of the header name, so it takes the path as written between the brackets,
// without the bracket itself.
bool IsForeignEngineHeader(const std::string& header) {
  static const std::regex foreign(
      R"(^(SDL2?/|SDL[_.]|GL/|GLES\d?/|EGL/|epoxy/|bt[A-Z]|Bullet|LinearMath/|emscripten))");
  return std::regex_search(header, foreign);
}

bool MayUseForeignEngine(const std::string& layer) { return layer == "app" || layer == "platform/physics/internal"; }

// One line per include against the rules: "file:line: what".
std::vector<std::string> Violations(const fs::path& srcRoot) {
  std::vector<std::string> found;
  static const std::regex include(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(srcRoot)) {
    const std::string ext = entry.path().extension().string();
    if (entry.is_regular_file() && (ext == ".h" || ext == ".cpp")) files.push_back(entry.path());
  }
  // Directory iteration has no fixed order; sorting keeps the report stable, and the planted-fault
  // test compares the whole list in sequence.
  std::sort(files.begin(), files.end());
  for (const fs::path& file : files) {
    const std::string relative = fs::relative(file, srcRoot).generic_string();
    const std::string layer = LayerOf(relative);
    std::ifstream in(file);
    std::string line;
    // The count moves on in the loop header, so lines left early by continue are still numbered.
    for (int number = 1; std::getline(in, line); ++number) {
      std::smatch match;
      if (!std::regex_search(line, match, include)) continue;
      const std::string header = match[2];
      const std::string where = relative + ":" + std::to_string(number) + ": ";
      // Angle brackets are checked only against the foreign engines, since standard and library
      // headers have no layer. Quoted includes go on to the layer check.
      if (match[1] == "<") {
        if (IsForeignEngineHeader(header) && !MayUseForeignEngine(layer)) {
          found.push_back(where + "<" + header + "> belongs in src/app or physics/internal only");
        }
        continue;
      }
      // A bare name is a sibling or, in physics, a header of the private internal path.
      if (header.find('/') == std::string::npos) continue;
      // Quoted paths are read as starting at src/, the same form LayerOf gets for the including
      // file. A header that maps to no layer is skipped.
      const std::string target = LayerOf(header);
      if (target.empty()) continue;
      // A file outside the layers is reported at each include that names a layered header, instead
      // of being passed to MayInclude with an empty name.
      if (layer.empty()) {
        found.push_back(where + relative + " lies in no layer");
      } else if (!MayInclude(layer, target)) {
        found.push_back(where + layer + " may not include " + header + " (" + target + ")");
      }
    }
  }
  return found;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

TEST(IncludeOrder, EverySourceIncludeFollowsTheLayers) {
  const std::vector<std::string> violations = Violations(fs::path(CK_SOURCE_DIR) / "src");
  EXPECT_TRUE(violations.empty()) << Joined(violations);
}

TEST(IncludeOrder, PlantedFaultsAreNamedWithFileAndLine) {
  const std::vector<std::string> violations = Violations(fs::path(CK_TEST_DATA_DIR) / "include_order" / "src");
  EXPECT_EQ(violations,
            (std::vector<std::string>{
                "app/window_model/uses_gl.cpp:1: <epoxy/gl.h> belongs in src/app or physics/internal only",
                "app/window_model/uses_gl.cpp:2: app/window_model may not include app/window/gl_draw.h (app)",
                "autoplay/uses_app.cpp:2: autoplay may not include app/command_line.h (app)",
                "battlefield/upward.cpp:2: battlefield may not include flow/money_manager.h (flow)",
                "flow/uses_bullet.cpp:1: <btBulletDynamicsCommon.h> belongs in src/app or physics/internal only",
                "flow/uses_double.cpp:2: flow may not include platform/services/testing/memory_preference_store.h "
                "(platform/services/testing)",
                "flow/uses_double.cpp:3: flow may not include platform/physics/internal/physics_pose.h "
                "(platform/physics/internal)",
                "platform/base/upward.h:4: platform/base may not include platform/core/scene.h (platform/core)",
                "platform/core/names_a_service.h:3: platform/core may not include platform/services/ad_mediation.h "
                "(platform/services)",
                "platform/ui/uses_sdl.cpp:1: <SDL2/SDL.h> belongs in src/app or physics/internal only",
                "save/upward.h:3: save may not include battlefield/sticman.h (battlefield)",
                "stray/stray.cpp:1: stray/stray.cpp lies in no layer",
            }))
      << Joined(violations);
}

}  // namespace
