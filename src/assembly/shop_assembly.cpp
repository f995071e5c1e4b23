/*
 * Builds the shop in two halves: the components that hold upgrades, and the screen that shows and
 * sells them. Quick items and upgrade tracks live on scene objects of their own, filled from
 * tuning data, while MainUpgradeManager joins the tracks for the screen. The screen's rows then
 * point either at a manager entry or at a quick item with its ad component. Wire comes last and
 * gives the upgrades their targets in the battlefield, flow and crossbow records, then adds the
 * shop's ways in and out that depend on the flow record.
 */
#include "assembly/shop_assembly.h"

#include <string_view>

#include <utility>

#include "assembly/layout_tuning.h"
#include "assembly/tuning.h"
#include "assembly/ui_factory.h"
#include "battlefield/base_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/core/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/drag_area.h"
#include "platform/ui/flash_image.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rising_text.h"
#include "shop/ad_upgrade.h"
#include "shop/base_upgrade.h"
#include "shop/crossbow_upgrade.h"
#include "shop/fire_arrow_upgrade.h"
#include "shop/fragments_arrow_upgrade.h"
#include "shop/image_upgrade.h"
#include "shop/main_upgrade_manager.h"
#include "shop/select_upgrade.h"
#include "shop/shop_screen.h"
#include "shop/through_arrows_upgrade.h"
#include "shop/upgrade_damage.h"
#include "shop/upgrade_health.h"
#include "shop/upgrade_loot_coins.h"
#include "shop/upgrade_speed.h"

