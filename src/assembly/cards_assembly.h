#pragma once

#include <string>
#include <vector>

#include "assembly/subsystem_assembly.h"
#include "cards/cards_type.h"
#include "platform/core/ref.h"

namespace ck {

class CardsUI;
class GameObject;
class OpenMenuLevlUp;
class Transform;
struct UpgradeLabels;
struct WidgetLayout;

// The level-up cards: the tables, the held cards and the draw, experience on the HUD, the
// level-up menu, the one-card offer, the three-card menu and the bonus sphere.
class CardsAssembly : public SubsystemAssemblyOf<CardsRecord> {
 public:
  void Create(AssemblyContext& context) override;
  void Wire(AssemblyContext& context) override;

 private:
  void MakeComponents(AssemblyContext& context);
  void MakeExperienceBar(AssemblyContext& context);
  void MakeLevelUpMenu(AssemblyContext& context);
  void MakeBonusOffer(AssemblyContext& context);
  void MakeThreeCardMenu(AssemblyContext& context);
  void MakeSphere(AssemblyContext& context);
  // One card view of a kind; its information labels go to `labels` (the level-up menu's
  // own, or the view's when it is a bonus view).
  CardsUI& MakeView(AssemblyContext& context, Transform& parent, CardsType kind, bool bonus, UpgradeLabels* labels);
  GameObject& MakeBackdrop(AssemblyContext& context, const std::string& screen);
  void MakeEntrance(AssemblyContext& context, GameObject& menu, Transform& row);

  Ref<GameObject> root_;
  Ref<OpenMenuLevlUp> opener_;
  std::vector<Ref<CardsUI>> views_;  // every view, for the references wired later
};

}  // namespace ck
