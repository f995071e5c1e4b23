#include "shop/ad_upgrade.h"

#include "flow/money_manager.h"
#include "platform/core/scene.h"
#include "platform/services/ad_mediation.h"
#include "platform/services/event_analytics.h"
#include "platform/ui/image.h"
#include "shop/upgrade_item.h"

namespace ck {

void AdUpgrade::Open() {
  EventAnalytics& analytics = scene().Service<EventAnalytics>();
  AdMediation& ads = scene().Service<AdMediation>();
  if (!ads.RewardedReady()) {
    analytics.SendEvent("not_available etc");
    return;
  }
  analytics.SendEvent("success");
  analytics.SendEvent(Log);
  // The level comes with the request: the service never reports the end of the video.
  if (upgradeItem) upgradeItem->BuyAd();
  ads.PlayRewarded();
}

void AdUpgrade::OnEnable() { RefreshMarker(); }

void AdUpgrade::Start() {
  RefreshMarker();
  if (MoneyManager::instance) MoneyManager::instance->MoneySmen.Add(Ref<AdUpgrade>(this), &AdUpgrade::RefreshMarker);
}

void AdUpgrade::RefreshMarker() {
  // At the maximum the marker keeps whatever it showed last.
  if (!upgradeItem || !_image || upgradeItem->AtMaximum() || !MoneyManager::instance) return;
  const int price = upgradeItem->Level(upgradeItem->NumberUpgrade() + 1).price;
  _image->Enabled(MoneyManager::instance->Money() < price);
}

}  // namespace ck
