/*
 * Builds what the battle is fought on and with, in two passes. Create makes the scene objects and
 * enemy templates from the tuning, keeping references in record_ for other subsystems and in two
 * private fields for its own later steps. Enemy kinds become templates first, then the wave lists
 * refer to them by name, so one template serves many waves. Wire runs once the objects exist and
 * hangs the hit marker, the run tally and the keep's sounds on the battle's events. Collisions are
 * decided by layer, so an object's layer matters as much as its collider.
 */
#include "assembly/battlefield_assembly.h"

#include <algorithm>
#include <cmath>

#include "assembly/battle_layers.h"
#include "assembly/tuning.h"
#include "assembly/ui_factory.h"
#include "battlefield/base_manager.h"
#include "battlefield/battle_events.h"
#include "battlefield/dead_zone.h"
#include "battlefield/random_set_animator.h"
#include "battlefield/run_tally.h"
#include "battlefield/sticman.h"
#include "battlefield/wawe_spawner.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/base/quaternion.h"
#include "platform/core/scene.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/view/camera.h"
#include "platform/view/visual_style.h"

namespace ck {

namespace {
constexpr float kEnemyMass = 60.0f;
// Sets both the capsule that meets the base and the width of the "Body" hit volume (2 * 0.3 =
// 0.6), so changing it also changes how easily an enemy is hit.
constexpr float kEnemyRadius = 0.3f;
// The head volume's side, of the body's height: the drawn head fits it at any height.
constexpr float kHeadShare = 0.2f;

constexpr Color kGroundColor{0.40f, 0.60f, 0.28f, 1.0f};
constexpr Color kRoadColor{0.45f, 0.37f, 0.28f, 1.0f};
constexpr Color kStoneColor{0.63f, 0.61f, 0.57f, 1.0f};
constexpr float kMeadowSpan = 1800.0f;  // as wide as the drawn meadow
constexpr float kRoadTop = 0.02f;       // over the ground's top at 0, clear of depth fighting

// Sets only the drawn look. Colliders are sized separately by each caller, so a new shape or size
// here changes nothing that is hit or touched.
void Style(GameObject& object, VisualShape shape, Color color = Color::White(), glm::vec3 size = glm::vec3(1.0f)) {
  VisualStyle& style = object.AddComponent<VisualStyle>();
  style.Shape(shape);
  style.Color(color);
  style.Size(size);
}
}  // namespace

// The order matters in one place: MakeSpawner looks enemies up in enemyTemplates_ and copies
// hitMarker_, so both must be filled before it. Run earlier, it would store empty references
// without any error here.
void BattlefieldAssembly::Create(AssemblyContext& context) {
  SetUpPhysics(context);
  MakeCamera(context);
  MakeGround(context);
  MakeHitMarker(context);
  MakeEnemyTemplates(context);
  MakeSpawner(context);
  MakeBase(context);
  MakeDeadZones(context);
}

// Relies on record_.base and record_.spawner, which MakeBase and MakeSpawner set, and on the
// AudioSource that MakeBase puts on the keep's object.
void BattlefieldAssembly::Wire(AssemblyContext& context) {
  BaseManager& base = *record_.base;
  base.spawner = record_.spawner;

  BattleEvents& events = BattleEvents::Of(context.scene);
  // Goes through the enemy that died, so this handler needs no reference to the marker itself.
  events.enemyKilled[BattleEvents::Killed::HitMarker].Add([](const EnemyKilled& kill) { kill.enemy.FireHitMarker(); });
  // The lambda below keeps this plain pointer, so the tally has to live for as long as kills can
  // be reported.
  RunTally* tally = &RunTally::Of(context.scene);
  events.enemyKilled[BattleEvents::Killed::RunTally].Add([tally](const EnemyKilled& kill) { tally->Killed(kill); });

  // The keep's voice: the battle's turning points.
  const Ref<AudioSource> voice(base.gameObject().GetComponent<AudioSource>());
  // The enemy is ignored: every arrival plays the same sound, whatever its kind.
  events.enemyArrived[BattleEvents::Arrived::KeepVoice].AddOn(
      voice, [](AudioSource& source, Sticman&) { source.PlayOneShot("arrival"); });
  events.keepFell[BattleEvents::Fell::KeepVoice].AddOn(voice, [](AudioSource& source) { source.PlayOneShot("fall"); });
  events.waveWon[BattleEvents::Won::KeepVoice].AddOn(voice, [](AudioSource& source) { source.PlayOneShot("win"); });
}

// Enemies never push each other or the ground: they walk on rails along x. Their own
// bodies meet the base and the dead zones; their hit volumes meet only weapons.
void BattlefieldAssembly::SetUpPhysics(AssemblyContext& context) {
  PhysicsWorld& physics = context.scene.System<PhysicsWorld>();
  // The arrow and bonus layers are absent on purpose of scope: their pairs are not touched here
  // and stay as the builders of those objects set them. A layer added to this list loses its
  // collisions with all the others in it, and with itself.
  constexpr int kLayers[] = {BattleLayers::kDefault, BattleLayers::kGround, BattleLayers::kEnemy,
                             BattleLayers::kHitVolume, BattleLayers::kArea};
  for (int a : kLayers) {
    for (int b : kLayers) physics.SetLayerCollision(a, b, false);
  }
  // Must follow the loops, which have just switched this same pair off. Without it neither the
  // base nor a dead zone would notice an enemy.
  physics.SetLayerCollision(BattleLayers::kEnemy, BattleLayers::kArea, true);
}

// Posed and framed by the crossbow's assembly, which owns the views.
void BattlefieldAssembly::MakeCamera(AssemblyContext& context) {
  GameObject& object = context.scene.CreateObject("MainCamera");
  object.Tag("MainCamera");
  record_.mainCamera = object.AddComponent<Camera>();
}

void BattlefieldAssembly::MakeGround(AssemblyContext& context) {
  GameObject& ground = context.scene.CreateObject("Ground");
  ground.Layer(BattleLayers::kGround);
  // With a box 1 high, a centre at y = -0.5 puts the top at exactly 0, the height the road surface
  // is measured from. Along x the field runs from -35 - 60 = -95 to -35 + 60 = 25, and along z
  // from -20 to 20. The meadow box shares this centre and height, so the two tops are level.
  ground.transform().Position({-35.0f, -0.5f, 0.0f});
  ground.AddComponent<BoxCollider>().Size({120.0f, 1.0f, 40.0f});
  Style(ground, VisualShape::Ground, kGroundColor);
  // The meadow the window draws around the field is solid too, so an arrow comes down on the
  // grass the player sees, where the landing marker shows it, instead of under it. Added second:
  // the drawing takes the first box as the flat field.
  ground.AddComponent<BoxCollider>().Size({kMeadowSpan, 1.0f, kMeadowSpan});
}

void BattlefieldAssembly::MakeHitMarker(AssemblyContext& context) {
  GameObject& marker = context.ui.Widget("Hud/HitMarker", context.ui.Screen("Hud").transform());
  marker.AddComponent<Image>().Sprite("hit_marker");
  Animator& animator = marker.AddComponent<Animator>();
  animator.Controller(context.tuning.animations.hitMarker);
  // Kept only until MakeSpawner hands it to the spawner as animatorHit.
  hitMarker_ = animator;
}

void BattlefieldAssembly::MakeEnemyTemplates(AssemblyContext& context) {
  for (const EnemyTuning& enemy : context.tuning.enemies) {
    // Stored with its name for EnemyTemplate to search, and without it in the record, where the
    // templates keep the order of the tuning.
    enemyTemplates_.emplace_back(enemy.name, MakeEnemyTemplate(context, enemy));
    record_.enemyTemplates.push_back(enemyTemplates_.back().second);
  }
}

// Takes the first template with the name, or gives an empty reference if there is none. Tuning
// that came through ReadEnemies and ReadWaves has unique names and no unknown ones, so the empty
// result is for data built some other way.
Ref<Sticman> BattlefieldAssembly::EnemyTemplate(const std::string& name) const {
  for (const auto& [templateName, enemy] : enemyTemplates_) {
    if (templateName == name) return enemy;
  }
  return {};
}

// The root's origin is at the feet, and every height below is measured up from it. The hit volumes
// are children on a layer of their own, so the capsule that touches the base and the boxes that
// weapons strike can follow different collision rules on one enemy.
Ref<Sticman> BattlefieldAssembly::MakeEnemyTemplate(AssemblyContext& context, const EnemyTuning& enemy) {
  Scene& scene = context.scene;
  const AnimationsTuning& animations = context.tuning.animations;
  GameObject& root = scene.CreateTemplate("Enemy_" + enemy.name);
  root.Layer(BattleLayers::kEnemy);

  Rigidbody& body = root.AddComponent<Rigidbody>();
  body.Mass(kEnemyMass);
  body.UseGravity(false);  // the road is flat; the walk keeps the height
  body.FreezeRotation(true);
  CapsuleCollider& capsule = root.AddComponent<CapsuleCollider>();
  capsule.Radius(kEnemyRadius);
  capsule.Height(enemy.height);
  // Half the height up, so the capsule stands on the origin instead of being sunk to its waist in
  // the road.
  capsule.Center({0.0f, enemy.height / 2.0f, 0.0f});

  Animator& animator = root.AddComponent<Animator>();
  animator.Controller(animations.enemy);
  RandomSetAnimator& looks = root.AddComponent<RandomSetAnimator>();
  looks.animator = animator;
  // The one entry is the controller the animator already has, so whichever is picked, the figure
  // moves the same way. Further looks would be added to this list.
  looks.controllers = {animations.enemy};

  Sticman& sticman = root.AddComponent<Sticman>();
  sticman._health = enemy.health;
  sticman._speedMove = enemy.speed;
  sticman._rewardedMoney = enemy.reward;
  sticman._experience = enemy.experience;
  sticman._armour = enemy.armour;
  sticman._animator = animator;
  sticman._audio = root.AddComponent<AudioSource>();
  sticman.mineAnim = enemy.mineAnim;
  sticman.lightningBoltAnim = enemy.lightningBoltAnim;
  // The name has to match the event in the enemy's animation controller, otherwise the animation
  // never calls Dead.
  animator.BindEvent("Dead", Ref<Sticman>(sticman), &Sticman::Dead);
  // The build widens the drawing along x only; a stout enemy is no easier to hit than a thin one
  // of the same height.
  Style(root, VisualShape::StickFigure, enemy.color, glm::vec3(enemy.build, 1.0f, 1.0f));

  // The two volumes stack without gap or overlap. For a height of 2 the head is 0.4 high: the body
  // box is centred at 0.8 and 1.6 high, covering 0 to 1.6, and the head box is centred at 1.8,
  // covering 1.6 to 2.
  const float headSize = kHeadShare * enemy.height;
  MakeHitVolume(context, root, "Body", {0.0f, (enemy.height - headSize) / 2.0f, 0.0f},
                {2.0f * kEnemyRadius, enemy.height - headSize, 2.0f * kEnemyRadius});
  MakeHitVolume(context, root, "Head", {0.0f, enemy.height - headSize / 2.0f, 0.0f}, glm::vec3(headSize));
  // Sorts the volumes by tag, and whatever is not "Head" becomes the body. This works because
  // those two are the only box colliders on the enemy; a third one added before this loop could
  // replace _body.
  for (auto* volume : root.GetComponentsInChildren<BoxCollider>(true)) {
    (volume->gameObject().CompareTag("Head") ? sticman._head : sticman._body) = Ref<BoxCollider>(volume);
  }
  // The arrows sit just above mid-height and step back 0.05 along z so that they do not coincide:
  // for a height of 2, at y = 1.1 and z = 0, 0.05, 0.1 and so on. They start inactive, so a fresh
  // enemy shows none.
  for (int i = 0; i < enemy.arrowModels; ++i) {
    GameObject& arrow = scene.CreateObject("ArrowInBody" + std::to_string(i + 1), &root.transform());
    arrow.transform().LocalPosition({0.0f, enemy.height * 0.55f, 0.05f * static_cast<float>(i)});
    arrow.SetActive(false);
    Style(arrow, VisualShape::StuckArrow);
    sticman._arrowsBody.emplace_back(arrow);
  }
  return sticman;
}

// The tag also names the object, and MakeEnemyTemplate later tells head from body by it. The
// child's transform is left alone, so the centre is given in the enemy's own space.
void BattlefieldAssembly::MakeHitVolume(AssemblyContext& context, GameObject& enemy, const char* tag, glm::vec3 center,
                                        glm::vec3 size) {
  GameObject& volume = context.scene.CreateObject(tag, &enemy.transform());
  volume.Tag(tag);
  volume.Layer(BattleLayers::kHitVolume);
  BoxCollider& box = volume.AddComponent<BoxCollider>();
  // A trigger reports an overlap without pushing, so a hit does not shove the enemy off its line.
  box.IsTrigger(true);
  box.Center(center);
  box.Size(size);
}

// Makes one object per spawn point, in tuning order, named like "Road1Point0". All points of both
// roads share a single yaw.
std::vector<Ref<Transform>> BattlefieldAssembly::MakeRoad(AssemblyContext& context, const std::string& name,
                                                          const std::vector<glm::vec3>& points) {
  std::vector<Ref<Transform>> road;
  const glm::quat facing = Quaternion::Euler(0.0f, context.tuning.battlefield.spawnYaw, 0.0f);
  for (std::size_t i = 0; i < points.size(); ++i) {
    GameObject& point = context.scene.CreateObject(name + "Point" + std::to_string(i));
    point.transform().SetPositionAndRotation(points[i], facing);
    road.emplace_back(point.transform());
  }
  return road;
}

// The road the player sees: from its spawn points, through their middle, up to the keep.
void BattlefieldAssembly::MakeRoadSurface(AssemblyContext& context, const std::string& name,
                                          const std::vector<glm::vec3>& points) {
  // Guards front() and the division by the number of points below. ReadPoints asks for at least
  // one point, so tuning read from a file does not end here.
  if (points.empty()) return;
  const BattlefieldTuning& battlefield = context.tuning.battlefield;
  float start = points.front().x;
  float z = 0.0f;
  for (const glm::vec3& point : points) {
    // Enemies walk toward +x, so the lowest x is the far end and the surface reaches under every
    // spawn point.
    start = std::min(start, point.x);
    z += point.z;
  }
  z /= static_cast<float>(points.size());
  GameObject& road = context.scene.CreateObject(name);
  // Centred between the start and the keep. With points at x = -80 and -78, z = -2 and 4, and a
  // road end of 0, the centre is x = -40, z = 1 and the length is 80. No collider is added: things
  // land on the ground just beneath.
  road.transform().Position({(start + battlefield.roadEnd) / 2.0f, kRoadTop / 2.0f, z});
  Style(road, VisualShape::Road, kRoadColor, {std::abs(battlefield.roadEnd - start), kRoadTop, battlefield.roadWidth});
}

void BattlefieldAssembly::MakeSpawner(AssemblyContext& context) {
  const Tuning& tuning = context.tuning;
  Label& waveLabel = context.ui.MakeLabel("Hud/WaveNumber", context.ui.Screen("Hud").transform());
  WaweSpawner& spawner = context.scene.CreateObject("WaweSpawner").AddComponent<WaweSpawner>();
  // Mirrors the tuning's nesting of waves, groups and entries, with each enemy name replaced by
  // its template. Entries naming the same kind share one template.
  for (const WaveTuning& wave : tuning.waves) {
    WaweMain entry;
    for (const GroupTuning& group : wave.groups) {
      Wawe wawe;
      wawe.time = group.time;
      for (const GroupEntryTuning& bot : group.bots) wawe.bots.push_back(Bots{EnemyTemplate(bot.enemy), bot.count});
      entry.wawes.push_back(std::move(wawe));
    }
    spawner.waweMains.push_back(std::move(entry));
  }
  spawner._roads1 = MakeRoad(context, "Road1", tuning.battlefield.road1);
  spawner._roads2 = MakeRoad(context, "Road2", tuning.battlefield.road2);
  MakeRoadSurface(context, "Road1", tuning.battlefield.road1);
  MakeRoadSurface(context, "Road2", tuning.battlefield.road2);
  const EndlessWavesTuning& endless = tuning.battlefield.endless;
  spawner.endless = EndlessWawes{endless.healthGrowth, endless.spacingMin, endless.spacingMax};
  spawner.attackReferenceHealth = tuning.battlefield.attackReferenceHealth;
  spawner.wawenum = waveLabel;
  spawner.animatorHit = hitMarker_;
  record_.spawner = spawner;
}

void BattlefieldAssembly::MakeBase(AssemblyContext& context) {
  UiFactory& ui = context.ui;
  const VolumeTuning& volume = context.tuning.battlefield.base;
  GameObject& object = context.scene.CreateObject("Base");
  object.Layer(BattleLayers::kArea);
  object.transform().Position(volume.position);
  BoxCollider& box = object.AddComponent<BoxCollider>();
  // Enemies enter the volume and are noticed there; a solid box would stop them at its face.
  box.IsTrigger(true);
  box.Size(volume.size);

  BaseManager& base = object.AddComponent<BaseManager>();
  base.regenerationPerRun = context.tuning.battlefield.regenerationPerRun;
  Style(object, VisualShape::Keep, kStoneColor);
  Transform& hud = ui.Screen("Hud").transform();
  base.zombie = ui.MakeLabel("Hud/BaseHP", hud);
  GameObject& bar = ui.Widget("Hud/BaseHPBar", hud);
  base.HPBar = bar.AddComponent<Image>();
  base.HPBar->Tint(Color{0.25f, 0.8f, 0.3f, 1.0f});
  // Not stored, because Wire fetches it from this object to play the keep's sounds.
  object.AddComponent<AudioSource>();
  record_.base = base;
}

// The list may be empty, in which case no zones are made. Names count from 1, starting with
// "DeadZone1".
void BattlefieldAssembly::MakeDeadZones(AssemblyContext& context) {
  int index = 0;
  for (const VolumeTuning& volume : context.tuning.battlefield.deadZones) {
    GameObject& zone = context.scene.CreateObject("DeadZone" + std::to_string(++index));
    zone.Layer(BattleLayers::kArea);
    zone.transform().Position(volume.position);
    BoxCollider& box = zone.AddComponent<BoxCollider>();
    box.IsTrigger(true);
    box.Size(volume.size);
    zone.AddComponent<DeadZone>();
  }
}

}  // namespace ck
