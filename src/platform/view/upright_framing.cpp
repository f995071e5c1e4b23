/*
 * Recomputes the object's local pose every Update from the stored wide pose and the current screen
 * size, so offsets never build up and a resized screen takes effect at the next Update.
 */
#include "platform/view/upright_framing.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/core/screen.h"

namespace ck {

float UprightFraming::UprightShare(glm::vec2 screenSize) {
  const float aspect = screenSize.x / std::max(screenSize.y, 1.0f);
  // A 500 by 800 screen has aspect 0.625 and gets 0.75.
  return std::clamp((1.0f - aspect) / 0.5f, 0.0f, 1.0f);
}

void UprightFraming::Start() {
  // A second capture would take an already raised and tilted pose for the wide one.
  if (started_) return;
  started_ = true;
  widePosition_ = transform().LocalPosition();
  wideRotation_ = transform().LocalRotation();
}

void UprightFraming::Update() { Frame(scene().System<Screen>().Size()); }

void UprightFraming::Frame(glm::vec2 screenSize) {
  Start();
  const float share = UprightShare(screenSize);
  transform().LocalPosition(widePosition_ + rise * share);
  transform().LocalRotation(wideRotation_ * glm::angleAxis(glm::radians(tilt * share), glm::vec3(1.0f, 0.0f, 0.0f)));
}

}  // namespace ck
