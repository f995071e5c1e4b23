#pragma once

#include <vector>

#include "platform/core/ref.h"

namespace ck {

class AdBonus;
class Animator;
class ArrowCards;
class BackNavigation;
class Canvas;
class InputGun;
class BaseManager;
class BrevnoManager;
class LightningBoltManager;
class MineManager;
class MolniaManager;
class Sticman;
class Bullet;
class BulletFragment;
class Button;
class Camera;
class CardManager;
class ControllerAdRewarded;
class DragArea;
class ExperienceManager;
class GameObject;
class MainUpgradeManager;
class MoneyManager;
class RandomCards;
class RewardedCardsMenu;
class RewardedMenu;
class Scrope;
class Slider;
class SpawnSphereBonus;
class Sticman;
class SystemManager;
class TutorialManager;
class UpgradeDamage;
class UpgradeSpeed;
class UpgradesCards;
class WaweSpawner;

// The references one subsystem's builder makes and another's wires, filled during the
// create phase and read during the wire phase. The app and the headless player reach the
// built scene through it; the game itself only meets through references set in the scene.
struct SceneRecord {
  // flow
  Ref<MoneyManager> money;
  Ref<RewardedMenu> rewardedMenu;
  Ref<SystemManager> system;
  Ref<GameObject> menu;         // shown between runs
  Ref<GameObject> hud;          // shown during a run
  Ref<GameObject> rewardPanel;  // the run's earnings, shown by the end screen
  Ref<Button> playButton;       // starts a run
  Ref<Button> continueButton;   // clears the finished run and goes back to the menu
  Ref<Button> tripleRewardButton;  // on the earnings panel: the run's earnings tripled for a video
  Ref<TutorialManager> tutorial;   // every run starts through it
  Ref<DragArea> aimHint;           // hint 1: a drag anywhere
  Ref<Button> demoHint;            // hint 2: a tap anywhere
  Ref<Button> shootHint;           // hint 3: a press anywhere
  Ref<Button> pauseButton;         // on the HUD
  Ref<GameObject> pauseMenu;
  Ref<Button> resumeButton;        // on the pause menu
  Ref<Button> pauseSettingsButton;  // on the pause menu: opens the Settings screen
  Ref<Slider> pauseSensitivity;     // the pause menu's two sensitivity bars (the second follows)
  Ref<Slider> pauseScopeSensitivity;
  // battlefield
  Ref<WaweSpawner> spawner;
  Ref<BaseManager> base;
  Ref<Camera> mainCamera;                   // the third-person view
  std::vector<Ref<Sticman>> enemyTemplates;
  // crossbow
  Ref<Scrope> scrope;
  Ref<Animator> crossbowAnimator;
  Ref<Bullet> arrowTemplate;
  Ref<ArrowCards> arrowCards;                  // what the player's arrows read of the held cards
  Ref<Bullet> fragmentsTemplate;               // the copies a hit spawns (fragment set)
  Ref<BulletFragment> fragmentArrowTemplate;  // the lighter arrow the shop's tracks write
  Ref<DragArea> aimArea;  // drags turn the crossbow, holds fire
  Ref<Button> scopeButton;
  Ref<Slider> sensitivity;  // the HUD bar: holds the one aim sensitivity the crossbow reads
  Ref<InputGun> inputGun;
  // attacks
  std::vector<Ref<GameObject>> turrets;
  Ref<LightningBoltManager> lightning;
  Ref<MolniaManager> ballLightning;
  Ref<MineManager> mines;
  Ref<BrevnoManager> logs;
  // cards
  Ref<UpgradesCards> upgradesCards;
  Ref<CardManager> cardManager;
  Ref<RandomCards> randomCards;
  Ref<ExperienceManager> experience;
  Ref<AdBonus> adBonus;
  Ref<RewardedCardsMenu> rewardedCardsMenu;
  Ref<SpawnSphereBonus> spawnSphereBonus;
  Ref<GameObject> levelUpMenu;
  // shop
  Ref<UpgradeDamage> quickDamage;
  Ref<UpgradeSpeed> quickSpeed;
  Ref<MainUpgradeManager> shop;
  Ref<GameObject> shopScreen;
  Ref<Button> shopButton;       // on the menu
  Ref<Button> endShopButton;    // on the run's earnings: clears the run, then opens the shop
  Ref<Button> shopCloseButton;  // back to the menu
  // services
  Ref<ControllerAdRewarded> adController;
  // settings and navigation
  Ref<Canvas> canvas;
  Ref<GameObject> settingsScreen;
  Ref<Button> settingsButton;  // on the start screen
  Ref<GameObject> quitQuestion;
  Ref<BackNavigation> navigation;  // Escape and the Back key
};

}  // namespace ck
