#pragma once

#include <glm/glm.hpp>

#include "app/window/gl_shader_program.h"
#include "app/window/world_lighting.h"

namespace ck {

class ShadowMap;
class WorldDrawList;

// The ground from the field to the horizon in one draw call: a static grid, fine near the
// battle and coarser far out, raised by the vertex shader into gentle relief outside the
// flat field and into hills toward the horizon, and coloured by the fragment shader: grass
// that varies from patch to patch, and the roads as worn dirt with soft, uneven edges that
// go on past their far ends out of sight. Lit and shadowed as the rest of the world.
class TerrainRenderer {
 public:
  static constexpr int kMaxRoads = 4;

  TerrainRenderer();
  ~TerrainRenderer();
  TerrainRenderer(const TerrainRenderer&) = delete;
  TerrainRenderer& operator=(const TerrainRenderer&) = delete;

  bool Usable() const { return program_.Usable(); }
  // Draws nothing for a list without a field.
  void Draw(const WorldDrawList& list, const glm::mat4& viewProjection, glm::vec3 eye, const ShadowMap& shadows,
            bool shadowsOn, int shadowUnit);

 private:
  GlShaderProgram program_;
  WorldLighting lighting_;
  int viewProjection_ = -1;
  int field_ = -1;
  int roads_ = -1;
  int roadCount_ = -1;
  unsigned int vertexArray_ = 0;
  unsigned int vertexBuffer_ = 0;
  unsigned int indexBuffer_ = 0;
  int indexCount_ = 0;
};

}  // namespace ck
