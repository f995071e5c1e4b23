// Wall time per physics step: walkers over a ground plane, each with two child trigger
// boxes (head and body), and 200 arrows in flight toward them. The same scene runs once
// through the platform layer (Scene, components, PhysicsWorld) and once in bare Bullet
// doing the same work (trigger boxes that follow their bodies, the fast-body sweep,
// contacts that begin); the ratio ours / bare at 1 000 walkers is printed at the end, measured with the
// two taking turns.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/scene.h"
#include "platform/core/scene_system.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/layer_mask.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/test_scene.h"
#include "trigger_box.h"

namespace {

// Builds one scene twice, as OursScene and BareScene, from the same Field and constants, so a
// change to the setup of one needs its match in the other. Both classes offer Step and Hits, which
// lets the StepBenchmark and TimeBatch templates drive either. Their constructors run the scene
// through its settling steps and clear the hit count before any step is timed. main runs the
// registered benchmarks first and then CompareAtThousand, which builds its own pair of worlds and
// steps them in alternating batches.
constexpr int kArrows = 200;
constexpr int kColumns = 50;
constexpr float kSpacing = 2.0f;
constexpr float kWalkSpeed = 2.0f;
constexpr float kArrowSpeed = 60.0f;
constexpr float kStep = 0.02f;
constexpr int kSettleSteps = 50;

// OursScene uses these as layer numbers, while BareScene turns them into filter bits with Bit, so
// kArrow becomes 1 << 4 = 16. Each value therefore has to stay distinct and small enough to shift
// within an int.
enum Layer { kGround = 1, kEnemy = 2, kHitVolume = 3, kArrow = 4 };

// The field: walkers on a grid from x = -span to 0, arrows start beyond x = 0 and fly
// toward -x; both wrap around so the load stays the same.
struct Field {
  int walkers;
  int rows;
  float span;
  float StartX(int i) const { return -kSpacing * static_cast<float>(i % kColumns); }
  // Centres the rows on z = 0: with 20 rows, row 0 lies at -19 and row 19 at +19. The ground is
  // sized from RowZ(rows), one row past the last (21 here), plus a margin.
  float RowZ(int row) const { return (static_cast<float>(row) - static_cast<float>(rows - 1) * 0.5f) * kSpacing; }
  float WalkerZ(int i) const { return RowZ(i / kColumns); }
  // The i % 3 term shifts neighbouring arrows by -0.1, 0 or +0.1, which stays inside the 0.4 wide
  // head box of a walker in that row.
  float ArrowZ(int i) const { return RowZ(i % rows) + 0.1f * static_cast<float>(i % 3 - 1); }
  // Nine heights from 0.5 to 1.7. A standing walker's body box covers y from 0.4 to 1.4 and its
  // head box 1.4 to 1.8, so the arrows are spread over both.
  float ArrowY(int i) const { return 0.5f + 0.15f * static_cast<float>(i % 9); }
  float ArrowStartX(int i) const { return 5.0f + 0.37f * static_cast<float>(i % 50); }
  float ArrowEndX() const { return -span - 5.0f; }
};

// 1000 walkers give 20 rows and a span of 100; 10 walkers give one row and a span of 20. The
// division drops a remainder, so the row count matches the grid exactly when walkers is a multiple
// of kColumns, as the benchmarked sizes are.
Field MakeField(int walkers) {
  const int rows = std::max(1, walkers / kColumns);
  return {walkers, rows, kSpacing * static_cast<float>(std::min(walkers, kColumns))};
}

// ---- through the platform -------------------------------------------------------

using Clock = std::chrono::steady_clock;

// A physics step of the scene is the FixedUpdate pass and the world's step with its
// contact delivery. Its first component notes when the pass begins; a system made after
// the physics world notes when the world is done.
struct StepTimer {
  Clock::time_point start;
  double microseconds = 0.0;
};

struct StepStart : ck::Behaviour<StepStart> {
  StepTimer* timer = nullptr;
  void FixedUpdate() override { timer->start = Clock::now(); }
};

class StepEnd : public ck::SceneSystem {
 public:
  explicit StepEnd(ck::Scene&) {}
  StepTimer* timer = nullptr;
  void FixedStep(ck::Seconds) override {
    // Relies on StepStart having written timer->start earlier in the same step. The result is
    // overwritten each time, so the timer holds the latest step and not a sum.
    const std::chrono::duration<double, std::micro> spent = Clock::now() - timer->start;
    timer->microseconds = spent.count();
  }
};

struct Walk : ck::Behaviour<Walk> {
  float span = 0.0f;
  ck::Rigidbody* body = nullptr;
  void Awake() override { body = gameObject().GetComponent<ck::Rigidbody>(); }
  void FixedUpdate() override {
    const glm::vec3 v = body->Velocity();
    // Only x is forced; y and z are kept so that gravity and the ground contact still decide the
    // vertical motion.
    body->Velocity({kWalkSpeed, v.y, v.z});
    glm::vec3 p = transform().Position();
    if (p.x > kSpacing) {
      // Subtracting the whole span keeps the walker's place in its row: with a span of 100, a
      // walker at 2.04 goes to -97.96, still one spacing from its neighbours. BareScene::StepWorld
      // uses the same limit and shift.
      p.x -= span;
      transform().Position(p);
    }
  }
};

struct FlyingArrow : ck::Behaviour<FlyingArrow> {
  glm::vec3 start{0.0f};
  float endX = 0.0f;
  long long* hits = nullptr;
  ck::Rigidbody* body = nullptr;
  void Awake() override { body = gameObject().GetComponent<ck::Rigidbody>(); }
  void FixedUpdate() override {
    // An arrow still in the field is left alone. One past endX goes back to its own start with its
    // velocity set anew, so whatever changed its speed in flight does not carry over into the next
    // pass.
    if (transform().Position().x >= endX) return;
    transform().Position(start);
    body->Velocity({-kArrowSpeed, 0.0f, 0.0f});
  }
  void OnTriggerEnter(ck::Collider&) override { ++*hits; }
};

class OursScene {
 public:
  explicit OursScene(int walkers) : field_(MakeField(walkers)) {
    ck::PhysicsWorld& physics = scene_.System<ck::PhysicsWorld>();
    // The physics world is requested just above, before StepEnd, and the timer object is created
    // before any walker or arrow. Changing either order would move work out of the measured
    // interval.
    scene_.System<StepEnd>().timer = &timer_;
    scene_.CreateObject("timer").AddComponent<StepStart>().timer = &timer_;
    // Switches every pair of layers off first, so just the three kinds of contact enabled below
    // remain. Walkers then do not collide with one another, and arrows meet a walker through its
    // trigger boxes, not its solid box.
    for (int a = 0; a < ck::LayerMask::kLayerCount; ++a) {
      for (int b = 0; b < ck::LayerMask::kLayerCount; ++b) physics.SetLayerCollision(a, b, false);
    }
    physics.SetLayerSolidContacts(kGround, kEnemy, true);
    physics.SetLayerSolidContacts(kGround, kArrow, true);
    physics.SetLayerTriggerContacts(kArrow, kHitVolume, true);

    ck::GameObject& ground = scene_.CreateObject("ground");
    ground.Layer(kGround);
    ground.transform().Position({-field_.span * 0.5f, -0.5f, 0.0f});
    ground.AddComponent<ck::BoxCollider>().Size(
        {field_.span * 2.0f + 40.0f, 1.0f, field_.RowZ(field_.rows) * 2.0f + 20.0f});

    for (int i = 0; i < walkers; ++i) AddWalker(i);
    for (int i = 0; i < kArrows; ++i) AddArrow(i);
    scene_.Begin();
    // 50 steps of 0.02 s are one simulated second, in which each arrow covers about 60 units and
    // gets in among the walkers. Hits from this stretch are dropped by the reset that follows.
    for (int i = 0; i < kSettleSteps; ++i) scene_.Step(ck::Seconds{kStep});
    hits_ = 0;
  }

