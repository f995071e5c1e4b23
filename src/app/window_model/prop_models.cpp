/*
 * Builds small battlefield props by appending scaled unit shapes to the caller's draw list,
 * keeping nothing between calls. Shapes reach the list in two ways: boxes and cylinders carry a
 * full matrix, so the object's scale comes with it, while rods, spheres and glows take finished
 * points and radii, so local points are transformed first and most radii are multiplied by the
 * object's scale. Animation comes purely from the time passed in.
 */
#include "app/window_model/prop_models.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <numbers>

#include "app/window_model/palette.h"
#include "app/window_model/world_draw_list.h"

namespace ck {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

glm::vec3 At(const glm::mat4& toWorld, glm::vec3 local) { return glm::vec3(toWorld * glm::vec4(local, 1.0f)); }

// The length of the matrix's x column is the scale along x. One number stands for all axes, so
// radii derived from it fit only a uniformly scaled object.
float Across(const glm::mat4& toWorld) { return glm::length(glm::vec3(toWorld[0])); }

// A unit cylinder turned to lie along the local z axis.
glm::mat4 AlongZ(const glm::mat4& toWorld, glm::vec3 centre, float radiusX, float radiusY, float length) {
  // The quarter turn carries the cylinder's own y onto local z and its own z onto local y, which
  // is why the scale below has length second and radiusY last.
  const glm::mat4 placed = glm::rotate(glm::translate(toWorld, centre), kPi / 2.0f, glm::vec3(1, 0, 0));
  return glm::scale(placed, glm::vec3(radiusX, length, radiusY));
}

}  // namespace

void PropModels::Log(const glm::mat4& toWorld, glm::vec3 size, glm::vec4 bark, WorldDrawList& list) {
  const float rx = size.x * 0.5f;
  const float ry = size.y * 0.5f;
  list.Cylinder(AlongZ(toWorld, glm::vec3(0.0f), rx, ry, size.z * 0.98f), bark);
  // Ridges of darker bark along its length, and the pale cut ends with a dark ring.
  constexpr int kRidges = 6;
  const glm::vec4 ridge = glm::mix(bark, glm::vec4(0, 0, 0, 1), 0.3f);
  for (int i = 0; i < kRidges; ++i) {
    // The 0.3 offset puts the first ridge at 18 degrees, the rest 60 apart.
    const float angle = 2.0f * kPi * (static_cast<float>(i) + 0.3f) / kRidges;
    // Centred at 0.97 of the radius and 0.12 thick, a ridge reaches about 1.09, so it stands
    // slightly proud of the bark.
    const glm::vec3 on{std::cos(angle) * rx * 0.97f, std::sin(angle) * ry * 0.97f, 0.0f};
    list.Cylinder(AlongZ(toWorld, on, rx * 0.12f, ry * 0.12f, size.z * (0.8f + 0.04f * static_cast<float>(i % 3))),
                  ridge);
  }
  for (float end : {-0.5f, 0.5f}) {
    const glm::vec3 face{0.0f, 0.0f, end * size.z};
    list.Cylinder(AlongZ(toWorld, face, rx * 0.92f, ry * 0.92f, 0.03f), Palette::CutWood());
    // Each inner disc sits a little further out and is slightly thicker than the last, so their
    // faces never coincide and flicker. With size.z of 2 the outer faces lie at 1.015, 1.018 and
    // 1.021.
    list.Cylinder(AlongZ(toWorld, face * 1.002f, rx * 0.45f, ry * 0.45f, 0.032f),
                  glm::mix(Palette::CutWood(), bark, 0.45f));
    list.Cylinder(AlongZ(toWorld, face * 1.004f, rx * 0.12f, ry * 0.12f, 0.034f), Palette::CutWood());
  }
}

void PropModels::Mine(const glm::mat4& toWorld, float across, glm::vec4 color, float time, WorldDrawList& list) {
  const float r = across * 0.5f;
  const auto cylinder = [&](glm::vec3 centre, float radius, float height, glm::vec4 shade) {
    list.Cylinder(glm::scale(glm::translate(toWorld, centre), glm::vec3(radius, height, radius)), shade);
  };
  cylinder({0.0f, 0.0f, 0.0f}, r, 0.12f, glm::mix(color, glm::vec4(0, 0, 0, 1), 0.25f));
  cylinder({0.0f, 0.08f, 0.0f}, r * 0.78f, 0.06f, color);
  cylinder({0.0f, 0.12f, 0.0f}, r * 0.35f, 0.05f, Palette::Iron());
  constexpr int kProngs = 5;
  for (int i = 0; i < kProngs; ++i) {
    const float angle = 2.0f * kPi * static_cast<float>(i) / kProngs;
    // At 0.55 of the radius the prongs stand on the middle tier (0.78), clear of the iron cap
    // (0.35).
    const glm::vec3 foot{std::cos(angle) * r * 0.55f, 0.1f, std::sin(angle) * r * 0.55f};
    list.AddRod(At(toWorld, foot), At(toWorld, foot + glm::vec3(0.0f, 0.16f, 0.0f)), 0.018f, Palette::Steel());
  }
  // The light: lit and glowing for a moment once a second, dark red between.
  const bool on = std::fmod(time, 1.0f) < 0.25f;
  const glm::vec3 light = At(toWorld, {0.0f, 0.17f, 0.0f});
  list.AddSphere(light, 0.06f * Across(toWorld),
                 on ? glm::vec4(1.0f, 0.25f, 0.15f, 1.0f) : glm::vec4(0.45f, 0.08f, 0.06f, 1.0f));
  if (on) list.AddGlow(light, 0.22f * Across(toWorld), {1.0f, 0.2f, 0.1f, 0.8f});
}

