#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/object_registry.h"
#include "platform/core/scene_system.h"

namespace ck {

class GameObject;
class Scene;

// Where each drawn object stood after the last two physics steps, so that drawing can
// show it between them by the step fraction: bodies move in steps of 0.02 s, and a
// display at 144 or 50 Hz would otherwise see them stand still and jump.
//
// An object is followed from the first time drawing asks for it. Each step records its
// world pose; at the end of each frame an object that something other than a step moved
// (a frame's Update, a tween, a teleport) starts afresh from where it now is, so it is
// shown exactly there and never smeared from its old place. An object that was hidden
// and shown again (a pooled one reused) or that is new starts afresh too. Only the
// window creates this system: headless runs pay nothing for it.
class PoseHistory final : public SceneSystem {
 public:
  struct Pose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool operator==(const Pose&) const = default;
  };

  explicit PoseHistory(Scene& scene);

  // The pose to draw the object at now. Follows the object from this call on.
  Pose Shown(const GameObject& object);
  // Carries the object's current world pose (and everything drawn with it, its children
  // included) onto Shown; the identity when they agree.
  glm::mat4 Offset(const GameObject& object);

  // Objects followed now (dead ones are let go at the next step or frame end).
  std::size_t Followed() const { return followed_.size(); }

  void AfterFixedStep() override;
  void EndOfFrame() override;

  static Pose Current(const GameObject& object);

 private:
  struct Record {
    ObjectHandle object;
    std::uint32_t activations = 0;
    Pose previous;
    Pose latest;
  };

  Record& Follow(const GameObject& object);
  // Drops records of removed objects; calls `visit` with each live, shown one.
  template <class Visit>
  void ForEachShown(Visit visit);

  Scene& scene_;
  std::vector<Record> records_;          // by the object's handle slot
  std::vector<std::uint32_t> followed_;  // slots with a record
};

}  // namespace ck
