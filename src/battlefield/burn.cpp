#include "battlefield/burn.h"

#include "battlefield/run_tally.h"
#include "battlefield/sticman.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/view/particle_effect.h"

namespace ck {

void Burn::Active(float damage, float timeBurn) {
  // Catching fire sounds; fanning a burn that is going does not.
  if (!_activeBurn && _sticman) _sticman->PlaySound("burn");
  _activeBurn = true;
  _damageBurn = damage;
  _timeBurn = timeBurn;
}

void Burn::Awake() { _sticman = gameObject().GetComponent<Sticman>(); }

void Burn::Update() {
  if (!_activeBurn) return;
  // The engine still updates at time scale 0: a paused burn neither ticks nor ages.
  const float frame = static_cast<float>(Time().deltaTime.value);
  if (frame <= 0.0f) return;
  if (_particleBurn) {
    _particleBurn->gameObject().SetActive(true);
    _particleBurn->Play();
  }
  if (_timeEndBurn > _timeBurn) {
    EndBurn();
    return;
  }
  if (_timeEndFrequencyBurn >= _frequencyBurn) Tick();
  _timeEndFrequencyBurn += frame;
  _timeEndBurn += frame;
}

void Burn::EndBurn() {
  _timeEndBurn = 0.0f;
  _activeBurn = false;
  if (_particleBurn) _particleBurn->Stop();
}

void Burn::Tick() {
  _timeEndFrequencyBurn = 0.0f;
  if (!_sticman) return;
  _sticman->TakeDamage(_damageBurn / 3.0f, RunTally::kBurn, Sticman::Reaction::None);
}

}  // namespace ck
