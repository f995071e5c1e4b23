#include "platform/core/scene.h"

#include <algorithm>
#include <exception>

#include "platform/base/log.h"
#include "platform/base/main_thread_queue.h"
#include "platform/core/clone_context.h"

namespace ck {

namespace {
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
  objects_.clear();
  systems_.clear();
}

GameObject& Scene::AddObject(std::string name) {
  objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
  return *objects_.back();
}

GameObject& Scene::CreateObject(std::string name, Transform* parent) {
  GameObject& object = AddObject(std::move(name));
  if (parent) object.transform().SetParent(parent, false);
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
  GameObject& copy = CloneTree(original, context);
  context.Redirect();
  if (parent) copy.transform().SetParent(parent, false);
  copy.transform().SetPositionAndRotation(position, rotation);
  copy.activeSelf_ = true;
  copy.RefreshActivation();
  return copy;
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
    Register(*cloned);
    copy.components_.push_back(std::move(cloned));
  }
  for (Transform* child : original.transform_.Children()) {
    GameObject& childCopy = CloneTree(child->gameObject(), context);
    childCopy.transform_.SetParent(&copy.transform_, false);
  }
  return copy;
}

void Scene::Remove(GameObject& object) {
  if (object.removed_) return;
  MarkRemoved(object);
  object.transform().SetParent(nullptr, true);
}

void Scene::Remove(GameObject& object, Seconds delay) {
  if (object.removed_) return;
  delayedRemovals_.push_back({object.Handle(), clock_.time + std::max(delay, Seconds{})});
}

// OnDisable (if shown), then OnDestroy, parent before children. References read empty
// from here on; the memory stays until the end of the frame.
void Scene::MarkRemoved(GameObject& object) {
  if (object.removed_) return;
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
  StartPending(cursor, nextOrder_);
}

void Scene::RunFixedSteps(Seconds gameTime) {
  fixedAccumulator_ += gameTime;
  while (fixedAccumulator_ + kStepTolerance >= Clock::kFixedStep) {
    fixedAccumulator_ -= Clock::kFixedStep;
    clock_.fixedTime += Clock::kFixedStep;
    clock_.deltaTime = Clock::kFixedStep;
    const std::size_t count = fixedUpdates_.size();
    for (std::size_t i = 0; i < count; ++i) {
      Component* component = fixedUpdates_[i];
      if (!component->started_ || !component->IsActiveAndEnabled()) continue;
      Guarded(*component, "FixedUpdate", [component] { component->FixedUpdate(); });
    }
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i].system->FixedStep(Clock::kFixedStep);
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
    StartPending(cursor, component->order_ + 1);
    cursor = component->order_ + 1;
    if (!component->IsActiveAndEnabled()) continue;
    if (!component->started_) StartIfDue(*component);
    if (!component->IsActiveAndEnabled()) continue;
    try {
      component->Update();
    } catch (const std::exception& e) {
      Log::Error("\"" + component->gameObject().Name() + "\" Update: " + e.what());
    }
  }
  StartPending(cursor, limit);
}

void Scene::RunDelayedRemovals() {
  if (delayedRemovals_.empty()) return;
  for (std::size_t i = 0; i < delayedRemovals_.size(); ++i) {
    const DelayedRemoval due = delayedRemovals_[i];
    if (clock_.time + kStepTolerance < due.due) continue;
    if (GameObject* object = ObjectRegistry::Resolve(due.object)) Remove(*object);
  }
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
  std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return o->removed_; });
}

}  // namespace ck
