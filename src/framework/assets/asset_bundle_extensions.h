#pragma once

#include "engine/assets/asset_bundle.h"

/// Loading from a bundle that may lack the name. Both tell whether it has it, and empty their last argument if not.
namespace Tovrin::Tools::Extensions::AssetBundleExtensions {

using AssetRequest = std::optional<engine::Promise<std::shared_ptr<engine::Asset>>>;

/// An asset that is no T gives true, and null.
template <class T>
bool TryGetObject(engine::AssetBundle& bundle, std::string_view name, std::shared_ptr<T>& asset) {
  asset = bundle.Load<T>(name);
  return bundle.Contains(name);
}

inline bool TryGetObjectAsync(engine::AssetBundle& bundle, const std::string& name, AssetRequest& request) {
  request = bundle.Contains(name) ? AssetRequest(bundle.LoadAsync(name)) : std::nullopt;
  return request.has_value();
}

}  // namespace Tovrin::Tools::Extensions::AssetBundleExtensions
