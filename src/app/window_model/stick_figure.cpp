#include "app/window_model/stick_figure.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <numbers>

#include "app/window_model/palette.h"
#include "app/window_model/world_draw_list.h"

namespace ck {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Proportions, as fractions of the figure's height.
constexpr float kHip = 0.47f;
constexpr float kBone = 0.25f;  // thigh and shin each
constexpr float kNeck = 0.79f;
constexpr float kShoulder = 0.75f;
constexpr float kHeadCentre = 0.89f;
constexpr float kHeadRadius = 0.10f;  // the head fills its hit volume, a fifth of the height
// Thick enough to stay a few pixels wide at the far end of the roads on a phone.
constexpr float kLimbRadius = 0.05f;
constexpr float kTorsoRadius = 0.075f;
constexpr float kHipWidth = 0.06f;
constexpr float kShoulderWidth = 0.13f;
constexpr float kUpperArm = 0.17f;
constexpr float kForearm = 0.16f;
constexpr float kStride = 0.17f;
constexpr glm::vec3 kForward{0.0f, 0.0f, 1.0f};

float Bump(float progress) { return std::sin(kPi * std::clamp(progress, 0.0f, 1.0f)); }

float EaseOut(float t) {
  const float c = std::clamp(t, 0.0f, 1.0f);
  return 1.0f - (1.0f - c) * (1.0f - c);
}

// A flinch's strength through its clip: snapped to full in the first tenths, then eased
// back to nothing by the end.
float Flinch(float progress) {
  constexpr float kSnap = 0.15f;
  const float p = std::clamp(progress, 0.0f, 1.0f);
  if (p < kSnap) return EaseOut(p / kSnap);
  return 0.5f * (1.0f + std::cos(kPi * (p - kSnap) / (1.0f - kSnap)));
}

glm::vec4 Lighter(glm::vec4 color, float amount) { return glm::mix(color, glm::vec4(1.0f), amount); }

// The knee of a two-bone leg from hip to foot, bending forward; a leg stretched too far
// straightens.
glm::vec3 Knee(glm::vec3 hip, glm::vec3 foot, float bone) {
  const glm::vec3 span = foot - hip;
  const float reach = glm::length(span);
  const glm::vec3 middle = (hip + foot) * 0.5f;
  if (reach < 1e-5f || reach >= 2.0f * bone) return middle;
  const glm::vec3 along = span / reach;
  glm::vec3 out = kForward - along * glm::dot(kForward, along);
  out = glm::length(out) < 1e-5f ? glm::vec3(0, 1, 0) : glm::normalize(out);
  return middle + out * std::sqrt(bone * bone - reach * reach * 0.25f);
}

glm::vec4 Darker(glm::vec4 color, float amount) { return glm::mix(color, glm::vec4(0.0f, 0.0f, 0.0f, 1.0f), amount); }

}  // namespace

StickFigure::StickFigure(const glm::mat4& objectToWorld, glm::vec3 feet, float height, glm::vec4 color, float build)
    : objectToWorld_(objectToWorld), feet_(feet), height_(height), color_(color), build_(build) {}

// Each state puts the body (lift and tilt about the feet), the feet and the arms.
StickFigure::Frame StickFigure::Posed(const Pose& pose) const {
  const float h = height_;
  float lift = 0.0f;
  float tilt = 0.0f;  // radians, negative leans back (away from where it faces)
  glm::vec3 axis(1.0f, 0.0f, 0.0f);
  Frame frame;
  frame.color = color_;
  frame.hipHeight = kHip * h;
  frame.feet[0] = {kHipWidth * h, 0.0f, 0.0f};
  frame.feet[1] = {-kHipWidth * h, 0.0f, 0.0f};
  frame.armSwing[0] = frame.armSwing[1] = 0.15f;

  if (pose.state == "Walk") {
    lift = Stride(frame, pose.progress + pose.stepPhase);
  } else if (pose.state == "Hit") {
    // Knocked back by the blow: the torso and head recoil, the knees give and the rear
    // foot staggers back, from the stride the walk starts from, so the flinch ends on the
    // walk's first pose and the walk takes over without a jump.
    const float recoil = Flinch(pose.progress);
    lift = Stride(frame, pose.stepPhase);
    const int rear = frame.feet[0].z < frame.feet[1].z ? 0 : 1;
    frame.feet[rear].z -= 0.09f * h * recoil;
    frame.hipHeight -= 0.04f * h * recoil;
    for (float& swing : frame.armSwing) swing += 0.8f * recoil;  // the arms fly forward as the body goes back
    frame.headBack = 0.05f * h * recoil;
    frame.color = Lighter(color_, 0.55f * recoil);  // a flash that tells a hit at the far end of a road
    // Back and aside, as a fall: seen from the keep, a lean straight back hardly shows.
    tilt = -0.4f * recoil;
    axis = glm::normalize(glm::vec3(1.0f, 0.0f, 0.9f * pose.fallSide));
  } else if (pose.state == "Ducking") {
    const float crouch = Bump(pose.progress);
    frame.hipHeight -= 0.22f * h * crouch;
    frame.armSwing[0] = frame.armSwing[1] = 0.15f + 1.2f * crouch;
    tilt = 0.35f * crouch;
  } else if (pose.state == "Jump") {
    const float air = Bump(pose.progress);
    lift = 0.35f * h * air;
    for (glm::vec3& foot : frame.feet) foot.y = 0.16f * h * air;  // knees tucked
    frame.armsUp = true;
  } else if (pose.state == "Boom") {
    const float blast = Bump(pose.progress);
    lift = 0.25f * h * blast;
    tilt = -0.7f * blast;
    frame.armsUp = true;
  } else if (pose.state == "Dead") {
    // Onto its back and a little aside in the first half of the clip: seen from the keep,
    // a figure falling straight back would only seem to shrink.
    tilt = -0.5f * kPi * EaseOut(pose.progress / 0.45f);
    axis = glm::normalize(glm::vec3(1.0f, 0.0f, 0.9f * pose.fallSide));
    lift = kTorsoRadius * h * EaseOut(pose.progress / 0.45f);
    frame.armSwing[0] = frame.armSwing[1] = 1.4f;
  }

  frame.toWorld =
      glm::translate(objectToWorld_, feet_ + glm::vec3(0.0f, lift, 0.0f)) * glm::rotate(glm::mat4(1.0f), tilt, axis);
  return frame;
}

