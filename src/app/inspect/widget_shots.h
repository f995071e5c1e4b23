#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/base/game_time.h"
#include "platform/core/ref.h"

namespace ck {

class GameObject;
class Scene;

// Screenshots asked for by screen rather than by time: each waits for its widget (a full
// path in the widget tree, "Canvas/Shop") to be shown, then for it to settle (a panel
// pops in), and is due once. Tests take a picture of every screen in one program start
// this way, however fast the machine plays.
class WidgetShots {
 public:
  static constexpr Seconds kSettle{0.5};

  // Each pair: the widget's path and the picture's file.
  explicit WidgetShots(const std::vector<std::pair<std::string, std::string>>& wanted);

  // The files due now, at `played` seconds of real play; each is handed out once.
  std::vector<std::string> Due(const Scene& scene, Seconds played);
  bool Done() const { return pending_.empty(); }

  // The object at a widget path, shown or not; null when there is none.
  static GameObject* Find(const Scene& scene, const std::string& path);

 private:
  struct Pending {
    std::string widget;
    std::string file;
    Ref<GameObject> object;
    bool seen = false;
    Seconds since{0.0};  // when it was last seen coming up
  };

  std::vector<Pending> pending_;
};

}  // namespace ck
