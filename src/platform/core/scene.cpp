#include "platform/core/scene.h"

#include <algorithm>
#include <exception>
#include <typeinfo>

#include "platform/base/log.h"
#include "platform/base/main_thread_queue.h"
#include "platform/core/clone_context.h"

namespace ck {

namespace {
// Absorbs rounding in summed frame times, so that a fixed step or a delayed removal that falls
// exactly on a frame is not put off to the next one.
constexpr Seconds kStepTolerance{1e-9};
}

Scene::Scene() : holds_(std::make_shared<ClockHolds>()), mainThread_(std::make_shared<MainThreadQueue>()) {}

void Scene::Shutdown() {
  Begin();
  // Roots in creation order; SetActive notifies parents before children.
  std::vector<GameObject*> roots;
  for (const auto& object : objects_) {
    if (object && !object->removed_ && !object->transform().Parent() && object->ActiveSelf())
      roots.push_back(object.get());
  }
  for (GameObject* root : roots) root->SetActive(false);
}

Scene::~Scene() {
  // Routines first (their frames may hold references), then objects, then the systems
  // that the objects' components registered with.
  routines_.Clear();
  components_.clear();
  updates_.clear();
  fixedUpdates_.clear();
  pendingStarts_.clear();
  typeRegistries_.clear();
  recycled_.clear();
  objects_.clear();
  systems_.clear();
}

GameObject& Scene::AddObject(std::string name) {
  // Each object has its own allocation, so the returned reference stays valid when the vector
  // grows.
  objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
  return *objects_.back();
}

GameObject& Scene::CreateObject(std::string name, Transform* parent) {
  GameObject& object = AddObject(std::move(name));
  if (parent) object.transform().SetParent(parent, false);
  // Done after the parent is attached, so activation sees the object's place in the hierarchy.
  object.RefreshActivation();
  return object;
}

GameObject& Scene::CreateTemplate(std::string name) {
  GameObject& object = CreateObject(std::move(name));
  object.SetActive(false);
  return object;
}

GameObject& Scene::Instantiate(const GameObject& original) {
  return Instantiate(original, original.transform().Position(), original.transform().Rotation());
}

GameObject& Scene::Instantiate(const GameObject& original, glm::vec3 position, glm::quat rotation, Transform* parent) {
  CloneContext context;
  GameObject* recycled = Recycle(original, context);
  GameObject& copy = recycled ? *recycled : CloneTree(original, context);
  copy.copiedFrom_ = original.Handle();
  context.Redirect();
  if (parent) copy.transform().SetParent(parent, false);
  copy.transform().SetPositionAndRotation(position, rotation);
  copy.activeSelf_ = true;
  copy.RefreshActivation();
  return copy;
}

void Scene::Prepare(const GameObject& original, std::size_t count) {
  std::size_t waiting = 0;
  for (const Recycled& kept : recycled_) {
    if (kept.original == original.Handle()) waiting = kept.roots.size();
  }
  for (; waiting < count; ++waiting) {
    CloneContext context;
    GameObject& copy = CloneTree(original, context);
    copy.copiedFrom_ = original.Handle();
    context.Redirect();
    MarkRemoved(copy);  // kept at the frame's end, as any removed copy
  }
}

GameObject& Scene::CloneTree(const GameObject& original, CloneContext& context) {
  GameObject& copy = AddObject(original.name_);
  context.MapObject(original, copy);
  copy.tag_ = original.tag_;
  copy.layer_ = original.layer_;
  copy.activeSelf_ = original.activeSelf_;
  copy.transform_.LocalPosition(original.transform_.LocalPosition());
  copy.transform_.LocalRotation(original.transform_.LocalRotation());
  copy.transform_.LocalScale(original.transform_.LocalScale());
  for (const auto& component : original.components_) {
    std::unique_ptr<Component> cloned = component->Clone();
    context.MapComponent(*component, *cloned);
    cloned->owner_ = &copy;
    // Gives the clones new order numbers in the sequence of the originals, a parent's components
    // before its children's.
    Register(*cloned);
    copy.components_.push_back(std::move(cloned));
  }
  for (Transform* child : original.transform_.Children()) {
    GameObject& childCopy = CloneTree(child->gameObject(), context);
    childCopy.transform_.SetParent(&copy.transform_, false);
  }
  return copy;
}

// ---- recycling ---------------------------------------------------------------------
//
// A removed copy of an object that still exists (a template, mostly) is kept at the end
// of the frame instead of freed, when its hierarchy still has the original's shape: the
// same children, the same component types, each able to Recopy. The next copy of that
// original takes it and makes every part a fresh copy in place: a new handle (so the old
// references stay empty), the original's names, flags, poses and field values, new
// creation orders, and the lifecycle from Awake on. A component cannot tell it from a
// copy made anew. A copy of another original put below it (an arrow stuck in an enemy)
// is taken off first and kept on its own.

GameObject* Scene::Recycle(const GameObject& original, CloneContext& context) {
  for (Recycled& kept : recycled_) {
    if (kept.original != original.Handle()) continue;
    while (!kept.roots.empty()) {
      std::unique_ptr<GameObject> root = std::move(kept.roots.back());
      kept.roots.pop_back();
      if (!SameShape(*root, original)) continue;  // the original changed since: freed here
      GameObject& copy = *root;
      objects_.push_back(std::move(root));
      std::size_t place = 0;
      Recopy(copy, original, copy, place, context);
      copy.keptBelow_.clear();
      return &copy;
    }
    return nullptr;
  }
  return nullptr;
}

// As CloneTree, in place: the same order of objects and components.
void Scene::Recopy(GameObject& node, const GameObject& original, GameObject& root, std::size_t& place,
                   CloneContext& context) {
  if (&node != &root) objects_.push_back(std::move(root.keptBelow_[place++]));
  node.handle_ = ObjectRegistry::Register(&node);
  node.copiedFrom_ = {};
  node.kept_ = false;
  node.removed_ = false;
  node.activeInHierarchy_ = false;
  node.activations_ = 0;
  context.MapObject(original, node);
  node.name_ = original.name_;
  node.tag_ = original.tag_;
  node.layer_ = original.layer_;
  node.activeSelf_ = original.activeSelf_;
  node.transform_.LocalPosition(original.transform_.LocalPosition());
  node.transform_.LocalRotation(original.transform_.LocalRotation());
  node.transform_.LocalScale(original.transform_.LocalScale());
  ++node.transform_.hierarchyVersion_;  // what watched the old object sees a new one
  ++node.transform_.changesBelow_;
  for (std::size_t i = 0; i < node.components_.size(); ++i) {
    std::unique_ptr<Component>& slot = node.components_[i];
    const Component& from = *original.components_[i];
    Component* fresh = slot->Recopy(from);
    if (fresh != slot.get()) {  // made anew in the same memory
      static_cast<void>(slot.release());
      slot.reset(fresh);
    }
    context.MapComponent(from, *fresh);
    fresh->owner_ = &node;
    Register(*fresh);
  }
  const std::vector<Transform*>& children = node.transform_.Children();
  for (std::size_t i = 0; i < children.size(); ++i)
    Recopy(children[i]->gameObject(), original.transform_.Children()[i]->gameObject(), root, place, context);
}

bool Scene::SameShape(const GameObject& copy, const GameObject& original) {
  if (!copy.removed_ || copy.components_.size() != original.components_.size() ||
      copy.transform_.ChildCount() != original.transform_.ChildCount())
    return false;
  for (std::size_t i = 0; i < copy.components_.size(); ++i) {
    const Component& mine = *copy.components_[i];
    const Component& theirs = *original.components_[i];
    if (!mine.Recyclable() || typeid(mine) != typeid(theirs)) return false;
  }
  for (std::size_t i = 0; i < copy.transform_.ChildCount(); ++i) {
    if (!SameShape(copy.transform_.Child(i).gameObject(), original.transform_.Child(i).gameObject())) return false;
  }
  return true;
}

// Numbers the objects below a kept root in the order Recopy takes them.
void Scene::MarkKept(GameObject& node, GameObject& root, std::size_t& place) {
  node.kept_ = true;
  if (&node != &root) node.keptPlace_ = place++;
  for (Transform* child : node.transform_.Children()) MarkKept(child->gameObject(), root, place);
}

// Before the removed objects are freed: which of them are kept, and where.
void Scene::KeepRemovedCopies() {
  const auto copyRoot = [](const GameObject& object) {
    return object.removed_ && ObjectRegistry::Alive(object.copiedFrom_);
  };
  for (const auto& object : objects_) {
    if (copyRoot(*object) && object->transform_.Parent()) object->transform_.SetParent(nullptr, false);
  }
  for (const auto& object : objects_) {
    if (!copyRoot(*object) || object->transform_.Parent()) continue;
    if (!SameShape(*object, *ObjectRegistry::Resolve(object->copiedFrom_))) continue;
    std::size_t place = 0;
    MarkKept(*object, *object, place);
    object->keptBelow_.resize(place);
  }
}

void Scene::Keep(std::unique_ptr<GameObject> root) {
  for (Recycled& kept : recycled_) {
    if (kept.original != root->copiedFrom_) continue;
    kept.roots.push_back(std::move(root));
    return;
  }
  recycled_.push_back({root->copiedFrom_, {}});
  recycled_.back().roots.push_back(std::move(root));
}

void Scene::Remove(GameObject& object) {
  if (object.removed_) return;
  MarkRemoved(object);
  // Takes the object off its parent's child list, which would otherwise keep a pointer to freed
  // memory. It follows MarkRemoved, and the object's own children stay attached and are freed with
  // it.
  object.transform().SetParent(nullptr, true);
}

void Scene::Remove(GameObject& object, Seconds delay) {
  if (object.removed_) return;
  // Holds a handle rather than a pointer, as the object may be gone by then. At game time 5 a
  // delay of 2 falls due at 7; a negative delay counts as zero, and even that waits for
  // RunDelayedRemovals.
  delayedRemovals_.push_back({object.Handle(), clock_.time + std::max(delay, Seconds{})});
}

// OnDisable (if shown), then OnDestroy, parent before children. References read empty
// from here on; the memory stays until the end of the frame.
void Scene::MarkRemoved(GameObject& object) {
  if (object.removed_) return;
  // While loading, the active flag is set without notifications, so there is no OnDisable to send.
  if (object.activeInHierarchy_ && live_) object.Deactivate();
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    Component& component = *object.components_[i];
    routines_.StopAll(component);
    if (component.awoken_) Guarded(component, "OnDestroy", [&component] { component.OnDestroy(); });
  }
  object.removed_ = true;
  object.activeInHierarchy_ = false;
  ObjectRegistry::Release(object.handle_);
  removedThisFrame_ = true;
  for (Transform* child : object.transform_.Children()) MarkRemoved(child->gameObject());
}