// The walk's legs and arms at a point of the stride (in cycles); returns the body's bob.
float StickFigure::Stride(Frame& frame, float cycles) const {
  const float h = height_;
  const float cycle = 2.0f * kPi * cycles;
  for (int side = 0; side < 2; ++side) {
    const float phase = cycle + (side ? kPi : 0.0f);
    frame.feet[side].z = kStride * h * std::sin(phase);
    frame.feet[side].y = 0.07f * h * std::max(0.0f, std::cos(phase));  // the forward-swinging foot is lifted
    frame.armSwing[side] = -0.5f * std::sin(phase);
  }
  return 0.015f * h * std::abs(std::cos(cycle));
}

glm::vec3 StickFigure::World(const Frame& frame, glm::vec3 figurePoint) const {
  return glm::vec3(frame.toWorld * glm::vec4(figurePoint, 1.0f));
}

void StickFigure::Paint(const Pose& pose, WorldDrawList& list) const {
  const Frame frame = Posed(pose);
  const float h = height_;
  const float bob = frame.hipHeight - kHip * h;  // a crouch lowers the whole upper body
  const glm::vec3 hip(0.0f, frame.hipHeight, 0.0f);
  const glm::vec3 neck(0.0f, kNeck * h + bob, 0.0f);
  const glm::vec3 head(0.0f, kHeadCentre * h + bob, -frame.headBack);

  list.AddShadow(World(frame, (hip + neck) * 0.5f), 0.22f * h * build_);
  list.AddSegment(World(frame, hip), World(frame, neck), kTorsoRadius * h * build_, frame.color);
  // Shoulders as a bar: broad on a stout kind, narrow on a slight one.
  const glm::vec3 shoulders(0.0f, kShoulder * h + bob, 0.0f);
  const glm::vec3 across(kShoulderWidth * h * build_, 0.0f, 0.0f);
  list.AddSegment(World(frame, shoulders - across), World(frame, shoulders + across), kLimbRadius * h * build_,
                  Darker(frame.color, 0.15f));
  list.AddSphere(World(frame, head), kHeadRadius * h, Lighter(frame.color, 0.35f));
  for (int side = 0; side < 2; ++side) {
    PaintLeg(frame, side, list);
    PaintArm(frame, side, kShoulder * h + bob, list);
  }
  PaintArrows(frame, list);
}

void StickFigure::PaintLeg(const Frame& frame, int side, WorldDrawList& list) const {
  const float h = height_;
  const glm::vec3 hip((side ? -kHipWidth : kHipWidth) * h * build_, frame.hipHeight, 0.0f);
  const glm::vec3 foot = frame.feet[side] * glm::vec3(build_, 1.0f, 1.0f);
  const glm::vec3 knee = Knee(hip, foot, kBone * h);
  const glm::vec4 legs = Darker(frame.color, 0.25f);  // trousers: the legs read apart from the body
  list.AddSegment(World(frame, hip), World(frame, knee), kLimbRadius * h * build_, legs);
  list.AddSegment(World(frame, knee), World(frame, foot), kLimbRadius * h * build_, legs);
}

void StickFigure::PaintArm(const Frame& frame, int side, float shoulderHeight, WorldDrawList& list) const {
  const float h = height_;
  const float outward = side ? -1.0f : 1.0f;
  const glm::vec3 shoulder(outward * kShoulderWidth * h * build_, shoulderHeight, 0.0f);
  glm::vec3 elbow, hand;
  if (frame.armsUp) {
    elbow = shoulder + glm::vec3(outward * 0.08f, 0.9f, 0.1f) * (kUpperArm * h);
    hand = elbow + glm::vec3(outward * 0.3f, 0.95f, 0.0f) * (kForearm * h);
  } else {
    const float swing = frame.armSwing[side];
    const float bend = swing + 0.35f;
    elbow = shoulder + glm::vec3(outward * 0.2f, -std::cos(swing), std::sin(swing)) * (kUpperArm * h);
    hand = elbow + glm::vec3(outward * 0.1f, -std::cos(bend), std::sin(bend)) * (kForearm * h);
  }
  list.AddSegment(World(frame, shoulder), World(frame, elbow), kLimbRadius * h * build_, frame.color);
  list.AddSegment(World(frame, elbow), World(frame, hand), kLimbRadius * h * build_, frame.color);
}

// Shafts stand out of the front of the body, where the bolts came from.
void StickFigure::PaintArrows(const Frame& frame, WorldDrawList& list) const {
  if (!arrows_) return;
  for (const glm::vec3& position : *arrows_) {
    const glm::vec3 at = position - feet_;
    const glm::vec3 tail = at + kForward * 0.55f;
    list.AddSegment(World(frame, at - kForward * 0.1f), World(frame, tail), 0.025f, Palette::Wood());
    list.AddSphere(World(frame, tail), 0.06f, glm::vec4(0.92f, 0.92f, 0.88f, 1.0f));
  }
}

}  // namespace ck
