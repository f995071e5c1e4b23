/*
 * Keeps a list of shared entries, one per tween, and steps them once a frame. Start records the
 * node's present value and appends an entry; AfterRoutines adds the frame's time, then applies the
 * eased value or completes the entry. Ending a tween only sets its done flag, and the entries are
 * erased after the walk, so callbacks may start or kill tweens while the list is being stepped.
 */
#include "platform/tween/tween_runner.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/base/kept_blocks.h"
#include "platform/base/log.h"
#include "platform/base/quaternion.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/core/transform.h"

namespace ck {

namespace {

// Durations often come from floats (0.1f is a little over 0.1), so "done" allows for their
// rounding.
bool Finished(const TweenRunner::Entry& entry) {
  // A millionth of the duration, but at least a microsecond. A zero duration counts as finished at
  // once, so AfterRoutines does not divide by it.
  const Seconds tolerance = std::max(Seconds{1e-6}, entry.duration * 1e-6);
  return entry.elapsed + tolerance >= entry.duration;
}

glm::vec3 Read(const Transform& target, TweenRunner::Channel channel) {
  switch (channel) {
    case TweenRunner::Channel::Position:
      return target.Position();
    case TweenRunner::Channel::LocalPosition:
      return target.LocalPosition();
    case TweenRunner::Channel::Scale:
      return target.LocalScale();
    case TweenRunner::Channel::Rotation:
      // Rotation has no start value here: Apply turns from startRotation instead.
      return glm::vec3(0.0f);
  }
  return glm::vec3(0.0f);
}

}  // namespace

std::weak_ptr<TweenRunner::Entry> TweenRunner::Start(Transform& target, Channel channel, glm::bvec3 axes, glm::vec3 to,
                                                     Seconds duration) {
  auto entry = std::allocate_shared<Entry>(KeptBlockAllocator<Entry>());
  entry->target = &target;
  entry->channel = channel;
  entry->axes = axes;
  entry->from = Read(target, channel);
  entry->to = to;
  entry->startRotation = target.LocalRotation();
  entry->duration = std::max(duration, Seconds{});
  entry->unscaled = defaultUnscaled_;
  entry->startFrame = scene_->Time().frame;
  entries_.push_back(entry);
  return entry;
}

void TweenRunner::Kill(const Transform& target) {
  for (auto& entry : entries_) {
    if (entry->target.Get() == &target) entry->done = true;
  }
}

std::size_t TweenRunner::Count() const {
  return static_cast<std::size_t>(
      std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->done; }));
}

void TweenRunner::AfterRoutines(const Clock& clock) {
  const std::size_t count = entries_.size();  // tweens started by callbacks wait for the next frame
  for (std::size_t i = 0; i < count; ++i) {
    // Holds its own share of the entry: a callback that starts a tween may make the vector
    // reallocate, and a reference into it would dangle.
    std::shared_ptr<Entry> entry = entries_[i];
    if (entry->done || entry->startFrame == clock.frame) continue;
    Transform* target = entry->target.Get();
    if (!target) {
      entry->done = true;
      continue;
    }
    entry->elapsed += entry->unscaled ? clock.unscaledDeltaTime : clock.deltaTime;
    if (Finished(*entry)) {
      Complete(*entry);
      continue;
    }
    Apply(*entry, *target, Ease(entry->easing, static_cast<float>(entry->elapsed / entry->duration)));
  }
  std::erase_if(entries_, [](const auto& e) { return e->done; });
}

void TweenRunner::Apply(const Entry& entry, Transform& target, float progress) {
  if (entry.channel == Channel::Rotation) {
    // Scaling the angles, not blending two orientations, keeps long turns: a 360 degree turn
    // stands at 180 when progress is 0.5.
    target.LocalRotation(entry.startRotation * Quaternion::Euler(entry.to * progress));
    return;
  }
  // Starts from the present value, so axes that are not tweened keep what other code gave them.
  glm::vec3 value = Read(target, entry.channel);
  for (int axis = 0; axis < 3; ++axis) {
    if (!entry.axes[axis]) continue;
    // At exactly 1 the target is copied, as the sum could miss it by rounding.
    value[axis] = progress == 1.0f ? entry.to[axis] : entry.from[axis] + (entry.to[axis] - entry.from[axis]) * progress;
  }
  switch (entry.channel) {
    case Channel::Position:
      target.Position(value);
      break;
    case Channel::LocalPosition:
      target.LocalPosition(value);
      break;
    case Channel::Scale:
      target.LocalScale(value);
      break;
    case Channel::Rotation:
      break;
  }
}

void TweenRunner::Complete(Entry& entry) {
  if (entry.done) return;
  // Set before the callback runs, so a callback that kills or completes this same tween returns at
  // once instead of recursing.
  entry.done = true;
  Transform* target = entry.target.Get();
  if (!target) return;
  Apply(entry, *target, 1.0f);
  if (!entry.onComplete) return;
  const InlineFunction<void()> callback = std::move(entry.onComplete);
  // The callback may remove the node: its memory stays until the frame's end.
  const GameObject& object = target->gameObject();
  // An exception is logged here so that it does not stop the tweens after this one.
  try {
    callback();
  } catch (const std::exception& e) {
    Log::Error("\"" + object.Name() + "\" tween completion: " + e.what());
  }
}

}  // namespace ck
