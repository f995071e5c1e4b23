#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"

namespace ck::test {

// Notes contacts as "self<-other" (trigger) or "self<=other" (solid) in a shared journal,
// then runs an optional reaction.
class ContactRecorder : public Behaviour<ContactRecorder> {
 public:
  std::vector<std::string>* journal = nullptr;
  std::function<void(ContactRecorder&, Collider&)> react;

  void OnTriggerEnter(Collider& other) override { Note("<-", other); }
  void OnCollisionEnter(Collision& collision) override { Note("<=", collision.collider()); }

 private:
  void Note(const char* kind, Collider& other) {
    if (journal) journal->push_back(gameObject().Name() + kind + other.gameObject().Name());
    if (react) react(*this, other);
  }
};

}  // namespace ck::test
