#pragma once

#include <glm/glm.hpp>

namespace ck {

class WorldDrawList;

// A crossbow built from the unit shapes, aiming along its own +z: a wooden stock with its
// butt, rail, nut and trigger, a steel bow whose limbs bend as the string is drawn, the
// string, the stirrup at the front and the bolt on the rail. One shot runs through the
// shooting animation: the string snaps forward and the bolt leaves, the bow kicks back,
// the string is drawn back to the nut and a new bolt is laid on the rail.
class CrossbowModel {
 public:
  // Where the shot stands: `sinceShot` is the share of the shooting cycle since the bolt
  // left (0 to 1), or 1 for a crossbow that rests drawn and loaded.
  struct Pose {
    float draw = 1.0f;    // 0 the string released, 1 drawn to the nut
    float loaded = 1.0f;  // 0 no bolt, 1 the bolt on the rail (between: being laid on)
    float recoil = 0.0f;  // 0 at rest, 1 the kick's height
  };
  static Pose AfterShot(float sinceShot);

  // `length`: from the butt to the bow, in world units.
  CrossbowModel(const glm::mat4& toWorld, float length) : toWorld_(toWorld), length_(length) {}

  void Paint(const Pose& pose, WorldDrawList& list) const;

 private:
  glm::vec3 At(const glm::mat4& placed, glm::vec3 local) const;

  glm::mat4 toWorld_;
  float length_;
};

}  // namespace ck
