/*
 * Sells the shop's upgrades through one table of entries. Select remembers an entry number and
 * draws it; Buy and BuyADS then act on the remembered number. A row's functions reach the upgrade
 * component that holds the level or unlock, and that component applies and stores the change. The
 * public queries take an entry number, look up the row and pass it to the private overloads, which
 * the purchases use too, so the screen and the till follow the same rules.
 */
#include "shop/main_upgrade_manager.h"

#include <array>
#include <cstddef>

#include "flow/money_manager.h"
#include "platform/base/number_text.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/services/ad_mediation.h"
#include "platform/services/preference_store.h"
#include "platform/services/preference_transaction.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "save/preference_keys.h"
#include "shop/base_upgrade.h"
#include "shop/crossbow_upgrade.h"
#include "shop/fire_arrow_upgrade.h"
#include "shop/fragments_arrow_upgrade.h"
#include "shop/through_arrows_upgrade.h"
#include "shop/upgrade_levels.h"

namespace ck {

namespace {

using Manager = MainUpgradeManager;
using Levels = const std::vector<Upgrade>&;
constexpr ShopEntryKind kTrack = ShopEntryKind::Track;
constexpr ShopEntryKind kUnlock = ShopEntryKind::Unlock;

}  // namespace

// Built once, on the first call. The rows capture nothing and get the manager as an argument, so
// they hold no reference to a particular panel. A track row needs table, level and setLevel; an
// unlock row needs price, owned, unlock and pay. lockedBy and replacedBy hold entry numbers, with
// zero read as none, so no entry can be numbered 0. Fields must be named in the order ShopEntry
// declares them, as designated initializers require.
const ShopEntries& MainUpgradeManager::Entries() {
  // In the order of the entry numbers. Each operation is called only while its track is there.
  // clang-format off
  static const ShopEntries entries({
      {.index = 1, .name = "base_max_hp", .kind = kTrack, .track = ShopTrack::Base,
       .table = [](const Manager& m) -> Levels { return m._baseUpgrade->MaxHpUpgrade; },
       .level = [](const Manager& m) { return m._baseUpgrade->IndexUpgradeMaxHp(); },
       .setLevel = [](Manager& m, int level) { m._baseUpgrade->IndexUpgradeMaxHp(level); },
       .typeLabel = "Upgrade"},
      {.index = 2, .name = "base_regeneration", .kind = kTrack, .track = ShopTrack::Base,
       .table = [](const Manager& m) -> Levels { return m._baseUpgrade->RengenUpgrade; },
       .level = [](const Manager& m) { return m._baseUpgrade->IndexUpgradeRengen(); },
       .setLevel = [](Manager& m, int level) { m._baseUpgrade->IndexUpgradeRengen(level); },
       .typeLabel = "Upgrade"},
      {.index = 4, .name = "fire_arrows", .kind = kUnlock, .track = ShopTrack::FireArrow,
       .price = [](const Manager& m) { return m._fireArrowUpgrade->Price; },
       .owned = [](const Manager& m) { return m._fireArrowUpgrade->BuyFireArrow(); },
       .unlock = [](Manager& m) { m._fireArrowUpgrade->BuyFireArrow(true); },
       .typeLabel = "Open", .pay = &Manager::UnlockUpgrade},
      {.index = 5, .name = "fire_damage", .kind = kTrack, .track = ShopTrack::FireArrow,
       .table = [](const Manager& m) -> Levels { return m._fireArrowUpgrade->FireDamageUpgrade; },
       .level = [](const Manager& m) { return m._fireArrowUpgrade->IndexUpgradeFireDamage(); },
       .setLevel = [](Manager& m, int level) { m._fireArrowUpgrade->IndexUpgradeFireDamage(level); },
       .typeLabel = "Upgrade", .lockedBy = 4},
      {.index = 6, .name = "fire_time", .kind = kTrack, .track = ShopTrack::FireArrow,
       .table = [](const Manager& m) -> Levels { return m._fireArrowUpgrade->FireTimeUpgrade; },
       .level = [](const Manager& m) { return m._fireArrowUpgrade->IndexUpgradeFireTime(); },
       .setLevel = [](Manager& m, int level) { m._fireArrowUpgrade->IndexUpgradeFireTime(level); },
       .typeLabel = "Upgrade", .lockedBy = 4},
      // Triple fragments replace double ones: buying double after triple would buy nothing.
      {.index = 7, .name = "double_fragments", .kind = kUnlock, .track = ShopTrack::FragmentsArrow,
       .price = [](const Manager& m) { return m._fragmentsArrowUpgrade->PriceDouble; },
       .owned = [](const Manager& m) { return m._fragmentsArrowUpgrade->BuyDoubleFragments(); },
       .unlock = [](Manager& m) { m._fragmentsArrowUpgrade->BuyDoubleFragments(true); },
       .typeLabel = "OPEN", .pay = &Manager::UnlockUpgradeFragmentUnlock, .replacedBy = 14},
      {.index = 8, .name = "crossbow_damage", .kind = kTrack, .track = ShopTrack::Crossbow,
       .table = [](const Manager& m) -> Levels { return m._crossbowUpgrade->DamageUpgrade; },
       .level = [](const Manager& m) { return m._crossbowUpgrade->IndexUpgradeDamage(); },
       .setLevel = [](Manager& m, int level) { m._crossbowUpgrade->IndexUpgradeDamage(level); },
       .typeLabel = "Upgrade", .offer = &Manager::ActiveButtonADSDamage, .setOffer = &Manager::ActiveButtonADSDamage},
      {.index = 9, .name = "shot_speed", .kind = kTrack, .track = ShopTrack::Crossbow,
       .table = [](const Manager& m) -> Levels { return m._crossbowUpgrade->SpeedShotUpgrade; },
       .level = [](const Manager& m) { return m._crossbowUpgrade->IndexUpgradeSpeedShot(); },
       .setLevel = [](Manager& m, int level) { m._crossbowUpgrade->IndexUpgradeSpeedShot(level); },
       .typeLabel = "Upgrade", .offer = &Manager::ActiveButtonADSSpeed, .setOffer = &Manager::ActiveButtonADSSpeed},
      {.index = 10, .name = "arrow_gravity", .kind = kTrack, .track = ShopTrack::Crossbow,
       .table = [](const Manager& m) -> Levels { return m._crossbowUpgrade->GravitationArrowUpgrade; },
       .level = [](const Manager& m) { return m._crossbowUpgrade->IndexUpgradeGravitationArrow(); },
       .setLevel = [](Manager& m, int level) { m._crossbowUpgrade->IndexUpgradeGravitationArrow(level); },
       .typeLabel = "Upgrade"},
      {.index = 11, .name = "through_arrows", .kind = kUnlock, .track = ShopTrack::ThroughArrows,
       .price = [](const Manager& m) { return m._throughArrowsUpgrade->Price; },
       .owned = [](const Manager& m) { return m._throughArrowsUpgrade->BuyThroughArrows(); },
       .unlock = [](Manager& m) { m._throughArrowsUpgrade->BuyThroughArrows(true); },
       .typeLabel = "OPEN", .pay = &Manager::UnlockUpgrade},
      {.index = 12, .name = "through_damage", .kind = kTrack, .track = ShopTrack::ThroughArrows,
       .table = [](const Manager& m) -> Levels { return m._throughArrowsUpgrade->DamageThroughArrowsUpgrade; },
       .level = [](const Manager& m) { return m._throughArrowsUpgrade->IndexUpgradeDamageThroughArrows(); },
       .setLevel = [](Manager& m, int level) { m._throughArrowsUpgrade->IndexUpgradeDamageThroughArrows(level); },
       .typeLabel = "Upgrade", .lockedBy = 11},
      {.index = 13, .name = "through_chance", .kind = kTrack, .track = ShopTrack::ThroughArrows,
       .table = [](const Manager& m) -> Levels { return m._throughArrowsUpgrade->СhanceThroughUpgrade; },
       .level = [](const Manager& m) { return m._throughArrowsUpgrade->IndexUpgradeСhanceThrough(); },
       .setLevel = [](Manager& m, int level) { m._throughArrowsUpgrade->IndexUpgradeСhanceThrough(level); },
       .typeLabel = "Upgrade", .lockedBy = 11},
      // An unlock, though its type word says "Upgrade".
      {.index = 14, .name = "triple_fragments", .kind = kUnlock, .track = ShopTrack::FragmentsArrow,
       .price = [](const Manager& m) { return m._fragmentsArrowUpgrade->PriceTriple; },
       .owned = [](const Manager& m) { return m._fragmentsArrowUpgrade->BuyTripleFragments(); },
       .unlock = [](Manager& m) { m._fragmentsArrowUpgrade->BuyTripleFragments(true); },
       .typeLabel = "Upgrade", .pay = &Manager::UnlockUpgradeFragmentDouble},
  });
  // clang-format on
  return entries;
}

// The number is kept even when no entry has it; Buy and BuyADS then look it up, find nothing and
// return. Track purchases call this again to redraw the labels with the new level.
void MainUpgradeManager::Select(int index) {
  seletIndex = index;
  const ShopEntry* entry = Entries().Find(index);
  if (!entry) return;
  const std::string typeLabel(entry->typeLabel);
  if (entry->kind == ShopEntryKind::Track) {
    // Without the track's component there is no table, and the labels keep their previous text.
    if (const std::vector<Upgrade>* table = Table(*entry)) DrawUpgrade(*table, Level(*entry), typeLabel);
  } else {
    DrawOpen("", UnlockPrice(*entry), typeLabel);
  }
  ShowAdButton(*entry);
}

// The transaction object lives until the function returns, so handlers of Purchased run inside it
// as well. A refused purchase changes neither coins nor level.
void MainUpgradeManager::Buy() {
  const ShopEntry* entry = Entries().Find(seletIndex);
  if (!entry) return;
  // The coins, the level or unlock and the video offer are kept together or not at all.
  const PreferenceTransaction purchase(scene().Service<PreferenceStore>());
  if (entry->kind == ShopEntryKind::Track) {
    BuyTrack(*entry);
  } else {
    BuyUnlock(*entry);
  }
}

void MainUpgradeManager::BuyADS() {
  const ShopEntry* entry = Entries().Find(seletIndex);
  if (!entry) return;
  const PreferenceTransaction purchase(scene().Service<PreferenceStore>());
  // Unlocks are not given for a video: this path charges coins exactly as Buy does.
  if (entry->kind == ShopEntryKind::Unlock) {
    BuyUnlock(*entry);
    return;
  }
  // Checked before the video plays, so nobody watches one for a level that cannot be given.
  if (AtMaximum(*entry) || Locked(*entry)) return;
  AdMediation& ads = scene().Service<AdMediation>();
  if (!ads.RewardedReady()) return;
  ads.PlayRewarded();
  // The offer closes before Select runs, because Select reads it to decide whether the button
  // shows. The next coin purchase of the same track opens it again.
  SetOffer(*entry, false);
  const int level = Level(*entry) + 1;
  entry->setLevel(*this, level);
  Select(seletIndex);
  Purchased.Invoke(entry->index, level, 0);
}

// The index is the level already held, not the one for sale. At level 1 of the shot speed table
// the value goes from 1.0 to 1.1 and the price shown is 500, that of level 2.
void MainUpgradeManager::DrawUpgrade(const std::vector<Upgrade>& upgrades, int index, const std::string& typeUpgrades) {
  if (_textUpgradeType) _textUpgradeType->Text(typeUpgrades);
  const std::string current = NumberText::Float(UpgradeLevels::Value(upgrades, index));
  // The last level has no successor to read, so this returns before index + 1 is looked up.
  if (UpgradeLevels::AtMaximum(upgrades, index)) {
    if (_textUpgradeValue) _textUpgradeValue->Text("MAX:" + current);
    if (_textPriceUpgrade) _textPriceUpgrade->Text("MAX");
    return;
  }
  const Upgrade next = UpgradeLevels::Level(upgrades, index + 1);
  if (_textUpgradeValue) _textUpgradeValue->Text(current + "⇒" + NumberText::Float(next.value));
  if (_textPriceUpgrade) _textPriceUpgrade->Text(NumberText::Int(next.price));
}

void MainUpgradeManager::DrawOpen(const std::string& description, int price, const std::string& typeUpgrades) {
  if (_textUpgradeType) _textUpgradeType->Text(typeUpgrades);
  if (_textUpgradeValue) _textUpgradeValue->Text(description);
  if (_textPriceUpgrade) _textPriceUpgrade->Text(NumberText::Int(price));
}

// Both offers share one button, and this switches it whichever entry is selected. Callers that
// change an offer during a purchase therefore follow with Select, which sets the button for the
// entry on screen.
void MainUpgradeManager::ActiveButtonADSDamage(bool active) {
  _activeButtonADSDamage = active;
  scene().Service<PreferenceStore>().WriteInt(PreferenceKey::ActiveButtonADSDamage, active ? 1 : 0);
  if (ButtonUpgradeADS) ButtonUpgradeADS->SetActive(active);
}

void MainUpgradeManager::ActiveButtonADSSpeed(bool active) {
  _activeButtonADSSpeed = active;
  scene().Service<PreferenceStore>().WriteInt(PreferenceKey::ActiveButtonADSSpeed, active ? 1 : 0);
  if (ButtonUpgradeADS) ButtonUpgradeADS->SetActive(active);
}

// A number without an entry, such as 3, gives an empty name.
std::string_view MainUpgradeManager::EntryName(int index) {
  const ShopEntry* entry = Entries().Find(index);
  return entry ? entry->name : std::string_view();
}

bool MainUpgradeManager::IsTrack(int index) {
  const ShopEntry* entry = Entries().Find(index);
  return entry && entry->kind == ShopEntryKind::Track;
}

bool MainUpgradeManager::IsUnlock(int index) {
  const ShopEntry* entry = Entries().Find(index);
  return entry && entry->kind == ShopEntryKind::Unlock;
}

int MainUpgradeManager::Level(int index) const {
  const ShopEntry* entry = Entries().Find(index);
  return entry ? Level(*entry) : 0;
}

// An unknown number counts as at maximum, so CanBuy and CanBuyADS refuse it without a lookup of
// their own.
bool MainUpgradeManager::AtMaximum(int index) const {
  const ShopEntry* entry = Entries().Find(index);
  return !entry || AtMaximum(*entry);
}

bool MainUpgradeManager::Locked(int index) const {
  const ShopEntry* entry = Entries().Find(index);
  return entry && Locked(*entry);
}

int MainUpgradeManager::NextPrice(int index) const {
  const ShopEntry* entry = Entries().Find(index);
  if (!entry || AtMaximum(*entry) || Locked(*entry)) return 0;
  if (entry->kind == ShopEntryKind::Unlock) return UnlockPrice(*entry);
  return UpgradeLevels::Level(*Table(*entry), Level(*entry) + 1).price;
}

// The first two tests cannot be dropped in favour of the price: NextPrice gives 0 for a finished
// or locked entry, and a balance of 0 would cover that. A balance equal to the price is enough.
bool MainUpgradeManager::CanBuy(int index) const {
  if (AtMaximum(index) || Locked(index) || !MoneyManager::instance) return false;
  return MoneyManager::instance->Money() >= NextPrice(index);
}

bool MainUpgradeManager::CanBuyADS(int index) const {
  // Follows BuyADS, where an unlock costs coins, so the balance decides here too.
  if (IsUnlock(index)) return CanBuy(index);
  return IsTrack(index) && !AtMaximum(index) && !Locked(index);
}

void MainUpgradeManager::Start() {
  // The first panel to start becomes the shared instance; another one that starts while it is set
  // removes its own game object.
  if (!instance) {
    instance = this;
  } else if (instance.Get() != this) {
    scene().Remove(gameObject());
  }
  PreferenceStore& prefs = scene().Service<PreferenceStore>();
  // The fields are filled directly, since the setters would write the same values back and switch
  // the video button before an entry is selected.
  _activeButtonADSSpeed = prefs.ReadInt(PreferenceKey::ActiveButtonADSSpeed, 0) == 1;
  _activeButtonADSDamage = prefs.ReadInt(PreferenceKey::ActiveButtonADSDamage, 0) == 1;
}

bool MainUpgradeManager::HasTrack(ShopTrack track) const {
  // In ShopTrack's order.
  const std::array<bool, 5> present = {bool(_baseUpgrade), bool(_crossbowUpgrade), bool(_fireArrowUpgrade),
                                       bool(_fragmentsArrowUpgrade), bool(_throughArrowsUpgrade)};
  // The enum's number is the position in the array, so a new ShopTrack value needs its own element
  // here; otherwise the read goes past the end.
  return present[static_cast<std::size_t>(track)];
}

// Null for an unlock or a missing component. The pointer is to the component's own vector, which
// is why the table lambdas spell out their return type: a deduced one would return a copy.
const std::vector<Upgrade>* MainUpgradeManager::Table(const ShopEntry& entry) const {
  return entry.kind == ShopEntryKind::Track && HasTrack(entry.track) ? &entry.table(*this) : nullptr;
}

int MainUpgradeManager::Level(const ShopEntry& entry) const {
  // A missing component reads as level 0, so entries locked by one of its unlocks stay locked.
  if (!HasTrack(entry.track)) return 0;
  if (entry.kind == ShopEntryKind::Track) return entry.level(*this);
  return entry.owned(*this) ? 1 : 0;
}

// A missing component counts as at maximum, so nothing of it is sold. For a track, a false result
// also means Table is not null; NextPrice and BuyTrack rely on that when they dereference it.
bool MainUpgradeManager::AtMaximum(const ShopEntry& entry) const {
  if (entry.kind == ShopEntryKind::Track) {
    const std::vector<Upgrade>* table = Table(entry);
    return !table || UpgradeLevels::AtMaximum(*table, Level(entry));
  }
  if (!HasTrack(entry.track)) return true;
  // Once entry 14 is owned, entry 7 is finished too, even if double fragments were never bought.
  if (entry.replacedBy && Level(entry.replacedBy) == 1) return true;
  return Level(entry) == 1;
}

// Fire damage, entry 5, names entry 4 here: it is locked while Level(4) is 0 and opens when the
// fire arrows are owned.
bool MainUpgradeManager::Locked(const ShopEntry& entry) const { return entry.lockedBy && Level(entry.lockedBy) == 0; }

int MainUpgradeManager::UnlockPrice(const ShopEntry& entry) const {
  return HasTrack(entry.track) ? entry.price(*this) : 0;
}

// Rows without an offer ignore the call. The rows give offer and setOffer the same overloaded
// name, and each field's type picks the getter or the setter.
void MainUpgradeManager::SetOffer(const ShopEntry& entry, bool open) {
  if (entry.setOffer) (this->*entry.setOffer)(open);
}

void MainUpgradeManager::ShowAdButton(const ShopEntry& entry) {
  if (!ButtonUpgradeADS) return;
  const bool offer = entry.offer && (this->*entry.offer)();
  // However the track got to its maximum, there is no level left to give for a video.
  ButtonUpgradeADS->SetActive(offer && !AtMaximum(entry));
}

// Every refusal comes before the first change. The price is read for the level being bought, and
// coins are taken before the level rises, so a failed payment leaves the track as it was.
bool MainUpgradeManager::BuyTrack(const ShopEntry& entry) {
  if (AtMaximum(entry) || Locked(entry)) return false;
  const int level = Level(entry) + 1;
  const std::vector<Upgrade>& table = *Table(entry);
  const int price = UpgradeLevels::Level(table, level).price;
  if (!UpgradeBuy(table, level)) return false;
  // Paying coins opens the video offer for the track's next level. If this purchase reached the
  // last level, the offer is still stored as open, but Select below hides the button.
  SetOffer(entry, true);
  entry.setLevel(*this, level);
  Select(seletIndex);
  Purchased.Invoke(entry.index, level, price);
  return true;
}

bool MainUpgradeManager::BuyUnlock(const ShopEntry& entry) {
  // Locked is not asked, because no unlock row names a lockedBy. A missing component stops here as
  // well, so the pay and unlock functions can use it directly.
  if (AtMaximum(entry)) return false;
  const int price = UnlockPrice(entry);
  if (!(this->*entry.pay)(price)) return false;
  // For the fragment entries pay has already set the ownership, and this repeats the same call.
  // For entries 4 and 11 this is the call that grants the unlock.
  entry.unlock(*this);
  Purchased.Invoke(entry.index, 1, price);
  return true;
}

// Here the index is the level being bought, one above the level held, unlike in DrawUpgrade.
bool MainUpgradeManager::UpgradeBuy(const std::vector<Upgrade>& upgrades, int index) {
  return UnlockUpgrade(UpgradeLevels::Level(upgrades, index).price);
}

bool MainUpgradeManager::UnlockUpgrade(int price) {
  MoneyManager* money = MoneyManager::instance.Get();
  // A negative price would pay the player; the tuning never has one, and a purchase never
  // takes the balance below 0.
  if (!money || price < 0 || money->Money() < price) return false;
  // The argument is a change, not a new balance: with 1200 coins and a price of 500, passing -500
  // leaves 700.
  money->Money(-price);
  return true;
}

// Pays first and does nothing more if that fails, so the click event runs only after a completed
// payment.
bool MainUpgradeManager::UnlockUpgradeFragmentUnlock(int price) {
  if (!UnlockUpgrade(price)) return false;
  // Owned before the click event runs, so a Buy bound to it finds nothing to pay for.
  _fragmentsArrowUpgrade->BuyDoubleFragments(true);
  if (fragmentDouble) fragmentDouble->onClick.Invoke();
  return true;
}

bool MainUpgradeManager::UnlockUpgradeFragmentDouble(int price) {
  if (!UnlockUpgrade(price)) return false;
  // Set before the event for the same reason as with double fragments: a Buy started by the click
  // finds entry 14 at its maximum and charges nothing.
  _fragmentsArrowUpgrade->BuyTripleFragments(true);
  if (fragmentTriple) fragmentTriple->onClick.Invoke();
  return true;
}

}  // namespace ck
