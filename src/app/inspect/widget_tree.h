#pragma once

#include <filesystem>

#include <nlohmann/json.hpp>

namespace ck {

class Scene;

// What the screen shows, as data: every shown widget in drawing order with its kind, its
// text and its place on the screen. Written beside each screenshot, so a test can tell
// which screen is up without reading pixels.
class WidgetTree {
 public:
  // {"time": unscaled seconds, "screen": [w, h], "widgets": [{"path": "Canvas/Menu/Play",
  //  "rect": [x, y, w, h] (pixels from the bottom-left), "label": plain text, "button":
  //  interactable, "image": sprite, "slider": value}, ...]}; a key appears only for the
  //  components the widget has.
  static nlohmann::json Describe(const Scene& scene);
  // False, with a warning naming the file, when it cannot be written. `extra`'s keys are
  // added to the description (the window adds the ad overlay's state).
  static bool Write(const Scene& scene, const std::filesystem::path& file, const nlohmann::json& extra = nullptr);
};

}  // namespace ck
