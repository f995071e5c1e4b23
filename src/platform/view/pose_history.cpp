/*
 * Blends an object's drawn pose between its last two recorded steps. Shown and Offset register the
 * object through Follow; AfterFixedStep then shifts latest into previous, and EndOfFrame collapses
 * both onto the current pose if anything else moved the object. Records are indexed by handle
 * slot, and followed_ lists the slots in use, so the two must change together.
 */
#include "platform/view/pose_history.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/game_object.h"
#include "platform/core/scene.h"

namespace ck {

PoseHistory::PoseHistory(Scene& scene) : scene_(scene) {}

PoseHistory::Pose PoseHistory::Current(const GameObject& object) {
  return {object.transform().Position(), object.transform().Rotation()};
}

PoseHistory::Record& PoseHistory::Follow(const GameObject& object) {
  const ObjectHandle handle = object.Handle();
  // Growing the vector may move the records, so a reference returned by Follow must not be kept
  // across another call.
  if (handle.slot >= records_.size()) records_.resize(handle.slot + 1);
  Record& record = records_[handle.slot];
  // Generation 0 marks an empty record, so a slot enters followed_ only once, even when a new
  // object takes over a slot still listed.
  if (record.object.generation == 0) followed_.push_back(handle.slot);
  if (record.object != handle || record.activations != object.Activations()) {
    const Pose now = Current(object);
    record = {handle, object.Activations(), now, now};
  }
  return record;
}

PoseHistory::Pose PoseHistory::Shown(const GameObject& object) {
  const Record& record = Follow(object);
  const Pose now = Current(object);
  if (now != record.latest) return now;  // moved since the last step: it is where it is
  // With previous x at 0, latest x at 1 and a fraction of 0.25, the object is drawn at x = 0.25.
  const float blend = scene_.StepFraction();
  return {glm::mix(record.previous.position, record.latest.position, blend),
          glm::slerp(record.previous.rotation, record.latest.rotation, blend)};
}

glm::mat4 PoseHistory::Offset(const GameObject& object) {
  const Pose shown = Shown(object);
  const Pose now = Current(object);
  if (shown == now) return glm::mat4(1.0f);
  // Read right to left: move the current position to the origin, apply the rotation difference,
  // then move to the shown position.
  return glm::translate(glm::mat4(1.0f), shown.position) * glm::mat4_cast(shown.rotation * glm::inverse(now.rotation)) *
         glm::translate(glm::mat4(1.0f), -now.position);
}

template <class Visit>
void PoseHistory::ForEachShown(Visit visit) {
  for (std::size_t i = 0; i < followed_.size();) {
    Record& record = records_[followed_[i]];
    const GameObject* object = ObjectRegistry::Resolve(record.object);
    if (!object || object->Removed()) {
      record = Record{};
      // The last slot fills the gap, and i stays put so that the slot moved here is checked too.
      followed_[i] = followed_.back();
      followed_.pop_back();
      continue;
    }
    ++i;
    if (object->ActiveInHierarchy()) visit(record, *object);
  }
}

void PoseHistory::AfterFixedStep() {
  ForEachShown([](Record& record, const GameObject& object) {
    const Pose now = Current(object);
    if (record.activations != object.Activations()) {
      record = {object.Handle(), object.Activations(), now, now};
      return;
    }
    record.previous = record.latest;
    record.latest = now;
  });
}

// Runs after the frame's Updates, routines and tweens: whatever moved the object since
// the last step, it is shown where that left it, and the next step blends from there.
void PoseHistory::EndOfFrame() {
  ForEachShown([](Record& record, const GameObject& object) {
    const Pose now = Current(object);
    if (now == record.latest && record.activations == object.Activations()) return;
    record = {object.Handle(), object.Activations(), now, now};
  });
}

}  // namespace ck
