/*
 * Describes a box by its centre and half-size, deriving the corners that its overlap tests
 * compare.
 */
#pragma once

#include <glm/glm.hpp>

namespace ck {

// An axis-aligned box in world space.
struct Bounds {
  glm::vec3 center{0.0f};
  glm::vec3 extents{0.0f};  // half the size

  glm::vec3 Min() const { return center - extents; }
  glm::vec3 Max() const { return center + extents; }
  glm::vec3 Size() const { return extents * 2.0f; }
  // Faces count as inside: with centre 0 and extents 1, the point (1, 0, 0) is contained.
  bool Contains(glm::vec3 point) const {
    return glm::all(glm::lessThanEqual(Min(), point)) && glm::all(glm::lessThanEqual(point, Max()));
  }
  // Boxes overlap only if their ranges meet on all three axes; touching is enough.
  bool Intersects(const Bounds& other) const {
    return glm::all(glm::lessThanEqual(Min(), other.Max())) && glm::all(glm::lessThanEqual(other.Min(), Max()));
  }
};

}  // namespace ck
