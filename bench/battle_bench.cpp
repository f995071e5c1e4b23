// A battle frame at scale: N enemies walk the two roads as kinematic bodies (a capsule,
// with a body and a head trigger volume as children), and a crossbow fires a stream of
// arrows at 200 units/s, each aimed along the line of some enemy's head, so every arrow
// must hit something; one that reaches the far end unhit has tunnelled. One physics step
// per frame. The roads grow with N, so the enemies stand as densely at every N as 100 do
// on the shipped roads. The capsules meet nothing here (arrows meet only hit volumes).
//
// The same scene runs through our engine (components, scene, PhysicsWorld) and through
// two bare Bullet programs, in the same process, taking turns batch by batch so that a
// busy machine slows all alike:
// - naive, written the plain way: every object in the world (the capsules with a mask
//   that meets nothing), a shape and a body per arrow, the triggers moved with their
//   bodies, a closest-hit sweep per arrow, begun pairs by sorting;
// - tuned, the same with the two stock options a Bullet programmer reaches for: objects
//   that meet nothing stay out of the world's pairing (the capsules are moved with their
//   enemies but never added to the broadphase), and the broadphase's contact prediction
//   at 1 (`setVelocityPrediction`), so a walking enemy's leaf reaches ahead of it.
//
//   battle_bench [--json] [--n 100,1000] [--rounds R] [--frames F] [--ours-only]
#include <btBulletDynamicsCommon.h>

#include <malloc.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/scene.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "platform/test_scene.h"

#include "allocation_counter.h"
#include "trigger_box.h"

