/*
 * Builds the card subsystem on a battle scene, so that a test can gain experience, draw cards and
 * press them. The constructor creates the components, wires them to each other, builds three
 * hidden panels with their views, then begins the scene, steps one frame and resets the run. A
 * press on a view takes a new kind through CardManager or raises a held one through UpgradesCards.
 * The panels share one SystemManager, which decides when play may resume. The experience manager
 * registers itself in a static instance, so only one such scene may live at a time.
 */
#pragma once

#include <string>
#include <vector>

#include "battlefield/battle_test_scene.h"
#include "cards/ad_bonus.h"
#include "cards/card_manager.h"
#include "cards/cards_ui.h"
#include "cards/experience_manager.h"
#include "cards/open_menu_levl_up.h"
#include "cards/random_cards.h"
#include "cards/rewarded_cards_menu.h"
#include "cards/upgrades_cards.h"
#include "crossbow/arrow_cards.h"
#include "flow/system_manager.h"
#include "platform/ui/label.h"

namespace ck::test {

// The card subsystem on a small battle: the tables (every kind with `levels` levels whose
// values rise by level), ten slots, the level-up menu with one view per kind, the
// one-card offer and the three-card menu, each with views of their own.
class CardsTestScene : public BattleTestScene {
 public:
  explicit CardsTestScene(int levels = 5) {
    system = scene.CreateObject("System").AddComponent<SystemManager>();
    base = AddBase(100);
    upgrades = scene.CreateObject("Upgrades").AddComponent<UpgradesCards>();
    FillTables(*upgrades, levels);
    manager = scene.CreateObject("CardManager").AddComponent<CardManager>();
    random = scene.CreateObject("RandomCards").AddComponent<RandomCards>();
    manager->_mainMaps.assign(10, CardsType::None);
    manager->_randomCards = random;
    manager->_baseManager = base;
    manager->_upgradesCards = upgrades;
    upgrades->_randomCards = random;
    upgrades->_baseManager = base;
    random->_cardManager = manager;
    arrowCards = scene.CreateObject("ArrowCards").AddComponent<ArrowCards>();
    manager->arrowCards = arrowCards;
    upgrades->arrowCards = arrowCards;

    GameObject& menu = scene.CreateObject("LevelUpMenu");
    menu.AddComponent<OpenMenuLevlUp>()._upgradesCards = upgrades;
    random->_menuCardsSelect = menu;
    upgrades->labels = MakeLabels("Info", menu);
    for (CardsType kind : AllCardKinds()) {
      CardsUI& view = MakeView("Card", kind, menu, false);
      // A pick closes the whole menu, not just the pressed view. The views of the other two panels
      // get no such listener here.
      view._pressEvent.AddOn(Ref<GameObject>(menu), [](GameObject& shown) { shown.SetActive(false); });
      random->_allCardsAndTypes.push_back({view.gameObject(), kind});
    }
    menu.SetActive(false);

    GameObject& offer = scene.CreateObject("BonusOffer");
    bonus = offer.AddComponent<AdBonus>();
    bonus->randomCards = random;
    bonus->_upgradesCards = upgrades;
    bonus->_systemManager = system;
    // Passing true gives each view labels of its own. The level-up views get none, because their
    // values are written to the one set in upgrades->labels.
    for (CardsType kind : AllCardKinds()) bonus->cardsUIs.push_back(MakeView("Bonus", kind, offer, true));
    offer.SetActive(false);

    GameObject& three = scene.CreateObject("ThreeCards");
    threeCards = three.AddComponent<RewardedCardsMenu>();
    threeCards->randomCards = random;
    threeCards->_upgradesCards = upgrades;
    threeCards->_systemManager = system;
    // Each of the three places has a full set of views, so a kind can be shown in whichever place
    // it is drawn for.
    for (auto* place : {&threeCards->cardsUIs1, &threeCards->cardsUIs2, &threeCards->cardsUIs3}) {
      for (CardsType kind : AllCardKinds()) place->push_back(MakeView("Three", kind, three, true));
    }
    three.SetActive(false);

    // These are the panels that hold back a resume: while one of them is shown, ContinueTime
    // leaves the time scale at 0. A panel left out here would not be waited for.
    system->CardsMenu = menu;
    system->AdBonusMenu = offer;
    system->otherPanels = {three};

    GameObject& experienceObject = scene.CreateObject("Experience");
    experience = experienceObject.AddComponent<ExperienceManager>();
    experience->randomCards = random;
    experience->_bar = scene.CreateObject("Bar").AddComponent<Image>();
    experience->_levls = {100, 150, 200};
    experience->_baseManager = base;
    experience->_upgradesCards = upgrades;
    experience->_adBonus = bonus;
    experience->LevlUp = menu;
    experience->_systemManager = system;
    upgrades->_experienceManager = experience;
    upgrades->_adBonus = bonus;
    // A kill in the battle gains experience through this event. Tests that call
    // ReceptionExperience themselves take the same path without needing an enemy.
    events.enemyKilled[BattleEvents::Killed::Experience].AddOn(
        experience,
        [](ExperienceManager& gains, const EnemyKilled& kill) { gains.ReceptionExperience(kill.enemy._experience); });

    // All references are set before the scene begins, and the run is reset after the first frame,
    // so a test starts from a fresh run and not from what the start-up left behind.
    scene.Begin();
    scene.Step(kFrame);
    StartRun();
  }

  // The static instance outlives the scene. If it stayed set, the manager of the next scene could
  // be taken for a second one and remove itself.
  ~CardsTestScene() { ExperienceManager::instance = nullptr; }

  // What the scene runs before each run.
  void StartRun() {
    // A test that changes the list of views or an upgrade value after construction calls StartRun
    // again, so that the new run begins from the changed data.
    manager->ResetCards();
    random->StartGame();
    upgrades->ClearUpgrades();
    experience->ResetLevels();
  }

