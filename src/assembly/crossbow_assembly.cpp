#include "assembly/crossbow_assembly.h"

#include <functional>
#include <utility>

#include "assembly/battle_layers.h"
#include "assembly/layout_tuning.h"
#include "assembly/tuning.h"
#include "assembly/ui_factory.h"
#include "battlefield/battle_events.h"
#include "battlefield/burn.h"
#include "battlefield/head_shot.h"
#include "battlefield/sticman.h"
#include "crossbow/arrow_cards.h"
#include "crossbow/arrow_torque.h"
#include "crossbow/bullet.h"
#include "crossbow/bullet_fragment.h"
#include "crossbow/camera_depth_render_active.h"
#include "crossbow/camera_shake.h"
#include "crossbow/critical_ui.h"
#include "crossbow/head_hit_buzz.h"
#include "crossbow/health_bars.h"
#include "crossbow/hit_numbers.h"
#include "crossbow/hit_puffs.h"
#include "crossbow/hit_zone_caption.h"
#include "crossbow/input_gun.h"
#include "crossbow/kill_sound.h"
#include "crossbow/landing_sight.h"
#include "crossbow/player_hits.h"
#include "crossbow/rotate_input.h"
#include "crossbow/scrope.h"
#include "crossbow/shake_motion.h"
#include "flow/system_manager.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/base/quaternion.h"
#include "platform/core/scene.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/layer_mask.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/ui/button.h"
#include "platform/ui/drag_area.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rising_text.h"
#include "platform/ui/shown_with.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle_look.h"
#include "platform/ui/ui_rect.h"
#include "platform/view/camera.h"
#include "platform/view/particle_effect.h"
#include "platform/view/upright_framing.h"
#include "platform/view/visual_style.h"

