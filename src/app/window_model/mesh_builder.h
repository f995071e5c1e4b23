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
  static constexpr glm::vec3 kConeExtent{2.0f, 1.0f, 2.0f};
  static constexpr glm::vec3 kRockExtent{2.0f, 2.0f, 2.0f};

  // A cube of side 1 about the origin, flat faces.
  static std::vector<MeshVertex> Box();
  // A ball of radius 1 about the origin.
  static std::vector<MeshVertex> Sphere(int slices = 16, int stacks = 10);
  // A closed cylinder of radius 1 along y, from y = -0.5 to 0.5.
  static std::vector<MeshVertex> Cylinder(int slices = 14);
  // A cone of radius 1 at y = -0.5 narrowing to its tip at y = 0.5 (a fir's crown).
  static std::vector<MeshVertex> Cone(int slices = 10);
  // A lumpy stone about the size of the unit ball, faceted: the same for a given seed.
  static std::vector<MeshVertex> Rock(unsigned seed = 7);
  // A ring lying in the x-z plane, radius 1, its tube `tube` thick: a shock wave.
  static std::vector<MeshVertex> Torus(float tube = 0.12f, int slices = 28, int sides = 6);

 private:
  static void Triangle(std::vector<MeshVertex>& out, MeshVertex a, MeshVertex b, MeshVertex c);
  static void Quad(std::vector<MeshVertex>& out, MeshVertex a, MeshVertex b, MeshVertex c, MeshVertex d);
};

}  // namespace ck
