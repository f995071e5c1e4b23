/*
 * Turns lifecycle callbacks into text entries, so that a test can compare the order in which
 * objects were called.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"

namespace ck::test {

// Records the notifications it receives, as "name.Hook", into a shared journal.
class Probe : public Behaviour<Probe> {
 public:
  std::vector<std::string>* journal = nullptr;
  std::string label;

  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  // A non-empty label replaces the object's name, which tells apart probes on objects of the same
  // name. Without a journal nothing is noted.
  void Note(const char* hook) {
    if (journal) journal->push_back((label.empty() ? gameObject().Name() : label) + "." + hook);
  }
};

}  // namespace ck::test