  // Runs a frame of one physics step; returns the step's wall time, and the frame's.
  double Step(double& frameMicroseconds) {
    const Clock::time_point start = Clock::now();
    scene_.Step(ck::Seconds{kStep});
    const std::chrono::duration<double, std::micro> frame = Clock::now() - start;
    frameMicroseconds = frame.count();
    // The timer keeps one fixed step, so this is right only while a frame of kStep runs exactly
    // one. With two, the first would go missing from the figure; with none, the previous value
    // would be returned again.
    return timer_.microseconds;
  }
  long long Hits() const { return hits_; }

 private:
  void AddWalker(int i) {
    ck::GameObject& walker = scene_.CreateObject("walker");
    walker.Layer(kEnemy);
    walker.transform().Position({field_.StartX(i), 0.9f, field_.WalkerZ(i)});
    // The Rigidbody is added before Walk, whose Awake looks it up and whose FixedUpdate uses the
    // pointer without a null check. AddArrow keeps the same order for FlyingArrow.
    ck::Rigidbody& body = walker.AddComponent<ck::Rigidbody>();
    body.FreezeRotation(true);
    walker.AddComponent<ck::BoxCollider>().Size({0.6f, 1.8f, 0.6f});
    walker.AddComponent<Walk>().span = field_.span;
    AddVolume(walker, "Head", {0.0f, 0.7f, 0.0f}, {0.4f, 0.4f, 0.4f});
    AddVolume(walker, "Body", {0.0f, 0.0f, 0.0f}, {0.6f, 1.0f, 0.6f});
  }