namespace {

using ck::bench::Allocations;

using Clock = std::chrono::steady_clock;

// The shipped roads: two lanes 3 wide at z = -4 and 4, walked from x = -70 to the end at 0.
// Longer roads for more enemies (below), so they stand as densely at every N as 100 do
// on the shipped roads.
constexpr float kShippedRoadLength = 70.0f;
constexpr int kShippedEnemies = 100;
constexpr float kRoadEnd = 0.0f;
constexpr float kRoadZ[2] = {-4.0f, 4.0f};
constexpr float kRoadWidth = 3.0f;
constexpr float kSpeeds[4] = {3.0f, 5.5f, 2.0f, 1.4f};  // walker, runner, brute, giant
// The walker's volumes, as the battlefield assembly builds them.
constexpr float kHeight = 1.8f;
constexpr float kRadius = 0.3f;
constexpr float kHeadSize = 0.35f;
constexpr float kBodyY = (kHeight - kHeadSize) / 2.0f;
constexpr float kHeadY = kHeight - kHeadSize / 2.0f;
// The crossbow's stream: one arrow per road each frame, from beyond the road's end.
constexpr float kArrowSpeed = 200.0f;
constexpr float kArrowRadius = 0.05f;
constexpr float kArrowStartX = 5.0f;
constexpr int kArrowsPerFrame = 2;
constexpr int kArrowPool = 64;
constexpr float kStep = 0.02f;
// Ours warms up longer: its pools grow until they hold the most arrows ever in flight.
constexpr int kWarmupFrames = 600;
constexpr int kBareWarmupFrames = 20;

enum Layer { kEnemy = 2, kHitVolume = 3, kArrow = 4 };

// The roads for n enemies: as long as the shipped ones up to 100 enemies, then growing
// with n.
struct Field {
  float length;
  float Start() const { return kRoadEnd - length; }
  float ArrowEndX() const { return Start() - 5.0f; }
  // An enemy past the road's end starts again at its beginning.
  float Wrapped(float x) const { return x > kRoadEnd ? x - length : x; }
};

Field FieldFor(int n) {
  return {kShippedRoadLength * std::max(1.0f, static_cast<float>(n) / static_cast<float>(kShippedEnemies))};
}

// Where enemy i starts, spread evenly over both roads (the same in every world).
struct Placement {
  float x;
  float z;
  float speed;
};

Placement Place(int i, int n, const Field& field) {
  const std::uint32_t hash = static_cast<std::uint32_t>(i) * 2654435761u;
  const float along = static_cast<float>(i / 2) / static_cast<float>(std::max(1, (n + 1) / 2));
  const float across = static_cast<float>(hash >> 8 & 0xffff) / 65535.0f - 0.5f;
  return {field.Start() + field.length * along, kRoadZ[i % 2] + across * (kRoadWidth - 2.0f * kRadius),
          kSpeeds[(hash >> 4) % 4]};
}

// Arrow k follows the head of this enemy.
int TargetOf(long long shot, int n) { return static_cast<int>((shot * 7919) % n); }

struct Tally {
  // The count doubles as the number of the next shot, which TargetOf turns into an enemy, so it
  // must advance once for each arrow that really leaves.
  long long fired = 0;
  long long hits = 0;
  long long tunnelled = 0;
};

// ---- through our engine ------------------------------------------------------------

struct Walker : ck::Behaviour<Walker> {
  float speed = 0.0f;
  const Field* field = nullptr;
  void FixedUpdate() override {
    glm::vec3 p = transform().Position();
    p.x = field->Wrapped(p.x + speed * kStep);
    transform().Position(p);
  }
};

struct Arrow : ck::Behaviour<Arrow> {
  Tally* tally = nullptr;
  const Field* field = nullptr;
  void FixedUpdate() override {
    if (transform().Position().x >= field->ArrowEndX()) return;
    ++tally->tunnelled;
    gameObject().SetActive(false);
  }
  void OnTriggerEnter(ck::Collider&) override {
    ++tally->hits;
    gameObject().SetActive(false);
  }
};

// Fires from a pool of arrows, as the crossbow reuses its arrows.
struct Crossbow : ck::Behaviour<Crossbow> {
  std::vector<ck::GameObject*> arrows;
  std::vector<const ck::Transform*> enemies;
  Tally* tally = nullptr;
  void FixedUpdate() override {
    for (int i = 0; i < kArrowsPerFrame; ++i) Fire();
  }
  void Fire() {
    ck::GameObject* arrow = nullptr;
    for (ck::GameObject* candidate : arrows) {
      if (!candidate->ActiveSelf()) {
        arrow = candidate;
        break;
      }
    }
    if (!arrow) return;
    const glm::vec3 target =
        enemies[static_cast<std::size_t>(TargetOf(tally->fired, static_cast<int>(enemies.size())))]->Position();
    ++tally->fired;
    arrow->transform().Position({kArrowStartX, target.y + kHeadY, target.z});
    arrow->GetComponent<ck::Rigidbody>()->Velocity({-kArrowSpeed, 0.0f, 0.0f});
    arrow->SetActive(true);
  }
};

class OursBattle {
 public:
  // The crossbow and its arrows; the enemies come with `AddEnemies`.
  explicit OursBattle(const Field& field) : field_(field) {
    ck::PhysicsWorld& physics = scene_.System<ck::PhysicsWorld>();
    for (int a = 0; a < ck::LayerMask::kLayerCount; ++a) {
      for (int b = 0; b < ck::LayerMask::kLayerCount; ++b) physics.SetLayerCollision(a, b, false);
    }
    physics.SetLayerTriggerContacts(kArrow, kHitVolume, true);
    crossbow_ = &scene_.CreateObject("crossbow").AddComponent<Crossbow>();
    crossbow_->tally = &tally_;
    for (int i = 0; i < kArrowPool; ++i) crossbow_->arrows.push_back(&AddArrow());
  }

  void AddEnemies(int n) {
    for (int i = 0; i < n; ++i) crossbow_->enemies.push_back(&AddEnemy(Place(i, n, field_)));
    scene_.Begin();
  }

  void Frame() { scene_.Step(ck::Seconds{kStep}); }
  const Tally& Counts() const { return tally_; }