namespace ck {

namespace {

// Both let a little of the scene through; the backdrop, at 0.85 alpha, lets through more than the
// panel at 0.96.
constexpr Color kPanel{0.10f, 0.11f, 0.14f, 0.96f};
constexpr Color kBackdrop{0.03f, 0.04f, 0.06f, 0.85f};

// A label whose text only the shop screen reads back: it is never drawn.
Label& TextHolder(Scene& scene, const std::string& name, Transform& parent) {
  // Made straight from the scene instead of through UiFactory, so it asks for no layout entry.
  return scene.CreateObject(name, &parent).AddComponent<Label>();
}

// Decorations take no presses, so one lying over a button or a row leaves it usable.
Image& Decoration(GameObject& object, const char* sprite) {
  Image& image = object.AddComponent<Image>();
  image.Sprite(sprite);
  image.RaycastTarget(false);
  return image;
}

// Adds one handler to the event and leaves those already there, so a single button can hide one
// screen and show another through two calls. The flag is captured by value because the handler
// runs long after this returns.
void Show(SceneEvent& event, Ref<GameObject> object, bool shown) {
  event.AddOn(std::move(object), [shown](GameObject& target) { target.SetActive(shown); });
}

}  // namespace

// The screen must come last: it looks up MainUpgradeManager on the tracks' object, and its rows
// look up the quick items, both without testing for null.
void ShopAssembly::Create(AssemblyContext& context) {
  CreateQuickItems(context);
  CreateTracks(context);
  CreateScreen(context);
}

// Needs everything Create makes. The tracks are found by component type on tracks_, so a track
// removed from CreateTracks must also go from here.
void ShopAssembly::Wire(AssemblyContext& context) {
  const FlowRecord& flow = context.Of<FlowRecord>();
  const BattlefieldRecord& battlefield = context.Of<BattlefieldRecord>();
  const CrossbowRecord& weapon = context.Of<CrossbowRecord>();
  // The shop writes its values into what reads them: the base, the balance, the arrow
  // templates and the crossbow.
  health_->_base = battlefield.base;
  tracks_->GetComponent<BaseUpgrade>()->baseManager = battlefield.base;
  lootCoins_->money = flow.money;
  damage_->_bullet = weapon.arrowTemplate;
  speed_->scrope = weapon.scrope;
  // The quick items and the crossbow track write the same targets by one rule.
  CrossbowUpgrade* crossbow = tracks_->GetComponent<CrossbowUpgrade>();
  crossbow->bullet = weapon.arrowTemplate;
  crossbow->bulletFragment = weapon.fragmentArrowTemplate;
  crossbow->scrope = weapon.scrope;
  // The fire and fragments tracks get the player's arrow template alone, while the crossbow and
  // through-arrow tracks are given the lighter fragment arrow too.
  FireArrowUpgrade* fire = tracks_->GetComponent<FireArrowUpgrade>();
  fire->bullet = weapon.arrowTemplate;
  tracks_->GetComponent<FragmentsArrowUpgrade>()->bullet = weapon.arrowTemplate;
  ThroughArrowsUpgrade* through = tracks_->GetComponent<ThroughArrowsUpgrade>();
  through->bullet = weapon.arrowTemplate;
  through->bulletFragment = weapon.fragmentArrowTemplate;
  // The links run both ways: the track holds the damage and speed items, and each of the two holds
  // the track. Setting one side alone would leave the other unable to reach its partner when it
  // works out the shared value.
  crossbow->upgradeDamage = damage_;
  crossbow->upgradeSpeed = speed_;
  damage_->_crossbowUpgrade = Ref<CrossbowUpgrade>(*crossbow);
  speed_->_crossbowUpgrade = Ref<CrossbowUpgrade>(*crossbow);

  GameObject& shopScreen = context.ui.Screen("Shop");
  // From the end of a run: the run is cleared as Continue clears it, then the shop opens
  // in place of the menu.
  Button& fromEnd = context.ui.MakeButton("EndScreen/RewardPanel/ShopButton", flow.rewardPanel->transform());
  // The three handlers are added in the order they have to take effect. Continue's own click
  // clears the run and brings the menu back, so the menu is hidden after it, and the shop is shown
  // last.
  fromEnd.onClick.AddOn(flow.continueButton, [](Button& next) { next.onClick.Invoke(); });
  Show(fromEnd.onClick, flow.menu, false);
  Show(fromEnd.onClick, shopScreen, true);
  record_.endShopButton = fromEnd;
  // The second half of closing: CreateScreen already made this button hide the shop. The menu
  // returns whether the shop was opened from it or from the end of a run.
  Show(record_.shopCloseButton->onClick, flow.menu, true);
}

void ShopAssembly::CreateQuickItems(AssemblyContext& context) {
  // On a shown object of their own, not on the shop screen: they must wake at load, so
  // that the loot-coin item registers and the speed item applies before the first run.
  quickItems_ = context.scene.CreateObject("QuickItems");
  const QuickItemsTuning& items = context.tuning.quickItems;
  damage_ = MakeQuickItem<UpgradeDamage>(context, "QuickDamage", items.damage);
  health_ = MakeQuickItem<UpgradeHealth>(context, "QuickHealth", items.health);
  speed_ = MakeQuickItem<UpgradeSpeed>(context, "QuickSpeed", items.speed);
  // Damage and speed go into the record for others to use; health and loot coins are kept in
  // members alone.
  record_.quickDamage = damage_;
  record_.quickSpeed = speed_;
  lootCoins_ = MakeQuickItem<UpgradeLootCoins>(context, "QuickLootCoins", items.lootCoins);
}

// Puts the item and its ad component on one object, so MakeRow can later get from the item to its
// ad with GetComponent. Item has to offer the fields set here, which the four quick item types
// share.
template <class Item>
Item& ShopAssembly::MakeQuickItem(AssemblyContext& context, const std::string& name, const QuickItemTuning& tuning) {
  GameObject& object = context.scene.CreateObject(name, &quickItems_->transform());
  Item& item = object.AddComponent<Item>();
  item._upgrades = tuning.levels;
  item._saveIndex = tuning.key;
  // The value and price are written to undrawn labels, as the item needs somewhere to put its
  // texts while the shop draws its own rows.
  item._textUpgrade = TextHolder(context.scene, name + "Value", object.transform());
  item._textPrice = TextHolder(context.scene, name + "Price", object.transform());
  AdUpgrade& ad = object.AddComponent<AdUpgrade>();
  ad.upgradeItem = item;
  // The tuning key serves twice, as the item's save index and as the end of the ad's log name: a
  // key "damage" gives "quick_upgrade_damage".
  ad.Log = "quick_upgrade_" + tuning.key;
  return item;
}

// Fills the tracks with prices and values from the shop tuning. Their targets, such as the base
// and the arrow templates, are still unset here and follow in Wire.
void ShopAssembly::CreateTracks(AssemblyContext& context) {
  const ShopTuning& tuning = context.tuning.shop;
  // Shown from load on, so every track applies its stored levels before the first run.
  GameObject& tracks = context.scene.CreateObject("ShopTracks");
  tracks_ = tracks;
  BaseUpgrade& base = tracks.AddComponent<BaseUpgrade>();
  base.MaxHpUpgrade = tuning.baseMaxHp;
  base.Rr();
  base.rengenTime = tuning.regenerationInterval;
  CrossbowUpgrade& crossbow = tracks.AddComponent<CrossbowUpgrade>();
  crossbow.DamageUpgrade = tuning.crossbowDamage;
  crossbow.Rr();
  crossbow.GravitationArrowUpgrade = tuning.arrowGravity;
  FireArrowUpgrade& fire = tracks.AddComponent<FireArrowUpgrade>();
  fire.Price = tuning.fireArrowsPrice;
  fire.Rr();
  fire.FireTimeUpgrade = tuning.fireTime;
  FragmentsArrowUpgrade& fragments = tracks.AddComponent<FragmentsArrowUpgrade>();
  fragments.PriceDouble = tuning.doubleFragmentsPrice;
  fragments.PriceTriple = tuning.tripleFragmentsPrice;
  fragments.shardDamage = tuning.shardDamage;
  ThroughArrowsUpgrade& through = tracks.AddComponent<ThroughArrowsUpgrade>();
  through.Price = tuning.throughArrowsPrice;
  through.Rr();
  through.СhanceThroughUpgrade = tuning.throughChance;

  // Shares the tracks' object, which is how CreateScreen finds it again. It is given references to
  // the five tracks and does not look for them itself.
  MainUpgradeManager& shop = tracks.AddComponent<MainUpgradeManager>();
  shop._baseUpgrade = base;
  shop._crossbowUpgrade = crossbow;
  shop._fireArrowUpgrade = fire;
  shop._fragmentsArrowUpgrade = fragments;
  shop._throughArrowsUpgrade = through;
  record_.shop = shop;
}

void ShopAssembly::CreateScreen(AssemblyContext& context) {
  UiFactory& ui = context.ui;
  GameObject& screen = ui.Screen("Shop");
  ui.Widget("Shop/Background", screen.transform()).AddComponent<Image>().Tint(kBackdrop);
  GameObject& panel = ui.Widget("Shop/Panel", screen.transform());
  panel.AddComponent<Image>().Tint(kPanel);
  ui.MakeLabel("Shop/Panel/Title", panel.transform());
  // Dereferenced at once, so CreateTracks must already have run.
  MainUpgradeManager& shop = *tracks_->GetComponent<MainUpgradeManager>();

  ShopScreen& view = screen.AddComponent<ShopScreen>();
  screen_ = view;
  view.upgradeManager = shop;
  view.balance = ui.MakeLabel("Shop/Panel/Balance", panel.transform());
  view.title = ui.MakeLabel("Shop/Panel/SelectedTitle", panel.transform());
  // The controller's type words ("OPEN", "Open", "Upgrade") stay as it writes them but are
  // not drawn: the screen shows one word per kind of entry in their place.
  view.typeLabel = ui.MakeLabel("Shop/Panel/Type", panel.transform());
  shop._textUpgradeType = TextHolder(context.scene, "ControllerType", panel.transform());
  // One label serves both sides: what the controller writes as value or price is what the player
  // sees, and the view can reach the same label.
  view.valueLabel = shop._textUpgradeValue = ui.MakeLabel("Shop/Panel/Value", panel.transform());
  view.priceLabel = shop._textPriceUpgrade = ui.MakeLabel("Shop/Panel/Price", panel.transform());
  view.unitLabel = ui.MakeLabel("Shop/Panel/Unit", panel.transform());
  view.unitLabel->Color(Color{0.75f, 0.78f, 0.85f, 1.0f});
  Decoration(ui.Widget("Shop/Panel/CoinIcon", panel.transform()), "coin");
  Decoration(ui.Widget("Shop/Panel/PriceCoin", panel.transform()), "coin");
  GameObject& flash = ui.Widget("Shop/Panel/Flash", panel.transform());
  FlashImage& flashing = flash.AddComponent<FlashImage>();
  flashing.image = Decoration(flash, "flash");
  // Starts hidden, as does the spent amount below; the view keeps a Ref to each so that it can
  // bring them up at a purchase.
  flash.SetActive(false);
  view.purchaseFlash = flashing;
  Label& spentLabel = ui.MakeLabel("Shop/Panel/Spent", panel.transform());
  // The amount floats over the panel, so it must not catch presses meant for the buttons beneath.
  spentLabel.RaycastTarget(false);
  RisingText& spent = spentLabel.gameObject().AddComponent<RisingText>();
  spent.label = spentLabel;
  spent.rise = 60.0f;
  spentLabel.gameObject().SetActive(false);
  view.spent = spent;
  view.purchaseSound = screen.AddComponent<AudioSource>();
  view.purchaseSound->Clip("purchase");

  Button& buy = ui.MakeButton("Shop/Panel/Buy", panel.transform());
  buy.onClick.Add(Ref<ShopScreen>(view), &ShopScreen::Buy);
  view.buyButton = buy;
  // Takes the caption to be the button's first child, as MakeButton leaves it. Anything put in
  // front of it would make this pick the wrong object.
  view.buyCaption = buy.transform().Children().front()->gameObject().GetComponent<Label>();
  Button& video = ui.MakeButton("Shop/Panel/Video", panel.transform());
  video.onClick.Add(Ref<ShopScreen>(view), &ShopScreen::Video);
  Image& videoMarker = ui.Widget("Shop/Panel/Video/Marker", video.transform()).AddComponent<Image>();
  videoMarker.Sprite("video_marker");
  // The marker lies on the Video button, and a press on it has to reach the button.
  videoMarker.RaycastTarget(false);
  // The controller and the view are given the same object, so hiding it through one hides it for
  // the other.
  shop.ButtonUpgradeADS = video.gameObject();
  view.videoButton = video.gameObject();
  Button& close = ui.MakeButton("Shop/Panel/Close", panel.transform());
  Show(close.onClick, screen, false);
  record_.shopScreen = screen;
  record_.shopCloseButton = close;

  // Made here, not in the wire phase: the pause menu's Shop presses it, and a builder that
  // wires first must find it already made.
  GameObject& menu = ui.Screen("Menu");
  Button& fromMenu = ui.MakeButton("Menu/ShopButton", menu.transform());
  // The pair swaps the menu for the shop; the close button undoes both steps.
  Show(fromMenu.onClick, menu, false);
  Show(fromMenu.onClick, screen, true);
  record_.shopButton = fromMenu;

  GameObject& list = ui.Widget("Shop/Panel/List", panel.transform());
  list.AddComponent<Image>().Tint(Color::Clear());  // takes the drags that start between rows
  DragArea& drag = list.AddComponent<DragArea>();
  drag.onDrag.Add(Ref<ShopScreen>(view), &ShopScreen::Drag);
  drag.onEndDrag.Add(Ref<ShopScreen>(view), &ShopScreen::EndDrag);
  // Has to be set before the rows are made, because MakeRow adds each row's look to its list.
  view.selectUpgrade = list.AddComponent<SelectUpgrade>();
  const WidgetLayout& row = ui.Layout("Shop/Panel/List/Row");
  view.firstRowY = row.position.y;
  // The 10 added is the gap between rows, so rowHeight is the step from one row to the next and
  // not the height of the drawn row.
  view.rowHeight = row.Size().y + 10.0f;
  // Counts whole rows. The last one needs no gap below it, so one gap is added to the list's
  // height before dividing: with rows 90 high and a list of 590, (590 + 10) / 100 gives 6, where
  // 590 / 100 would be cut to 5. The gap here must stay equal to the one in rowHeight.
  view.visibleRows = static_cast<int>((ui.Layout("Shop/Panel/List").Size().y + 10.0f) / view.rowHeight);
  int index = 0;
  // The tuning's order gives the row numbers from 0, the same numbers that SelectRow gets from a
  // press.
  for (const ShopRowTuning& entry : context.tuning.shop.rows) MakeRow(context, list.transform(), entry, index++);
  Button& up = ui.MakeButton("Shop/Panel/List/Up", list.transform());
  up.onClick.AddOn(Ref<ShopScreen>(view), [](ShopScreen& s) { s.Scroll(-1); });
  view.upButton = up;
  Button& down = ui.MakeButton("Shop/Panel/List/Down", list.transform());
  down.onClick.AddOn(Ref<ShopScreen>(view), [](ShopScreen& s) { s.Scroll(1); });
  view.downButton = down;
}

namespace {
// The shop rows' glyphs (shop.json) and the icon sprites drawn for them.
struct GlyphIcon {
  // A string and not a char, since a glyph may take several bytes in UTF-8.
  std::string_view glyph;
  const char* sprite;
};
// Two glyphs may share a sprite, as the two for shards do. A new glyph in the tuning works without
// an entry here, but is then drawn as text.
constexpr GlyphIcon kGlyphIcons[] = {
    {"⚔", "icon_sword"},     {"»", "icon_speed"},   {"⇣", "icon_gravity"}, {"♥", "icon_heart"},  {"✚", "icon_plus"},
    {"♨", "icon_flame"},     {"◷", "icon_clock"},   {"⇉", "icon_shards"},  {"⇶", "icon_shards"}, {"↠", "icon_arrow"},
    {"⇥", "icon_arrow_bar"}, {"%", "icon_percent"}, {"✦", "icon_star"},    {"¤", "icon_coin"},
};
// Compares the whole string, so a glyph followed by any further character does not match. Returns
// nullptr when nothing matches, which MakeRow takes as the sign to show the glyph itself.
const char* IconFor(std::string_view glyph) {
  for (const GlyphIcon& entry : kGlyphIcons) {
    if (entry.glyph == glyph) return entry.sprite;
  }
  return nullptr;
}
}  // namespace

// Builds one row from the layout's single Row entry. All rows start at that same place, as nothing
// here moves them by index; the view has firstRowY and rowHeight for spacing them. The index also
// keeps the names apart: ShopRow0, ShopRow1 and so on.
void ShopAssembly::MakeRow(AssemblyContext& context, Transform& list, const ShopRowTuning& tuning, int index) {
  UiFactory& ui = context.ui;
  const WidgetLayout& place = ui.Layout("Shop/Panel/List/Row");
  const std::string name = "ShopRow" + std::to_string(index);
  GameObject& object = ui.Widget(name, list, place);
  Image& background = object.AddComponent<Image>();
  background.Sprite("shop_row");
  Button& button = object.AddComponent<Button>();
  // The index is captured by value and must equal the row's position in screen_->rows. It does
  // because each call adds exactly one row, and the calls count up from 0.
  button.onClick.AddOn(screen_, [index](ShopScreen& s) { s.SelectRow(index); });
  ImageUpgrade& look = object.AddComponent<ImageUpgrade>();
  look.image = background;
  look.Select = "shop_row_selected";
  look.Deselect = "shop_row";
  // Grows in step with screen_->rows, one look per row, so the same index fits both lists.
  screen_->selectUpgrade->imageUpgrades.push_back(look);

  const WidgetLayout& badgePlace = place.Child("Badge");
  Image& badge = ui.Widget(name + "Badge", object.transform(), badgePlace).AddComponent<Image>();
  badge.Sprite("badge");
  badge.Tint(tuning.color);
  badge.RaycastTarget(false);
  Label& glyph = ui.MakeLabel(name + "Glyph", badge.transform(), badgePlace.Child("Glyph"));
  // The row's mark as an icon drawn as a shape (as the cards' and the HUD's are), where one
  // stands for it; else the glyph itself.
  if (const char* icon = IconFor(tuning.icon)) {
    // The icon goes on the glyph label's own object and so takes its place and size. The label's
    // text is not set in this branch, so the glyph is not drawn under the icon.
    Image& shape = glyph.gameObject().AddComponent<Image>();
    shape.Sprite(icon);
    shape.RaycastTarget(false);
  } else {
    glyph.Text(tuning.icon);
  }
  Label& title = ui.MakeLabel(name + "Title", object.transform(), place.Child("Title"));
  title.Text(tuning.title);
  title.Alignment(TextAlignment::Left);
  Label& level = ui.MakeLabel(name + "Level", object.transform(), place.Child("Level"));
  level.Alignment(TextAlignment::Right);

  ShopScreen::Row row;
  row.entry = tuning.entry;
  // An entry of 0 means that the manager has none for this row, and the name then comes from the
  // quick item: quick "speed" gives "quick_speed".
  row.name = tuning.entry ? std::string(MainUpgradeManager::EntryName(tuning.entry)) : "quick_" + tuning.quick;
  row.title = tuning.title;
  row.unit = tuning.unit;
  row.object = object;
  row.image = look;
  row.level = level;
  // Rows for the manager's entries skip this and keep quickItem and quickAd empty, which tells the
  // two kinds of row apart.
  if (!tuning.quick.empty()) {
    UpgradeItem* item = QuickItem(tuning.quick);
    row.quickItem = Ref<UpgradeItem>(*item);
    AdUpgrade* ad = item->gameObject().GetComponent<AdUpgrade>();
    row.quickAd = Ref<AdUpgrade>(*ad);
    Image& marker = ui.Widget(name + "VideoMarker", object.transform(), place.Child("Marker")).AddComponent<Image>();
    marker.Sprite("video_marker");
    marker.RaycastTarget(false);
    // Completes the ad component from MakeQuickItem, which had no marker until its row existed.
    ad->_image = marker;
  }
  // The row is stored as a copy, so all its fields have to be filled before this line.
  screen_->rows.push_back(row);
}

// The last return takes any name not listed above, "lootCoins" or otherwise, so a further quick
// item needs its own line here. The pointer comes from a Ref kept by this class, and the caller
// does not own it.
UpgradeItem* ShopAssembly::QuickItem(const std::string& name) const {
  if (name == "damage") return damage_.Get();
  if (name == "health") return health_.Get();
  if (name == "speed") return speed_.Get();
  return lootCoins_.Get();
}

}  // namespace ck
