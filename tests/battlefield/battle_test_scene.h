#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battlefield/base_manager.h"
#include "battlefield/battle_events.h"
#include "battlefield/run_tally.h"
#include "battlefield/sticman.h"
#include "battlefield/wawe_spawner.h"
#include "flow/money_manager.h"
#include "flow/rewarded_menu.h"
#include "platform/animation/animator.h"
#include "platform/core/scene.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/services/testing/memory_preference_store.h"
#include "platform/services/testing/recording_ad_mediation.h"
#include "platform/services/testing/recording_event_analytics.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "save/preference_keys.h"

namespace ck::test {

// A small battle: the services as test doubles, and the pieces a test asks for, each
// listening to the battle events as the scene's builders connect it.
class BattleTestScene {
 public:
  BattleTestScene() {
    scene.UseService<PreferenceStore>(prefs);
    scene.UseService<AdMediation>(ads);
    ads.HoldsClock(scene.Holds());
    scene.UseService<EventAnalytics>(analytics);
    events.enemyKilled[BattleEvents::Killed::HitMarker].Add(
        [](const EnemyKilled& kill) { kill.enemy.FireHitMarker(); });
    RunTally* tally = &RunTally::Of(scene);
    events.enemyKilled[BattleEvents::Killed::RunTally].Add([tally](const EnemyKilled& kill) { tally->Killed(kill); });
  }

  // An animator whose controller knows the given triggers and floats, so a test can
  // read back what was fired.
  static Animator& AddAnimator(GameObject& object, const std::vector<std::string>& triggers,
                               const std::vector<std::string>& floats = {}) {
    auto controller = std::make_shared<AnimatorController>();
    for (const std::string& name : triggers) controller->AddTrigger(name);
    for (const std::string& name : floats) controller->AddFloat(name);
    controller->AddState({.name = "Idle"});
    Animator& animator = object.AddComponent<Animator>();
    animator.Controller(controller);
    return animator;
  }

  // The balance as a later launch finds it.
  MoneyManager& AddMoney(int balance) {
    prefs.WriteInt(PreferenceKey::NewGame, 1);
    prefs.WriteInt(PreferenceKey::Money, balance);
    MoneyManager& money = scene.CreateObject("Money").AddComponent<MoneyManager>();
    events.enemyKilled[BattleEvents::Killed::Coins].Add(Ref<MoneyManager>(money), &MoneyManager::PayReward);
    return money;
  }

  // An enemy template: a walker with a body and hit volumes tagged "Head" and "Body".
  Sticman& AddEnemyTemplate(const std::string& name, float health = 10.0f, int reward = 1) {
    GameObject& enemy = scene.CreateTemplate(name);
    Rigidbody& body = enemy.AddComponent<Rigidbody>();
    body.UseGravity(false);
    enemy.AddComponent<BoxCollider>();
    Sticman& sticman = enemy.AddComponent<Sticman>();
    sticman._health = health;
    sticman._speedMove = 2.0f;
    sticman._rewardedMoney = reward;
    sticman._animator = AddAnimator(enemy, {"Dead", "Ducking", "Boom", "Jump", "Hit"}, {"Random"});
    sticman._head = AddHitVolume(enemy, "Head", 1.5f);
    sticman._body = AddHitVolume(enemy, "Body", 0.8f);
    return sticman;
  }

  // A spawner whose roads run along x toward the base, at z = -4 and z = +4.
  WaweSpawner& AddSpawner(std::vector<WaweMain> table) {
    GameObject& object = scene.CreateObject("Spawner");
    WaweSpawner& spawner = object.AddComponent<WaweSpawner>();
    spawner.waweMains = std::move(table);
    spawner._roads1 = {AddPoint("Road1", {-70, 0, -4})};
    spawner._roads2 = {AddPoint("Road2", {-70, 0, 4})};
    spawner.wawenum = scene.CreateObject("WaveLabel").AddComponent<Label>();
    spawner.animatorHit = AddAnimator(scene.CreateObject("HitMarker"), {"Hit"});
    spawner.tutorialManager = scene.CreateObject("Tutorial");
    return spawner;
  }

  Ref<Transform> AddPoint(const std::string& name, glm::vec3 position) {
    GameObject& point = scene.CreateObject(name);
    point.transform().Position(position);
    return point.transform();
  }

  // The end-of-run screen, hidden until a run is won or the base falls.
  RewardedMenu& AddRewardedMenu(WaweSpawner* spawner) {
    GameObject& object = scene.CreateObject("RewardedMenu");
    RewardedMenu& menu = object.AddComponent<RewardedMenu>();
    menu.animator = AddAnimator(object, {"Win", "Fail"});
    menu.Money = scene.CreateObject("Earnings").AddComponent<Label>();
    menu.RewardedMenuObject = Hidden("RewardPanel");
    menu.BackgroundImage = Hidden("Background");
    menu.WinText = Hidden("WinText");
    menu.FailText = Hidden("FailText");
    menu.MenuCards1 = scene.CreateObject("Cards1");
    menu.MenuCards2 = scene.CreateObject("Cards2");
    menu.MenuCards3 = scene.CreateObject("Cards3");
    menu.spawner = spawner;
    object.SetActive(false);
    const Ref<RewardedMenu> shown(menu);
    events.waveWon[BattleEvents::Won::EndScreen].AddOn(shown, [](RewardedMenu& end) {
      end.gameObject().SetActive(true);
      end.Win();
    });
    events.keepFell[BattleEvents::Fell::EndScreen].AddOn(shown, [](RewardedMenu& end) {
      end.gameObject().SetActive(true);
      end.Fail();
    });
    return menu;
  }

  BaseManager& AddBase(int maxHP) {
    GameObject& object = scene.CreateObject("Base");
    object.AddComponent<BoxCollider>().IsTrigger(true);
    BaseManager& base = object.AddComponent<BaseManager>();
    base.maxHP = maxHP;
    base.zombie = scene.CreateObject("BaseLabel").AddComponent<Label>();
    base.HPBar = scene.CreateObject("BaseBar").AddComponent<Image>();
    return base;
  }

  GameObject& Hidden(const std::string& name) {
    GameObject& object = scene.CreateObject(name);
    object.SetActive(false);
    return object;
  }

  // Frames of 0.02 s, one physics step each, for `duration` of real time.
  void Run(Seconds duration) {
    const int frames = static_cast<int>(duration / kFrame + 0.5);
    for (int i = 0; i < frames; ++i) scene.Step(kFrame);
  }

  std::vector<Sticman*> Enemies() const { return scene.FindAll<Sticman>(); }

  // An enemy as it reaches the base: its own volume enters the base's.
  static void Arrive(BaseManager& base, Sticman& enemy) {
    base.OnTriggerEnter(*enemy.gameObject().GetComponent<BoxCollider>());
  }

  static constexpr Seconds kFrame{0.02};

  MemoryPreferenceStore prefs;
  RecordingEventAnalytics analytics;
  RecordingAdMediation ads;
  Scene scene;
  BattleEvents& events = BattleEvents::Of(scene);

 private:
  Ref<BoxCollider> AddHitVolume(GameObject& enemy, const char* tag, float height) {
    GameObject& volume = scene.CreateObject(tag, &enemy.transform());
    volume.Tag(tag);
    volume.transform().LocalPosition({0, height, 0});
    BoxCollider& collider = volume.AddComponent<BoxCollider>();
    collider.IsTrigger(true);
    return collider;
  }
};

}  // namespace ck::test
