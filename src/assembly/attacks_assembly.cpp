/*
 * Builds the automatic attacks and the keep's turrets in two phases that share record_. Create
 * sets the collision rules, then makes templates, managers and hidden turrets from the tuning
 * alone. Wire runs once the other builders' records are complete and joins these objects to the
 * spawner, the enemy templates, the cards and the run buttons. Templates hold the parts and their
 * settings, and the managers and guns get handles to them. The projectile templates have to exist
 * before the turrets, and turretWaves_ has to keep the same order as record_.turrets.
 */
#include "assembly/attacks_assembly.h"

#include <algorithm>

#include "assembly/battle_layers.h"
#include "assembly/tuning.h"
#include "attacks/brevno.h"
#include "attacks/brevno_manager.h"
#include "attacks/bullet_gun.h"
#include "attacks/gun_fendrak.h"
#include "attacks/gun_pulic.h"
#include "attacks/lightning_bolt_element.h"
#include "attacks/lightning_bolt_manager.h"
#include "attacks/mine.h"
#include "attacks/mine_gun.h"
#include "attacks/mine_manager.h"
#include "attacks/moln_effect.h"
#include "attacks/molnia.h"
#include "attacks/molnia_manager.h"
#include "battlefield/run_tally.h"
#include "battlefield/sticman.h"
#include "battlefield/wawe_spawner.h"
#include "cards/card_manager.h"
#include "cards/upgrades_cards.h"
#include "crossbow/bullet.h"
#include "crossbow/scrope.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "platform/ui/button.h"
#include "platform/view/lightning_visual.h"
#include "platform/view/particle_effect.h"
#include "platform/view/visual_style.h"

