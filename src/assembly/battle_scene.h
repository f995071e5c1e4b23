#pragma once

#include "assembly/scene_record.h"

namespace ck {

// What the app and the headless player see of a built battle: the record its builders filled.
using BattleScene = SceneRecord;

}  // namespace ck
