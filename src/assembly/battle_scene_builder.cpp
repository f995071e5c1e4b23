#include "assembly/battle_scene_builder.h"

#include "assembly/attacks_assembly.h"
#include "assembly/battlefield_assembly.h"
#include "assembly/cards_assembly.h"
#include "assembly/crossbow_assembly.h"
#include "assembly/flow_assembly.h"
#include "assembly/services_assembly.h"
#include "assembly/settings_assembly.h"
#include "assembly/shop_assembly.h"
#include "assembly/ui_factory.h"

namespace ck {

BattleSceneBuilder::BattleSceneBuilder(Scene& scene, const Tuning& tuning) : scene_(scene), tuning_(tuning) {}

// Objects wake at Begin in creation order, roots first, each parent before its children,
// and update in the order their components were added. The canvas comes first, so every
// widget wakes before the game's roots; among those, the builders' order only sets the
// order of wakes that read nothing of each other (the balance is first read in a Start).
std::vector<std::unique_ptr<SubsystemAssembly>> BattleSceneBuilder::Subsystems() {
  std::vector<std::unique_ptr<SubsystemAssembly>> subsystems;
  subsystems.push_back(std::make_unique<FlowAssembly>());
  subsystems.push_back(std::make_unique<BattlefieldAssembly>());
  subsystems.push_back(std::make_unique<ShopAssembly>());
  subsystems.push_back(std::make_unique<ServicesAssembly>());
  subsystems.push_back(std::make_unique<CrossbowAssembly>());
  subsystems.push_back(std::make_unique<CardsAssembly>());
  subsystems.push_back(std::make_unique<AttacksAssembly>());
  subsystems.push_back(std::make_unique<SettingsAssembly>());
  return subsystems;
}

BattleScene BattleSceneBuilder::Build() { return Build(Subsystems()); }

BattleScene BattleSceneBuilder::Build(const std::vector<std::unique_ptr<SubsystemAssembly>>& subsystems) {
  UiFactory ui(scene_, tuning_.layout);
  AssemblyContext context{scene_, tuning_, ui, subsystems};
  for (const auto& subsystem : subsystems) subsystem->Create(context);
  context.wiring = true;
  for (const auto& subsystem : subsystems) subsystem->Wire(context);
  BattleScene built;
  for (const auto& subsystem : subsystems) subsystem->Publish(built);
  return built;
}

}  // namespace ck
