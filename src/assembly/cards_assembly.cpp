/*
 * Builds the card side of a battle scene in two phases. The create phase makes the upgrade tables,
 * the held cards, the draw and the experience manager first, since the HUD bar, the three menus
 * and the sphere template made after them store references into those components through
 * `record_`. Card views are built per kind from the tuning and kept in `views_`, so the second
 * phase can reach them. That phase reads the records of the battlefield, flow and crossbow
 * assemblies, so theirs must be filled by then, and it hooks the cards up to kills, wave groups
 * and the play button.
 */
#include "assembly/cards_assembly.h"

#include "assembly/battle_layers.h"
#include "assembly/layout_tuning.h"
#include "assembly/tuning.h"
#include "assembly/ui_factory.h"
#include "battlefield/battle_events.h"
#include "battlefield/sticman.h"
#include "cards/ad_bonus.h"
#include "cards/card.h"
#include "cards/card_manager.h"
#include "cards/cards_ui.h"
#include "cards/experience_manager.h"
#include "cards/open_menu_levl_up.h"
#include "cards/random_cards.h"
#include "cards/rewarded_cards_menu.h"
#include "cards/spawn_sphere_bonus.h"
#include "cards/upgrades_cards.h"
#include "flow/rewarded_menu.h"
#include "flow/system_manager.h"
#include "platform/core/scene.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "platform/ui/button.h"
#include "platform/ui/horizontal_layout.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/menu_backdrop.h"
#include "platform/ui/menu_entrance.h"
#include "platform/view/particle_effect.h"
#include "platform/view/visual_style.h"

