#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

namespace ck {

class Camera;
class GameObject;
class Image;
class Scrope;
class Sticman;
class WaweSpawner;

// A health bar over each living enemy that has been hurt, in the order the wave placed
// them while bars are left; an unhurt enemy shows none, so a full road stays clear.
class HealthBars : public Behaviour<HealthBars> {
 public:
  static constexpr float kAboveHead = 0.45f;  // world units over the head volume's centre

  struct Bar {
    Ref<GameObject> root;
    Ref<Image> fill;  // filled from the left by the share of health left
  };

  Ref<Scrope> crossbow;  // projects with the view in use
  Ref<WaweSpawner> spawner;
  std::vector<Bar> bars;

  void Update() override;

  // The share of its health an enemy has left, or none when it is unhurt or dying.
  static float Share(const Sticman& enemy);

 private:
  bool Place(Bar& bar, const Camera& view, const Sticman& enemy, float share);
};

}  // namespace ck