  void AddVolume(ck::GameObject& walker, const char* tag, glm::vec3 at, glm::vec3 size) {
    ck::bench::AddTriggerBox(scene_, walker, tag, kHitVolume, at, size);
  }

  void AddArrow(int i) {
    ck::GameObject& arrow = scene_.CreateObject("arrow");
    arrow.Layer(kArrow);
    const glm::vec3 start{field_.ArrowStartX(i), field_.ArrowY(i), field_.ArrowZ(i)};
    arrow.transform().Position(start);
    ck::Rigidbody& body = arrow.AddComponent<ck::Rigidbody>();
    body.Mass(0.1f);
    body.UseGravity(false);
    body.Velocity({-kArrowSpeed, 0.0f, 0.0f});
    arrow.AddComponent<ck::BoxCollider>().Size({0.6f, 0.05f, 0.05f});
    FlyingArrow& flying = arrow.AddComponent<FlyingArrow>();
    flying.start = start;
    flying.endX = field_.ArrowEndX();
    flying.hits = &hits_;
  }

  Field field_;
  StepTimer timer_;
  ck::TestScene scene_;
  long long hits_ = 0;
};

// ---- bare Bullet ------------------------------------------------------------------

// The same scene with Bullet alone: group/mask filtering, trigger objects moved with
// their bodies, a convex sweep for arrows that move more than half their thickness, and
// the pairs that began found by comparing this step's touching pairs with the last's.
class BareScene {
 public:
  explicit BareScene(int walkers) : field_(MakeField(walkers)) {
    world_.setGravity(btVector3(0, -9.81f, 0));
    // btBoxShape takes half extents, whereas the platform's collider above is given full sizes.
    // Every box in this class is therefore half the size written in OursScene, for example 0.3 x
    // 0.9 x 0.3 for the 0.6 x 1.8 x 0.6 walker.
    groundShape_ = std::make_unique<btBoxShape>(btVector3(field_.span + 20.0f, 0.5f, field_.RowZ(field_.rows) + 10.0f));
    ground_.setCollisionShape(groundShape_.get());
    ground_.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(-field_.span * 0.5f, -0.5f, 0)));
    world_.addCollisionObject(&ground_, Bit(kGround), Bit(kEnemy) | Bit(kArrow));
    walkerShape_.setMargin(0.04f);
    headShape_.setMargin(0.04f);
    bodyShape_.setMargin(0.04f);
    // Bullet's default margin of 0.04 is more than the arrow's half thickness of 0.025. With 0.005
    // the core of the box keeps a positive half thickness of 0.02.
    arrowShape_.setMargin(0.005f);
    // The world stores the addresses of the head and volume objects held by value in each Walker,
    // so the vector must not reallocate while it is filled. arrows_ needs no such reserve, because
    // its registered bodies live behind unique_ptr.
    walkers_.reserve(static_cast<std::size_t>(walkers));
    for (int i = 0; i < walkers; ++i) AddWalker(i);
    for (int i = 0; i < kArrows; ++i) AddArrow(i);
    double frame = 0.0;
    for (int i = 0; i < kSettleSteps; ++i) Step(frame);
    hits_ = 0;
  }

  // Members are destroyed in reverse order, so walkers_ and arrows_ go before world_. Taking their
  // objects out here keeps the world from holding pointers to destroyed ones when its own
  // destructor runs.
  ~BareScene() {
    for (auto& walker : walkers_) {
      world_.removeCollisionObject(&walker.head);
      world_.removeCollisionObject(&walker.volume);
      world_.removeRigidBody(walker.body.get());
    }
    for (auto& arrow : arrows_) world_.removeRigidBody(arrow.body.get());
    world_.removeCollisionObject(&ground_);
  }

  double Step(double& frameMicroseconds) {
    const Clock::time_point start = Clock::now();
    StepWorld();
    const std::chrono::duration<double, std::micro> spent = Clock::now() - start;
    frameMicroseconds = spent.count();
    return frameMicroseconds;
  }

  long long Hits() const { return hits_; }

 private:
  void StepWorld() {
    for (auto& walker : walkers_) {
      btRigidBody& body = *walker.body;
      const btVector3 v = body.getLinearVelocity();
      body.setLinearVelocity(btVector3(kWalkSpeed, v.y(), v.z()));
      btTransform pose = body.getWorldTransform();
      if (pose.getOrigin().x() > kSpacing) {
        pose.getOrigin().setX(pose.getOrigin().x() - field_.span);
        body.setWorldTransform(pose);
        // The interpolation pose is moved along with the body, so that it does not keep the place
        // from before the jump.
        body.setInterpolationWorldTransform(pose);
      }
      // The trigger boxes are separate objects and follow only because they are placed here. Using
      // pose after the wrap puts them at the walker's new place before the step detects contacts.
      walker.head.setWorldTransform(pose * headOffset_);
      walker.volume.setWorldTransform(pose * bodyOffset_);
    }
    for (auto& arrow : arrows_) {
      btRigidBody& body = *arrow.body;
      if (body.getWorldTransform().getOrigin().x() < field_.ArrowEndX()) {
        const btTransform start(btQuaternion::getIdentity(), arrow.start);
        body.setWorldTransform(start);
        body.setInterpolationWorldTransform(start);
        body.setLinearVelocity(btVector3(-kArrowSpeed, 0, 0));
      }
      // Taken after a possible return to the start and before the simulation, so Sweep covers the
      // flight of this step and not the jump across the field.
      arrow.from = body.getWorldTransform();
    }
    // With zero substeps allowed, Bullet does no splitting or accumulating of time and advances
    // once by exactly kStep.
    world_.stepSimulation(kStep, 0, kStep);
    touching_.clear();
    for (auto& arrow : arrows_) Sweep(arrow);
    Gather();
    // One pair can come from both Sweep and Gather, and sorting lets unique drop the repeat. The
    // order is also needed in the next step, when this list is previous_ and is searched with
    // binary_search.
    std::sort(touching_.begin(), touching_.end());
    touching_.erase(std::unique(touching_.begin(), touching_.end()), touching_.end());
    for (const auto pair : touching_) {
      if (!std::binary_search(previous_.begin(), previous_.end(), pair)) ++hits_;
    }
    // Swapping keeps this step's pairs for the next comparison and reuses both buffers. touching_
    // now holds the older list, which is why StepWorld clears it before collecting.
    previous_.swap(touching_);
  }

  struct Walker {
    std::unique_ptr<btRigidBody> body;
    btCollisionObject head;
    btCollisionObject volume;
  };
  struct Arrow {
    std::unique_ptr<btRigidBody> body;
    btVector3 start;
    btTransform from;
  };

  struct SweepHits : btCollisionWorld::ConvexResultCallback {
    const btCollisionObject* self = nullptr;
    std::vector<std::uint64_t>* pairs = nullptr;
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      return proxy->m_clientObject != self && ConvexResultCallback::needsCollision(proxy);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool) override {
      // The closest fraction is never lowered, so it stays at its initial 1 and the sweep is not
      // cut short at the first hit. An arrow that crosses several boxes in one step thus records a
      // pair for each.
      pairs->push_back(Key(self, result.m_hitCollisionObject));
      return m_closestHitFraction;
    }
  };

  static int Bit(int layer) { return 1 << layer; }
  static std::uint64_t Key(const btCollisionObject* a, const btCollisionObject* b) {
    const auto x = static_cast<std::uint64_t>(a->getUserIndex());
    const auto y = static_cast<std::uint64_t>(b->getUserIndex());
    // The smaller index goes into the upper 32 bits, so the order of the arguments does not
    // matter: indices 5 and 9 give (5 << 32) | 9 either way. Sweep and Gather may name the same
    // two objects in opposite order.
    return x < y ? (x << 32) | y : (y << 32) | x;
  }

  void AddWalker(int i) {
    Walker& walker = walkers_.emplace_back();
    btVector3 inertia;
    walkerShape_.calculateLocalInertia(1.0f, inertia);
    walker.body =
        std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(1.0f, nullptr, &walkerShape_, inertia));
    walker.body->setWorldTransform(
        btTransform(btQuaternion::getIdentity(), btVector3(field_.StartX(i), 0.9f, field_.WalkerZ(i))));
    walker.body->setAngularFactor(0);
    // Keeps the body from being put to sleep, which would take it out of the simulation and change
    // the load.
    walker.body->forceActivationState(DISABLE_DEACTIVATION);
    walker.body->setUserIndex(nextId_++);
    world_.addRigidBody(walker.body.get(), Bit(kEnemy), Bit(kGround));
    for (btCollisionObject* volume : {&walker.head, &walker.volume}) {
      volume->setCollisionShape(volume == &walker.head ? static_cast<btCollisionShape*>(&headShape_) : &bodyShape_);
      // Static objects are not moved by the solver, and without contact response an arrow passes
      // through while Bullet still reports the contact points that Gather reads.
      volume->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
      volume->setUserIndex(nextId_++);
      volume->setWorldTransform(walker.body->getWorldTransform() *
                                (volume == &walker.head ? headOffset_ : bodyOffset_));
      // Bullet's default filter needs agreement from both sides: this mask names the arrows, and
      // the arrows' mask in AddArrow names the hit volumes. Changing just one of them would end
      // the contacts.
      world_.addCollisionObject(volume, Bit(kHitVolume), Bit(kArrow));
    }
  }

  void AddArrow(int i) {
    Arrow& arrow = arrows_.emplace_back();
    arrow.start = btVector3(field_.ArrowStartX(i), field_.ArrowY(i), field_.ArrowZ(i));
    btVector3 inertia;
    arrowShape_.calculateLocalInertia(0.1f, inertia);
    arrow.body =
        std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(0.1f, nullptr, &arrowShape_, inertia));
    arrow.body->setWorldTransform(btTransform(btQuaternion::getIdentity(), arrow.start));
    arrow.body->setLinearVelocity(btVector3(-kArrowSpeed, 0, 0));
    arrow.body->forceActivationState(DISABLE_DEACTIVATION);
    arrow.body->setUserIndex(nextId_++);
    world_.addRigidBody(arrow.body.get(), Bit(kArrow), Bit(kGround) | Bit(kHitVolume));
    // Has to come after addRigidBody, which gives a dynamic body the world's gravity and would
    // overwrite a value set earlier.
    arrow.body->setGravity(btVector3(0, 0, 0));
  }

  void Sweep(Arrow& arrow) {
    const btTransform& to = arrow.body->getWorldTransform();
    // 0.025 is half the arrow's thickness of 0.05. At full speed an arrow moves 60 * 0.02 = 1.2
    // per step, three times the width of a head box, so contacts at the step's poses alone could
    // miss it. Slower arrows are left to Gather.
    if ((to.getOrigin() - arrow.from.getOrigin()).length() <= 0.025f) return;
    SweepHits hits;
    hits.self = arrow.body.get();
    hits.pairs = &touching_;
    hits.m_collisionFilterGroup = Bit(kArrow);
    hits.m_collisionFilterMask = Bit(kHitVolume) | Bit(kGround);
    world_.convexSweepTest(&arrowShape_, arrow.from, to, hits);
  }

  void Gather() {
    const int count = dispatcher_.getNumManifolds();
    for (int i = 0; i < count; ++i) {
      const btPersistentManifold& manifold = *dispatcher_.getManifoldByIndexInternal(i);
      for (int j = 0; j < manifold.getNumContacts(); ++j) {
        const bool trigger = !manifold.getBody0()->hasContactResponse() || !manifold.getBody1()->hasContactResponse();
        // A manifold can exist while its shapes are merely near each other, so the distance
        // decides. Trigger pairs must touch or overlap; solid pairs may be up to 0.01 apart. One
        // point that passes is enough, hence the break.
        if (manifold.getContactPoint(j).getDistance() > (trigger ? 0.0f : 0.01f)) continue;
        touching_.push_back(Key(manifold.getBody0(), manifold.getBody1()));
        break;
      }
    }
  }

  Field field_;
  btDefaultCollisionConfiguration configuration_;
  btCollisionDispatcher dispatcher_{&configuration_};
  btDbvtBroadphase broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  // Holds pointers to the four members above, so it must stay declared after them: they are then
  // built before the world and destroyed after it.
  btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};
  std::unique_ptr<btBoxShape> groundShape_;
  btCollisionObject ground_;
  btBoxShape walkerShape_{btVector3(0.3f, 0.9f, 0.3f)};
  btBoxShape headShape_{btVector3(0.2f, 0.2f, 0.2f)};
  btBoxShape bodyShape_{btVector3(0.3f, 0.5f, 0.3f)};
  btBoxShape arrowShape_{btVector3(0.3f, 0.025f, 0.025f)};
  btTransform headOffset_{btQuaternion::getIdentity(), btVector3(0, 0.7f, 0)};
  btTransform bodyOffset_{btQuaternion::getIdentity(), btVector3(0, 0, 0)};
  std::vector<Walker> walkers_;
  std::vector<Arrow> arrows_;
  std::vector<std::uint64_t> touching_;
  std::vector<std::uint64_t> previous_;
  long long hits_ = 0;
  int nextId_ = 1;
};

