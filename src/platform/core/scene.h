#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/base/random.h"
#include "platform/core/clock.h"
#include "platform/core/clock_holds.h"
#include "platform/core/game_object.h"
#include "platform/core/routine_scheduler.h"
#include "platform/core/scene_system.h"
#include "platform/core/service_registry.h"
#include "platform/core/type_key.h"

namespace ck {

class MainThreadQueue;

// Owns every object of a battle and steps them frame by frame. Until Begin (or the
// first Step) the scene is loading: objects and components can be put together
// without notifications; Begin then wakes every active object in creation order.
class Scene {
 public:
  Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();

  GameObject& CreateObject(std::string name, Transform* parent = nullptr);
  // An inactive object to copy from.
  GameObject& CreateTemplate(std::string name);
  // Copies the whole hierarchy of `original` with its components' field values.
  // References into the hierarchy point at the copies; others keep their target.
  GameObject& Instantiate(const GameObject& original, glm::vec3 position, glm::quat rotation,
                          Transform* parent = nullptr);
  GameObject& Instantiate(const GameObject& original);
  // Makes copies of `original` ahead, never shown (no hook runs), until `count` of them
  // wait among the kept copies from the frame's end on: the `Instantiate`s of a wave or a
  // burst then allocate nothing in their frames.
  void Prepare(const GameObject& original, std::size_t count);

  // Takes the object and its children out of play at once; memory is freed at frame end.
  void Remove(GameObject& object);
  // Removes it after `delay` of game time.
  void Remove(GameObject& object, Seconds delay);

  GameObject* Find(std::string_view name) const;
  // Every object not removed, templates and hidden ones included, in creation order.
  std::vector<GameObject*> Objects() const;
  // The shown components of type T (or derived from it), in creation order.
  template <class T>
  std::vector<T*> FindAll() const {
    std::vector<T*> found;
    for (const TypedComponent& entry : ComponentsOfType(KeyOf<T>(), &CastTo<T>)) {
      if (entry.component->owner_->ActiveInHierarchy()) found.push_back(static_cast<T*>(entry.typed));
    }
    return found;
  }
  // The same into a list the caller keeps, so a frame that asks allocates nothing.
  template <class T>
  void FindAll(std::vector<T*>& found) const {
    found.clear();
    for (const TypedComponent& entry : ComponentsOfType(KeyOf<T>(), &CastTo<T>)) {
      if (entry.component->owner_->ActiveInHierarchy()) found.push_back(static_cast<T*>(entry.typed));
    }
  }
  template <class T>
  T* FindFirst() const {
    return FindFirst<T>([](const T&) { return true; });
  }
  // The first shown component of type T that `accepts` (which must not change the scene).
  template <class T, class Accepts>
  T* FindFirst(Accepts&& accepts) const {
    for (const TypedComponent& entry : ComponentsOfType(KeyOf<T>(), &CastTo<T>)) {
      if (!entry.component->owner_->ActiveInHierarchy()) continue;
      T* typed = static_cast<T*>(entry.typed);
      if (accepts(std::as_const(*typed))) return typed;
    }
    return nullptr;
  }

  void Begin();
  bool Loading() const { return !live_; }
  // One frame of `realSeconds`: Start, physics steps, Update, routines, systems, removals.
  // While the clock is held (Holds) the frame passes no game time.
  void Step(Seconds realTime);

  const Clock& Time() const { return clock_; }
  // How far game time has gone past the last physics step, in steps (0 up to 1): the
  // blend between the last two steps' poses that drawing shows.
  float StepFraction() const;
  float TimeScale() const { return clock_.timeScale; }
  void TimeScale(float scale);
  // Who must stop the game from outside (an ad service) keeps these; they may outlive the scene.
  const std::shared_ptr<ClockHolds>& Holds() const { return holds_; }

  RoutineScheduler& Routines() { return routines_; }
  Random& Rng() { return random_; }

  template <class S>
  S& System() {
    for (auto& entry : systems_) {
      if (entry.type == KeyOf<S>()) return static_cast<S&>(*entry.system);
    }
    auto created = std::make_unique<S>(*this);
    S& system = *created;
    systems_.push_back({KeyOf<S>(), std::move(created)});
    return system;
  }
  template <class S>
  S* FindSystem() const {
    for (auto& entry : systems_) {
      if (entry.type == KeyOf<S>()) return static_cast<S*>(entry.system.get());
    }
    return nullptr;
  }

