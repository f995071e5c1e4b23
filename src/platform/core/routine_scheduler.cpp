/*
 * Drives coroutines from one wait to the next and destroys their frames when they end, fail or are
 * stopped. Start and Resume both go through RunStep, which resumes one coroutine and records what
 * it waits for next. Routines may start or stop others while running, so entries are only marked
 * and emptied at first; Sweep erases them once resumeDepth_ is back to zero and no caller still
 * holds an index.
 */
#include "platform/core/routine_scheduler.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/base/log.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace ck {

namespace {
// Frame times are sums of floating-point steps; this keeps a 0.1 s wait at 60 fps from
// slipping a frame because six steps add up to 0.09999999.
constexpr Seconds kTimeTolerance{1e-9};
}  // namespace

RoutineScheduler::~RoutineScheduler() { Clear(); }

// Must not be called from inside a routine, since only a suspended coroutine may be destroyed.
void RoutineScheduler::Clear() {
  for (Entry& entry : entries_) {
    if (entry.handle) entry.handle.destroy();
  }
  entries_.clear();
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine, const Clock& clock) {
  Routine::Handle handle = routine.Release();
  if (!handle) return {};
  entries_.push_back(Entry{handle, &owner, nextId_++});
  const std::size_t index = entries_.size() - 1;
  // Taken before the step, because the entry may be swept before Start returns.
  const RoutineHandle started{entries_[index].id};
  ++resumeDepth_;
  RunStep(index, clock);
  --resumeDepth_;
  if (resumeDepth_ == 0) Sweep();
  return started;
}

void RoutineScheduler::Stop(RoutineHandle routine) {
  for (Entry& entry : entries_) {
    if (entry.id != routine.id || entry.stopped) continue;
    entry.stopped = true;
    // A routine that stops itself is still executing, so RunStep destroys it once resume() has
    // returned.
    if (!entry.running) Finish(entry);
    return;
  }
}

void RoutineScheduler::StopAll(const Component& owner) {
  for (Entry& entry : entries_) {
    if (entry.owner != &owner || entry.stopped) continue;
    entry.stopped = true;
    if (!entry.running) Finish(entry);
  }
}

void RoutineScheduler::Resume(const Clock& clock) {
  ++resumeDepth_;
  const std::size_t count = entries_.size();  // routines started during this pass wait for the next
  for (std::size_t i = 0; i < count; ++i) {
    // A nested pass must skip routines already running further up the stack.
    if (entries_[i].stopped || entries_[i].running || !Due(entries_[i], clock)) continue;
    RunStep(i, clock);
  }
  --resumeDepth_;
  if (resumeDepth_ == 0) Sweep();
}

bool RoutineScheduler::IsRunning(RoutineHandle routine) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const Entry& e) { return e.id == routine.id && !e.stopped; });
}

std::size_t RoutineScheduler::Count() const {
  return static_cast<std::size_t>(
      std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.stopped; }));
}

bool RoutineScheduler::Due(const Entry& entry, const Clock& clock) const {
  // Even a zero wait takes a frame: one begun in frame 10 is due in frame 11 at the earliest.
  if (clock.frame <= entry.waitFrame) return false;
  switch (entry.wait.kind) {
    case WaitKind::GameTime:
      return clock.time + kTimeTolerance >= entry.resumeAt;
    case WaitKind::RealTime:
      return clock.unscaledTime + kTimeTolerance >= entry.resumeAt;
    case WaitKind::NextFrame:
    case WaitKind::None:
      return true;
  }
  return true;
}

void RoutineScheduler::RunStep(std::size_t index, const Clock& clock) {
  Routine::Handle handle = entries_[index].handle;
  entries_[index].running = true;
  // Cleared so that a suspension that sets no request reads as None, not as the previous wait.
  handle.promise().request = {};
  handle.resume();
  // The vector may have grown while the routine ran; index again.
  Entry& entry = entries_[index];
  entry.running = false;
  // The promise stores the exception instead of letting it leave resume(), so one failing routine
  // does not end the pass for the others.
  if (handle.promise().error) {
    try {
      std::rethrow_exception(handle.promise().error);
    } catch (const std::exception& e) {
      Log::Error(std::string("routine on \"") + entry.owner->gameObject().Name() + "\" failed: " + e.what());
    } catch (...) {
      Log::Error("routine on \"" + entry.owner->gameObject().Name() + "\" failed");
    }
    entry.stopped = true;
  }
  if (handle.done() || entry.stopped) {
    entry.stopped = true;
    Finish(entry);
    return;
  }
  entry.wait = handle.promise().request;
  entry.waitFrame = clock.frame;
  // A 0.5 s Wait begun at game time 2.0 is due at 2.5; a realtime wait counts from unscaledTime
  // instead.
  entry.resumeAt = entry.wait.kind == WaitKind::RealTime ? clock.unscaledTime + entry.wait.duration
                                                         : clock.time + entry.wait.duration;
}

void RoutineScheduler::Finish(Entry& entry) {
  if (entry.handle) entry.handle.destroy();
  // The null handle prevents a second destroy and tells Sweep that the entry can go.
  entry.handle = {};
}

void RoutineScheduler::Sweep() {
  std::erase_if(entries_, [](const Entry& e) { return e.stopped && !e.handle; });
}

}  // namespace ck
