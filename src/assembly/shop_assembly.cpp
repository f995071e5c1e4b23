#include "assembly/shop_assembly.h"

#include "assembly/scene_record.h"
#include "assembly/layout_tuning.h"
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

// The quick items sit on the menu, which is shown at load, so that they wake before the
// first payout reads the loot-coin item.
void ShopAssembly::Create(AssemblyContext& context) {
  const QuickItemsTuning& items = context.tuning.quickItems;
  Transform& shelf = context.ui.Widget("Menu/QuickItems", context.ui.Screen("Menu").transform()).transform();
  MakeQuickItem<UpgradeDamage>(context, shelf, "QuickDamage", items.damage);
  health_ = MakeQuickItem<UpgradeHealth>(context, shelf, "QuickHealth", items.health);
  MakeQuickItem<UpgradeSpeed>(context, shelf, "QuickSpeed", items.speed);
  MakeQuickItem<UpgradeLootCoins>(context, shelf, "QuickLootCoins", items.lootCoins);
}

void ShopAssembly::Wire(AssemblyContext& context) {
  health_->_base = context.record.base;
  context.record.base->_upgradeHealth = health_;
}

template <class Item>
Item& ShopAssembly::MakeQuickItem(AssemblyContext& context, Transform& shelf, const std::string& name,
                                  const QuickItemTuning& tuning) {
  UiFactory& ui = context.ui;
  const WidgetLayout& place = ui.Layout("Menu/QuickItems/" + name);
  const WidgetLayout& row = ui.Layout("Menu/QuickItems/Row");
  GameObject& object = ui.Widget(name, shelf, place);
  Item& item = object.AddComponent<Item>();
  item._upgrades = tuning.levels;
  item._saveIndex = tuning.key;
  ui.MakeLabel(name + "Title", object.transform(), row.Child("Title")).Text(place.Text());
  item._textUpgrade = ui.MakeLabel(name + "Value", object.transform(), row.Child("Value"));
  item._textPrice = ui.MakeLabel(name + "Price", object.transform(), row.Child("Price"));
  Button& buy = ui.MakeButton(name + "Buy", object.transform(), row.Child("Buy"));
  buy.onClick.Add(Ref<UpgradeItem>(item), &UpgradeItem::Buy);

  const WidgetLayout& videoPlace = row.Child("Video");
  Button& video = ui.MakeButton(name + "Video", object.transform(), videoPlace);
  AdUpgrade& ad = video.gameObject().AddComponent<AdUpgrade>();
  GameObject& marker = ui.Widget(name + "VideoMarker", video.transform(), videoPlace.Child("Marker"));
  ad._image = marker.AddComponent<Image>();
  ad._image->Sprite("video_marker");
  ad.upgradeItem = item;
  ad.Log = "quick_upgrade_" + tuning.key;
  video.onClick.Add(Ref<AdUpgrade>(ad), &AdUpgrade::Open);
  return item;
}

}  // namespace ck