// The world is built and settled outside the timed loop. Each iteration reports its own time in
// seconds, hence the 1e-6 on microseconds, and this is why the registrations below use
// UseManualTime.
template <class World>
void StepBenchmark(benchmark::State& state) {
  World world(static_cast<int>(state.range(0)));
  long long steps = 0;
  double frames = 0.0;
  for (auto _ : state) {
    double frame = 0.0;
    state.SetIterationTime(world.Step(frame) * 1e-6);
    frames += frame;
    ++steps;
  }
  // Guards the divisions below when the loop ran no iteration.
  steps = std::max(steps, 1LL);
  state.counters["frame_us"] = frames / static_cast<double>(steps);
  state.counters["hits_per_step"] = static_cast<double>(world.Hits()) / static_cast<double>(steps);
}

void BM_PhysicsStep_Ours(benchmark::State& state) { StepBenchmark<OursScene>(state); }
void BM_PhysicsStep_Bare(benchmark::State& state) { StepBenchmark<BareScene>(state); }

// Side by side at each size, to show how the cost grows with the number of walkers.
// The time is the physics step's; frame_us is the whole frame around it (for ours, also
// the Start and Update passes over every component).
BENCHMARK(BM_PhysicsStep_Ours)->Arg(100)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PhysicsStep_Bare)->Arg(100)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PhysicsStep_Ours)->Arg(1000)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PhysicsStep_Bare)->Arg(1000)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PhysicsStep_Ours)->Arg(10000)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PhysicsStep_Bare)->Arg(10000)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The ratio is measured apart from the table: the two worlds take turns, batch by batch,
// so that a busy machine slows both alike; each figure is the median of its batches.
double Median(std::vector<double> values) {
  // Works on a copy, so the caller's list keeps its order. The list must not be empty; with an
  // even count the upper of the two middle values is returned.
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

struct Batch {
  double step;
  double frame;
};

// Returns the mean microseconds per step, so steps must be above zero. The world is not reset
// between calls, and each batch goes on from where the last one ended.
template <class World>
Batch TimeBatch(World& world, int steps) {
  Batch batch{0.0, 0.0};
  for (int i = 0; i < steps; ++i) {
    double frame = 0.0;
    batch.step += world.Step(frame);
    batch.frame += frame;
  }
  return {batch.step / steps, batch.frame / steps};
}

void CompareAtThousand() {
  // An odd number of rounds gives a true middle value: of 15 sorted batches, index 7 is taken.
  // Each world runs 15 * 50 = 750 measured steps.
  constexpr int kRounds = 15;
  constexpr int kStepsPerBatch = 50;
  OursScene ours(1000);
  BareScene bare(1000);
  std::vector<double> oursSteps, oursFrames, bareSteps;
  for (int round = 0; round < kRounds; ++round) {
    const Batch mine = TimeBatch(ours, kStepsPerBatch);
    oursSteps.push_back(mine.step);
    oursFrames.push_back(mine.frame);
    bareSteps.push_back(TimeBatch(bare, kStepsPerBatch).step);
  }
  const double oursStep = Median(oursSteps);
  const double oursFrame = Median(oursFrames);
  const double bareStep = Median(bareSteps);
  std::printf(
      "\nphysics step, 1000 walkers + %d arrows (interleaved, median of %d batches of %d steps):\n"
      "  ours %.1f us, bare Bullet %.1f us, ratio ours/bare %.3f\n"
      "  (ours with the rest of the frame: %.1f us, %.3f of bare)\n",
      kArrows, kRounds, kStepsPerBatch, oursStep, bareStep, oursStep / bareStep, oursFrame, oursFrame / bareStep);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  // Initialize has already removed the flags it knows, so whatever is left is a mistake and ends
  // the program before any measuring.
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  // Runs whichever benchmarks the command line selected, since it is not registered with the
  // library.
  CompareAtThousand();
  benchmark::Shutdown();
  return 0;
}
