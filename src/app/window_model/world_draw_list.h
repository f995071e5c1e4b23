#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "app/window_model/world_instance.h"

namespace ck {

// What the world renderer draws in one frame, one list per unit shape so that each
// shape is one instanced draw call whatever the battle holds. Filled by the world
// painter; knows nothing of OpenGL.
//
// Solid shapes are lit and shadowed; an instance colour's alpha below 1 fades it in
// (dithered, so it needs no sorting). The glowing and dusty ones are drawn after them
// without writing depth: glow adds its light (flames, sparks, lightning, trails), dust
// veils what is behind it. Their colour's alpha is their strength.
class WorldDrawList {
 public:
  enum List {
    kBoxes,
    kSpheres,
    kCylinders,
    kCones,
    kRocks,
    kCoarseSpheres,
    kCoarseCylinders,
    kGlowSpheres,
    kGlowCylinders,
    kGlowRings,
    kDust,
    kListCount
  };

  // A road on the ground, from its far end to its near one, going on beyond the far end.
  struct Road {
    glm::vec2 from{0.0f};  // x, z
    glm::vec2 to{0.0f};
    float width = 1.0f;
  };

  // How much each list holds at one moment, so what is added after it can be moved.
  struct Mark {
    std::size_t counts[kListCount]{};
  };

  void Clear();
  // Adds every instance of another list (the scenery, made once).
  void Append(const WorldDrawList& other);
  Mark Marked() const;
  // Carries everything added since the mark by `offset` (a world-space move after its
  // own placement): an object drawn between two physics steps.
  void Move(Mark since, const glm::mat4& offset);
  // Fades the solid shapes added since the mark in (alpha below 1: partly there).
  void Fade(Mark since, float alpha);

  // A unit cube / ball / cylinder placed by a model matrix.
  void Box(const glm::mat4& model, glm::vec4 color) { Add(kBoxes, model, color); }
  void Sphere(const glm::mat4& model, glm::vec4 color) { Add(kSpheres, model, color); }
  void Cylinder(const glm::mat4& model, glm::vec4 color) { Add(kCylinders, model, color); }
  void Add(List list, const glm::mat4& model, glm::vec4 color) { lists_[list].push_back({model, color}); }

  void AddBox(glm::vec3 center, glm::vec3 size, glm::quat rotation, glm::vec4 color);
  void AddBox(glm::vec3 center, glm::vec3 size, glm::vec4 color);
  void AddSphere(glm::vec3 center, float radius, glm::vec4 color);
  // A rod with rounded ends from one point to another: a capsule, or a stick figure's limb.
  void AddSegment(glm::vec3 from, glm::vec3 to, float radius, glm::vec4 color);
  // A rod with flat ends (a post, a limb of wood, a barrel).
  void AddRod(glm::vec3 from, glm::vec3 to, float radius, glm::vec4 color);
  // A flat dark disc on the ground, so figures read as standing on it.
  void AddShadow(glm::vec3 feet, float radius);
  // Light: a glowing ball, a glowing streak, a flat glowing ring lying on the ground.
  void AddGlow(glm::vec3 center, float radius, glm::vec4 color);
  void AddGlowStreak(glm::vec3 from, glm::vec3 to, float radius, glm::vec4 color);
  void AddGlowRing(glm::vec3 center, float radius, float thickness, glm::vec4 color);
  void AddDust(glm::vec3 center, float radius, glm::vec4 color);

  const std::vector<WorldInstance>& Of(List list) const { return lists_[list]; }
  const std::vector<WorldInstance>& Boxes() const { return lists_[kBoxes]; }
  const std::vector<WorldInstance>& Spheres() const { return lists_[kSpheres]; }
  const std::vector<WorldInstance>& Cylinders() const { return lists_[kCylinders]; }
  const std::vector<WorldInstance>& CoarseSpheres() const { return lists_[kCoarseSpheres]; }
  const std::vector<WorldInstance>& CoarseCylinders() const { return lists_[kCoarseCylinders]; }

  // The flat field (x and z bounds) the battle stands on; the meadow and hills lie around it.
  void Field(glm::vec2 min, glm::vec2 max) {
    fieldMin_ = min;
    fieldMax_ = max;
    hasField_ = true;
  }
  bool HasField() const { return hasField_; }
  glm::vec2 FieldMin() const { return fieldMin_; }
  glm::vec2 FieldMax() const { return fieldMax_; }
  void AddRoad(const Road& road) { roads_.push_back(road); }
  const std::vector<Road>& Roads() const { return roads_; }

  // Moves the balls and rods that show small through a camera (DetailSplit) into lists of
  // their own, drawn with coarse meshes. `pixelsPerUnit`: DetailSplit::PixelsPerUnit.
  void SplitByDetail(glm::vec3 eye, float pixelsPerUnit);

 private:
  std::vector<WorldInstance> lists_[kListCount];
  std::vector<Road> roads_;
  glm::vec2 fieldMin_{0.0f};
  glm::vec2 fieldMax_{0.0f};
  bool hasField_ = false;
};

}  // namespace ck