 private:
  const ck::Transform& AddEnemy(Placement at) {
    ck::GameObject& enemy = scene_.CreateObject("enemy");
    enemy.Layer(kEnemy);
    enemy.transform().Position({at.x, 0.0f, at.z});
    enemy.AddComponent<ck::Rigidbody>().IsKinematic(true);
    ck::CapsuleCollider& capsule = enemy.AddComponent<ck::CapsuleCollider>();
    capsule.Radius(kRadius);
    capsule.Height(kHeight);
    capsule.Center({0.0f, kHeight / 2.0f, 0.0f});
    Walker& walker = enemy.AddComponent<Walker>();
    walker.speed = at.speed;
    walker.field = &field_;
    AddVolume(enemy, "Body", {0.0f, kBodyY, 0.0f}, {2.0f * kRadius, kHeight - kHeadSize, 2.0f * kRadius});
    AddVolume(enemy, "Head", {0.0f, kHeadY, 0.0f}, glm::vec3(kHeadSize));
    return enemy.transform();
  }

  void AddVolume(ck::GameObject& enemy, const char* tag, glm::vec3 at, glm::vec3 size) {
    ck::bench::AddTriggerBox(scene_, enemy, tag, kHitVolume, at, size);
  }

  ck::GameObject& AddArrow() {
    ck::GameObject& arrow = scene_.CreateObject("arrow");
    arrow.Layer(kArrow);
    ck::Rigidbody& body = arrow.AddComponent<ck::Rigidbody>();
    body.Mass(0.1f);
    body.UseGravity(false);
    ck::SphereCollider& tip = arrow.AddComponent<ck::SphereCollider>();
    tip.Radius(kArrowRadius);
    tip.IsTrigger(true);
    Arrow& flight = arrow.AddComponent<Arrow>();
    flight.tally = &tally_;
    flight.field = &field_;
    arrow.SetActive(false);
    return arrow;
  }

  Field field_;
  Tally tally_;
  Crossbow* crossbow_ = nullptr;
  ck::TestScene scene_;
};

// ---- bare Bullet ------------------------------------------------------------------------

// Written the plain way (naive), or with two stock options (tuned): see the file's head.
enum class BareKind { kNaive, kTuned };

class BareBattle {
 public:
  BareBattle(const Field& field, BareKind kind) : field_(field), capsulesInWorld_(kind == BareKind::kNaive) {
    world_.setGravity(btVector3(0, 0, 0));
    if (kind == BareKind::kTuned) broadphase_.setVelocityPrediction(1.0f);
  }

  void AddEnemies(int n) {
    enemies_.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) AddEnemy(Place(i, n, field_));
  }

  ~BareBattle() {
    for (auto& arrow : arrows_) DropArrow(arrow);
    for (auto& enemy : enemies_) {
      world_.removeCollisionObject(&enemy.head);
      world_.removeCollisionObject(&enemy.volume);
      if (capsulesInWorld_) world_.removeRigidBody(enemy.body.get());
    }
  }

  void Frame() {
    for (auto& enemy : enemies_) Walk(enemy);
    for (int i = 0; i < kArrowsPerFrame; ++i) Fire();
    for (auto& arrow : arrows_) arrow.from = arrow.body->getWorldTransform();
    world_.stepSimulation(kStep, 0, kStep);
    touching_.clear();
    for (auto& arrow : arrows_) Sweep(arrow);
    Gather();
    std::sort(touching_.begin(), touching_.end());
    touching_.erase(std::unique(touching_.begin(), touching_.end()), touching_.end());
    for (const auto& pair : touching_) {
      if (std::binary_search(previous_.begin(), previous_.end(), pair)) continue;
      for (auto& arrow : arrows_) {
        if (arrow.id == pair.arrow) arrow.hit = true;
      }
    }
    previous_.swap(touching_);
    for (auto it = arrows_.begin(); it != arrows_.end();) {
      const bool past = it->body->getWorldTransform().getOrigin().x() < field_.ArrowEndX();
      if (!it->hit && !past) {
        ++it;
        continue;
      }
      ++(it->hit ? tally_.hits : tally_.tunnelled);
      DropArrow(*it);
      it = arrows_.erase(it);
    }
  }
  const Tally& Counts() const { return tally_; }

