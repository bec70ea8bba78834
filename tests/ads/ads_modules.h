#pragma once

#include <vector>

#include "ads/module.h"
#include "analytics/module.h"
#include "data/module.h"
#include "framework/module.h"

/// The modules up to this one, and then whatever types the test has of its own.
inline std::vector<engine::Module> AdsModules(void (*registerOwn)(engine::TypeRegistry&) = [](engine::TypeRegistry&) {
}) {
  return {modules::Framework, modules::Data, modules::Analytics, modules::Ads, {"test", registerOwn}};
}
