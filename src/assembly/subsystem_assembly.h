#pragma once

#include "assembly/assembly_context.h"
#include "assembly/battle_scene.h"

namespace ck {

// Builds one subsystem of the battle scene in two phases. Create makes every object and
// template of the subsystem (with the references inside what it makes) and records what
// others need in the subsystem's own record; Wire runs after every builder's Create and
// sets the references and events that reach other objects, reading another subsystem's
// record only for what it wires. So no builder depends on the order of another.
class SubsystemAssembly {
 public:
  virtual ~SubsystemAssembly() = default;
  virtual void Create(AssemblyContext& context) = 0;
  virtual void Wire(AssemblyContext& context) = 0;
  // Copies the subsystem's record into the built scene the app sees.
  virtual void Publish(BattleScene& built) const = 0;
};

// A builder with its record: it fills `record_` and others read it through
// AssemblyContext::Of<Record>().
template <class Record>
class SubsystemAssemblyOf : public SubsystemAssembly {
 public:
  const Record& Recorded() const { return record_; }
  void Publish(BattleScene& built) const override { static_cast<Record&>(built) = record_; }

 protected:
  Record record_;
};

}  // namespace ck