 private:
  struct Enemy {
    std::unique_ptr<btRigidBody> body;
    btCollisionObject head;
    btCollisionObject volume;
    float speed;
  };
  struct ArrowBody {
    // Declared before the body so that it is destroyed after it, since the body points to its
    // shape. Both sit behind pointers, so moving an ArrowBody within the vector leaves the world's
    // addresses valid.
    std::unique_ptr<btSphereShape> shape;
    std::unique_ptr<btRigidBody> body;
    btTransform from;
    int id;
    bool hit = false;
  };
  struct Pair {
    int arrow;
    int other;
    // Orders by arrow, then by the other object. It must agree with operator==, because unique
    // drops only neighbours and binary_search relies on the same order.
    bool operator<(const Pair& o) const { return arrow != o.arrow ? arrow < o.arrow : other < o.other; }
    bool operator==(const Pair& o) const { return arrow == o.arrow && other == o.other; }
  };

  static int Bit(int layer) { return 1 << layer; }

  void AddEnemy(Placement at) {
    Enemy& enemy = enemies_.emplace_back();
    enemy.speed = at.speed;
    btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, &capsuleShape_);
    info.m_startWorldTransform.setOrigin(btVector3(at.x, 0, at.z));
    enemy.body = std::make_unique<btRigidBody>(info);
    enemy.body->setCollisionFlags(enemy.body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    enemy.body->forceActivationState(DISABLE_DEACTIVATION);
    enemy.body->setUserIndex(nextId_++);
    if (capsulesInWorld_) world_.addRigidBody(enemy.body.get(), Bit(kEnemy), 0);
    for (btCollisionObject* volume : {&enemy.head, &enemy.volume}) {
      volume->setCollisionShape(volume == &enemy.head ? static_cast<btCollisionShape*>(&headShape_) : &bodyShape_);
      volume->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
      volume->setUserIndex(nextId_++);
      world_.addCollisionObject(volume, Bit(kHitVolume), Bit(kArrow));
    }
    Follow(enemy);
  }

  // The offsets are in the body's own space, so they multiply on the right. A body at (-70, 0, -4)
  // puts its head at (-70, 1.625, -4). Whoever moves the body must call this, or the volumes stay
  // behind.
  void Follow(Enemy& enemy) {
    const btTransform& pose = enemy.body->getWorldTransform();
    enemy.head.setWorldTransform(pose * headOffset_);
    enemy.volume.setWorldTransform(pose * bodyOffset_);
  }

  void Walk(Enemy& enemy) {
    btTransform pose = enemy.body->getWorldTransform();
    pose.getOrigin().setX(field_.Wrapped(pose.getOrigin().x() + enemy.speed * kStep));
    enemy.body->setWorldTransform(pose);
    Follow(enemy);
  }

