#include "app/window_model/crossbow_model.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <numbers>

#include "app/window_model/palette.h"
#include "app/window_model/world_draw_list.h"

namespace ck {

namespace {

// Built for a crossbow 1.4 units long, scaled to the one asked for, aiming along -z (turned
// about y to aim along the object's +z): the butt at +z, the bow at -z.
constexpr float kDesignLength = 1.4f;
constexpr float kButt = 0.72f;
constexpr float kFront = -0.70f;
constexpr float kNut = 0.12f;  // where the drawn string is held, behind the middle
constexpr float kRailTop = 0.075f;
constexpr float kBowSpan = 0.68f;
constexpr float kKickBack = 0.10f;
constexpr float kKickPitch = 0.10f;  // radians, the muzzle up

float Smooth(float from, float to, float t) {
  const float x = std::clamp((t - from) / (to - from), 0.0f, 1.0f);
  return x * x * (3.0f - 2.0f * x);
}

glm::vec4 Shade(glm::vec4 color, float amount) { return glm::mix(color, glm::vec4(0, 0, 0, 1), amount); }

}  // namespace

// The string snaps forward at once; the kick rises fast and settles; the string comes
// back to the nut, and then the next bolt is laid on.
CrossbowModel::Pose CrossbowModel::AfterShot(float sinceShot) {
  const float u = std::clamp(sinceShot, 0.0f, 1.0f);
  Pose pose;
  if (u >= 1.0f) return pose;
  pose.draw = Smooth(0.30f, 0.72f, u);
  pose.loaded = Smooth(0.62f, 0.9f, u);
  pose.recoil = u < 0.04f ? u / 0.04f : std::max(0.0f, 1.0f - Smooth(0.04f, 0.34f, u));
  return pose;
}

glm::vec3 CrossbowModel::At(const glm::mat4& placed, glm::vec3 local) const {
  return glm::vec3(placed * glm::vec4(local, 1.0f));
}

void CrossbowModel::Paint(const Pose& pose, WorldDrawList& list) const {
  const float scale = length_ / kDesignLength;
  // The kick pushes the whole crossbow back and lifts its muzzle about the butt.
  glm::mat4 placed = glm::rotate(glm::scale(toWorld_, glm::vec3(scale)), std::numbers::pi_v<float>, glm::vec3(0, 1, 0));
  placed = glm::translate(placed, glm::vec3(0.0f, 0.0f, kButt - kKickBack * pose.recoil));
  placed = glm::rotate(placed, kKickPitch * pose.recoil, glm::vec3(1.0f, 0.0f, 0.0f));
  placed = glm::translate(placed, glm::vec3(0.0f, 0.0f, -kButt));
  const auto box = [&](glm::vec3 centre, glm::vec3 size, glm::vec4 color) {
    list.Box(glm::scale(glm::translate(placed, centre), size), color);
  };
  const auto rod = [&](glm::vec3 from, glm::vec3 to, float radius, glm::vec4 color) {
    list.AddRod(At(placed, from), At(placed, to), radius * scale, color);
  };
  const auto ball = [&](glm::vec3 at, float radius, glm::vec4 color) {
    list.AddSphere(At(placed, at), radius * scale, color);
  };

  const glm::vec4 wood = Palette::Wood();
  // The stock along the aim, a deeper butt behind, the rail and its groove on top.
  box({0.0f, 0.0f, (kFront + 0.4f) * 0.5f}, {0.15f, 0.13f, 0.4f - kFront}, wood);
  box({0.0f, -0.04f, 0.56f}, {0.19f, 0.22f, 0.34f}, Shade(wood, 0.12f));
  box({0.0f, -0.02f, 0.42f}, {0.16f, 0.17f, 0.06f}, Palette::DarkWood());
  box({0.0f, kRailTop - 0.005f, (kFront + kNut) * 0.5f}, {0.05f, 0.012f, kNut - kFront}, Palette::DarkWood());
  box({0.0f, 0.085f, kNut + 0.02f}, {0.09f, 0.05f, 0.07f}, Palette::Iron());  // the nut that holds the string
  box({0.0f, -0.11f, kNut + 0.12f}, {0.03f, 0.1f, 0.025f}, Palette::Iron());  // the trigger
  rod({0.0f, -0.07f, kNut + 0.04f}, {0.0f, -0.15f, kNut + 0.2f}, 0.012f, Palette::Iron());
  // Iron bands where the bow is lashed on, and the stirrup ahead of it.
  box({0.0f, 0.0f, kFront + 0.05f}, {0.17f, 0.15f, 0.05f}, Palette::Iron());
  rod({0.05f, -0.02f, kFront}, {0.06f, -0.02f, kFront - 0.16f}, 0.014f, Palette::Iron());
  rod({-0.05f, -0.02f, kFront}, {-0.06f, -0.02f, kFront - 0.16f}, 0.014f, Palette::Iron());
  rod({0.06f, -0.02f, kFront - 0.16f}, {-0.06f, -0.02f, kFront - 0.16f}, 0.014f, Palette::Iron());

  // The bow: each limb in two pieces, its tip swept back as the string draws it.
  const float bend = pose.draw;
  glm::vec3 tips[2];
  for (int side = 0; side < 2; ++side) {
    const float out = side ? -1.0f : 1.0f;
    const glm::vec3 root{0.0f, 0.02f, kFront + 0.04f};
    const glm::vec3 middle{out * kBowSpan * 0.52f, 0.02f, kFront + 0.02f + 0.05f * bend};
    tips[side] = {out * kBowSpan * (0.98f - 0.07f * bend), 0.02f, kFront + 0.05f + 0.2f * bend};
    rod(root, middle, 0.032f, Palette::Steel());
    rod(middle, tips[side], 0.025f, Palette::Steel());
    ball(middle, 0.032f, Palette::Steel());
    ball(tips[side], 0.03f, Palette::Iron());
  }
  // The string meets the rail at the nut when drawn, between the tips when loose.
  const float loose = tips[0].z + 0.01f;
  const glm::vec3 nock{0.0f, kRailTop + 0.02f, loose + (kNut - loose) * bend};
  rod(tips[0], nock, 0.007f, Palette::Linen());
  rod(tips[1], nock, 0.007f, Palette::Linen());

  if (pose.loaded <= 0.0f) return;
  // The bolt is laid on from above and behind, then lies on the rail from the nut forward.
  const float laying = 1.0f - pose.loaded;
  const glm::vec3 lift{0.0f, 0.35f * laying, 0.25f * laying};
  const glm::vec3 tail = glm::vec3(0.0f, kRailTop + 0.025f, kNut - 0.01f) + lift;
  const glm::vec3 tip = glm::vec3(0.0f, kRailTop + 0.025f, kFront - 0.12f) + lift;
  rod(tail, tip, 0.013f, Palette::CutWood());
  ball(tip, 0.02f, Palette::Steel());
  box(tail + glm::vec3(0.0f, 0.02f, -0.06f), {0.006f, 0.04f, 0.1f}, Palette::Linen());
}

}  // namespace ck