void PropModels::GunMount(const glm::mat4& toWorld, glm::vec3 size, glm::vec4 color, WorldDrawList& list) {
  const auto box = [&](glm::vec3 centre, glm::vec3 extent, glm::vec4 shade) {
    list.Box(glm::scale(glm::translate(toWorld, centre), extent), shade);
  };
  const glm::vec4 dark = glm::mix(color, glm::vec4(0, 0, 0, 1), 0.35f);
  box({0.0f, 0.0f, 0.0f}, size * glm::vec3(0.8f, 1.0f, 1.0f), color);
  box({0.0f, size.y * 0.55f, size.z * 0.1f}, {size.x * 0.5f, size.y * 0.15f, size.z * 0.6f}, dark);
  // A shield plate in front, with a gap for the barrels.
  for (float side : {-1.0f, 1.0f})
    box({side * size.x * 0.42f, size.y * 0.35f, size.z * 0.55f}, {size.x * 0.45f, size.y * 1.5f, 0.03f}, dark);
  box({size.x * 0.55f, -size.y * 0.1f, 0.0f}, {size.x * 0.3f, size.y * 0.6f, size.z * 0.5f}, Palette::Wood());
  // Same centre as the wooden box but slightly larger in x and z, so the band shows around its
  // sides.
  box({size.x * 0.55f, -size.y * 0.1f, 0.0f}, {size.x * 0.32f, size.y * 0.08f, size.z * 0.52f}, Palette::Iron());
  for (float side : {-1.0f, 1.0f})
    list.AddRod(At(toWorld, {side * size.x * 0.22f, 0.0f, -size.z * 0.5f}),
                At(toWorld, {side * size.x * 0.22f, -size.y * 0.3f, -size.z * 0.85f}), 0.022f * Across(toWorld),
                Palette::DarkWood());
}

void PropModels::GunBarrels(const glm::mat4& toWorld, glm::vec3 size, glm::vec4 color, WorldDrawList& list) {
  // Barrel centres at 0.3 and radius 0.1 of size.x reach 0.4, within the front ring's 0.42, and
  // leave gaps of 0.1 between neighbours.
  const float ring = size.x * 0.3f;
  const float scale = Across(toWorld);
  list.Cylinder(AlongZ(toWorld, {0.0f, 0.0f, 0.0f}, size.x * 0.5f, size.x * 0.5f, 0.12f), Palette::Iron());
  list.Cylinder(AlongZ(toWorld, {0.0f, 0.0f, size.z * 0.75f}, size.x * 0.42f, size.x * 0.42f, 0.04f), Palette::Iron());
  constexpr int kBarrels = 6;
  for (int i = 0; i < kBarrels; ++i) {
    const float angle = 2.0f * kPi * static_cast<float>(i) / kBarrels;
    const glm::vec3 off{std::cos(angle) * ring, std::sin(angle) * ring, 0.0f};
    list.AddRod(At(toWorld, off), At(toWorld, off + glm::vec3(0.0f, 0.0f, size.z)), size.x * 0.1f * scale, color);
  }
  list.AddRod(At(toWorld, {0.0f, 0.0f, 0.0f}), At(toWorld, {0.0f, 0.0f, size.z * 0.9f}), size.x * 0.08f * scale,
              Palette::Iron());
}

void PropModels::Glow(glm::vec3 centre, float radius, glm::vec4 color, float time, WorldDrawList& list) {
  // Swings between 0.92 and 1.08 and scales only the halos; the core keeps its size.
  const float pulse = 1.0f + 0.08f * std::sin(time * 5.0f);
  list.AddSphere(centre, radius * 0.55f, glm::mix(color, glm::vec4(1.0f), 0.6f));
  list.AddGlow(centre, radius * 1.0f * pulse, glm::vec4(glm::vec3(color), 0.9f));
  list.AddGlow(centre, radius * 1.9f * pulse, glm::vec4(glm::vec3(color), 0.45f));
}

}  // namespace ck
