#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/clock.h"
#include "platform/core/routine.h"

namespace ck {

class Component;

// Runs the scene's timed routines. Entries keep their start order; finished and stopped
// ones are swept out after each resume pass, so a steady frame allocates nothing.
class RoutineScheduler {
 public:
  RoutineScheduler() = default;
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;
  ~RoutineScheduler();

  // Runs the routine at once up to its first wait.
  RoutineHandle Start(Component& owner, Routine routine, const Clock& clock);
  void Stop(RoutineHandle routine);
  void StopAll(const Component& owner);
  void Resume(const Clock& clock);
  bool IsRunning(RoutineHandle routine) const;
  // Destroys every routine without running it further.
  void Clear();
  std::size_t Count() const;

 private:
  struct Entry {
    Routine::Handle handle;
    const Component* owner = nullptr;
    std::uint64_t id = 0;
    WaitRequest wait{};
    Seconds resumeAt{};
    std::uint64_t waitFrame = 0;
    bool running = false;
    bool stopped = false;
  };

  bool Due(const Entry& entry, const Clock& clock) const;
  void RunStep(std::size_t index, const Clock& clock);
  void Finish(Entry& entry);
  void Sweep();

  std::vector<Entry> entries_;
  std::uint64_t nextId_ = 1;
  int resumeDepth_ = 0;
};

}  // namespace ck
