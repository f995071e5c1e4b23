/*
 * Shows a visual with a sound when started, then counts game time in Update and hides the visual
 * once more than `time` seconds have gathered.
 */
#include "attacks/moln_effect.h"

#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"

namespace ck {

void MolnEffect::StartEffect() {
  active = true;
  if (molnia) molnia->SetActive(true);
  PlayAudioEffect();
}

void MolnEffect::PlayAudioEffect() {
  if (audioSource) audioSource->PlayOneShot();
}

void MolnEffect::Update() {
  const auto frame = static_cast<float>(Time().deltaTime.value);
  if (!active || frame <= 0.0f) return;
  timeTemp += frame;
  if (timeTemp <= time) return;
  // Cleared at the end of a showing, so the next one gets its full length.
  timeTemp = 0.0f;
  active = false;
  if (molnia) molnia->SetActive(false);
}

}  // namespace ck
