#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <vector>

#include "platform/base/easing.h"
#include "platform/base/inline_function.h"
#include "platform/core/ref.h"
#include "platform/core/scene_system.h"

namespace ck {

class Scene;
class Transform;

// Advances the scene's tweens once a frame, after the timed routines. A tween moves from
// the frame after the one that started it, so it lands on its target `duration` after its
// start, in game time (standing still while the time scale is 0) or in unscaled time.
// On landing it sets the exact target, then runs its completion callback. A tween whose
// node was removed ends quietly, without its callback.
class TweenRunner : public SceneSystem {
 public:
  enum class Channel { Position, LocalPosition, Scale, Rotation };

  struct Entry {
    Ref<Transform> target{};
    Channel channel = Channel::Position;
    glm::bvec3 axes{true};  // coordinates that move; the others follow whatever sets them
    glm::vec3 from{0.0f};
    glm::vec3 to{0.0f};  // for Rotation: Euler degrees added to the start orientation
    glm::quat startRotation{1.0f, 0.0f, 0.0f, 0.0f};
    Seconds duration;
    Seconds elapsed;
    Easing easing = Easing::OutQuad;
    bool unscaled = false;
    std::uint64_t startFrame = 0;
    InlineFunction<void()> onComplete{};
    bool done = false;
  };

  explicit TweenRunner(Scene& scene) : scene_(&scene) {}

  // Starts a tween from the node's present value. Entries live in kept memory, so a stream
  // of tweens allocates nothing once the most alive at once have been made.
  std::weak_ptr<Entry> Start(Transform& target, Channel channel, glm::bvec3 axes, glm::vec3 to, Seconds duration);

  // Whether new tweens run in unscaled time unless told otherwise. Once a panel pops in
  // during a pause this stays set for the scene, as menus expect.
  bool DefaultUnscaled() const { return defaultUnscaled_; }
  void DefaultUnscaled(bool unscaled) { defaultUnscaled_ = unscaled; }

  // Ends the node's tweens where they are, without their callbacks.
  void Kill(const Transform& target);
  std::size_t Count() const;

  void AfterRoutines(const Clock& clock) override;

  // Moves the node to the tween's value at `progress` (eased) of the way.
  static void Apply(const Entry& entry, Transform& target, float progress);
  // Sets the target and runs the callback; safe to call from within a callback.
  static void Complete(Entry& entry);

 private:
  Scene* scene_;
  std::vector<std::shared_ptr<Entry>> entries_;
  bool defaultUnscaled_ = false;
};

}  // namespace ck
