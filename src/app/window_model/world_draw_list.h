#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "app/window_model/world_instance.h"

namespace ck {

// What the world renderer draws in one frame, one list per unit shape so that each
// shape is one instanced draw call. Filled by the world painter; knows nothing of OpenGL.
class WorldDrawList {
 public:
  // How much each list holds at one moment, so what is added after it can be moved.
  struct Mark {
    std::size_t boxes = 0;
    std::size_t spheres = 0;
    std::size_t cylinders = 0;
  };

  void Clear();
  Mark Marked() const { return {boxes_.size(), spheres_.size(), cylinders_.size()}; }
  // Carries everything added since the mark by `offset` (a world-space move after its
  // own placement): an object drawn between two physics steps.
  void Move(Mark since, const glm::mat4& offset);

  // A unit cube / ball / cylinder placed by a model matrix.
  void Box(const glm::mat4& model, glm::vec4 color);
  void Sphere(const glm::mat4& model, glm::vec4 color);
  void Cylinder(const glm::mat4& model, glm::vec4 color);

  void AddBox(glm::vec3 center, glm::vec3 size, glm::quat rotation, glm::vec4 color);
  void AddBox(glm::vec3 center, glm::vec3 size, glm::vec4 color);
  void AddSphere(glm::vec3 center, float radius, glm::vec4 color);
  // A rod with rounded ends from one point to another: a capsule, or a stick figure's limb.
  void AddSegment(glm::vec3 from, glm::vec3 to, float radius, glm::vec4 color);
  // A flat dark disc on the ground, so figures read as standing on it.
  void AddShadow(glm::vec3 feet, float radius);

  const std::vector<WorldInstance>& Boxes() const { return boxes_; }
  const std::vector<WorldInstance>& Spheres() const { return spheres_; }
  const std::vector<WorldInstance>& Cylinders() const { return cylinders_; }

  // Moves the balls and rods that show small through a camera (DetailSplit) into lists of
  // their own, drawn with coarse meshes. `pixelsPerUnit`: DetailSplit::PixelsPerUnit.
  void SplitByDetail(glm::vec3 eye, float pixelsPerUnit);
  const std::vector<WorldInstance>& CoarseSpheres() const { return coarseSpheres_; }
  const std::vector<WorldInstance>& CoarseCylinders() const { return coarseCylinders_; }

 private:
  std::vector<WorldInstance> boxes_;
  std::vector<WorldInstance> spheres_;
  std::vector<WorldInstance> cylinders_;
  std::vector<WorldInstance> coarseSpheres_;
  std::vector<WorldInstance> coarseCylinders_;
};

}  // namespace ck