GameObject* Scene::Find(std::string_view name) const {
  for (const auto& object : objects_) {
    // With duplicate names the oldest active object wins.
    if (!object->removed_ && object->activeInHierarchy_ && object->name_ == name) return object.get();
  }
  return nullptr;
}

std::vector<GameObject*> Scene::Objects() const {
  std::vector<GameObject*> live;
  for (const auto& object : objects_) {
    if (!object->removed_) live.push_back(object.get());
  }
  return live;
}

std::size_t Scene::ObjectCount() const {
  return static_cast<std::size_t>(
      std::count_if(objects_.begin(), objects_.end(), [](const auto& o) { return !o->removed_; }));
}

void Scene::TimeScale(float scale) { clock_.timeScale = std::max(scale, 0.0f); }

void Scene::Begin() {
  if (live_) return;
  // Set before waking, so a hook that calls Begin again returns at once.
  live_ = true;
  // Loading set the flags quietly; clear them so that waking sees every change.
  for (auto& object : objects_) object->activeInHierarchy_ = false;
  // Roots in creation order, each parent before its children.
  const std::size_t count = objects_.size();
  for (std::size_t i = 0; i < count; ++i) {
    GameObject& object = *objects_[i];
    if (!object.transform().Parent() && !object.removed_) object.RefreshActivation();
  }
}

