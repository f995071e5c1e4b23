#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "app/window_model/world_draw_list.h"

namespace ck {

// What stands around the battle and plays no part in it, laid out from the field and the
// roads: a gatehouse over each road's far end that the enemies come out of, a palisade and
// the forest's edge behind it, trees, bushes and rocks scattered along the roads, fences by
// them. Made once for a field and its roads, from a fixed seed, so it never changes between
// frames (and draws nothing from the game's random numbers).
class Scenery {
 public:
  // Lays the scenery out again if the field or the roads differ from the last call.
  const WorldDrawList& For(glm::vec2 fieldMin, glm::vec2 fieldMax, const std::vector<WorldDrawList::Road>& roads);

 private:
  struct Random {
    unsigned state = 0x9e3779b9u;
    float Next();  // 0 to 1
    float Range(float low, float high) { return low + (high - low) * Next(); }
  };

  void Build(const std::vector<WorldDrawList::Road>& roads);
  bool InView(glm::vec2 at) const;
  bool NearRoad(glm::vec2 at, float margin) const;
  void Gatehouse(const WorldDrawList::Road& road);
  void Palisade(float x, float zFrom, float zTo);
  void Forest(float nearX);
  void Roadside();
  void Fence(float x0, float x1, float z);
  void Fir(glm::vec3 foot, float height, float shade);
  void Broadleaf(glm::vec3 foot, float height, float shade);
  void Bush(glm::vec3 foot, float size, float shade);
  void Stone(glm::vec3 at, float size, float turn, float shade);

  WorldDrawList list_;
  std::vector<WorldDrawList::Road> roads_;
  glm::vec2 fieldMin_{0.0f};
  glm::vec2 fieldMax_{0.0f};
  bool built_ = false;
  Random random_;
};

}  // namespace ck
