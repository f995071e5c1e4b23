/*
 * Sends logs from a single routine that ActiveSpawn starts and StopSpawn ends. Each round copies
 * the template at a random start point, then gives the copy its damage and thickness, so changed
 * values reach later logs and not those already rolling.
 */
#include "attacks/brevno_manager.h"

#include <algorithm>
#include <array>

#include "attacks/brevno.h"
#include "platform/base/log.h"
#include "platform/base/number_text.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"

namespace ck {

void BrevnoManager::ActiveSpawn() {
  active = true;
  // A start while the old routine still waits must not send at double rate.
  StopRoutine(_routine);
  _routine = StartRoutine(SendingRoutine());
}

void BrevnoManager::StopSpawn() {
  active = false;
  StopRoutine(_routine);
  _routine = {};
}

// With three scales, level 5 uses index 2 and level -1 index 0, both with a warning; an empty
// table gives 1 silently.
float BrevnoManager::ScaleOf(int level) const {
  if (scales.empty()) return 1.0f;
  const int last = static_cast<int>(scales.size()) - 1;
  if (level < 0 || level > last) {
    Log::Warning("log attack: level index " + NumberText::Int(level) + " is outside the " +
                 NumberText::Int(static_cast<long long>(scales.size())) + " log thicknesses; the " +
                 (level < 0 ? "first" : "last") + " is used");
  }
  return scales[static_cast<std::size_t>(std::clamp(level, 0, last))];
}

Routine BrevnoManager::SendingRoutine() {
  while (active) {
    Send();
    co_await Wait{Seconds{time}};
  }
}

void BrevnoManager::Send() {
  const std::array<const Ref<Transform>*, 3> points{&spawn1, &spawn2, &spawn3};
  const Ref<Transform>& start = *points[static_cast<std::size_t>(scene().Rng().Range(0, 3))];
  // An unset template or start point skips this log only; the routine goes on waiting and trying.
  if (!brevno || !start) return;
  GameObject& copy = scene().Instantiate(brevno->gameObject(), start->Position(), glm::quat(1, 0, 0, 0));
  copy.GetComponent<Brevno>()->damage = damage;
  const Transform& model = brevno->transform();
  if (model.ChildCount() == 0 || copy.transform().ChildCount() == 0) return;
  const float s = ScaleOf(level);
  // Thickness replaces x and y, while z keeps the template's value.
  copy.transform().Child(0).LocalScale({s, s, model.Child(0).LocalScale().z});
}

}  // namespace ck
