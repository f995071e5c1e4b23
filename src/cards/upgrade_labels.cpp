#include "cards/upgrade_labels.h"

#include "cards/card_kinds.h"
#include "platform/core/game_object.h"
#include "platform/ui/label.h"

namespace ck {

std::vector<Ref<Label>*> UpgradeLabels::Of(CardsType type) {
  std::vector<Ref<Label>*> labels;
  if (const CardKind* kind = CardKinds::Shipped().Find(type)) {
    for (Ref<Label> UpgradeLabels::*label : kind->labels) labels.push_back(&(this->*label));
  }
  return labels;
}

std::vector<Ref<Label>*> UpgradeLabels::All() {
  std::vector<Ref<Label>*> all;
  for (CardsType kind : AllCardKinds()) {
    for (Ref<Label>* label : Of(kind)) all.push_back(label);
  }
  return all;
}

void UpgradeLabels::Show(CardsType type, bool shown) {
  for (Ref<Label>* label : Of(type)) {
    if (*label) (*label)->gameObject().SetActive(shown);
  }
}

void UpgradeLabels::HideAll() {
  for (Ref<Label>* label : All()) {
    if (*label) (*label)->gameObject().SetActive(false);
  }
}

}  // namespace ck
