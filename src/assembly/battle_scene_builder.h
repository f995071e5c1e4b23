#pragma once

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "platform/core/ref.h"
#include "assembly/battle_scene.h"
#include "assembly/tuning.h"

namespace ck {

class Animator;
class Button;
class GameObject;
class Image;
class Label;
class Scene;
class Sticman;
class Transform;
class UpgradeItem;

// Puts the battle scene together from the tuning data: the objects, templates, bodies,
// volumes, widgets and references of the game's components, and the scene events and
// buttons that carry a run from its start to the clean-up before the next.
class BattleSceneBuilder {
 public:
  BattleSceneBuilder(Scene& scene, const Tuning& tuning);
  BattleScene Build();

 private:
  struct EnemyTemplates {
    std::vector<std::pair<std::string, Ref<Sticman>>> byName;
    Ref<Sticman> Find(const std::string& name) const;
  };

  void SetUpPhysics();
  void MakeCamera();
  void MakeGround();
  void MakeCanvas();
  void MakeMoney();
  void MakeHitMarker();
  EnemyTemplates MakeEnemyTemplates();
  Ref<Sticman> MakeEnemyTemplate(const EnemyTuning& enemy);
  void MakeHitVolume(GameObject& enemy, const char* tag, glm::vec3 center, glm::vec3 size);
  void MakeSpawner(const EnemyTemplates& templates);
  std::vector<Ref<Transform>> MakeRoad(const std::string& name, const std::vector<glm::vec3>& points);
  void MakeEndScreen();
  void MakeSystem();
  void MakeBase();
  void MakeDeadZones();
  void MakeQuickItems();
  template <class Item>
  Item& MakeQuickItem(Transform& shelf, const std::string& name, const QuickItemTuning& tuning, int row);
  void BindRunButtons();

  GameObject& Widget(const std::string& name, Transform& parent, glm::vec2 anchor, glm::vec2 position, glm::vec2 size);
  Label& MakeLabel(const std::string& name, Transform& parent, glm::vec2 anchor, glm::vec2 position,
                   const std::string& text, float fontSize = 36.0f);
  Button& MakeButton(const std::string& name, Transform& parent, glm::vec2 anchor, glm::vec2 position,
                     const std::string& caption, glm::vec2 size = {360.0f, 110.0f});
  GameObject& MakePanel(const std::string& name, bool shown);

  Scene& scene_;
  const Tuning& tuning_;
  BattleScene battle_;
  Ref<Transform> canvas_;
  Ref<Label> moneyMenuLabel_;
  Ref<Label> moneyGameLabel_;
  Ref<Label> waveLabel_;
  Ref<Animator> hitMarker_;
  Ref<GameObject> menuCards_[3];
  Ref<GameObject> background_;
  Ref<GameObject> winText_;
  Ref<GameObject> failText_;
};

}  // namespace ck
