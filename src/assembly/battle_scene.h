#pragma once

#include "assembly/attacks_record.h"
#include "assembly/battlefield_record.h"
#include "assembly/cards_record.h"
#include "assembly/crossbow_record.h"
#include "assembly/flow_record.h"
#include "assembly/services_record.h"
#include "assembly/settings_record.h"
#include "assembly/shop_record.h"

namespace ck {

// What the app and the headless player see of a built battle: every subsystem's record,
// copied from its builder once the scene is built. The game itself only meets through
// references set in the scene.
struct BattleScene : FlowRecord,
                     BattlefieldRecord,
                     CrossbowRecord,
                     AttacksRecord,
                     CardsRecord,
                     ShopRecord,
                     ServicesRecord,
                     SettingsRecord {};

}  // namespace ck