  void Fire() {
    // Uses the same limit as the pool on our side, and also skips the shot without counting it, so
    // both worlds carry a comparable load.
    if (arrows_.size() >= static_cast<std::size_t>(kArrowPool)) return;
    const btVector3 target =
        enemies_[static_cast<std::size_t>(TargetOf(tally_.fired, static_cast<int>(enemies_.size())))]
            .body->getWorldTransform()
            .getOrigin();
    ++tally_.fired;
    ArrowBody& arrow = arrows_.emplace_back();
    arrow.shape = std::make_unique<btSphereShape>(kArrowRadius);
    btVector3 inertia;
    arrow.shape->calculateLocalInertia(0.1f, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(0.1f, nullptr, arrow.shape.get(), inertia);
    info.m_startWorldTransform.setOrigin(btVector3(kArrowStartX, target.y() + kHeadY, target.z()));
    arrow.body = std::make_unique<btRigidBody>(info);
    arrow.body->setLinearVelocity(btVector3(-kArrowSpeed, 0, 0));
    arrow.body->forceActivationState(DISABLE_DEACTIVATION);
    arrow.id = nextId_++;
    arrow.body->setUserIndex(arrow.id);
    world_.addRigidBody(arrow.body.get(), Bit(kArrow), Bit(kHitVolume));
    // addRigidBody gives a body the world's gravity, so a body's own setting has to come after it.
    arrow.body->setGravity(btVector3(0, 0, 0));
  }

  void DropArrow(ArrowBody& arrow) { world_.removeRigidBody(arrow.body.get()); }

  void Sweep(ArrowBody& arrow) {
    const btTransform& to = arrow.body->getWorldTransform();
    // A move no longer than the radius is left to the ordinary contacts in Gather. At full speed
    // an arrow covers 4 units a step, far more than the 0.35 depth of a head, and would jump over
    // it without the sweep.
    if ((to.getOrigin() - arrow.from.getOrigin()).length() <= kArrowRadius) return;
    btCollisionWorld::ClosestConvexResultCallback hit(arrow.from.getOrigin(), to.getOrigin());
    // The volumes accept only the arrow group, so with the callback's default group the sweep
    // would pass through them.
    hit.m_collisionFilterGroup = Bit(kArrow);
    hit.m_collisionFilterMask = Bit(kHitVolume);
    world_.convexSweepTest(arrow.shape.get(), arrow.from, to, hit);
    if (hit.hasHit()) touching_.push_back({arrow.id, hit.m_hitCollisionObject->getUserIndex()});
  }

  void Gather() {
    const int count = dispatcher_.getNumManifolds();
    for (int i = 0; i < count; ++i) {
      const btPersistentManifold& manifold = *dispatcher_.getManifoldByIndexInternal(i);
      for (int j = 0; j < manifold.getNumContacts(); ++j) {
        // Bullet also keeps points that are near but still apart; a positive distance is not a
        // touch. One touching point settles the pair, hence the break.
        if (manifold.getContactPoint(j).getDistance() > 0.0f) continue;
        const btCollisionObject* a = manifold.getBody0();
        const btCollisionObject* b = manifold.getBody1();
        // A manifold does not promise which body comes first, while Pair needs the arrow there.
        if (a->getBroadphaseHandle()->m_collisionFilterGroup != Bit(kArrow)) std::swap(a, b);
        touching_.push_back({a->getUserIndex(), b->getUserIndex()});
        break;
      }
    }
  }

  Field field_;
  bool capsulesInWorld_;
  btDefaultCollisionConfiguration configuration_;
  btCollisionDispatcher dispatcher_{&configuration_};
  btDbvtBroadphase broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  // Declared after the parts it is given, so it is built last and destroyed before them.
  btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};
  // Bullet's capsule height is the distance between the centres of its two end spheres: 1.8 - 0.6
  // = 1.2. The boxes below take half extents.
  btCapsuleShape capsuleShape_{kRadius, kHeight - 2.0f * kRadius};
  btBoxShape headShape_{btVector3(kHeadSize / 2, kHeadSize / 2, kHeadSize / 2)};
  btBoxShape bodyShape_{btVector3(kRadius, (kHeight - kHeadSize) / 2, kRadius)};
  btTransform headOffset_{btQuaternion::getIdentity(), btVector3(0, kHeadY, 0)};
  btTransform bodyOffset_{btQuaternion::getIdentity(), btVector3(0, kBodyY, 0)};
  // The capsule's centre sits half its height above the feet.
  std::vector<Enemy> enemies_;
  std::vector<ArrowBody> arrows_;
  std::vector<Pair> touching_;
  std::vector<Pair> previous_;
  Tally tally_;
  int nextId_ = 1;
};

// ---- measuring -------------------------------------------------------------------------

struct Batch {
  double microseconds;  // per frame
  // A total for the batch, unlike the time; Measure divides the sum over all the rounds by the
  // number of frames.
  long long allocations;
};

template <class World>
Batch RunBatch(World& world, int frames) {
  const long long before = Allocations();
  const Clock::time_point start = Clock::now();
  for (int i = 0; i < frames; ++i) world.Frame();
  const std::chrono::duration<double, std::micro> spent = Clock::now() - start;
  return {spent.count() / frames, Allocations() - before};
}

// Takes a copy, so the caller's order survives the sort. The list must not be empty; with an even
// count the upper of the two middle values is returned.
double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

std::size_t HeapInUse() { return mallinfo2().uordblks; }

// One side's setting up: the heap its enemies take, and its first frame (the starts and
// the joining of every enemy to the physics, for ours).
struct Setup {
  double bytesPerEnemy;
  double firstFrameMs;
};