  // Tables of `levels` levels: level k (from 0) holds k + 1 in every count and
  // 10 × (k + 1) in every other value.
  static void FillTables(UpgradesCards& tables, int levels) {
    const auto n = static_cast<std::size_t>(levels);
    tables._upgradeCriticalDamages.resize(n);
    tables._upgradeThroughArrows.resize(n);
    tables._upgradeFragmentsArrows.resize(n);
    tables._upgradeFreezeArrows.resize(n);
    tables._upgradeFireArrow.resize(n);
    tables._upgradeRegeneration.resize(n);
    tables._upgradeMaxHP.resize(n);
    tables._upgradeLightings.resize(n);
    tables._upgradeMines.resize(n);
    tables._upgradeBrevno.resize(n);
    tables._upgradeBallLightings.resize(n);
    for (std::size_t k = 0; k < n; ++k) {
      const int c = static_cast<int>(k) + 1;
      const float v = 10.0f * static_cast<float>(c);
      // The second value is a damage multiplier and rises by a half, not by ten: 1, 1.5, 2 and so
      // on. The view writes it as a percentage, so 1.5 reads "150%".
      tables._upgradeCriticalDamages[k] = {v, 1.0f + 0.5f * static_cast<float>(k)};
      tables._upgradeThroughArrows[k] = {v, v};
      tables._upgradeFragmentsArrows[k] = {c, v};
      tables._upgradeFreezeArrows[k] = {v, v};
      tables._upgradeFireArrow[k] = {v, v};
      tables._upgradeRegeneration[k] = {v, v};
      tables._upgradeMaxHP[k] = {v};
      // The first value is a whole number, so it is computed from c and not from v. At k = 2 the
      // row is {30, 30.0, 3}.
      tables._upgradeLightings[k] = {c * 10, v, c};
      tables._upgradeMines[k] = {c * 10, v, c};
      tables._upgradeBrevno[k] = {c * 10, v};
      tables._upgradeBallLightings[k] = {c * 10, v, c};
    }
  }

  // The views of a panel that are shown, by kind.
  std::vector<CardsType> ShownKinds() const {
    // The result follows the order of the list of views, not the order of the draw. Asking
    // ActiveInHierarchy leaves out a view that is still active inside a hidden menu.
    std::vector<CardsType> shown;
    for (const CardsAndType& entry : random->_allCardsAndTypes) {
      if (entry.cards && entry.cards->ActiveInHierarchy()) shown.push_back(entry.type);
    }
    return shown;
  }
  // Serves the bonus offer and each place of the three-card menu, whose lists hold the views
  // themselves, so the kind is read from the view.
  static std::vector<CardsType> ShownKinds(const std::vector<Ref<CardsUI>>& views) {
    std::vector<CardsType> shown;
    for (const Ref<CardsUI>& view : views) {
      if (view && view->gameObject().ActiveInHierarchy()) shown.push_back(view->_cardsType);
    }
    return shown;
  }
  // Finds the view whether or not it is shown, so a test can press a card that was not drawn. An
  // unknown kind throws, which fails the test instead of giving a bad reference.
  CardsUI& LevelUpView(CardsType kind) const {
    for (const CardsAndType& entry : random->_allCardsAndTypes) {
      if (entry.type == kind) return *entry.cards->GetComponent<CardsUI>();
    }
    throw std::logic_error("no view of that kind");
  }
  bool MenuShown() const { return random->_menuCardsSelect->ActiveInHierarchy(); }
  // Takes the kinds in order, as picks on new cards do.
  void Take(std::initializer_list<CardsType> kinds) {
    // The order can matter: the bonus offer does not draw the kind taken last. Calling SetCard
    // directly also skips the press listeners, so no menu closes and play is not resumed.
    for (CardsType kind : kinds) manager->SetCard(kind);
  }

  Ref<SystemManager> system;
  Ref<BaseManager> base;
  Ref<UpgradesCards> upgrades;
  Ref<CardManager> manager;
  Ref<RandomCards> random;
  Ref<AdBonus> bonus;
  Ref<RewardedCardsMenu> threeCards;
  Ref<ExperienceManager> experience;
  Ref<ArrowCards> arrowCards;  // what the player's arrows read of the held cards

 private:
  UpgradeLabels MakeLabels(const std::string& prefix, GameObject& parent) {
    UpgradeLabels labels;
    int index = 0;
    // All() gives pointers to the label fields, so writing through them fills the struct itself.
    // The running index keeps the object names apart, as in "InfoLabel0" and "InfoLabel1".
    for (Ref<Label>* label : labels.All()) {
      *label =
          scene.CreateObject(prefix + "Label" + std::to_string(index++), &parent.transform()).AddComponent<Label>();
    }
    return labels;
  }

  CardsUI& MakeView(const std::string& prefix, CardsType kind, GameObject& panel, bool cardBonus) {
    GameObject& object = scene.CreateObject(prefix + std::string(CardsTypeName(kind)), &panel.transform());
    CardsUI& view = object.AddComponent<CardsUI>();
    view._cardsType = kind;
    view._cardManager = manager;
    view._upgradesCards = upgrades;
    view._systemManager = system;
    view.cardBonus = cardBonus;
    view._textOpen = scene.CreateObject(prefix + "New", &object.transform());
    if (cardBonus) view.labels = MakeLabels(prefix + std::string(CardsTypeName(kind)), object);
    // Hidden until a draw or a test shows it, because a view decides between new, held and
    // exhausted at the moment it is shown. Its marker and its own labels are children and hide
    // with it.
    object.SetActive(false);
    return view;
  }
};

}  // namespace ck::test