void Scene::Guarded(const Component& component, const char* hook, const std::function<void()>& call) {
  try {
    call();
  } catch (const std::exception& e) {
    Log::Error("\"" + component.gameObject().Name() + "\" " + hook + ": " + e.what());
  } catch (...) {
    Log::Error("\"" + component.gameObject().Name() + "\" " + hook + ": unknown error");
  }
}

void Scene::Step(Seconds realTime) {
  Begin();
  realTime = std::max(realTime, Seconds{});
  const Seconds gameTime = holds_->Held() ? Seconds{} : realTime * clock_.timeScale;
  ++clock_.frame;
  clock_.unscaledDeltaTime = realTime;
  clock_.unscaledTime += realTime;
  clock_.deltaTime = gameTime;
  clock_.time += gameTime;

  mainThread_->Drain();
  RunStarts();
  RunFixedSteps(gameTime);
  RunUpdates();
  routines_.Resume(clock_);
  for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i].system->AfterRoutines(clock_);
  RunDelayedRemovals();
  FreeRemoved();
  for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i].system->EndOfFrame();
}

void Scene::Register(Component& component) {
  component.order_ = nextOrder_++;
  components_.push_back(&component);
  const Hook hooks = component.Hooks();
  if (Has(hooks, Hook::Update)) updates_.push_back(&component);
  if (Has(hooks, Hook::FixedUpdate)) fixedUpdates_.push_back(&component);
}

