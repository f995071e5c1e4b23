#pragma once

#include "platform/core/ref.h"

namespace ck {

class Animator;
class ArrowCards;
class Bullet;
class BulletFragment;
class Button;
class DragArea;
class InputGun;
class Scrope;
class Slider;

// The player's weapon (the crossbow assembly's).
// What others wire to, read in their wire phase (AssemblyContext::Of), and what the app
// sees of the built scene (BattleScene).
struct CrossbowRecord {
  Ref<Scrope> scrope;
  Ref<Animator> crossbowAnimator;
  Ref<Bullet> arrowTemplate;
  Ref<ArrowCards> arrowCards;                 // what the player's arrows read of the held cards
  Ref<Bullet> fragmentsTemplate;              // the copies a hit spawns (fragment set)
  Ref<BulletFragment> fragmentArrowTemplate;  // the lighter arrow the shop's tracks write
  Ref<DragArea> aimArea;                      // drags turn the crossbow, holds fire
  Ref<Button> scopeButton;
  Ref<Button> autoFireButton;
  Ref<Slider> sensitivity;  // the HUD bar: holds the one aim sensitivity the crossbow reads
  Ref<InputGun> inputGun;
};

}  // namespace ck
