/*
 * Reaches a kind's labels through the member pointers in its CardKinds record, so the same record
 * serves every label set. A kind without a record has no labels, and showing it does nothing.
 */
#include "cards/upgrade_labels.h"

#include "cards/card_kinds.h"
#include "platform/core/game_object.h"
#include "platform/ui/label.h"

namespace ck {

// The pointers lead into this object and last only as long as it does. An unset label is included,
// so test each one before use.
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

// Shown and hidden as the card menus draw: straight from the kinds' lists, collecting nothing.
void UpgradeLabels::Show(CardsType type, bool shown) {
  const CardKind* kind = CardKinds::Shipped().Find(type);
  if (!kind) return;
  for (Ref<Label> UpgradeLabels::*member : kind->labels) {
    if (Ref<Label>& label = this->*member) label->gameObject().SetActive(shown);
  }
}

void UpgradeLabels::HideAll() {
  for (CardsType kind : AllCardKinds()) Show(kind, false);
}

}  // namespace ck
