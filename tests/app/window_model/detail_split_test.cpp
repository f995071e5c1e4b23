/*
 * Checks the choice between a fine and a coarse mesh by an instance's size in pixels. The field of
 * view and screen height give pixels per unit at distance one, IsSmall judges one instance with
 * that, and MoveSmall splits a whole list by the same measure.
 */
#include "app/window_model/detail_split.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

namespace ck {
namespace {

WorldInstance At(glm::vec3 position, glm::vec3 scale, float tag = 0.0f) {
  return {glm::scale(glm::translate(glm::mat4(1.0f), position), scale), glm::vec4(tag)};
}

TEST(DetailSplit, WhatShowsSmallTakesTheCoarseMesh) {
  // Half the height over the tangent of half the angle: 360 / tan(30°) is about 624.
  const float pixelsPerUnit = DetailSplit::PixelsPerUnit(60.0f, 720.0f);  // about 624
  EXPECT_GT(DetailSplit::PixelsPerUnit(10.0f, 720.0f), 6.0f * pixelsPerUnit) << "the scope's view magnifies";
  const glm::vec3 eye(0.0f);
  struct Case {
    WorldInstance instance;
    bool coarse;
    const char* why;
  };
  // The scale acts as a radius: 2 * 0.1 * 624 / 5 is 25 pixels. The smallest axis alone cannot
  // decide, as the disc's is only 0.2 pixels.
  const Case cases[] = {
      {At({0, 0, 5}, glm::vec3(0.1f)), false, "a head close by: 25 pixels across"},
      {At({0, 0, 60}, glm::vec3(0.1f)), true, "the same head at the far end of a road: 2 pixels"},
      {At({0, 0, 60}, {0.04f, 0.9f, 0.04f}), true, "a far limb is thin, however long"},
      {At({0, 0, 30}, {1.0f, 0.005f, 1.0f}), false, "a shadow disc is as wide as it is round"},
  };
  for (const Case& c : cases) EXPECT_EQ(DetailSplit::IsSmall(c.instance, eye, pixelsPerUnit), c.coarse) << c.why;

  // The tag is stored in the colour, so each instance can be recognised after the move.
  std::vector<WorldInstance> fine{At({0, 0, 60}, glm::vec3(0.1f), 1), At({0, 0, 5}, glm::vec3(0.1f), 2),
                                  At({0, 0, 70}, glm::vec3(0.1f), 3)};
  std::vector<WorldInstance> coarse;
  DetailSplit::MoveSmall(fine, coarse, eye, pixelsPerUnit);
  ASSERT_EQ(fine.size(), 1u);
  ASSERT_EQ(coarse.size(), 2u);
  EXPECT_EQ(fine[0].color.x, 2.0f);
  EXPECT_EQ(coarse[0].color.x, 1.0f) << "each part keeps the list's order";
  EXPECT_EQ(coarse[1].color.x, 3.0f);
}

}  // namespace
}  // namespace ck
