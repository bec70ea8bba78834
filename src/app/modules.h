#pragma once

#include <vector>

#include "ads/module.h"
#include "analytics/module.h"
#include "data/module.h"
#include "framework/module.h"
#include "game/module.h"
#include "gameflow/module.h"

namespace modules {

/// The modules of the whole game, each after those that it builds on.
inline std::vector<engine::Module> All() { return {Framework, Data, GameFlow, Analytics, Ads, Game}; }

}  // namespace modules
