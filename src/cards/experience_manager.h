#pragma once

#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

namespace ck {

class AdBonus;
class BaseManager;
class GameObject;
class Image;
class Label;
class RandomCards;
class SystemManager;
class UpgradesCards;
class WaweSpawner;

// The run's experience: kills fill the bar; a full bar levels up, pauses the game and
// opens the card choice. Past the half mark of some levels it offers a bonus card.
class ExperienceManager : public Behaviour<ExperienceManager> {
 public:
  static inline Ref<ExperienceManager> instance;

  Ref<RandomCards> randomCards;
  Ref<Image> _bar;
  std::vector<int> _levls;  // entry k: the experience that leaves level k; the last one repeats
  int _numLevls = 0;        // level-ups in this run
  Ref<BaseManager> _baseManager;
  float _experienceLevlUp = 0.0f;
  float _experience = 0.0f;
  Ref<UpgradesCards> _upgradesCards;
  Ref<AdBonus> _adBonus;
  Ref<GameObject> LevlUp;  // the level-up menu
  bool aaa = false;        // the bonus offer was considered in this level
  // Both gates need the wave running, so the kill that wins opens nothing over the end screen.
  Ref<WaweSpawner> _waweSpawner;
  Ref<SystemManager> _systemManager;  // knows every panel that waits for the player
  Ref<Label> _levelText;              // the level on the HUD

  void ReceptionExperience(float exp);
  void ResetLevels();
  void OpenBonus();
  // A thousand experience at once, for trying the cards out.
  void AAA();

  // Set while a full bar waits for the open panel to close.
  bool LevelUpWaiting() const { return _levelUpWaiting; }

  void Start() override;
  void Update() override;

 private:
  bool WaveRunning() const;
  bool MayLevelUp() const;
  bool PanelOpen() const;
  void LevelUp();
  void Redraw();
  float Threshold(int level) const;

  bool _levelUpWaiting = false;
};

}  // namespace ck
