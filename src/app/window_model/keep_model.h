#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace ck {

class WorldDrawList;

// The keep's wall built of stone blocks in courses, each course's joints set off from the
// one below, with battlements along the front (toward the roads), a low parapet behind,
// a round tower at each end and a wooden gate. Stones differ a little in shade, fixed per
// place, so the wall does not shimmer.
class KeepModel {
 public:
  // The wall's box: its centre, size (x thick, y tall, z long) and turn.
  KeepModel(glm::vec3 centre, glm::vec3 size, glm::quat turn, glm::vec4 stone)
      : centre_(centre), size_(size), turn_(turn), stone_(stone) {}

  void Paint(WorldDrawList& list) const;
  // A square tower of stone courses with merlons round its top, standing on the ground
  // under a turret: `top` is its top's centre, `size` its box.
  static void PaintTower(glm::vec3 top, glm::vec3 size, glm::quat turn, glm::vec4 stone, WorldDrawList& list);

 private:
  void PaintCourses(WorldDrawList& list) const;
  void PaintBattlements(WorldDrawList& list) const;
  void PaintEndTower(float z, WorldDrawList& list) const;
  glm::vec3 At(glm::vec3 offset) const { return centre_ + turn_ * offset; }

  glm::vec3 centre_;
  glm::vec3 size_;
  glm::quat turn_;
  glm::vec4 stone_;
};

}  // namespace ck