template <class World>
Setup SetUp(World& world, int n) {
  const std::size_t before = HeapInUse();
  world.AddEnemies(n);
  const Clock::time_point start = Clock::now();
  world.Frame();
  const std::chrono::duration<double, std::milli> first = Clock::now() - start;
  const double grown = static_cast<double>(HeapInUse()) - static_cast<double>(before);
  return {grown / n, first.count()};
}

struct Options {
  bool json = false;
  std::vector<int> sizes{100, 1000, 5000, 10000};
  int rounds = 7;
  int frames = 20;
  bool oursOnly = false;  // for a profiler: the bare programs are not built
};

bool Parse(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--json") {
      options.json = true;
    } else if (arg == "--ours-only") {
      options.oursOnly = true;
    } else if (arg == "--n" && hasValue) {
      options.sizes.clear();
      for (const char* p = argv[++i]; *p;) {
        char* end = nullptr;
        const long n = std::strtol(p, &end, 10);
        if (end == p || n < 1) return false;
        options.sizes.push_back(static_cast<int>(n));
        // Steps over one comma. Any other character stays in place, so the next strtol converts
        // nothing and the option is refused: \"100,1000\" gives two sizes, \"100;1000\" fails.
        p = *end == ',' ? end + 1 : end;
      }
    } else if ((arg == "--rounds" || arg == "--frames") && hasValue) {
      const int value = std::atoi(argv[++i]);
      // atoi yields 0 for text that is not a number, so this also refuses words.
      if (value < 1) return false;
      (arg == "--rounds" ? options.rounds : options.frames) = value;
    } else {
      return false;
    }
  }
  return !options.sizes.empty();
}

// One side's figures over the measured batches.
struct Side {
  std::vector<double> times;
  long long allocations = 0;
  Tally before;
  Setup setup{};

  void Add(const Batch& batch) {
    times.push_back(batch.microseconds);
    allocations += batch.allocations;
  }
  double Us() const { return times.empty() ? 0.0 : Median(times); }
};

// Returns our µs per frame at n.
double Measure(int n, const Options& options) {
  const Field field = FieldFor(n);
  OursBattle ours(field);
  BareBattle naive(field, BareKind::kNaive);
  BareBattle tuned(field, BareKind::kTuned);
  Side mine, plain, stock;
  mine.setup = SetUp(ours, n);
  RunBatch(ours, kWarmupFrames);
  if (!options.oursOnly) {
    plain.setup = SetUp(naive, n);
    stock.setup = SetUp(tuned, n);
    RunBatch(naive, kBareWarmupFrames);
    RunBatch(tuned, kBareWarmupFrames);
  }
  mine.before = ours.Counts();
  plain.before = naive.Counts();
  stock.before = tuned.Counts();
  for (int round = 0; round < options.rounds; ++round) {
    ck::bench::watching = true;
    mine.Add(RunBatch(ours, options.frames));
    ck::bench::watching = false;
    if (options.oursOnly) continue;
    plain.Add(RunBatch(naive, options.frames));
    stock.Add(RunBatch(tuned, options.frames));
  }
  const double frames = static_cast<double>(options.rounds) * options.frames;
  const double oursUs = mine.Us();
  const double naiveUs = plain.Us();
  const double tunedUs = stock.Us();
  const double toNaive = naiveUs > 0.0 ? oursUs / naiveUs : 0.0;
  const double toTuned = tunedUs > 0.0 ? oursUs / tunedUs : 0.0;
  const long long fired = ours.Counts().fired - mine.before.fired;
  const long long tunnelled = ours.Counts().tunnelled - mine.before.tunnelled;
  const long long naiveTunnelled = naive.Counts().tunnelled - plain.before.tunnelled;
  const long long tunedTunnelled = tuned.Counts().tunnelled - stock.before.tunnelled;
  const auto perFrame = [frames](const Side& side) { return static_cast<double>(side.allocations) / frames; };
  if (options.json) {
    std::printf(
        "{\"n\": %d, \"road_length\": %.0f, \"ours_us\": %.1f, \"naive_us\": %.1f, \"tuned_us\": %.1f, "
        "\"ours_to_naive\": %.3f, \"ours_to_tuned\": %.3f, \"allocs_per_frame\": %.3f, "
        "\"naive_allocs_per_frame\": %.3f, \"tuned_allocs_per_frame\": %.3f, \"bytes_per_enemy\": %.0f, "
        "\"naive_bytes_per_enemy\": %.0f, \"tuned_bytes_per_enemy\": %.0f, \"tunnelled\": %lld, \"arrows\": %lld, "
        "\"naive_tunnelled\": %lld, \"tuned_tunnelled\": %lld, \"first_frame_ms\": %.2f, "
        "\"naive_first_frame_ms\": %.2f, \"tuned_first_frame_ms\": %.2f}\n",
        n, field.length, oursUs, naiveUs, tunedUs, toNaive, toTuned, perFrame(mine), perFrame(plain), perFrame(stock),
        mine.setup.bytesPerEnemy, plain.setup.bytesPerEnemy, stock.setup.bytesPerEnemy, tunnelled, fired,
        naiveTunnelled, tunedTunnelled, mine.setup.firstFrameMs, plain.setup.firstFrameMs, stock.setup.firstFrameMs);
  } else {
    std::printf(
        "| %6d | %8.1f | %9.1f | %9.1f | %6.3f | %6.3f | %6.2f | %5.0f | %5.0f | %5.0f | %5lld / %-5lld | %5lld "
        "| %5lld | %8.2f |\n",
        n, oursUs, naiveUs, tunedUs, toNaive, toTuned, perFrame(mine), mine.setup.bytesPerEnemy,
        plain.setup.bytesPerEnemy, stock.setup.bytesPerEnemy, tunnelled, fired, naiveTunnelled, tunedTunnelled,
        mine.setup.firstFrameMs);
  }
  std::fflush(stdout);
  return oursUs;
}

