/*
 * Keeps the double and triple fragment unlocks and turns them into two flags on the arrow
 * template. Each setter stores its own unlock, and Start replays both from the preferences. The
 * setters share the template's flags and the buttons, so the order in which they run matters.
 */
#include "shop/fragments_arrow_upgrade.h"

#include "crossbow/bullet.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/services/preference_store.h"
#include "save/preference_keys.h"

namespace ck {

void FragmentsArrowUpgrade::BuyTripleFragments(bool bought) {
  _buyTripleFragments = bought;
  // Returns without touching the template: in Start this call follows the double setter, and
  // clearing the flags here would undo double fragments for a player who owns only those.
  if (!bought) {
    scene().Service<PreferenceStore>().WriteInt(PreferenceKey::BuyTripleFragments, 0);
    return;
  }
  scene().Service<PreferenceStore>().WriteInt(PreferenceKey::BuyTripleFragments, 1);
  if (ButtonLock) ButtonLock->SetActive(false);
  // The double setter may have just shown this button, so triple hides it again.
  if (ButtonDouble) ButtonDouble->SetActive(false);
  if (ButtonTriple) ButtonTriple->SetActive(true);
  if (bullet) {
    bullet->_doubleShard = false;
    bullet->_tripleShard = true;
  }
}

void FragmentsArrowUpgrade::BuyDoubleFragments(bool bought) {
  _buyDoubleFragments = bought;
  // Unlike the triple setter, this clears both flags, so Start begins from a plain arrow.
  if (!bought) {
    if (bullet) {
      bullet->_doubleShard = false;
      bullet->_tripleShard = false;
    }
    scene().Service<PreferenceStore>().WriteInt(PreferenceKey::BuyDoubleFragments, 0);
    return;
  }
  scene().Service<PreferenceStore>().WriteInt(PreferenceKey::BuyDoubleFragments, 1);
  if (ButtonLock) ButtonLock->SetActive(false);
  if (ButtonDouble) ButtonDouble->SetActive(true);
  if (bullet) bullet->_doubleShard = true;
}

void FragmentsArrowUpgrade::Start() {
  // Double first: when both are owned, the triple setter runs last and triple stands.
  PreferenceStore& prefs = scene().Service<PreferenceStore>();
  if (bullet) bullet->_shardDamage = shardDamage;
  BuyDoubleFragments(prefs.ReadInt(PreferenceKey::BuyDoubleFragments, 0) == 1);
  BuyTripleFragments(prefs.ReadInt(PreferenceKey::BuyTripleFragments, 0) == 1);
}

}  // namespace ck
