#pragma once

#include <vector>

#include "platform/base/color.h"
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

namespace ck {

class GameObject;
class Image;

// The veil of a card menu. One kill can open two card menus at once (a level-up and a bonus
// offer); the one drawn above then veils the one beneath almost wholly, so two titles and
// two rows of cards are never read through each other.
class CardMenuBackdrop : public Behaviour<CardMenuBackdrop> {
 public:
  Ref<Image> veil;
  std::vector<Ref<GameObject>> menusBeneath;  // drawn before this one
  Color alone;
  Color overMenu;

  void Update() override;

 private:
  bool MenuBeneathShown() const;
};

}  // namespace ck