const std::vector<Scene::TypedComponent>& Scene::ComponentsOfType(const void* key, Cast cast) const {
  TypeRegistry* registry = nullptr;
  for (TypeRegistry& entry : typeRegistries_) {
    if (entry.key == key) {
      registry = &entry;
      break;
    }
  }
  if (!registry) registry = &typeRegistries_.emplace_back(TypeRegistry{key, cast, {}, 0});
  // No component was registered since the last walk. Otherwise only the newer ones are cast: after
  // a walk over orders 0 to 9 and three more registrations, the search starts at order 10. Use the
  // returned reference before asking for another type, since a new registry can move the existing
  // ones.
  if (registry->walkedTo == nextOrder_) return registry->found;
  auto from = std::lower_bound(components_.begin(), components_.end(), registry->walkedTo,
                               [](const Component* c, std::uint64_t order) { return c->order_ < order; });
  for (; from != components_.end(); ++from) {
    if (void* typed = cast(*from)) registry->found.push_back({*from, typed});
  }
  registry->walkedTo = nextOrder_;
  return registry->found;
}

void Scene::AddPendingStart(Component& component) {
  // Most arrive in creation order (a new object, a wave of wakes), so from the back.
  auto at = pendingStarts_.end();
  while (at != pendingStarts_.begin() && (at - 1)->order > component.order_) --at;
  pendingStarts_.insert(at, {component.order_, &component});
}

void Scene::StartIfDue(Component& component) {
  if (component.started_ || !component.awoken_ || !component.enabled_ || !component.owner_->activeInHierarchy_) return;
  // Set before the call, so a Start that throws is not run again.
  component.started_ = true;
  Guarded(component, "Start", [&component] { component.Start(); });
}

void Scene::StartPending(std::uint64_t& cursor, std::uint64_t limit) {
  // A pass visits in rising order, so the entries it left empty all lie behind its cursor;
  // a new pass (the cursor back at the start) sweeps them out first.
  if (cursor < startCursor_ && visitedStarts_ > 0) {
    std::erase_if(pendingStarts_, [](const PendingStart& entry) { return !entry.component; });
    visitedStarts_ = 0;
  }
  while (true) {
    auto next = std::lower_bound(pendingStarts_.begin(), pendingStarts_.end(), cursor,
                                 [](const PendingStart& entry, std::uint64_t order) { return entry.order < order; });
    while (next != pendingStarts_.end() && !next->component) ++next;
    if (next == pendingStarts_.end() || next->order >= limit) break;
    Component& component = *next->component;
    next->component = nullptr;
    ++visitedStarts_;
    component.pendingStart_ = false;
    cursor = component.order_ + 1;
    StartIfDue(component);  // may add others, before or after the cursor
  }
  startCursor_ = cursor;
}

// As a walk over every component in creation order would: a component made due by a
// Start further on is started in this pass, one behind the walk waits for the next frame.
void Scene::RunStarts() {
  std::uint64_t cursor = 0;
  // The limit is fixed at the call, so components that a Start creates fall outside this pass;
  // RunUpdates takes a later limit.
  StartPending(cursor, nextOrder_);
}