namespace ck {

namespace {
// The crossbow aims along its node's -x; arrows and the scope look along their own +z.
const glm::quat kAlongAim = Quaternion::Euler(0.0f, -90.0f, 0.0f);
constexpr glm::vec3 kScopeEye{-0.75f, 0.12f, 0.0f};  // at the muzzle, clear of the stock
// The scope looks past the keep's own objects: the turrets on their towers either side of
// the crossbow stand within this of its eye, and at a 15-degree field one filled half the
// view. An enemy at the keep's wall is still farther off than this.
constexpr float kScopeNearClip = 1.8f;
// The hit feedback's pools, each used in turn: enough for a volley of fragments.
constexpr int kHitNumbers = 10;
constexpr int kHealthBars = 16;
constexpr int kHitPuffs = 8;
// On a phone held upright the view rises and looks further down, so the battlefield fills
// the height (the sky at most a quarter of the screen) and the keep's wall keeps to the
// bottom quarter.
constexpr glm::vec3 kUprightRise{0.0f, 0.8f, 0.0f};
constexpr float kUprightTilt = 7.9f;
constexpr Color kShaftColor{0.45f, 0.30f, 0.16f, 1.0f};
constexpr Color kFragmentColor{0.75f, 0.55f, 0.30f, 1.0f};
constexpr Color kStockColor{0.36f, 0.22f, 0.12f, 1.0f};

// A switch's button shows whether what it switches is on.
void ShowsWhenOn(Button& button, std::function<bool()> isOn) {
  ToggleLook& look = button.gameObject().AddComponent<ToggleLook>();
  look.face = *button.gameObject().GetComponent<Image>();
  look.caption = *button.transform().Children().front()->gameObject().GetComponent<Label>();
  look.words = look.caption->Text();
  look.isOn = std::move(isOn);
}

void Style(GameObject& object, VisualShape shape, Color color, glm::vec3 size = glm::vec3(1.0f)) {
  VisualStyle& style = object.AddComponent<VisualStyle>();
  style.Shape(shape);
  style.Color(color);
  style.Size(size);
}
}  // namespace

void CrossbowAssembly::Create(AssemblyContext& context) {
  SetUpPhysics(context);
  MakeShake(context);
  MakeArrowTemplates(context);
  MakeCrossbow(context);
  MakeAimScreen(context);
  MakeHitFeedback(context);
  MakeControls(context);
}

void CrossbowAssembly::Wire(AssemblyContext& context) {
  const BattlefieldRecord& battlefield = context.Of<BattlefieldRecord>();
  const FlowRecord& flow = context.Of<FlowRecord>();
  Scrope& scrope = *scrope_;
  if (battlefield.mainCamera) {
    scrope._thirdPersonView = battlefield.mainCamera;
    const CrossbowTuning& tuning = context.tuning.crossbow;
    battlefield.mainCamera->transform().Position(tuning.thirdPersonPosition);
    battlefield.mainCamera->transform().LookAt(tuning.thirdPersonLookAt);
    battlefield.mainCamera->FieldOfView(tuning.thirdPersonFieldOfView);
    battlefield.mainCamera->MinHorizontalFieldOfView(tuning.thirdPersonMinWidthFieldOfView);
    UprightFraming& framing = battlefield.mainCamera->gameObject().AddComponent<UprightFraming>();
    framing.rise = kUprightRise;
    framing.tilt = kUprightTilt;
    battlefield.mainCamera->gameObject().AddComponent<CameraDepthRenderActive>();
    battlefield.mainCamera->transform().SetParent(&shake_->transform());  // the shake moves the view
  }
  // Before the next run the pace goes back to the shop's.
  if (flow.continueButton) flow.continueButton->onClick.Add(scrope_, &Scrope::Reset);
  // The sight, the landing marker and the scope overlay show during a run only.
  ShownWith& marks = context.ui.Screen("Aim").AddComponent<ShownWith>();
  marks.leader = flow.hud;
  marks.followers.push_back(record_.aimMarkers);
  WireHitFeedback(context);
  BattleEvents& events = BattleEvents::Of(context.scene);
  events.waveWon[BattleEvents::Won::Crossbow].Add(scrope_, &Scrope::EndRun);
  events.keepFell[BattleEvents::Fell::Crossbow].Add(scrope_, &Scrope::EndRun);
  AddEnemyEffects(context);
}

// Arrows meet what they should and nothing else: a hit volume is a hit, the ground ends
// the flight; the base, the dead zones and the walking bodies do not exist for them.
void CrossbowAssembly::SetUpPhysics(AssemblyContext& context) {
  PhysicsWorld& physics = context.scene.System<PhysicsWorld>();
  for (int layer = 0; layer < LayerMask::kLayerCount; ++layer)
    physics.SetLayerCollision(BattleLayers::kArrow, layer, false);
  physics.SetLayerTriggerContacts(BattleLayers::kArrow, BattleLayers::kHitVolume, true);
  physics.SetLayerSolidContacts(BattleLayers::kArrow, BattleLayers::kGround, true);
}

void CrossbowAssembly::MakeShake(AssemblyContext& context) {
  GameObject& node = context.scene.CreateObject("CameraShake");  // at the world origin
  Animator& animator = node.AddComponent<Animator>();
  animator.Controller(context.tuning.crossbow.shakeAnimation);
  CameraShake& shake = node.AddComponent<CameraShake>();
  shake.CamerShakeAnimator = animator;
  ShakeMotion& motion = node.AddComponent<ShakeMotion>();
  motion.animator = animator;
  motion.amplitude = context.tuning.crossbow.shakeAmplitude;
  animator.BindEvent("ResetPosition", Ref<CameraShake>(shake), &CameraShake::ResetPosition);
  shake_ = shake;
}

// Makes the part that the three arrow templates share; the caller adds Bullet or BulletFragment.
// tuning.size shapes both the figure and the collider, so what is seen is what hits, whereas the
// torque factors are the crossbow's and equal for all three.
GameObject& CrossbowAssembly::MakeArrowBody(AssemblyContext& context, const char* name, const ArrowTuning& tuning,
                                            Color color) {
  GameObject& arrow = context.scene.CreateTemplate(name);
  Style(arrow, VisualShape::Arrow, color, tuning.size);
  arrow.Layer(BattleLayers::kArrow);
  Rigidbody& body = arrow.AddComponent<Rigidbody>();
  body.Mass(tuning.mass);
  body.UseGravity(false);  // the arrow's own force pulls it down
  arrow.AddComponent<BoxCollider>().Size(tuning.size);
  ArrowTorque& torque = arrow.AddComponent<ArrowTorque>();
  torque._rigidbody = body;
  torque.VelocityMult = context.tuning.crossbow.torqueVelocity;
  torque.AngularVelocityMult = context.tuning.crossbow.torqueAngularVelocity;
  return arrow;
}

void CrossbowAssembly::MakeArrowTemplates(AssemblyContext& context) {
  const CrossbowTuning& tuning = context.tuning.crossbow;
  const auto makeBullet = [&](const char* name, const ArrowTuning& values, bool fragment) -> Bullet& {
    GameObject& object = MakeArrowBody(context, name, values, fragment ? kFragmentColor : kShaftColor);
    Bullet& bullet = object.AddComponent<Bullet>();
    bullet._rigidbody = *object.GetComponent<Rigidbody>();
    bullet._damage = values.damage;
    bullet._speedMove = values.speed;
    bullet._gravity = values.gravity;
    bullet.СhanceThrough = values.chanceThrough;
    bullet.СhanceThroughArrowDamage = values.chanceThroughDamage;
    bullet.fragment = fragment;
    return bullet;
  };
  Bullet& fragments = makeBullet("ArrowFragment", tuning.fragments, true);
  Bullet& arrow = makeBullet("Arrow", tuning.arrow, false);
  arrow._fragmentsBullet = fragments;
  arrow_ = arrow;
  record_.arrowTemplate = arrow;
  record_.fragmentsTemplate = fragments;

  GameObject& lighter = MakeArrowBody(context, "FragmentArrow", tuning.fragmentArrow, kFragmentColor);
  BulletFragment& fragmentArrow = lighter.AddComponent<BulletFragment>();
  fragmentArrow.bulletMain = arrow;
  record_.fragmentArrowTemplate = fragmentArrow;
  fragmentArrow._damage = tuning.fragmentArrow.damage;
  fragmentArrow._speedMove = tuning.fragmentArrow.speed;
  fragmentArrow._rigidbody = *lighter.GetComponent<Rigidbody>();
  fragmentArrow.СhanceThrough = tuning.fragmentArrow.chanceThrough;
  fragmentArrow._gravity = tuning.fragmentArrow.gravity;
}

void CrossbowAssembly::MakeCrossbow(AssemblyContext& context) {
  const CrossbowTuning& tuning = context.tuning.crossbow;
  Scene& scene = context.scene;
  GameObject& crossbow = scene.CreateObject("Crossbow");
  crossbow.transform().Position(tuning.position);
  // The model aims as the arrows fly, posed by the crossbow's animator.
  GameObject& model = scene.CreateObject("CrossbowModel", &crossbow.transform());
  model.transform().LocalRotation(kAlongAim);
  Style(model, VisualShape::Crossbow, kStockColor, {0.22f, 0.18f, 1.4f});
  RotateInput& rotate = crossbow.AddComponent<RotateInput>();
  rotate.minY = tuning.yaw.min;
  rotate.maxY = tuning.yaw.max;
  rotate.minX = tuning.pitch.min;
  rotate.maxX = tuning.pitch.max;
  Animator& animator = crossbow.AddComponent<Animator>();
  animator.Controller(tuning.animation);
  AudioSource& audio = crossbow.AddComponent<AudioSource>();
  audio.Clip("shot");
  Scrope& scrope = crossbow.AddComponent<Scrope>();
  // The held cards' effects, which the player's arrows (not the turrets') read as they hit.
  ArrowCards& cards = crossbow.AddComponent<ArrowCards>();
  arrow_->cards = cards;
  record_.arrowCards = cards;
  scrope.animator = animator;
  scrope._shotAudio = audio;
  scrope._bullet = arrow_;
  scrope._rotateInput = rotate;
  scrope._rayLayerMask = LayerMask::Of({BattleLayers::kGround, BattleLayers::kHitVolume});
  animator.BindEvent("Shot", Ref<Scrope>(scrope), &Scrope::Shot);
  animator.BindEvent("Recoil", shake_, &CameraShake::ShakeCamera);

  GameObject& spawn = scene.CreateObject("SpawnPoint", &crossbow.transform());
  spawn.transform().LocalPosition({-tuning.spawnAhead, 0.0f, 0.0f});
  spawn.transform().LocalRotation(kAlongAim);
  scrope._spawnBulletPoint = spawn.transform();

  GameObject& eye = scene.CreateObject("ScopeCamera", &crossbow.transform());
  eye.Tag(Camera::kMainCameraTag);  // the main camera while the scope is up
  eye.transform().LocalPosition(kScopeEye);
  eye.transform().LocalRotation(kAlongAim);
  Camera& scopeCamera = eye.AddComponent<Camera>();
  scopeCamera.FieldOfView(Scrope::kScopeFieldOfView);
  scopeCamera.NearClip(kScopeNearClip);
  eye.AddComponent<CameraDepthRenderActive>();
  eye.SetActive(false);
  scrope._firstPersonView = scopeCamera;

  scrope_ = scrope;
  record_.scrope = scrope;
  record_.crossbowAnimator = animator;
}

// The aim screen lies under every other: a drag anywhere on the battlefield turns the
// crossbow, and the sight marker and scope overlay are drawn below the controls.
void CrossbowAssembly::MakeAimScreen(AssemblyContext& context) {
  UiFactory& ui = context.ui;
  GameObject& screen = ui.Screen("Aim");
  DragArea& area = screen.AddComponent<DragArea>();
  InputGun& gun = screen.AddComponent<InputGun>();
  gun._rotateBarrel = scrope_->_rotateInput;
  const Ref<InputGun> gunRef(gun);
  area.onBeginDrag.Add(gunRef, &InputGun::OnBeginDrag);
  area.onDrag.Add(gunRef, &InputGun::OnDrag);
  area.onEndDrag.Add(gunRef, &InputGun::OnEndDrag);
  record_.aimArea = area;
  record_.inputGun = gun;

  // The marks over the battlefield belong to a run: the flow's wiring shows them with the HUD.
  GameObject& marks = ui.Widget("Aim/Markers", screen.transform());
  record_.aimMarkers = marks;
  const auto mark = [&ui](const std::string& path, Transform& parent, const char* sprite) -> Image& {
    Image& image = ui.Widget(path, parent).AddComponent<Image>();
    image.Sprite(sprite);
    image.RaycastTarget(false);
    return image;
  };
  GameObject& overlay = ui.Widget("Aim/Markers/ScopeOverlay", marks.transform());
  Image& picture = overlay.AddComponent<Image>();
  picture.Sprite("scope_overlay");
  picture.Tint(Color{1.0f, 1.0f, 1.0f, 0.35f});
  picture.RaycastTarget(false);
  mark("Aim/Markers/ScopeOverlay/Reticle", overlay.transform(), "sight");
  overlay.SetActive(false);
  scrope_->_aimingImage = overlay;
  scrope_->_sightPicture = mark("Aim/Markers/SightMarker", marks.transform(), "sight");

  // Where the arrow would come down, and a faint arc of its flight up to there.
  LandingSight& landing = scrope_->gameObject().AddComponent<LandingSight>();
  landing.crossbow = scrope_;
  landing._spawnBulletPoint = scrope_->_spawnBulletPoint;
  landing._bullet = scrope_->_bullet;
  landing._rayLayerMask = LayerMask::Of({BattleLayers::kGround, BattleLayers::kHitVolume, BattleLayers::kBonus});
  const WidgetLayout& dot = ui.Layout("Aim/Markers/ArcDot");
  for (int i = 0; i < LandingSight::kArcDots; ++i) {
    Image& image = ui.Widget("ArcDot" + std::to_string(i), marks.transform(), dot).AddComponent<Image>();
    image.Sprite("landing_arc");
    image.RaycastTarget(false);
    landing.arc.emplace_back(image);
  }
  landing.marker = mark("Aim/Markers/LandingMarker", marks.transform(), "landing");
  record_.landingSight = landing;
}

// What shows each of the player's hits: its number, a puff, a health bar over the hurt
// enemy, a sound when it kills. The numbers and bars are marks over the battlefield.
void CrossbowAssembly::MakeHitFeedback(AssemblyContext& context) {
  UiFactory& ui = context.ui;
  Transform& marks = record_.aimMarkers->transform();
  HitNumbers& numbers = scrope_->gameObject().AddComponent<HitNumbers>();
  numbers.crossbow = scrope_;
  const WidgetLayout& number = ui.Layout("Aim/Markers/HitNumber");
  numbers.fontSize = number.fontSize.value_or(numbers.fontSize);
  for (int i = 0; i < kHitNumbers; ++i) {
    Label& label = ui.MakeLabel("HitNumber" + std::to_string(i), marks, number);
    RisingText& rising = label.gameObject().AddComponent<RisingText>();
    rising.label = label;
    rising.rise = 60.0f;
    rising.duration = Seconds{0.8};
    label.gameObject().SetActive(false);
    numbers.numbers.emplace_back(rising);
  }
  record_.hitNumbers = numbers;

  HealthBars& bars = scrope_->gameObject().AddComponent<HealthBars>();
  bars.crossbow = scrope_;
  const WidgetLayout& bar = ui.Layout("Aim/Markers/HealthBar");
  const WidgetLayout& fill = ui.Layout("Aim/Markers/HealthBar/Fill");
  for (int i = 0; i < kHealthBars; ++i) {
    GameObject& root = ui.Widget("HealthBar" + std::to_string(i), marks, bar);
    Image& back = root.AddComponent<Image>();
    back.Tint(Color{0.05f, 0.05f, 0.05f, 0.75f});
    back.RaycastTarget(false);
    Image& left = ui.Widget("Fill", root.transform(), fill).AddComponent<Image>();
    left.Tint(Color{0.85f, 0.15f, 0.12f, 1.0f});
    left.RaycastTarget(false);
    root.SetActive(false);
    bars.bars.push_back({root, left});
  }
  record_.healthBars = bars;

  HitPuffs& puffs = scrope_->gameObject().AddComponent<HitPuffs>();
  for (int i = 0; i < kHitPuffs; ++i) {
    ParticleEffect& puff = context.scene.CreateObject("HitPuff").AddComponent<ParticleEffect>();
    puff.Looping(false);
    puff.Duration(Seconds{0.05});
    puff.Lifetime(Seconds{0.25});
    puff.StartSize(0.3f);
    puffs.puffs.emplace_back(puff);
  }

  AudioSource& audio = scrope_->gameObject().AddComponent<AudioSource>();
  audio.Clip("kill");
  scrope_->gameObject().AddComponent<KillSound>().audio = audio;
  record_.headHitBuzz = scrope_->gameObject().AddComponent<HeadHitBuzz>();
}

void CrossbowAssembly::WireHitFeedback(AssemblyContext& context) {
  const FlowRecord& flow = context.Of<FlowRecord>();
  record_.healthBars->spawner = context.Of<BattlefieldRecord>().spawner;
  SceneEventOf<const PlayerHit&>& hits = PlayerHits::Of(context.scene).hit;
  hits.Add(record_.hitNumbers, &HitNumbers::Show);
  hits.Add(Ref<HitPuffs>(*scrope_->gameObject().GetComponent<HitPuffs>()), &HitPuffs::Show);
  hits.Add(record_.headHitBuzz, &HeadHitBuzz::Hear);
  hits.Add(Ref<KillSound>(*scrope_->gameObject().GetComponent<KillSound>()), &KillSound::Hear);
  if (flow.hitZoneCaption) {
    flow.hitZoneCaption->crossbow = scrope_;
    hits.Add(flow.hitZoneCaption, &HitZoneCaption::Show);
  }
}

void CrossbowAssembly::MakeControls(AssemblyContext& context) {
  UiFactory& ui = context.ui;
  Transform& hud = ui.Screen("Hud").transform();

  GameObject& marker = ui.Widget("Hud/CriticalMarker", hud);
  Image& markerImage = marker.AddComponent<Image>();
  markerImage.Sprite("critical");
  markerImage.RaycastTarget(false);
  markerImage.Enabled(false);
  CriticalUI& critical = marker.AddComponent<CriticalUI>();
  critical._image = markerImage;
  critical._rectTransform = *marker.GetComponent<UiRect>();

  Button& scope = ui.MakeButton("Hud/ScopeButton", hud);
  scope.onClick.AddOn(scrope_, [](Scrope& crossbow) { crossbow.SetScope(!crossbow.ScopeBool); });
  ShowsWhenOn(scope, [crossbow = scrope_] { return crossbow && crossbow->ScopeBool; });
  record_.scopeButton = scope;
  Button& autoFire = ui.MakeButton("Hud/AutoFireButton", hud);
  autoFire.onClick.AddOn(scrope_, [](Scrope& crossbow) { crossbow.SetShot(!crossbow.ShotBool); });
  ShowsWhenOn(autoFire, [crossbow = scrope_] { return crossbow && crossbow->ShotBool; });
  record_.autoFireButton = autoFire;

  const SensitivityTuning& sensitivity = context.tuning.crossbow.sensitivity;
  GameObject& track = ui.Widget("Hud/Sensitivity", hud);
  Image& bar = track.AddComponent<Image>();
  bar.Sprite("slider");
  Slider& slider = track.AddComponent<Slider>();
  slider.MinValue(sensitivity.min);
  slider.MaxValue(sensitivity.max);
  slider.SetValueWithoutNotify(sensitivity.initial);
  bar.FillAmount(slider.NormalizedValue());
  slider.onValueChanged.AddOn(scrope_, [](Scrope& crossbow, float) { crossbow.SensivituOn(); });
  // The bar shows the value: filled from the left as far as the slider stands.
  slider.onValueChanged.AddOn(Ref<Slider>(slider), [](Slider& self, float) {
    if (Image* shown = self.gameObject().GetComponent<Image>()) shown->FillAmount(self.NormalizedValue());
  });
  ui.MakeLabel("Hud/Sensitivity/Caption", track.transform());
  scrope_->slider = slider;
  scrope_->viewSensitivity = sensitivity.initial;  // the default turns a full-width drag by the field of view
  scrope_->SetScope(false);                        // the turning speed follows the slider from the start
  record_.sensitivity = slider;
}

void CrossbowAssembly::AddEnemyEffects(AssemblyContext& context) {
  const BattlefieldRecord& battlefield = context.Of<BattlefieldRecord>();
  const CrossbowTuning& tuning = context.tuning.crossbow;
  for (const Ref<Sticman>& enemy : battlefield.enemyTemplates) {
    if (!enemy) continue;
    GameObject& root = enemy->gameObject();
    const CapsuleCollider* walker = root.GetComponent<CapsuleCollider>();
    const float height = walker ? walker->Height() : 1.8f;
    GameObject& flames = context.scene.CreateObject("Flames", &root.transform());
    flames.transform().LocalPosition({0.0f, height * 0.5f, 0.0f});
    ParticleEffect& particles = flames.AddComponent<ParticleEffect>();
    particles.StartColor(Color{1.0f, 0.5f, 0.1f, 1.0f});
    particles.Rate(30.0f);
    particles.Lifetime(Seconds{0.5});
    flames.SetActive(false);
    Burn& burn = root.AddComponent<Burn>();
    burn._particleBurn = particles;
    burn._frequencyBurn = tuning.burnInterval;
    enemy->_burn = burn;

    HeadShot& headShot = root.AddComponent<HeadShot>();
    const float headHeight = enemy->_head ? enemy->_head->Center().y : height;
    for (int i = 0; i < tuning.headArrowModels; ++i) {
      GameObject& model = context.scene.CreateObject("ArrowInHead" + std::to_string(i + 1), &root.transform());
      model.transform().LocalPosition({0.0f, headHeight, 0.08f * static_cast<float>(i - 1)});
      Style(model, VisualShape::StuckArrow, kShaftColor);  // drawn with its figure
      model.SetActive(false);
      headShot.arrowsHead.emplace_back(model);
    }
    enemy->_headShot = headShot;
  }
}

}  // namespace ck
