#include "app/window_model/mesh_builder.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace ck {

namespace {

glm::vec3 OnSphere(int slice, int stack, int slices, int stacks) {
  const float around = 2.0f * std::numbers::pi_v<float> * static_cast<float>(slice) / static_cast<float>(slices);
  const float down = std::numbers::pi_v<float> * static_cast<float>(stack) / static_cast<float>(stacks);
  return {std::sin(down) * std::cos(around), std::cos(down), std::sin(down) * std::sin(around)};
}

glm::vec3 OnCircle(int slice, int slices) {
  const float around = 2.0f * std::numbers::pi_v<float> * static_cast<float>(slice) / static_cast<float>(slices);
  return {std::cos(around), 0.0f, std::sin(around)};
}

}  // namespace

void MeshBuilder::Triangle(std::vector<MeshVertex>& out, MeshVertex a, MeshVertex b, MeshVertex c) {
  const glm::vec3 facing = glm::cross(b.position - a.position, c.position - a.position);
  if (glm::dot(facing, a.normal + b.normal + c.normal) < 0.0f) std::swap(b, c);
  out.push_back(a);
  out.push_back(b);
  out.push_back(c);
}

void MeshBuilder::Quad(std::vector<MeshVertex>& out, MeshVertex a, MeshVertex b, MeshVertex c, MeshVertex d) {
  Triangle(out, a, b, c);
  Triangle(out, a, c, d);
}

std::vector<MeshVertex> MeshBuilder::Box() {
  std::vector<MeshVertex> out;
  for (int axis = 0; axis < 3; ++axis) {
    for (float side : {-1.0f, 1.0f}) {
      glm::vec3 normal(0.0f);
      normal[axis] = side;
      glm::vec3 u(0.0f), v(0.0f);
      u[(axis + 1) % 3] = 0.5f;
      v[(axis + 2) % 3] = 0.5f;
      const glm::vec3 centre = normal * 0.5f;
      Quad(out, {centre - u - v, normal}, {centre + u - v, normal}, {centre + u + v, normal}, {centre - u + v, normal});
    }
  }
  return out;
}

std::vector<MeshVertex> MeshBuilder::Sphere(int slices, int stacks) {
  std::vector<MeshVertex> out;
  for (int stack = 0; stack < stacks; ++stack) {
    for (int slice = 0; slice < slices; ++slice) {
      const glm::vec3 a = OnSphere(slice, stack, slices, stacks);
      const glm::vec3 b = OnSphere(slice + 1, stack, slices, stacks);
      const glm::vec3 c = OnSphere(slice + 1, stack + 1, slices, stacks);
      const glm::vec3 d = OnSphere(slice, stack + 1, slices, stacks);
      // The poles' rings shrink to a point: one triangle there, not a quad with a sliver.
      if (stack == 0) {
        Triangle(out, {a, a}, {c, c}, {d, d});
      } else if (stack == stacks - 1) {
        Triangle(out, {a, a}, {b, b}, {c, c});
      } else {
        Quad(out, {a, a}, {b, b}, {c, c}, {d, d});
      }
    }
  }
  return out;
}

std::vector<MeshVertex> MeshBuilder::Cylinder(int slices) {
  std::vector<MeshVertex> out;
  const glm::vec3 up(0.0f, 1.0f, 0.0f);
  const glm::vec3 top(0.0f, 0.5f, 0.0f);
  for (int slice = 0; slice < slices; ++slice) {
    const glm::vec3 a = OnCircle(slice, slices);
    const glm::vec3 b = OnCircle(slice + 1, slices);
    Quad(out, {a - top, a}, {b - top, b}, {b + top, b}, {a + top, a});
    Triangle(out, {top, up}, {a + top, up}, {b + top, up});
    Triangle(out, {-top, -up}, {b - top, -up}, {a - top, -up});
  }
  return out;
}

}  // namespace ck