// How our frame grew from the smallest N to the largest, beside n.
void PrintGrowth(const std::vector<int>& sizes, const std::vector<double>& times) {
  if (sizes.size() < 2) return;
  const auto smallest = std::min_element(sizes.begin(), sizes.end()) - sizes.begin();
  const auto largest = std::max_element(sizes.begin(), sizes.end()) - sizes.begin();
  const double from = sizes[static_cast<std::size_t>(smallest)];
  const double to = sizes[static_cast<std::size_t>(largest)];
  if (from == to || from < 2.0) return;
  const double growth = times[static_cast<std::size_t>(largest)] / times[static_cast<std::size_t>(smallest)];
  std::printf("ours from %.0f to %.0f enemies: %.1fx the time per frame (n: %.1fx)\n", from, to, growth, to / from);
}

}  // namespace

int main(int argc, char** argv) {
  ck::bench::CountBulletAllocations();
  Options options;
  if (!Parse(argc, argv, options)) {
    std::fprintf(stderr, "usage: battle_bench [--json] [--n 100,1000,...] [--rounds R] [--frames F] [--ours-only]\n");
    return 2;
  }
  if (!options.json) {
    std::printf("battle frame, median of %d interleaved batches of %d frames (µs per frame)\n", options.rounds,
                options.frames);
    std::printf(
        "(÷: ours ÷ naive, ours ÷ tuned; allocations per frame of ours; bytes per enemy of each; arrows that\n"
        "tunnelled of those ours fired, then the naive and tuned programs' tunnelled; our first frame in ms)\n");
    std::printf(
        "|      N |  ours µs |  naive µs |  tuned µs | ÷naive | ÷tuned | allocs |  ours | naive | tuned "
        "| tunnelled/fired | naive | tuned | first ms |\n");
    std::printf(
        "|--------|----------|-----------|-----------|--------|--------|--------|-------|-------|-------"
        "|-----------------|-------|-------|----------|\n");
  }
  std::vector<double> times;
  for (int n : options.sizes) times.push_back(Measure(n, options));
  if (!options.json) PrintGrowth(options.sizes, times);
  return 0;
}
