#include "assembly/battle_scene_builder.h"

#include "battlefield/base_manager.h"
#include "battlefield/dead_zone.h"
#include "battlefield/random_set_animator.h"
#include "battlefield/sticman.h"
#include "battlefield/wawe_spawner.h"
#include "flow/money_manager.h"
#include "flow/rewarded_menu.h"
#include "flow/system_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/animation/animator.h"
#include "platform/physics/box_collider.h"
#include "platform/ui/button.h"
#include "platform/view/camera.h"
#include "platform/ui/canvas.h"
#include "platform/physics/capsule_collider.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/physics/physics_world.h"
#include "platform/base/quaternion.h"
#include "platform/physics/rigidbody.h"
#include "platform/core/scene.h"
#include "platform/ui/ui_rect.h"
#include "assembly/battle_layers.h"
#include "shop/ad_upgrade.h"
#include "shop/upgrade_damage.h"
#include "shop/upgrade_health.h"
#include "shop/upgrade_loot_coins.h"
#include "shop/upgrade_speed.h"

namespace ck {

namespace {

// Screen anchors of the reference layout (1920 × 1080).
constexpr glm::vec2 kTopLeft{0.0f, 1.0f};
constexpr glm::vec2 kTopRight{1.0f, 1.0f};
constexpr glm::vec2 kTop{0.5f, 1.0f};
constexpr glm::vec2 kCentre{0.5f, 0.5f};
constexpr glm::vec2 kBottom{0.5f, 0.0f};

constexpr glm::vec2 kSmallButton{220.0f, 100.0f};

constexpr float kEnemyMass = 60.0f;
constexpr float kEnemyRadius = 0.3f;

}  // namespace

Ref<Sticman> BattleSceneBuilder::EnemyTemplates::Find(const std::string& name) const {
  for (const auto& [templateName, enemy] : byName) {
    if (templateName == name) return enemy;
  }
  return {};
}

BattleSceneBuilder::BattleSceneBuilder(Scene& scene, const Tuning& tuning) : scene_(scene), tuning_(tuning) {}

BattleScene BattleSceneBuilder::Build() {
  SetUpPhysics();
  MakeCamera();
  MakeGround();
  MakeCanvas();
  MakeMoney();  // first: its Awake grants the first-launch coins before anything reads them
  MakeHitMarker();
  const EnemyTemplates templates = MakeEnemyTemplates();
  MakeEndScreen();
  MakeSystem();
  MakeSpawner(templates);
  MakeBase();
  MakeDeadZones();
  MakeQuickItems();
  BindRunButtons();
  return battle_;
}

// Enemies never push each other or the ground: they walk on rails along x. Their own
// bodies meet the base and the dead zones; their hit volumes meet only weapons.
void BattleSceneBuilder::SetUpPhysics() {
  PhysicsWorld& physics = scene_.System<PhysicsWorld>();
  constexpr int kLayers[] = {BattleLayers::kDefault, BattleLayers::kGround, BattleLayers::kEnemy,
                             BattleLayers::kHitVolume, BattleLayers::kArea};
  for (int a : kLayers) {
    for (int b : kLayers) physics.SetLayerCollision(a, b, false);
  }
  physics.SetLayerCollision(BattleLayers::kEnemy, BattleLayers::kArea, true);
}

void BattleSceneBuilder::MakeCamera() {
  GameObject& object = scene_.CreateObject("MainCamera");
  object.Tag("MainCamera");
  object.transform().Position({8.0f, 7.0f, 0.0f});
  object.transform().LookAt({-30.0f, 0.0f, 0.0f});
  object.AddComponent<Camera>();
}

void BattleSceneBuilder::MakeGround() {
  GameObject& ground = scene_.CreateObject("Ground");
  ground.Layer(BattleLayers::kGround);
  ground.transform().Position({-35.0f, -0.5f, 0.0f});
  ground.AddComponent<BoxCollider>().Size({120.0f, 1.0f, 40.0f});
}

void BattleSceneBuilder::MakeCanvas() {
  GameObject& canvas = scene_.CreateObject("Canvas");
  canvas.AddComponent<Canvas>();
  canvas_ = canvas.transform();
  battle_.menu = MakePanel("Menu", true);
  battle_.hud = MakePanel("Hud", false);
}

GameObject& BattleSceneBuilder::MakePanel(const std::string& name, bool shown) {
  GameObject& panel = scene_.CreateObject(name, canvas_.Get());
  UiRect& rect = panel.AddComponent<UiRect>();
  rect.AnchorMin({0.0f, 0.0f});
  rect.AnchorMax({1.0f, 1.0f});
  rect.SizeDelta({0.0f, 0.0f});
  panel.SetActive(shown);
  return panel;
}

void BattleSceneBuilder::MakeMoney() {
  moneyMenuLabel_ = MakeLabel("MoneyMenu", battle_.menu->transform(), kTopRight, {-160, -60}, "0");
  moneyGameLabel_ = MakeLabel("MoneyGame", battle_.hud->transform(), kTopRight, {-160, -60}, "0");
  GameObject& object = scene_.CreateObject("MoneyManager");
  MoneyManager& money = object.AddComponent<MoneyManager>();
  money._textMoneyMenu = moneyMenuLabel_;
  money._textMoneyGame = moneyGameLabel_;
  battle_.money = money;
}

void BattleSceneBuilder::MakeHitMarker() {
  GameObject& marker = Widget("HitMarker", battle_.hud->transform(), kCentre, {0, 0}, {64, 64});
  marker.AddComponent<Image>().Sprite("hit_marker");
  Animator& animator = marker.AddComponent<Animator>();
  animator.Controller(tuning_.animations.hitMarker);
  hitMarker_ = animator;
}

BattleSceneBuilder::EnemyTemplates BattleSceneBuilder::MakeEnemyTemplates() {
  EnemyTemplates templates;
  for (const EnemyTuning& enemy : tuning_.enemies) templates.byName.emplace_back(enemy.name, MakeEnemyTemplate(enemy));
  return templates;
}

Ref<Sticman> BattleSceneBuilder::MakeEnemyTemplate(const EnemyTuning& enemy) {
  GameObject& root = scene_.CreateTemplate("Enemy_" + enemy.name);
  root.Layer(BattleLayers::kEnemy);

  Rigidbody& body = root.AddComponent<Rigidbody>();
  body.Mass(kEnemyMass);
  body.UseGravity(false);  // the road is flat; the walk keeps the height
  body.FreezeRotation(true);
  CapsuleCollider& capsule = root.AddComponent<CapsuleCollider>();
  capsule.Radius(kEnemyRadius);
  capsule.Height(enemy.height);
  capsule.Center({0.0f, enemy.height / 2.0f, 0.0f});

  Animator& animator = root.AddComponent<Animator>();
  animator.Controller(tuning_.animations.enemy);
  RandomSetAnimator& looks = root.AddComponent<RandomSetAnimator>();
  looks.animator = animator;
  looks.controllers = {tuning_.animations.enemy};

  Sticman& sticman = root.AddComponent<Sticman>();
  sticman._health = enemy.health;
  sticman._speedMove = enemy.speed;
  sticman._rewardedMoney = enemy.reward;
  sticman._experience = enemy.experience;
  sticman._animator = animator;
  sticman.mineAnim = enemy.mineAnim;
  sticman.lightningBoltAnim = enemy.lightningBoltAnim;
  animator.BindEvent("Dead", Ref<Sticman>(sticman), &Sticman::Dead);

  const float headSize = 0.35f;
  MakeHitVolume(root, "Body", {0.0f, (enemy.height - headSize) / 2.0f, 0.0f},
                {2.0f * kEnemyRadius, enemy.height - headSize, 2.0f * kEnemyRadius});
  MakeHitVolume(root, "Head", {0.0f, enemy.height - headSize / 2.0f, 0.0f}, glm::vec3(headSize));
  for (auto* volume : root.GetComponentsInChildren<BoxCollider>(true)) {
    (volume->gameObject().CompareTag("Head") ? sticman._head : sticman._body) = Ref<BoxCollider>(volume);
  }
  for (int i = 0; i < enemy.arrowModels; ++i) {
    GameObject& arrow = scene_.CreateObject("ArrowInBody" + std::to_string(i + 1), &root.transform());
    arrow.transform().LocalPosition({0.0f, enemy.height * 0.55f, 0.05f * static_cast<float>(i)});
    arrow.SetActive(false);
    sticman._arrowsBody.emplace_back(arrow);
  }
  return sticman;
}

void BattleSceneBuilder::MakeHitVolume(GameObject& enemy, const char* tag, glm::vec3 center, glm::vec3 size) {
  GameObject& volume = scene_.CreateObject(tag, &enemy.transform());
  volume.Tag(tag);
  volume.Layer(BattleLayers::kHitVolume);
  BoxCollider& box = volume.AddComponent<BoxCollider>();
  box.IsTrigger(true);
  box.Center(center);
  box.Size(size);
}

std::vector<Ref<Transform>> BattleSceneBuilder::MakeRoad(const std::string& name,
                                                         const std::vector<glm::vec3>& points) {
  std::vector<Ref<Transform>> road;
  const glm::quat facing = Quaternion::Euler(0.0f, tuning_.battlefield.spawnYaw, 0.0f);
  for (std::size_t i = 0; i < points.size(); ++i) {
    GameObject& point = scene_.CreateObject(name + "Point" + std::to_string(i));
    point.transform().SetPositionAndRotation(points[i], facing);
    road.emplace_back(point.transform());
  }
  return road;
}

void BattleSceneBuilder::MakeSpawner(const EnemyTemplates& templates) {
  waveLabel_ = MakeLabel("WaveNumber", battle_.hud->transform(), kTop, {0, -60}, "0", 48.0f);
  GameObject& object = scene_.CreateObject("WaweSpawner");
  WaweSpawner& spawner = object.AddComponent<WaweSpawner>();
  for (const WaveTuning& wave : tuning_.waves) {
    WaweMain entry;
    for (const GroupTuning& group : wave.groups) {
      Wawe wawe;
      wawe.time = group.time;
      for (const GroupEntryTuning& bot : group.bots) wawe.bots.push_back(Bots{templates.Find(bot.enemy), bot.count});
      entry.wawes.push_back(std::move(wawe));
    }
    spawner.waweMains.push_back(std::move(entry));
  }
  spawner._roads1 = MakeRoad("Road1", tuning_.battlefield.road1);
  spawner._roads2 = MakeRoad("Road2", tuning_.battlefield.road2);
  spawner.wawenum = waveLabel_;
  spawner.animatorHit = hitMarker_;
  spawner.rewardedMenu = battle_.rewardedMenu;
  spawner.Win.AddOn(battle_.hud, [](GameObject& hud) { hud.SetActive(false); });
  battle_.spawner = spawner;
  battle_.rewardedMenu->spawner = spawner;
}

void BattleSceneBuilder::MakeEndScreen() {
  for (int i = 0; i < 3; ++i) menuCards_[i] = MakePanel("MenuCards" + std::to_string(i + 1), false);

  GameObject& screen = MakePanel("EndScreen", false);
  background_ = Widget("Background", screen.transform(), kCentre, {0, 0}, {1920, 1080});
  background_->AddComponent<Image>().Tint(Color{0.0f, 0.0f, 0.0f, 0.6f});
  background_->SetActive(false);
  winText_ = MakeLabel("WinText", screen.transform(), kCentre, {0, 200}, "<color=green>Victory!", 96.0f).gameObject();
  winText_->SetActive(false);
  failText_ = MakeLabel("FailText", screen.transform(), kCentre, {0, 200}, "<color=red>The keep has fallen", 96.0f)
                  .gameObject();
  failText_->SetActive(false);

  GameObject& panel = Widget("RewardPanel", screen.transform(), kCentre, {0, -40}, {900, 500});
  panel.AddComponent<Image>().Tint(Color{0.1f, 0.1f, 0.15f, 0.9f});
  MakeLabel("EarningsCaption", panel.transform(), kTop, {0, -70}, "Coins earned", 48.0f);
  Label& earnings = MakeLabel("Earnings", panel.transform(), kCentre, {0, 30}, "0", 72.0f);
  battle_.continueButton = MakeButton("ContinueButton", panel.transform(), kBottom, {0, 90}, "Continue");
  panel.SetActive(false);
  battle_.rewardPanel = panel;

  RewardedMenu& menu = screen.AddComponent<RewardedMenu>();
  Animator& animator = screen.AddComponent<Animator>();
  animator.Controller(tuning_.animations.endScreen);
  animator.BindEvent("EndGame", Ref<RewardedMenu>(menu), &RewardedMenu::EndGame);
  menu.animator = animator;
  menu.Money = earnings;
  menu.RewardedMenuObject = panel;
  menu.BackgroundImage = background_;
  menu.WinText = winText_;
  menu.FailText = failText_;
  menu.MenuCards1 = menuCards_[0];
  menu.MenuCards2 = menuCards_[1];
  menu.MenuCards3 = menuCards_[2];
  battle_.rewardedMenu = menu;
}

void BattleSceneBuilder::MakeSystem() {
  SystemManager& system = scene_.CreateObject("SystemManager").AddComponent<SystemManager>();
  system.CardsMenu = menuCards_[0];
  system.AdBonusMenu = menuCards_[1];
  battle_.system = system;
}

void BattleSceneBuilder::MakeBase() {
  const VolumeTuning& volume = tuning_.battlefield.base;
  GameObject& object = scene_.CreateObject("Base");
  object.Layer(BattleLayers::kArea);
  object.transform().Position(volume.position);
  BoxCollider& box = object.AddComponent<BoxCollider>();
  box.IsTrigger(true);
  box.Size(volume.size);

  BaseManager& base = object.AddComponent<BaseManager>();
  base.zombie = MakeLabel("BaseHP", battle_.hud->transform(), kTopLeft, {220, -60}, "0/0");
  GameObject& bar = Widget("BaseHPBar", battle_.hud->transform(), kTopLeft, {220, -120}, {320, 28});
  base.HPBar = bar.AddComponent<Image>();
  base.HPBar->Tint(Color{0.25f, 0.8f, 0.3f, 1.0f});
  base.rewardedMenu = battle_.rewardedMenu;
  base.spawner = battle_.spawner;
  base.Fail.AddOn(battle_.hud, [](GameObject& hud) { hud.SetActive(false); });
  battle_.base = base;

  // The keep's voice: the battle's turning points.
  const Ref<AudioSource> voice(object.AddComponent<AudioSource>());
  const auto play = [](const char* clip) { return [clip](AudioSource& source) { source.PlayOneShot(clip); }; };
  base.Arrival.AddOn(voice, play("arrival"));
  base.Fail.AddOn(voice, play("fall"));
  if (battle_.spawner) battle_.spawner->Win.AddOn(voice, play("win"));
}

void BattleSceneBuilder::MakeDeadZones() {
  int index = 0;
  for (const VolumeTuning& volume : tuning_.battlefield.deadZones) {
    GameObject& zone = scene_.CreateObject("DeadZone" + std::to_string(++index));
    zone.Layer(BattleLayers::kArea);
    zone.transform().Position(volume.position);
    BoxCollider& box = zone.AddComponent<BoxCollider>();
    box.IsTrigger(true);
    box.Size(volume.size);
    zone.AddComponent<DeadZone>();
  }
}

template <class Item>
Item& BattleSceneBuilder::MakeQuickItem(Transform& shelf, const std::string& name, const QuickItemTuning& tuning,
                                        int row) {
  GameObject& object = Widget(name, shelf, kTop, {0.0f, -60.0f - 120.0f * static_cast<float>(row)}, {1400, 110});
  Item& item = object.AddComponent<Item>();
  item._upgrades = tuning.levels;
  item._saveIndex = tuning.key;
  MakeLabel(name + "Title", object.transform(), {0.0f, 0.5f}, {220, 0}, name.substr(5), 40.0f);
  item._textUpgrade = MakeLabel(name + "Value", object.transform(), {0.5f, 0.5f}, {-200, 0}, "", 40.0f);
  item._textPrice = MakeLabel(name + "Price", object.transform(), {0.5f, 0.5f}, {120, 0}, "", 40.0f);
  Button& buy = MakeButton(name + "Buy", object.transform(), {1.0f, 0.5f}, {-370, 0}, "Buy", kSmallButton);
  buy.onClick.Add(Ref<UpgradeItem>(item), &UpgradeItem::Buy);

  Button& video = MakeButton(name + "Video", object.transform(), {1.0f, 0.5f}, {-130, 0}, "Video", kSmallButton);
  AdUpgrade& ad = video.gameObject().AddComponent<AdUpgrade>();
  GameObject& marker = Widget(name + "VideoMarker", video.transform(), {1.0f, 1.0f}, {-22, -22}, {36, 36});
  ad._image = marker.AddComponent<Image>();
  ad._image->Sprite("video_marker");
  ad.upgradeItem = item;
  ad.Log = "quick_upgrade_" + tuning.key;
  video.onClick.Add(Ref<AdUpgrade>(ad), &AdUpgrade::Open);
  return item;
}

// The quick items sit on the menu, which is shown at load, so that they wake before the
// first payout reads the loot-coin item.
void BattleSceneBuilder::MakeQuickItems() {
  const QuickItemsTuning& items = tuning_.quickItems;
  Transform& shelf = Widget("QuickItems", battle_.menu->transform(), kCentre, {0, -120}, {1400, 520}).transform();
  MakeQuickItem<UpgradeDamage>(shelf, "QuickDamage", items.damage, 0);
  UpgradeHealth& health = MakeQuickItem<UpgradeHealth>(shelf, "QuickHealth", items.health, 1);
  health._base = battle_.base;
  battle_.base->_upgradeHealth = health;
  MakeQuickItem<UpgradeSpeed>(shelf, "QuickSpeed", items.speed, 2);
  MakeQuickItem<UpgradeLootCoins>(shelf, "QuickLootCoins", items.lootCoins, 3);
}

// A run starts from the menu's play button and ends on the end screen; its continue
// button clears the run and brings the menu back.
void BattleSceneBuilder::BindRunButtons() {
  battle_.playButton = MakeButton("PlayButton", battle_.menu->transform(), kBottom, {0, 140}, "Play");
  SceneEvent& play = battle_.playButton->onClick;
  play.Add(battle_.rewardedMenu, &RewardedMenu::StartGame);
  play.Add(battle_.spawner, &WaweSpawner::StartWawe);
  play.AddOn(battle_.menu, [](GameObject& menu) { menu.SetActive(false); });
  play.AddOn(battle_.hud, [](GameObject& hud) { hud.SetActive(true); });

  SceneEvent& next = battle_.continueButton->onClick;
  next.Add(battle_.system, &SystemManager::Restart);
  next.Add(battle_.system, &SystemManager::OnTime);
  next.Add(battle_.base, &BaseManager::Reset);
  for (Ref<GameObject> shown :
       {battle_.rewardPanel, background_, Ref<GameObject>(battle_.rewardedMenu->gameObject())}) {
    next.AddOn(shown, [](GameObject& object) { object.SetActive(false); });
  }
  next.AddOn(battle_.menu, [](GameObject& menu) { menu.SetActive(true); });
}

GameObject& BattleSceneBuilder::Widget(const std::string& name, Transform& parent, glm::vec2 anchor, glm::vec2 position,
                                       glm::vec2 size) {
  GameObject& object = scene_.CreateObject(name, &parent);
  UiRect& rect = object.AddComponent<UiRect>();
  rect.Anchor(anchor);
  rect.AnchoredPosition(position);
  rect.Size(size);
  return object;
}

Label& BattleSceneBuilder::MakeLabel(const std::string& name, Transform& parent, glm::vec2 anchor, glm::vec2 position,
                                     const std::string& text, float fontSize) {
  GameObject& object = Widget(name, parent, anchor, position, {fontSize * 12.0f, fontSize * 1.4f});
  Label& label = object.AddComponent<Label>();
  label.Text(text);
  label.FontSize(fontSize);
  return label;
}

Button& BattleSceneBuilder::MakeButton(const std::string& name, Transform& parent, glm::vec2 anchor, glm::vec2 position,
                                       const std::string& caption, glm::vec2 size) {
  GameObject& object = Widget(name, parent, anchor, position, size);
  object.AddComponent<Image>().Sprite("button");
  Button& button = object.AddComponent<Button>();
  MakeLabel(name + "Caption", object.transform(), kCentre, {0, 0}, caption, 40.0f);
  return button;
}

}  // namespace ck
