#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "app/window_model/mesh_vertex.h"

namespace ck {

// The unit shapes every world object is drawn from, as plain triangle lists. Each
// triangle is wound counter-clockwise seen from outside (its cross product points along
// its normal), whatever order the shape's code gave its corners in.
class MeshBuilder {
 public:
  // How far each shape reaches along its own axes, before its model matrix scales it.
  static constexpr glm::vec3 kBoxExtent{1.0f, 1.0f, 1.0f};
  static constexpr glm::vec3 kSphereExtent{2.0f, 2.0f, 2.0f};
  static constexpr glm::vec3 kCylinderExtent{2.0f, 1.0f, 2.0f};

  // A cube of side 1 about the origin, flat faces.
  static std::vector<MeshVertex> Box();
  // A ball of radius 1 about the origin.
  static std::vector<MeshVertex> Sphere(int slices = 16, int stacks = 10);
  // A closed cylinder of radius 1 along y, from y = -0.5 to 0.5.
  static std::vector<MeshVertex> Cylinder(int slices = 14);

 private:
  static void Triangle(std::vector<MeshVertex>& out, MeshVertex a, MeshVertex b, MeshVertex c);
  static void Quad(std::vector<MeshVertex>& out, MeshVertex a, MeshVertex b, MeshVertex c, MeshVertex d);
};

}  // namespace ck
