#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

namespace ck {

class Scene;
class SubsystemAssembly;
class UiFactory;
struct Tuning;
template <class Record>
class SubsystemAssemblyOf;

// What every subsystem's builder works with: the scene it fills, the checked tuning, the
// factory of widgets, and in the wire phase the other builders' records.
struct AssemblyContext {
  Scene& scene;
  const Tuning& tuning;
  UiFactory& ui;
  const std::vector<std::unique_ptr<SubsystemAssembly>>& subsystems;
  bool wiring = false;  // the wire phase has begun: every record is complete

  // Another subsystem's record, for what this builder wires to it. Only in the wire phase:
  // in the create phase a record may not be filled yet.
  template <class Record>
  const Record& Of() const {
    if (!wiring)
      throw std::logic_error(std::string("scene assembly: a record read before the wire phase: ") +
                             typeid(Record).name());
    for (const auto& subsystem : subsystems) {
      if (const auto* owner = dynamic_cast<const SubsystemAssemblyOf<Record>*>(subsystem.get()))
        return owner->Recorded();
    }
    throw std::logic_error(std::string("scene assembly: no builder makes the record ") + typeid(Record).name());
  }
};

}  // namespace ck