namespace ck {

namespace {

constexpr Color kTurretStone{0.45f, 0.42f, 0.40f, 1.0f};
constexpr Color kShotColor{1.0f, 0.85f, 0.3f, 1.0f};

// The size is a full extent, not a half or a radius, so callers with a radius double it first.
// Each call adds another component, so call it once per object.
VisualStyle& Style(GameObject& object, VisualShape shape, Color color, glm::vec3 size) {
  VisualStyle& style = object.AddComponent<VisualStyle>();
  style.Shape(shape);
  style.Color(color);
  style.Size(size);
  return style;
}

// The source lives on the given object, and the returned handle lets a component on that or
// another object play it.
Ref<AudioSource> Sound(GameObject& object, const char* clip) {
  AudioSource& source = object.AddComponent<AudioSource>();
  source.Clip(clip);
  return source;
}

// The position is in the parent's frame, so the child follows when the parent moves or turns. Left
// out, it puts the child on the parent's origin.
GameObject& Child(Scene& scene, const char* name, GameObject& parent, glm::vec3 localPosition = glm::vec3(0.0f)) {
  GameObject& child = scene.CreateObject(name, &parent.transform());
  child.transform().LocalPosition(localPosition);
  return child;
}

// The object has no parent, so the position is a world one and stays put whatever happens to the
// manager that holds it.
Ref<Transform> Point(Scene& scene, const char* name, glm::vec3 position) {
  GameObject& point = scene.CreateObject(name);
  point.transform().Position(position);
  return point.transform();
}

}  // namespace

void AttacksAssembly::Create(AssemblyContext& context) {
  SetUpPhysics(context);
  MakeLightning(context);
  MakeBallLightning(context);
  MakeMines(context);
  MakeLogs(context);
  // Has to come before the loop: MakeCrossbowTurret and MakeGunTurret copy turretArrow_ and
  // turretShot_, which are unset until this call.
  MakeTurretTemplates(context);
  for (const TurretPlacementTuning& placement : context.tuning.battlefield.turrets) MakeTurret(context, placement);
}

// AssemblyContext::Of throws before the wire phase, so all that needs another builder's record
// waits until here. The handles in record_ that it fills in were made by Create.
void AttacksAssembly::Wire(AssemblyContext& context) {
  const BattlefieldRecord& battlefield = context.Of<BattlefieldRecord>();
  record_.lightning->waweSpawner = battlefield.spawner;
  record_.ballLightning->spawner = battlefield.spawner;
  // MakeTurret puts either a GunFendrak or a GunPulic on the root, so one of the two lookups finds
  // nothing and is skipped.
  for (const Ref<GameObject>& turret : record_.turrets) {
    if (auto* gun = turret->GetComponent<GunFendrak>()) gun->waweSpawner = battlefield.spawner;
    if (auto* gun = turret->GetComponent<GunPulic>()) gun->waweSpawner = battlefield.spawner;
  }
  // The parts go on the enemy templates, so the enemies made from them come already equipped.
  for (const Ref<Sticman>& enemy : battlefield.enemyTemplates) EquipEnemy(context, *enemy);
  WireCards(context.Of<CardsRecord>());
  WireRunButtons(context);
}

// Mines, logs and turret shots meet only the enemies' hit volumes; the shots also stop
// on the ground.
void AttacksAssembly::SetUpPhysics(AssemblyContext& context) {
  PhysicsWorld& physics = context.scene.System<PhysicsWorld>();
  // Clears the attack layer against all 32 layers, itself included, so mines, logs and shots
  // ignore each other. The exceptions below have to follow the loop, which would otherwise wipe
  // them out. The arrow layer is not cleared here; it only gains its two kinds of contact.
  for (int layer = 0; layer < 32; ++layer) physics.SetLayerCollision(BattleLayers::kAttack, layer, false);
  physics.SetLayerTriggerContacts(BattleLayers::kAttack, BattleLayers::kHitVolume, true);
  physics.SetLayerSolidContacts(BattleLayers::kAttack, BattleLayers::kGround, true);
  physics.SetLayerTriggerContacts(BattleLayers::kArrow, BattleLayers::kHitVolume, true);
  physics.SetLayerSolidContacts(BattleLayers::kArrow, BattleLayers::kGround, true);
}

void AttacksAssembly::MakeLightning(AssemblyContext& context) {
  GameObject& object = context.scene.CreateObject("LightningBoltManager");
  LightningBoltManager& lightning = object.AddComponent<LightningBoltManager>();
  lightning.audioSource = Sound(object, "lightning");
  record_.lightning = lightning;
}

void AttacksAssembly::MakeBallLightning(AssemblyContext& context) {
  const BallTuning& tuning = context.tuning.attacks.ball;
  Scene& scene = context.scene;
  GameObject& ball = scene.CreateTemplate("BallLightning");
  ball.AddComponent<Molnia>().speed = tuning.speed;
  // The tuning gives a radius and the style wants the width: a radius of 0.5 makes a glow 1.0
  // across.
  Style(ball, VisualShape::Glow, tuning.color, glm::vec3(2.0f * tuning.radius));

  GameObject& object = scene.CreateObject("MolniaManager");
  object.transform().Position(tuning.releasePoint);
  MolniaManager& manager = object.AddComponent<MolniaManager>();
  // The manager gets the template's component, not the game object, so the Molnia has to be added
  // first.
  manager.molnia = *ball.GetComponent<Molnia>();
  record_.ballLightning = manager;
}

void AttacksAssembly::MakeMines(AssemblyContext& context) {
  const MineTuning& tuning = context.tuning.attacks.mine;
  Scene& scene = context.scene;
  GameObject& mine = scene.CreateTemplate("Mine");
  mine.Layer(BattleLayers::kAttack);
  Mine& component = mine.AddComponent<Mine>();
  BoxCollider& volume = mine.AddComponent<BoxCollider>();
  volume.IsTrigger(true);
  volume.Size(tuning.size);
  // Lifts the box by half its height so that it stands on the mine's origin: with a height of 1.0
  // the centre is at 0.5 and the box reaches from 0 to 1.0.
  volume.Center({0.0f, tuning.size.y / 2.0f, 0.0f});
  component.collider = volume;
  component.audioSource = Sound(mine, "mine");
  GameObject& model = Child(scene, "MineModel", mine, {0.0f, 0.06f, 0.0f});
  // The model's size is fixed, so the tuned size changes only the volume that enemies touch, not
  // what the player sees. The 0.06 offset above is half of the 0.12 thickness, which rests the
  // model on the origin.
  Style(model, VisualShape::Mine, tuning.color, {0.7f, 0.12f, 0.7f});
  component.meshRenderer = model;
  GameObject& burst = Child(scene, "Explosion", mine, {0.0f, 0.5f, 0.0f});
  ParticleEffect& explosion = burst.AddComponent<ParticleEffect>();
  // Neither looping nor playing on awake: the burst stays still when a mine appears and is played
  // through the handle the Mine component holds.
  explosion.Looping(false);
  explosion.PlayOnAwake(false);
  explosion.Duration(0.3_s);
  explosion.Lifetime(0.6_s);
  explosion.StartSize(0.6f);
  explosion.StartColor(tuning.explosionColor);
  component.particle = explosion;

  GameObject& object = scene.CreateObject("MineManager");
  // Only the height comes from the tuning, and from the first corner; the corners themselves are
  // separate world points.
  object.transform().Position({0.0f, tuning.corner1.y, 0.0f});
  MineManager& manager = object.AddComponent<MineManager>();
  manager.mineTemplate = component;
  manager.point1 = Point(scene, "MineCorner1", tuning.corner1);
  manager.point2 = Point(scene, "MineCorner2", tuning.corner2);
  record_.mines = manager;
}

void AttacksAssembly::MakeLogs(AssemblyContext& context) {
  const LogTuning& tuning = context.tuning.attacks.log;
  Scene& scene = context.scene;
  GameObject& log = scene.CreateTemplate("Log");
  // A kinematic body moves with the tweens and carries its trigger's contacts to the log.
  log.AddComponent<Rigidbody>().IsKinematic(true);
  log.AddComponent<Brevno>();
  GameObject& model = Child(scene, "LogModel", log);
  // The layer is set on the model because the collider sits there; the root carries only the body,
  // the Brevno and the sound.
  model.Layer(BattleLayers::kAttack);
  // The log lies along its local z axis. A radius of 0.4 and a length of 3 give 0.8 by 0.8 by 3,
  // used for both the trigger and the look so that they match.
  const glm::vec3 size(2.0f * tuning.radius, 2.0f * tuning.radius, tuning.length);
  BoxCollider& volume = model.AddComponent<BoxCollider>();
  volume.IsTrigger(true);
  volume.Size(size);
  Style(model, VisualShape::Log, tuning.color, size);
  log.AddComponent<AudioSource>().Clip("log");
  // The sound starts with the log itself, so nothing here keeps a handle to the source.
  log.GetComponent<AudioSource>()->PlayOnAwake(true);

  GameObject& object = scene.CreateObject("BrevnoManager");
  BrevnoManager& manager = object.AddComponent<BrevnoManager>();
  manager.brevno = *log.GetComponent<Brevno>();
  // The three fixed indices rely on ReadLog, which asks for exactly three start points.
  manager.spawn1 = Point(scene, "LogStart1", tuning.starts[0]);
  manager.spawn2 = Point(scene, "LogStart2", tuning.starts[1]);
  manager.spawn3 = Point(scene, "LogStart3", tuning.starts[2]);
  manager.scales = tuning.scales;
  record_.logs = manager;
}

void AttacksAssembly::MakeTurretTemplates(AssemblyContext& context) {
  Scene& scene = context.scene;
  const AttacksTuning& tuning = context.tuning.attacks;

  GameObject& arrow = scene.CreateTemplate("TurretArrow");
  arrow.Layer(BattleLayers::kArrow);
  Rigidbody& arrowBody = arrow.AddComponent<Rigidbody>();
  // Without gravity the arrow keeps a straight line to where the turret aimed; the shot below does
  // the same.
  arrowBody.UseGravity(false);
  arrowBody.Mass(0.1f);
  arrow.AddComponent<BoxCollider>().Size({0.06f, 0.06f, 0.7f});
  Bullet& bullet = arrow.AddComponent<Bullet>();
  // The arrow carries its own damage, whereas the gun turret's damage is set on its MineGun in
  // MakeGunTurret.
  bullet._damage = tuning.crossbowTurret.arrowDamage;
  bullet._speedMove = tuning.crossbowTurret.arrowSpeed;
  bullet._rigidbody = arrowBody;
  // The turret uses the Bullet type from the crossbow code, so its arrows have to be marked as the
  // turret's.
  bullet.weapon = RunTally::kTurret;
  Style(arrow, VisualShape::Arrow, Color{0.35f, 0.22f, 0.1f, 1.0f}, {0.06f, 0.06f, 0.7f});
  turretArrow_ = bullet;

  GameObject& shot = scene.CreateTemplate("TurretShot");
  shot.Layer(BattleLayers::kAttack);
  Rigidbody& shotBody = shot.AddComponent<Rigidbody>();
  shotBody.UseGravity(false);
  shotBody.Mass(0.05f);
  // The collider is 0.30 across while the glow below is sized 0.16, so the two are separate
  // numbers to adjust.
  shot.AddComponent<SphereCollider>().Radius(0.15f);
  BulletGun& projectile = shot.AddComponent<BulletGun>();
  projectile.speed = tuning.gunTurret.projectileSpeed;
  projectile.body = shotBody;
  Style(shot, VisualShape::Glow, kShotColor, glm::vec3(0.16f));
  turretShot_ = projectile;
}

// Any kind other than "crossbow" gives a gun turret. The root holds the place and first heading,
// and the parts that aim are children of it, beside the stand, so the stand does not turn with
// them.
void AttacksAssembly::MakeTurret(AssemblyContext& context, const TurretPlacementTuning& placement) {
  const bool crossbow = placement.kind == "crossbow";
  GameObject& root = context.scene.CreateObject(crossbow ? "CrossbowTurret" : "GunTurret");
  root.transform().Position(placement.position);
  root.transform().LookAt(placement.position + glm::vec3(-1.0f, 0.0f, 0.0f));  // down the roads until it has a target
  // A tower from the ground up: the wall hides its foot, and the turret never floats.
  const float height = std::max(placement.position.y, 0.6f);
  // The stand's centre is half its height below the root, so its top meets the turret. At y = 4 it
  // is 4 tall and reaches from 4 down to 0; at y = 0.2 the minimum of 0.6 applies and it reaches
  // from 0.2 down to -0.4.
  Style(Child(context.scene, "TurretStand", root, {0.0f, -height / 2.0f, 0.0f}), VisualShape::Tower, kTurretStone,
        {0.6f, height, 0.6f});
  if (crossbow) {
    MakeCrossbowTurret(context, root);
  } else {
    MakeGunTurret(context, root);
  }
  root.SetActive(false);  // shown from its wave on, when a run starts
  record_.turrets.emplace_back(root);
  const int fromWave = placement.fromWave;
  // Pushed together with the turret above, because WireRunButtons pairs the two lists by index.
  turretWaves_.push_back(fromWave);
}

void AttacksAssembly::MakeCrossbowTurret(AssemblyContext& context, GameObject& root) {
  Scene& scene = context.scene;
  const CrossbowTurretTuning& tuning = context.tuning.attacks.crossbowTurret;
  // The pivot that aims. The crossbow and the arrow's spawn point both hang from it, so arrows
  // leave in the direction it faces.
  GameObject& turning = Child(scene, "Fendrak", root);
  GunFendrak& gun = root.AddComponent<GunFendrak>();
  gun.Fendrak = turning.transform();
  gun.speed2 = tuning.turnSpeed;

  GameObject& controller = Child(scene, "TurretCrossbow", turning);
  Style(controller, VisualShape::Crossbow, tuning.color, {0.2f, 0.16f, 1.0f});  // posed by its animator
  Scrope& scrope = controller.AddComponent<Scrope>();
  Animator& animator = controller.AddComponent<Animator>();
  animator.Controller(tuning.animation);
  // The animation decides the moment of the shot: its "Shot" event calls Scrope::Shot. An event
  // under another name would not reach this binding.
  animator.BindEvent("Shot", Ref<Scrope>(scrope), &Scrope::Shot);
  scrope.animator = animator;
  scrope._bullet = turretArrow_;
  // A child of the pivot rather than of the crossbow, so the animator's posing of the crossbow
  // does not shift where arrows start.
  scrope._spawnBulletPoint = Child(scene, "ArrowSpawn", turning, {0.0f, 0.0f, 0.6f}).transform();
  scrope._shotAudio = Sound(controller, "turret");
  // This field takes the Scrope that shoots, while the field of the same name on GunPulic takes a
  // MineGun.
  gun.mineGun = scrope;
}

void AttacksAssembly::MakeGunTurret(AssemblyContext& context, GameObject& root) {
  Scene& scene = context.scene;
  const GunTurretTuning& tuning = context.tuning.attacks.gunTurret;
  // The parts nest as root, BarrelX, BarrelY, then drum and muzzle, so turning either joint
  // carries everything below it, the muzzle included.
  GameObject& head = Child(scene, "BarrelX", root);
  Style(head, VisualShape::GunMount, tuning.color, {0.42f, 0.26f, 0.42f});
  GameObject& barrel = Child(scene, "BarrelY", head, {0.0f, 0.16f, 0.0f});
  // The barrels turn on their drum and reach forward to the muzzle, so from behind the gun
  // shows its length.
  GameObject& drum = Child(scene, "Drum", barrel, {0.0f, 0.0f, 0.22f});
  Style(drum, VisualShape::GunBarrels, tuning.color, {0.22f, 0.22f, 0.55f});
  GameObject& muzzle = Child(scene, "Muzzle", barrel, {0.0f, 0.0f, 0.7f});

  MineGun& mineGun = root.AddComponent<MineGun>();
  mineGun.Speed = tuning.shotsPerMinute;
  mineGun.Damage = tuning.damage;
  mineGun.pointSpawnBullet = muzzle.transform();
  mineGun.bullet = turretShot_;
  // The drum and the muzzle are siblings, so turning the drum leaves the spawn point where it is.
  mineGun.dullo = drum.transform();
  const Ref<AudioSource> sound = Sound(root, "turret");
  // The sound hangs on the gun's shot event, so it follows the actual shots and needs no timing of
  // its own.
  mineGun.shotEvent.Add(sound, &AudioSource::PlayOneShot);

  GunPulic& gun = root.AddComponent<GunPulic>();
  gun.barrelX = head.transform();
  gun.barrelY = barrel.transform();
  // Both joints share the one tuned turning speed.
  gun.speed1 = tuning.turnSpeed;
  gun.speed2 = tuning.turnSpeed;
  gun.mineGun = mineGun;
}

// The attack cards start their attacks when taken and change them when raised.
void AttacksAssembly::WireCards(const CardsRecord& cards) {
  // Both card components keep their own handles to the four managers, so a new attack has to be
  // added to both lists. If either component is absent, its part is skipped.
  if (CardManager* manager = cards.cardManager.Get()) {
    manager->_lightningBoltManager = record_.lightning;
    manager->molniaManager = record_.ballLightning;
    manager->mineManager = record_.mines;
    manager->brevnoManager = record_.logs;
  }
  if (UpgradesCards* levels = cards.upgradesCards.Get()) {
    levels->lightningBoltManager = record_.lightning;
    levels->molniaManager = record_.ballLightning;
    levels->mineManager = record_.mines;
    levels->brevnoManager = record_.logs;
  }
}

// Every enemy carries the lightning's strike element with its bolt, and the electric effect.
void AttacksAssembly::EquipEnemy(AssemblyContext& context, Sticman& enemy) {
  Scene& scene = context.scene;
  const LightningTuning& tuning = context.tuning.attacks.lightning;
  GameObject& root = enemy.gameObject();
  GameObject& element = Child(scene, "LightningBoltElement", root);
  LightningBoltElement& strike = element.AddComponent<LightningBoltElement>();
  // Raised by half its height so that its lower end is at the enemy's origin: a bolt 6 tall is
  // centred at 3.
  GameObject& bolt = Child(scene, "LightningBolt", element, {0.0f, tuning.boltSize.y / 2.0f, 0.0f});
  Style(bolt, VisualShape::Bolt, tuning.boltColor, tuning.boltSize);
  // Only the bolt is hidden. The element above it stays active and holds the handle to it.
  bolt.SetActive(false);
  strike.lightningBolt = bolt;
  // The element and the enemy point at each other, so both handles have to be set.
  strike.sticman = enemy;
  enemy.lightningBoltElement = strike;
  enemy.lightningBoltElementt = bolt.AddComponent<LightningVisual>();

  GameObject& effectObject = Child(scene, "MolnEffect", root);
  MolnEffect& effect = effectObject.AddComponent<MolnEffect>();
  effect.time = tuning.effectSeconds;
  effect.audioSource = Sound(effectObject, "ball_lightning");
  // The glow wraps the body, whatever the kind's height.
  const CapsuleCollider* body = root.GetComponent<CapsuleCollider>();
  // A kind without a capsule gets a height of 1.8, which puts the glow's centre at 0.9 and makes
  // it 0.9 wide.
  const float height = body ? body->Height() : 1.8f;
  GameObject& glow = Child(scene, "Molnia", effectObject, {0.0f, height * 0.5f, 0.0f});
  // An aura round the body (a glow without a core of its own: its colour's alpha below 1).
  const Color aura{tuning.effectColor.r, tuning.effectColor.g, tuning.effectColor.b, 0.6f};
  // The aura takes only red, green and blue from the tuning; the alpha in the file has no effect
  // here.
  Style(glow, VisualShape::Glow, aura, glm::vec3(0.5f * height));
  glow.SetActive(false);
  effect.molnia = glow;
  enemy.molnEffect = effect;
}

// A run shows the turrets whose wave has come; the clean-up before the next run stops
// every attack, so a new run starts with none until its cards start them again.
void AttacksAssembly::WireRunButtons(AssemblyContext& context) {
  const FlowRecord& flow = context.Of<FlowRecord>();
  const BattlefieldRecord& battlefield = context.Of<BattlefieldRecord>();
  // Needs both buttons set in the flow record, as they are used without a check.
  SceneEvent& play = flow.playButton->onClick;
  for (std::size_t i = 0; i < record_.turrets.size(); ++i) {
    const int fromWave = turretWaves_[i];
    const Ref<WaweSpawner> spawner = battlefield.spawner;
    // The listener outlives this function, so it holds copies of the wave and the spawner's
    // handle. The wave number is read at the click: with fromWave 3 the turret is hidden at wave 2
    // and shown at wave 3. With no spawner it stays hidden.
    play.AddOn(record_.turrets[i], [fromWave, spawner](GameObject& turret) {
      turret.SetActive(spawner && spawner->NumberWawe() >= fromWave);
    });
  }
  // An attack added to Create needs its own stop here, or it would carry on into the next run.
  SceneEvent& next = flow.continueButton->onClick;
  next.Add(record_.lightning, &LightningBoltManager::StopAttack);
  next.Add(record_.ballLightning, &MolniaManager::StopSpawn);
  next.Add(record_.mines, &MineManager::StopSpawn);
  next.Add(record_.logs, &BrevnoManager::StopSpawn);
}

}  // namespace ck
