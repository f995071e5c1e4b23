#pragma once

#include <glm/glm.hpp>
#include <string_view>
#include <vector>

namespace ck {

class WorldDrawList;

// An enemy drawn as a stick figure standing in its capsule, posed from its animator:
// walking (legs and arms swing with the clip), flinching from a hit, ducking, jumping,
// knocked back by a blast, and falling onto its back while "Dead" plays. Everything is built in the figure's own
// space (feet at the origin, facing +z, up +y) and placed by its object's matrix.
class StickFigure {
 public:
  struct Pose {
    std::string_view state;  // the animator's current state
    float progress = 0.0f;   // through the state's clip, 0 to 1
    float fallSide = 1.0f;   // a dying or flinching figure leans back and to this side (+1 its left, -1 its right)
    float stepPhase = 0.0f;  // 0 to 1: where in its stride the walk starts, so a crowd does not march in step
  };

  // `build` makes the figure stouter (above 1: thicker limbs, broader shoulders) or
  // slighter (below 1), so kinds differ in shape as well as in colour and height.
  StickFigure(const glm::mat4& objectToWorld, glm::vec3 feet, float height, glm::vec4 color, float build = 1.0f);

  // Arrows stuck in the body, at their positions in the object's space: they follow the pose.
  // The list must outlive the painting.
  void StuckArrows(const std::vector<glm::vec3>& positions) { arrows_ = &positions; }

  void Paint(const Pose& pose, WorldDrawList& list) const;

 private:
  struct Frame {
    glm::mat4 toWorld{1.0f};
    float hipHeight = 0.0f;
    glm::vec3 feet[2]{};  // left, right, in figure space
    float armSwing[2]{};  // radians forward from hanging
    bool armsUp = false;
    float headBack = 0.0f;  // the head thrown back past the torso's line, in figure units
    glm::vec4 color{1.0f};  // the body's colour in this pose
  };

  Frame Posed(const Pose& pose) const;
  float Stride(Frame& frame, float cycles) const;
  void PaintLeg(const Frame& frame, int side, WorldDrawList& list) const;
  void PaintArm(const Frame& frame, int side, float shoulderHeight, WorldDrawList& list) const;
  void PaintArrows(const Frame& frame, WorldDrawList& list) const;
  glm::vec3 World(const Frame& frame, glm::vec3 figurePoint) const;

  glm::mat4 objectToWorld_;
  glm::vec3 feet_;
  float height_;
  glm::vec4 color_;
  float build_;
  const std::vector<glm::vec3>* arrows_ = nullptr;
};

}  // namespace ck