namespace ck {

namespace {

// Alpha decides how much shows through: a menu standing alone lets about 28 per cent of the scene
// through, one over another card menu about 3 per cent, so the cards beneath don't mix with its
// own.
constexpr Color kBackdrop{0.02f, 0.03f, 0.06f, 0.72f};
constexpr Color kBackdropOverMenu{0.02f, 0.03f, 0.06f, 0.97f};
// In draw order: each veils those before it.
constexpr const char* kCardMenus[] = {"MenuCards1", "MenuCards2", "MenuCards3"};
// The level-up cards use the first face and the cards of both offers the second, so a player can
// tell them apart.
constexpr Color kCardFace{0.16f, 0.18f, 0.26f, 1.0f};
constexpr Color kBonusFace{0.26f, 0.20f, 0.10f, 1.0f};
constexpr Color kBarBack{0.1f, 0.1f, 0.15f, 0.8f};
constexpr Color kBarFill{0.35f, 0.6f, 1.0f, 1.0f};
constexpr Color kSphereColour{1.0f, 0.82f, 0.25f, 1.0f};

// Linear search by kind, giving null when the tuning has no entry for it. The pointer goes into
// `cards.kinds`, so it holds while that vector is left unchanged.
const CardKindTuning* KindTexts(const CardsTuning& cards, CardsType kind) {
  for (const CardKindTuning& entry : cards.kinds) {
    if (entry.kind == kind) return &entry;
  }
  return nullptr;
}

// The handler is added on the menu's own object, which comes back to it as `shown`, so the lambda
// captures nothing.
void HideWhenPressed(CardsUI& view, const Ref<GameObject>& menu) {
  view._pressEvent.AddOn(menu, [](GameObject& shown) { shown.SetActive(false); });
}

}  // namespace

// MakeComponents has to come first: the other steps dereference references in `record_` that it
// sets. The menus follow in the order of kCardMenus, from the lowest to the topmost.
void CardsAssembly::Create(AssemblyContext& context) {
  MakeComponents(context);
  MakeExperienceBar(context);
  MakeLevelUpMenu(context);
  MakeBonusOffer(context);
  MakeThreeCardMenu(context);
  MakeSphere(context);
}

// Puts all the card logic on one object, copies the tuning into it and links the components to
// each other. Links to components of other assemblies wait for Wire.
void CardsAssembly::MakeComponents(AssemblyContext& context) {
  const CardsTuning& tuning = context.tuning.cards;
  GameObject& root = context.scene.CreateObject("Cards");
  root_ = root;
  UpgradesCards& upgrades = root.AddComponent<UpgradesCards>();
  // A kind the file leaves out keeps the default table; it is never offered.
  auto take = [](auto& table, const auto& levels) {
    if (!levels.empty()) table = levels;
  };
  take(upgrades._upgradeCriticalDamages, tuning.criticalDamage);
  take(upgrades._upgradeThroughArrows, tuning.throughArrows);
  take(upgrades._upgradeFragmentsArrows, tuning.fragmentsArrows);
  take(upgrades._upgradeFreezeArrows, tuning.iceArrows);
  take(upgrades._upgradeFireArrow, tuning.fireArrows);
  take(upgrades._upgradeRegeneration, tuning.regeneration);
  take(upgrades._upgradeMaxHP, tuning.maxHealth);
  take(upgrades._upgradeLightings, tuning.lightingBolt);
  take(upgrades._upgradeMines, tuning.mine);
  take(upgrades._upgradeBrevno, tuning.brevno);
  take(upgrades._upgradeBallLightings, tuning.ballLighting);
  // This is a single number, not a table, so it skips the emptiness test. CardsTuning starts it at
  // 100, which is what a file without this kind gives.
  upgrades.shieldBrakerArmourBreak = tuning.shieldBreakerArmourBreak;

  CardManager& manager = root.AddComponent<CardManager>();
  // Each slot starts as None. ReadCards refuses fewer than ten slots, which the draw counts on.
  manager._mainMaps.assign(static_cast<std::size_t>(tuning.slots), CardsType::None);
  RandomCards& random = root.AddComponent<RandomCards>();
  ExperienceManager& experience = root.AddComponent<ExperienceManager>();
  experience._levls = tuning.thresholds;
  SpawnSphereBonus& spheres = root.AddComponent<SpawnSphereBonus>();

  // The components refer to each other in circles (the manager to the draw and the draw back to
  // the manager), so the links can be set once all of them exist.
  manager._randomCards = random;
  manager._upgradesCards = upgrades;
  upgrades._randomCards = random;
  upgrades._experienceManager = experience;
  random._cardManager = manager;
  experience.randomCards = random;
  experience._upgradesCards = upgrades;
  spheres._upgradesCards = upgrades;
  spheres.cardManager = manager;
  // These references serve the later steps of Create and Wire, and also other assemblies that read
  // the record in their wire phase.
  record_.upgradesCards = upgrades;
  record_.cardManager = manager;
  record_.randomCards = random;
  record_.experience = experience;
  record_.spawnSphereBonus = spheres;
}

// Makes the bar from two images, the back before the fill so that the fill lies over it, and hands
// the fill and the level label to the ExperienceManager made earlier.
void CardsAssembly::MakeExperienceBar(AssemblyContext& context) {
  UiFactory& ui = context.ui;
  Transform& hud = ui.Screen("Hud").transform();
  GameObject& bar = ui.Widget("Hud/ExperienceBar", hud);
  ui.Widget("Hud/ExperienceBar/Back", bar.transform()).AddComponent<Image>().Tint(kBarBack);
  Image& fill = ui.Widget("Hud/ExperienceBar/Fill", bar.transform()).AddComponent<Image>();
  fill.Tint(kBarFill);
  // The bar starts empty, matching a run that begins with no experience.
  fill.FillAmount(0.0f);
  ExperienceManager& experience = *record_.experience;
  experience._bar = fill;
  experience._levelText = ui.MakeLabel("Hud/Level", hud);
}

// A card menu comes in with its row growing into place and takes no tap at first; the
// shield is made last, so it lies over every control of the menu.
void CardsAssembly::MakeEntrance(AssemblyContext& context, GameObject& menu, Transform& row) {
  // This layout is built here rather than looked up by name, and it fills the whole menu whatever
  // size the menu has.
  WidgetLayout whole;
  whole.fill = true;
  GameObject& shield = context.ui.Widget("Shield", menu.transform(), whole);
  Image& clear = shield.AddComponent<Image>();
  // Zero alpha keeps the shield invisible, so the cards can be seen while they grow into place.
  clear.Tint(Color{0.0f, 0.0f, 0.0f, 0.0f});
  MenuEntrance& entrance = menu.AddComponent<MenuEntrance>();
  entrance.content = row;
  entrance.shield = shield;
}

// Makes the veil behind a screen's controls together with the screen's title. Call it before
// adding the row and buttons: children made later lie on top, so a veil made last would cover
// them.
GameObject& CardsAssembly::MakeBackdrop(AssemblyContext& context, const std::string& screen) {
  GameObject& backdrop = context.ui.Widget(screen + "/Backdrop", context.ui.Screen(screen).transform());
  MenuBackdrop& veil = backdrop.AddComponent<MenuBackdrop>();
  veil.veil = backdrop.AddComponent<Image>();
  veil.alone = kBackdrop;
  veil.overMenu = kBackdropOverMenu;
  // Collects the menus drawn before this one: none for MenuCards1, the first for MenuCards2 and
  // the first two for MenuCards3. A screen name not in kCardMenus would run through the list and
  // collect all three. The comparison is by text, since `screen` is a std::string.
  for (const char* beneath : kCardMenus) {
    if (beneath == screen) break;
    veil.menusBeneath.emplace_back(context.ui.Screen(beneath));
  }
  // The tint for standing alone is the starting state; both colours are handed to the MenuBackdrop
  // above.
  veil.veil->Tint(kBackdrop);
  context.ui.MakeLabel(screen + "/Title", context.ui.Screen(screen).transform());
  return backdrop;
}

// Builds one pressable view per kind and registers each with the draw, next to its kind. The menu
// itself is handed to the opener, the draw and the experience manager, so all three work on the
// same object.
void CardsAssembly::MakeLevelUpMenu(AssemblyContext& context) {
  UiFactory& ui = context.ui;
  GameObject& menu = ui.Screen("MenuCards1");
  record_.levelUpMenu = menu;
  UpgradesCards& upgrades = *record_.upgradesCards;
  OpenMenuLevlUp& opener = menu.AddComponent<OpenMenuLevlUp>();
  opener._upgradesCards = upgrades;
  opener_ = opener;
  MakeBackdrop(context, "MenuCards1");
  GameObject& row = ui.Widget("MenuCards1/Row", menu.transform());
  row.AddComponent<HorizontalLayout>();
  RandomCards& random = *record_.randomCards;
  random._menuCardsSelect = menu;
  for (const CardKindTuning& kind : context.tuning.cards.kinds) {
    // All views here share the label set in UpgradesCards. They don't overwrite each other's
    // entries because each kind has its own labels in the set and ReadCards lets a kind appear
    // once.
    CardsUI& view = MakeView(context, row.transform(), kind.kind, false, &upgrades.labels);
    HideWhenPressed(view, menu);
    random._allCardsAndTypes.push_back({view.gameObject(), kind.kind});
  }
  record_.experience->LevlUp = menu;
  MakeEntrance(context, menu, row.transform());
}

// Builds the offer with one view for each kind in the same row. The views start hidden and carry
// no button of their own; the video and decline buttons below act for the whole offer.
void CardsAssembly::MakeBonusOffer(AssemblyContext& context) {
  UiFactory& ui = context.ui;
  GameObject& offer = ui.Screen("MenuCards2");
  MakeBackdrop(context, "MenuCards2");
  GameObject& row = ui.Widget("MenuCards2/Row", offer.transform());
  AdBonus& bonus = offer.AddComponent<AdBonus>();
  bonus.randomCards = record_.randomCards;
  bonus._upgradesCards = record_.upgradesCards;
  for (const CardKindTuning& kind : context.tuning.cards.kinds) {
    // Null labels make the view fill its own set, leaving the level-up menu's labels in
    // UpgradesCards untouched.
    bonus.cardsUIs.push_back(MakeView(context, row.transform(), kind.kind, true, nullptr));
  }
  Button& video = ui.MakeButton("MenuCards2/VideoButton", offer.transform());
  ui.Widget("MenuCards2/VideoButton/Marker", video.transform()).AddComponent<Image>().Sprite("video_marker");
  video.onClick.Add(Ref<AdBonus>(bonus), &AdBonus::Click);
  ui.MakeButton("MenuCards2/DeclineButton", offer.transform()).onClick.Add(Ref<AdBonus>(bonus), &AdBonus::NoThinks);
  record_.adBonus = bonus;
  // The experience manager and the upgrades were made before this offer, so their references to it
  // are filled in here.
  record_.experience->_adBonus = bonus;
  record_.upgradesCards->_adBonus = bonus;
  MakeEntrance(context, offer, row.transform());
}

// Builds three places side by side, each holding a hidden view of every kind, so any place can
// show any card, even one that another place also shows. With twelve kinds that makes 36 views.
void CardsAssembly::MakeThreeCardMenu(AssemblyContext& context) {
  UiFactory& ui = context.ui;
  GameObject& screen = ui.Screen("MenuCards3");
  MakeBackdrop(context, "MenuCards3");
  GameObject& row = ui.Widget("MenuCards3/Row", screen.transform());
  row.AddComponent<HorizontalLayout>();
  RewardedCardsMenu& menu = screen.AddComponent<RewardedCardsMenu>();
  menu.randomCards = record_.randomCards;
  menu._upgradesCards = record_.upgradesCards;
  // One layout serves all three holders; the HorizontalLayout on the row sets them apart.
  const WidgetLayout& placeLayout = ui.Layout("MenuCards3/Place");
  int index = 0;
  for (std::vector<Ref<CardsUI>>* place : {&menu.cardsUIs1, &menu.cardsUIs2, &menu.cardsUIs3}) {
    // The index is raised before use, so the holders are named Place1 to Place3.
    GameObject& holder = ui.Widget("Place" + std::to_string(++index), row.transform(), placeLayout);
    for (const CardKindTuning& kind : context.tuning.cards.kinds) {
      place->push_back(MakeView(context, holder.transform(), kind.kind, true, nullptr));
    }
  }
  Button& all = ui.MakeButton("MenuCards3/TakeAllButton", screen.transform());
  ui.Widget("MenuCards3/TakeAllButton/Marker", all.transform()).AddComponent<Image>().Sprite("video_marker");
  all.onClick.Add(Ref<RewardedCardsMenu>(menu), &RewardedCardsMenu::Open3x);
  menu.takeAll = all.gameObject();
  // Relies on the button's first child being the one that carries its Label. The marker is added
  // after MakeButton has returned, so it comes later among the children; putting a child in front
  // of the caption would break this line.
  menu.takeAllCaption = *all.transform().Children().front()->gameObject().GetComponent<Label>();
  ui.MakeButton("MenuCards3/TakeOneButton", screen.transform())
      .onClick.Add(Ref<RewardedCardsMenu>(menu), &RewardedCardsMenu::Open1x);
  record_.rewardedCardsMenu = menu;
  record_.spawnSphereBonus->rewardedCardsMenu = menu;
  MakeEntrance(context, screen, row.transform());
}

// Builds the face, title, icon, text and information labels of one card, then leaves it hidden.
// The labels land either in the set passed in or in the view's own, and the view goes into
// `views_` so that Wire can give it its managers.
CardsUI& CardsAssembly::MakeView(AssemblyContext& context, Transform& parent, CardsType kind, bool bonus,
                                 UpgradeLabels* labels) {
  UiFactory& ui = context.ui;
  // The offers' cards take this layout too, so a change to it shows in all three menus.
  const WidgetLayout& card = ui.Layout("MenuCards1/Card");
  const std::string name(CardsTypeName(kind));
  GameObject& object = ui.Widget((bonus ? "Bonus" : "Card") + name, parent, card);
  Image& face = object.AddComponent<Image>();
  face.Sprite("card");
  face.Tint(bonus ? kBonusFace : kCardFace);
  // Only the level-up cards are pressed; the offers' cards show what their buttons give.
  if (!bonus) object.AddComponent<Button>();
  const CardKindTuning* texts = KindTexts(context.tuning.cards, kind);
  // Without a tuning entry the title falls back to the kind's own name and the text stays empty.
  ui.MakeLabel(name + "Name", object.transform(), card.Child("Name")).Text(texts ? texts->name : name);
  // The renderer draws each kind's icon as its own shape and colour.
  ui.Widget(name + "Icon", object.transform(), card.Child("Icon")).AddComponent<Image>().Sprite("card_" + name);
  ui.MakeLabel(name + "Text", object.transform(), card.Child("Text")).Text(texts ? texts->text : "");
  CardsUI& view = object.AddComponent<CardsUI>();
  view._cardsType = kind;
  view.cardBonus = bonus;
  view._textOpen = ui.MakeLabel(name + "New", object.transform(), card.Child("New")).gameObject();
  // Kinds have several bonus views, one in the offer and three in the three-card menu. Sharing one
  // set among them would leave its references pointing at the last view built.
  UpgradeLabels& own = labels ? *labels : view.labels;
  int row = 0;
  // `Of` gives the addresses of the references that belong to this kind, and the loop fills them
  // in order with labels named Info0, Info1 and so on. The card layout needs a matching child for
  // each row.
  for (Ref<Label>* label : own.Of(kind)) {
    const std::string info = "Info" + std::to_string(row++);
    *label = ui.MakeLabel(name + info, object.transform(), card.Child(info));
    (*label)->gameObject().SetActive(false);
  }
  // Bonus views got no Button above, so this test leaves them without a click handler.
  if (Button* press = object.GetComponent<Button>()) press->onClick.Add(Ref<CardsUI>(view), &CardsUI::Click);
  object.SetActive(false);
  views_.emplace_back(view);
  return view;
}

// Prepares a template for the bonus sphere, gives its Card to SpawnSphereBonus and sets the two
// points that class works with.
void CardsAssembly::MakeSphere(AssemblyContext& context) {
  const CardsTuning& tuning = context.tuning.cards;
  GameObject& sphere = context.scene.CreateTemplate("BonusSphere");
  sphere.Layer(BattleLayers::kBonus);
  Rigidbody& body = sphere.AddComponent<Rigidbody>();
  // Kinematic and without gravity, the sphere is not moved by forces; as a trigger it reports
  // contacts without pushing anything.
  body.IsKinematic(true);
  body.UseGravity(false);
  SphereCollider& collider = sphere.AddComponent<SphereCollider>();
  collider.IsTrigger(true);
  collider.Radius(tuning.sphereRadius);
  Card& card = sphere.AddComponent<Card>();
  GameObject& look = context.scene.CreateObject("Ball", &sphere.transform());
  VisualStyle& style = look.AddComponent<VisualStyle>();
  style.Shape(VisualShape::Glow);
  style.Color(kSphereColour);
  // The size is a diameter, so the drawn ball matches the collider: a radius of 0.6 gives 1.2 on
  // each axis.
  style.Size(glm::vec3(2.0f * tuning.sphereRadius));
  card._renderer = look;
  card._sphereCollider = collider;
  ParticleEffect& effect = sphere.AddComponent<ParticleEffect>();
  effect.Looping(false);
  effect.Duration(Seconds{0.3});
  effect.StartColor(kSphereColour);
  card._effect = effect;
  SpawnSphereBonus& spheres = *record_.spawnSphereBonus;
  spheres.Sphere = card;
  // The points are scene objects of their own, since SpawnSphereBonus takes transforms rather than
  // positions.
  GameObject& first = context.scene.CreateObject("SpherePoint1");
  first.transform().Position(tuning.spherePoint1);
  GameObject& second = context.scene.CreateObject("SpherePoint2");
  second.transform().Position(tuning.spherePoint2);
  spheres.point1 = first.transform();
  spheres.point2 = second.transform();
}

// Fills the references that cross into other assemblies and subscribes to their events. It
// dereferences what Create stored, so it must run after it.
void CardsAssembly::Wire(AssemblyContext& context) {
  const BattlefieldRecord& battlefield = context.Of<BattlefieldRecord>();
  const FlowRecord& flow = context.Of<FlowRecord>();
  const CrossbowRecord& crossbow = context.Of<CrossbowRecord>();
  PhysicsWorld& physics = context.scene.System<PhysicsWorld>();
  // Takes the bonus layer out of collisions with all 32 layers, itself included. The next call
  // then lets arrows, and no other layer, make trigger contacts with it.
  for (int layer = 0; layer < 32; ++layer) physics.SetLayerCollision(BattleLayers::kBonus, layer, false);
  physics.SetLayerTriggerContacts(BattleLayers::kBonus, BattleLayers::kArrow, true);

  record_.cardManager->_baseManager = battlefield.base;
  record_.upgradesCards->_baseManager = battlefield.base;
  ExperienceManager& experience = *record_.experience;
  experience._baseManager = battlefield.base;
  experience._waweSpawner = battlefield.spawner;
  experience._systemManager = flow.system;
  record_.adBonus->_systemManager = flow.system;
  opener_->_systemManager = flow.system;
  record_.rewardedCardsMenu->_systemManager = flow.system;
  // This covers the offers' views as well as the level-up ones, because MakeView records both.
  for (Ref<CardsUI>& view : views_) {
    view->_cardManager = record_.cardManager;
    view->_upgradesCards = record_.upgradesCards;
    view->_systemManager = flow.system;
  }
  // Kills fill the experience bar; every second group of a wave may bring a bonus sphere.
  BattleEvents& events = BattleEvents::Of(context.scene);
  events.enemyKilled[BattleEvents::Killed::Experience].AddOn(
      record_.experience, [](ExperienceManager& experience, const EnemyKilled& kill) {
        experience.ReceptionExperience(kill.enemy._experience);
      });
  events.sphereGroup[BattleEvents::SphereGroup::BonusSpheres].Add(record_.spawnSphereBonus,
                                                                  &SpawnSphereBonus::SphereGroup);
  // The held arrow cards and their levels go where the player's arrows read them.
  record_.cardManager->arrowCards = crossbow.arrowCards;
  record_.upgradesCards->arrowCards = crossbow.arrowCards;

  // Panels that wait for the player: one of them open keeps the game paused. The end
  // screen is not one: its presentation runs in game time and it pauses by itself, and
  // no card panel opens once the wave is over.
  flow.system->otherPanels.push_back(Ref<GameObject>(record_.rewardedCardsMenu->gameObject()));

  // Every run starts with no card, no level and every kind new.
  SceneEvent& play = flow.playButton->onClick;
  // The resets hang on the play button rather than on Create, so they run again at each press and
  // a new run in the same scene keeps nothing of the last.
  play.Add(record_.cardManager, &CardManager::ResetCards);
  play.Add(record_.randomCards, &RandomCards::StartGame);
  play.Add(record_.upgradesCards, &UpgradesCards::ClearUpgrades);
  play.Add(record_.experience, &ExperienceManager::ResetLevels);
}

}  // namespace ck
