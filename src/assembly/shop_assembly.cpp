#include "assembly/shop_assembly.h"

#include "assembly/scene_record.h"
#include "assembly/tuning.h"
#include "assembly/ui_factory.h"
#include "battlefield/base_manager.h"
#include "platform/core/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "shop/ad_upgrade.h"
#include "shop/upgrade_damage.h"
#include "shop/upgrade_health.h"
#include "shop/upgrade_loot_coins.h"
#include "shop/upgrade_speed.h"

namespace ck {

namespace {
constexpr glm::vec2 kSmallButton{220.0f, 100.0f};
}  // namespace

// The quick items sit on the menu, which is shown at load, so that they wake before the
// first payout reads the loot-coin item.
void ShopAssembly::Create(AssemblyContext& context) {
  const QuickItemsTuning& items = context.tuning.quickItems;
  Transform& shelf = context.ui
                         .Widget("QuickItems", context.ui.Screen("Menu").transform(), UiAnchor::kCentre, {0, -120},
                                 {1400, 520})
                         .transform();
  MakeQuickItem<UpgradeDamage>(context, shelf, "QuickDamage", items.damage, 0);
  health_ = MakeQuickItem<UpgradeHealth>(context, shelf, "QuickHealth", items.health, 1);
  MakeQuickItem<UpgradeSpeed>(context, shelf, "QuickSpeed", items.speed, 2);
  MakeQuickItem<UpgradeLootCoins>(context, shelf, "QuickLootCoins", items.lootCoins, 3);
}

void ShopAssembly::Wire(AssemblyContext& context) {
  health_->_base = context.record.base;
  context.record.base->_upgradeHealth = health_;
}

template <class Item>
Item& ShopAssembly::MakeQuickItem(AssemblyContext& context, Transform& shelf, const std::string& name,
                                  const QuickItemTuning& tuning, int row) {
  UiFactory& ui = context.ui;
  GameObject& object =
      ui.Widget(name, shelf, UiAnchor::kTop, {0.0f, -60.0f - 120.0f * static_cast<float>(row)}, {1400, 110});
  Item& item = object.AddComponent<Item>();
  item._upgrades = tuning.levels;
  item._saveIndex = tuning.key;
  ui.MakeLabel(name + "Title", object.transform(), UiAnchor::kLeft, {220, 0}, name.substr(5), 40.0f);
  item._textUpgrade = ui.MakeLabel(name + "Value", object.transform(), UiAnchor::kCentre, {-200, 0}, "", 40.0f);
  item._textPrice = ui.MakeLabel(name + "Price", object.transform(), UiAnchor::kCentre, {120, 0}, "", 40.0f);
  Button& buy = ui.MakeButton(name + "Buy", object.transform(), UiAnchor::kRight, {-370, 0}, "Buy", kSmallButton);
  buy.onClick.Add(Ref<UpgradeItem>(item), &UpgradeItem::Buy);

  Button& video =
      ui.MakeButton(name + "Video", object.transform(), UiAnchor::kRight, {-130, 0}, "Video", kSmallButton);
  AdUpgrade& ad = video.gameObject().AddComponent<AdUpgrade>();
  GameObject& marker = ui.Widget(name + "VideoMarker", video.transform(), UiAnchor::kTopRight, {-22, -22}, {36, 36});
  ad._image = marker.AddComponent<Image>();
  ad._image->Sprite("video_marker");
  ad.upgradeItem = item;
  ad.Log = "quick_upgrade_" + tuning.key;
  video.onClick.Add(Ref<AdUpgrade>(ad), &AdUpgrade::Open);
  return item;
}

}  // namespace ck
