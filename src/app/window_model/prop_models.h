#pragma once

#include <glm/glm.hpp>

namespace ck {

class WorldDrawList;

// The small things of the battle built from the unit shapes, each placed by its object's
// matrix (`toWorld`, scale included) with the sizes its style gives.
class PropModels {
 public:
  // A log along z, `size.x` by `size.y` across and `size.z` long: ridged bark and pale cut
  // ends with their rings.
  static void Log(const glm::mat4& toWorld, glm::vec3 size, glm::vec4 bark, WorldDrawList& list);
  // A mine lying on the ground, `across` wide: a squat iron case, its prongs, and a red
  // light that blinks with `time`.
  static void Mine(const glm::mat4& toWorld, float across, glm::vec4 color, float time, WorldDrawList& list);
  // A machine gun's housing on its pivot, `size` its box: the case, a shield plate in front,
  // the ammunition box at its side and the grips behind.
  static void GunMount(const glm::mat4& toWorld, glm::vec3 size, glm::vec4 color, WorldDrawList& list);
  // Six barrels round the object's z reaching `size.z` ahead, `size.x` across, on their drum
  // (they turn with the object).
  static void GunBarrels(const glm::mat4& toWorld, glm::vec3 size, glm::vec4 color, WorldDrawList& list);
  // A glowing ball of `radius`: a bright core in a wide soft halo, pulsing with `time`.
  static void Glow(glm::vec3 centre, float radius, glm::vec4 color, float time, WorldDrawList& list);
};

}  // namespace ck