  // The outside services, by the interface components use (Service<PreferenceStore>(),
  // Service<const Settings>()); one not given discards what it is told (ServiceRegistry).
  template <SceneService T>
  T& Service() const {
    return services_.Get<T>();
  }
  // Whoever builds the scene gives them; a test may swap one for another.
  template <SceneService T>
  void UseService(std::type_identity_t<T>& service) {
    services_.Register<T>(service);
  }
  // Completions that other threads hand to the main thread; run at the start of each frame.
  const std::shared_ptr<MainThreadQueue>& MainThread() const { return mainThread_; }

  // Quitting: hides every root object, so each shown component hears OnDisable (and, say,
  // reports the end of a session) while the services are still there.
  void Shutdown();

  // Runs a game hook, logging what it throws instead of ending the game.
  static void Guarded(const Component& component, const char* hook, const std::function<void()>& call);

  std::size_t ObjectCount() const;

 private:
  friend class GameObject;
  friend class Component;

  struct DelayedRemoval {
    ObjectHandle object;
    Seconds due;
  };
  struct SystemEntry {
    const void* type;
    std::unique_ptr<SceneSystem> system;
  };

  // A component with its address as the type asked for.
  struct TypedComponent {
    Component* component;
    void* typed;
  };
  using Cast = void* (*)(Component*);
  template <class T>
  static void* CastTo(Component* component) {
    return dynamic_cast<T*>(component);
  }
  // Every component (shown or not) of the type `key` names, in creation order: found by
  // one walk the first time a type is asked for, then kept up to date.
  const std::vector<TypedComponent>& ComponentsOfType(const void* key, Cast cast) const;

  GameObject& AddObject(std::string name);
  GameObject& CloneTree(const GameObject& original, class CloneContext& context);
  // Recycling: a removed copy whose original lives on is kept, whole, for the next copy
  // of that original, which then reuses its memory (objects, components, their strings
  // and lists) instead of allocating anew.
  GameObject* Recycle(const GameObject& original, CloneContext& context);
  void Recopy(GameObject& node, const GameObject& original, GameObject& root, std::size_t& place,
              CloneContext& context);
  static bool SameShape(const GameObject& copy, const GameObject& original);
  static void MarkKept(GameObject& node, GameObject& root, std::size_t& place);
  void KeepRemovedCopies();
  void Keep(std::unique_ptr<GameObject> root);
  void Register(Component& component);
  // A component that may have become due to Start (enabled while shown and awake).
  void AddPendingStart(Component& component);
  // Starts, in creation order, the pending components created before `limit` and not
  // before `cursor`, moving `cursor` past each one visited; those not due are dropped
  // (they come back when they are next enabled).
  void StartPending(std::uint64_t& cursor, std::uint64_t limit);
  void MarkRemoved(GameObject& object);
  void RunStarts();
  void RunFixedSteps(Seconds gameTime);
  void RunUpdates();
  void RunDelayedRemovals();
  void FreeRemoved();
  void StartIfDue(Component& component);

  Clock clock_;
  Seconds fixedAccumulator_;
  bool live_ = false;
  bool freeing_ = false;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Component*> components_;  // creation (= update) order
  // The components whose class overrides Update / FixedUpdate, in creation order.
  std::vector<Component*> updates_;
  std::vector<Component*> fixedUpdates_;
  // Components that may be due to Start, in creation order. One visited by the start pass
  // is left in place without its component and swept out when the next pass begins, so a
  // pass over many costs no erasing from the front.
  struct PendingStart {
    std::uint64_t order;
    Component* component;  // null once visited
  };
  std::vector<PendingStart> pendingStarts_;
  std::size_t visitedStarts_ = 0;  // entries left without their component
  std::uint64_t startCursor_ = 0;  // where the last visit of the pending starts ended
  std::uint64_t nextOrder_ = 0;
  struct TypeRegistry {
    const void* key;
    Cast cast;
    std::vector<TypedComponent> found;
    std::uint64_t walkedTo;  // components created before this order have been looked at
  };
  mutable std::vector<TypeRegistry> typeRegistries_;
  std::vector<DelayedRemoval> delayedRemovals_;
  struct Recycled {
    ObjectHandle original;
    std::vector<std::unique_ptr<GameObject>> roots;  // removed copies of it, kept whole
  };
  std::vector<Recycled> recycled_;
  RoutineScheduler routines_;
  Random random_;
  std::vector<SystemEntry> systems_;
  ServiceRegistry services_;
  std::shared_ptr<ClockHolds> holds_;
  std::shared_ptr<MainThreadQueue> mainThread_;
  bool removedThisFrame_ = false;
};

}  // namespace ck