void Scene::RunFixedSteps(Seconds gameTime) {
  fixedAccumulator_ += gameTime;
  // Runs as many steps as fit and carries the rest over: if the step were 0.02 s, an accumulated
  // 0.05 would give two steps and leave 0.01. The tolerance can leave a tiny negative rest, which
  // StepFraction clamps to 0.
  while (fixedAccumulator_ + kStepTolerance >= Clock::kFixedStep) {
    fixedAccumulator_ -= Clock::kFixedStep;
    clock_.fixedTime += Clock::kFixedStep;
    // Hooks read the step length as deltaTime during fixed steps; the frame's own value is put
    // back after the loop.
    clock_.deltaTime = Clock::kFixedStep;
    const std::size_t count = fixedUpdates_.size();
    for (std::size_t i = 0; i < count; ++i) {
      Component* component = fixedUpdates_[i];
      if (!component->started_ || !component->IsActiveAndEnabled()) continue;
      Guarded(*component, "FixedUpdate", [component] { component->FixedUpdate(); });
    }
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i].system->FixedStep(Clock::kFixedStep);
    // A second loop, so that every system has finished its FixedStep before the first
    // AfterFixedStep.
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i].system->AfterFixedStep();
  }
  clock_.deltaTime = gameTime;
}

float Scene::StepFraction() const {
  return std::clamp(static_cast<float>(fixedAccumulator_.value / Clock::kFixedStep.value), 0.0f, 1.0f);
}

// Walks the components with an Update in creation order, starting on the way, in the
// same order, the ones that are due (as a walk over every component would).
void Scene::RunUpdates() {
  const std::uint64_t limit = nextOrder_;  // components added now wait for the next frame
  const std::size_t count = updates_.size();
  std::uint64_t cursor = 0;
  for (std::size_t i = 0; i < count; ++i) {
    Component* component = updates_[i];
    // Catches up to and including this component: with updating components 2 and 5 and a due
    // component 4, the order is Update of 2, Start of 4, Update of 5.
    StartPending(cursor, component->order_ + 1);
    cursor = component->order_ + 1;
    if (!component->IsActiveAndEnabled()) continue;
    if (!component->started_) StartIfDue(*component);
    // Asked again because Start may have disabled or removed the component.
    if (!component->IsActiveAndEnabled()) continue;
    try {
      component->Update();
    } catch (const std::exception& e) {
      Log::Error("\"" + component->gameObject().Name() + "\" Update: " + e.what());
    }
  }
  // Covers due components created after the last one that has an Update.
  StartPending(cursor, limit);
}

void Scene::RunDelayedRemovals() {
  if (delayedRemovals_.empty()) return;
  for (std::size_t i = 0; i < delayedRemovals_.size(); ++i) {
    // Copied, because hooks run by Remove may schedule further removals and reallocate the vector.
    const DelayedRemoval due = delayedRemovals_[i];
    if (clock_.time + kStepTolerance < due.due) continue;
    if (GameObject* object = ObjectRegistry::Resolve(due.object)) Remove(*object);
  }
  // The clock has not moved since the loop, so the same test drops exactly the entries it handled,
  // along with those whose object died some other way.
  std::erase_if(delayedRemovals_, [this](const DelayedRemoval& r) {
    return clock_.time + kStepTolerance >= r.due || !ObjectRegistry::Alive(r.object);
  });
}

void Scene::FreeRemoved() {
  if (!removedThisFrame_) return;
  removedThisFrame_ = false;
  const auto removed = [](const Component* c) { return c->owner_->removed_; };
  std::erase_if(components_, removed);
  std::erase_if(updates_, removed);
  std::erase_if(fixedUpdates_, removed);
  std::erase_if(pendingStarts_,
                [](const PendingStart& entry) { return !entry.component || entry.component->owner_->removed_; });
  visitedStarts_ = 0;
  for (TypeRegistry& registry : typeRegistries_) {
    std::erase_if(registry.found, [](const TypedComponent& entry) { return entry.component->owner_->removed_; });
  }
  KeepRemovedCopies();
  std::size_t live = 0;
  for (std::unique_ptr<GameObject>& object : objects_) {
    if (!object->removed_) {
      objects_[live++] = std::move(object);
    } else if (!object->kept_) {
      object.reset();
    } else if (!object->transform_.Parent()) {
      Keep(std::move(object));
    } else {
      GameObject* root = object.get();
      while (root->transform_.Parent()) root = &root->transform_.Parent()->gameObject();
      root->keptBelow_[object->keptPlace_] = std::move(object);
    }
  }
  objects_.resize(live);
  // Copies of an original that is gone wait for nothing.
  std::erase_if(recycled_, [](const Recycled& kept) { return !ObjectRegistry::Alive(kept.original); });
}

}  // namespace ck
